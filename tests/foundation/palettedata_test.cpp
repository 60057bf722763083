/*
 * Checks HuxPaletteData, a table of (type, state) rows that ends with an end row, both in memory
 * and through its stored record. The in-memory tests build maps from one const table, either
 * borrowed or copied, then change them with SetPalette, SetTable, SetStaticData and Clear and
 * compare the remaining pairs through Keys. What ties them together is that count includes the end
 * row, and that a borrowed table is replaced by an owned one before a change. The record tests
 * write rows through StoredValues or assemble the bytes by hand, then read them back and look at
 * the error, the count and the rows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HuxPaletteData.hpp"
#include "value_storage_support.hpp"

namespace {

using valuetest::StoredValues;
using valuetest::VrnBuilder;
using Key = std::pair<int16_t, int16_t>;

// Only the two colors are set and the other fields stay as the constructor left them. With the
// values used here the result differs from the default palette, so SetPalette stores it instead of
// removing a row.
HuxPaletteStruct Colors(int8_t foreground, int8_t background) {
  HuxPaletteStruct palette;
  palette.colorForeground = foreground;
  palette.colorBackground = background;
  return palette;
}

// The background is 0 rather than the default -2, so even a row made with two arguments carries a
// palette that can be told from the default one.
HuxPaletteMapStruct Row(int16_t type, int16_t state, int8_t foreground = 1) {
  HuxPaletteMapStruct row;
  row.type = type;
  row.state = state;
  row.palette = Colors(foreground, 0);
  return row;
}

// A class's built-in map: const, so that any write into it would fault.
const HuxPaletteMapStruct kBuiltIn[] = {
    Row(2, 1, 11), Row(2, 0, 12), Row(4, 1, 13), Row(-1, 5, 14), Row(-1, 0, 0),
};
// Counts the end row as well: five rows, four of them before the end. It can therefore be compared
// directly with count, while the number of keys is one less.
constexpr size_t kBuiltInRows = sizeof kBuiltIn / sizeof kBuiltIn[0];

// A byte comparison covers all the fields at once, and it works because the structure is packed:
// there are no padding bytes that could differ between equal palettes.
bool SamePalette(const HuxPaletteStruct& a, const HuxPaletteStruct& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The (type, state) pairs of the rows before the end row; checks that the
// end row is where count says.
std::vector<Key> Keys(const HuxPaletteData& data) {
  // Rows are read up to count - 1 because the last one counted is the end row. An end row found
  // earlier is reported with its index, and the check after the loop tests count first so that a
  // count of 0 never indexes before the table.
  std::vector<Key> keys;
  for (int32_t i = 0; i < data.count - 1; ++i) {
    EXPECT_FALSE(HuxPaletteData::IsEndRow(data.table[i])) << "row " << i;
    int16_t type = data.table[i].type;  // packed: copied, never bound
    int16_t state = data.table[i].state;
    keys.emplace_back(type, state);
  }
  EXPECT_TRUE(data.count > 0 && HuxPaletteData::IsEndRow(data.table[data.count - 1]));
  return keys;
}

// The object is the int a test registered with AddObserver. Notices of a kind other than 2 leave
// it alone, so the totals expected below are of that kind only.
int32_t CountNotice(void* object, int32_t kind) {
  if (kind == 2) ++*static_cast<int*>(object);
  return 0;
}

TEST(PaletteData, IdentityAndTheDefaultPalette) {
  HuxPaletteData data(1);
  EXPECT_EQ(data.GetClassID(), 3119);
  EXPECT_STREQ(data.GetClassName(), "HuxPaletteData");
  EXPECT_TRUE(data.IsA(3119) && data.IsA(3100) && data.IsA(0));
  EXPECT_EQ(data.staticData, 0);  // whatever the flag
  // A map without rows still holds its end row, so the smallest count is 1, not 0.
  EXPECT_EQ(data.count, 1);
  HuxPaletteStruct standard = data.GetPalette(2, 0);
  EXPECT_EQ(standard.lineStyle, -1);
  EXPECT_EQ(standard.fillPattern, -1);
  EXPECT_EQ(standard.colorForeground, -2);
  EXPECT_EQ(standard.colorBackground, -2);
  EXPECT_EQ(standard.monoForeground, -2);
  EXPECT_EQ(standard.monoBackground, -2);
  EXPECT_EQ(standard.font, -1);
  EXPECT_EQ(+standard.rgbForeground, -1);  // packed: by value
  EXPECT_EQ(+standard.rgbBackground, -1);
}

// The constructor finds the length itself by walking to the end row: two rows and the type 0 row
// give 3, and the row for (4, 0) behind them is out of reach. Of the two rows for (2, 1) the
// earlier wins, giving 5 and not 6.
TEST(PaletteData, GetPaletteTakesTheFirstMatchBeforeTheEndRow) {
  const HuxPaletteMapStruct rows[] = {Row(2, 1, 5), Row(2, 1, 6), Row(0, 0), Row(4, 0, 7)};
  HuxPaletteData data(rows, 1);
  EXPECT_EQ(data.count, 3);
  EXPECT_EQ(data.GetPalette(2, 1).colorForeground, 5);
  EXPECT_TRUE(SamePalette(data.GetPalette(4, 0), HuxPaletteStruct()));  // after the end
  EXPECT_TRUE(SamePalette(data.GetPalette(2, 0), HuxPaletteStruct()));
}

// Each case starts from the pairs (2,1), (2,0), (4,1), (-1,5) and sets one more. For (2,3) the
// walk passes (2,1) and stops at (2,0), so the new row lands between them; type 8 has no rows and
// goes in front of (-1,5). Order matters because lookup takes the first match.
TEST(PaletteData, SetPaletteInsertsWhereTheWalkStops) {
  struct Case {
    const char* name;
    int16_t type, state;
    std::vector<Key> want;
  };
  const Case cases[] = {
      {"replaces the pair's row", 2, 1, {{2, 1}, {2, 0}, {4, 1}, {-1, 5}}},
      {"before the type's state-0 row", 2, 3, {{2, 1}, {2, 3}, {2, 0}, {4, 1}, {-1, 5}}},
      {"after the type's rows", 4, 2, {{2, 1}, {2, 0}, {4, 1}, {4, 2}, {-1, 5}}},
      {"before the -1 rows", 8, 0, {{2, 1}, {2, 0}, {4, 1}, {8, 0}, {-1, 5}}},
      {"among the -1 rows", -1, 6, {{2, 1}, {2, 0}, {4, 1}, {-1, 5}, {-1, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HuxPaletteData data(kBuiltIn, 0);  // owned copy
    int notices = 0;
    data.AddObserver(&notices, CountNotice, 3);
    EXPECT_EQ(data.SetPalette(c.type, c.state, Colors(9, 9)), 0);
    EXPECT_EQ(Keys(data), c.want);
    // The wanted pairs leave out the end row, hence the 1 added: replacing keeps count at 5,
    // inserting makes it 6.
    EXPECT_EQ(data.count, static_cast<int32_t>(c.want.size()) + 1);
    EXPECT_EQ(data.GetPalette(c.type, c.state).colorForeground, 9);
    // One call gives one notice, whether it replaced a row or inserted one.
    EXPECT_EQ(notices, 1);
  }
}

// Setting the default palette is how a row is deleted, since a missing row already answers with
// the default. Taking out (2, 0) brings count from 5 to 4, and the rows behind it, end row
// included, move up.
TEST(PaletteData, DefaultPaletteRemovesTheRowAndCountStaysTrue) {
  HuxPaletteData data(kBuiltIn, 0);
  EXPECT_EQ(data.SetPalette(2, 0, HuxPaletteStruct()), 0);
  EXPECT_EQ(Keys(data), (std::vector<Key>{{2, 1}, {4, 1}, {-1, 5}}));
  EXPECT_EQ(data.count, 4);
  EXPECT_TRUE(SamePalette(data.GetPalette(2, 0), HuxPaletteStruct()));
  // The default for a pair without a row leaves the rows as they were.
  EXPECT_EQ(data.SetPalette(16, 0, HuxPaletteStruct()), 0);
  EXPECT_EQ(data.count, 4);
  // A palette that differs from the default only in its line style is kept.
  HuxPaletteStruct dotted;
  dotted.lineStyle = 1;
  data.SetPalette(4, 1, dotted);
  EXPECT_EQ(data.GetPalette(4, 1).lineStyle, 1);
  // The pair (4, 1) already had a row in this owned table, so it was replaced in place and count
  // did not grow.
  EXPECT_EQ(data.count, 4);
}

// Type 0 marks the end with any state, and type -1 does so with state 0, though (-1, 5) is an
// ordinary row. Storing such a pair would hide the rows behind it, so SetPalette answers -1 and
// leaves the table as it was.
TEST(PaletteData, PairsThatWouldEndTheTableAreRefused) {
  HuxPaletteData data(kBuiltIn, 0);
  EXPECT_EQ(data.SetPalette(0, 3, Colors(1, 1)), -1);
  EXPECT_EQ(data.SetPalette(-1, 0, Colors(1, 1)), -1);
  EXPECT_EQ(data.count, static_cast<int32_t>(kBuiltInRows));
  EXPECT_EQ(Keys(data).size(), kBuiltInRows - 1);
}

// Two objects borrow the same const table and only the first is changed. The change must give the
// first its own table and leave the second, and the bytes of the shared one, untouched.
TEST(PaletteData, BorrowedTableIsNeverWrittenAndStaysShared) {
  std::vector<HuxPaletteMapStruct> before(kBuiltIn, kBuiltIn + kBuiltInRows);
  HuxPaletteData first(kBuiltIn, 1);
  HuxPaletteData second(kBuiltIn, 1);
  EXPECT_EQ(first.table, kBuiltIn);
  EXPECT_EQ(first.count, static_cast<int32_t>(kBuiltInRows));
  first.SetPalette(2, 1, Colors(3, 3));
  EXPECT_NE(first.table, kBuiltIn);
  EXPECT_EQ(first.staticData, 0);
  EXPECT_EQ(first.GetPalette(2, 1).colorForeground, 3);
  // The borrowed row is hidden behind the new one, not overwritten.
  EXPECT_EQ(Keys(first), (std::vector<Key>{{2, 1}, {2, 1}, {2, 0}, {4, 1}, {-1, 5}}));
  EXPECT_EQ(second.table, kBuiltIn);
  EXPECT_EQ(second.GetPalette(2, 1).colorForeground, 11);
  EXPECT_EQ(std::memcmp(before.data(), kBuiltIn, sizeof kBuiltIn), 0);
  // The default there removes only the new row: the borrowed one is back.
  first.SetPalette(2, 1, HuxPaletteStruct());
  EXPECT_EQ(first.GetPalette(2, 1).colorForeground, 11);
  EXPECT_EQ(first.count, static_cast<int32_t>(kBuiltInRows));
}

// Follows the flag and the table through their changes: clearing the flag on a borrowed table
// copies it, and with the flag set SetTable takes the pointer as it is.
TEST(PaletteData, SetTableBorrowsCopiesOrEmpties) {
  HuxPaletteData data(kBuiltIn, 1);
  int notices = 0;
  data.AddObserver(&notices, CountNotice, 3);
  EXPECT_EQ(data.SetStaticData(0), 0);  // now an owned copy
  EXPECT_NE(data.table, kBuiltIn);
  EXPECT_EQ(data.count, static_cast<int32_t>(kBuiltInRows));
  EXPECT_EQ(std::memcmp(data.table, kBuiltIn, sizeof kBuiltIn), 0);
  // Setting the flag on an owned table changes nothing else and sends no notice, which is why the
  // total below is 3 and not 4.
  EXPECT_EQ(data.SetStaticData(1), 1);
  data.SetTable(kBuiltIn);
  EXPECT_EQ(data.table, kBuiltIn);
  data.Clear();
  EXPECT_EQ(data.count, 1);
  // Clear also drops the flag, because the table left with the single end row belongs to the
  // object.
  EXPECT_EQ(data.staticData, 0);
  EXPECT_NE(data.table, kBuiltIn);
  EXPECT_TRUE(HuxPaletteData::IsEndRow(data.table[0]));
  EXPECT_EQ(notices, 3);  // the copy, the borrow, the clear
  EXPECT_EQ(std::memcmp(std::vector<HuxPaletteMapStruct>(kBuiltIn, kBuiltIn + kBuiltInRows).data(),
                        kBuiltIn, sizeof kBuiltIn),
            0);
}

// A copy may share a table only if the table is borrowed. The flag alone can't decide that, as the
// second half shows: there it is 1 while the rows are still owned.
TEST(PaletteData, CopiesShareOnlyBorrowedTables) {
  HuxPaletteData borrowed(kBuiltIn, 1);
  HuxPaletteData sharing(borrowed);
  EXPECT_EQ(sharing.table, kBuiltIn);
  EXPECT_EQ(sharing.staticData, 1);

  auto owned = std::make_unique<HuxPaletteData>(kBuiltIn, 0);
  owned->SetPalette(8, 0, Colors(4, 4));
  owned->SetStaticData(1);  // the flag, but the table is still its own
  std::unique_ptr<HuxData> copy(owned->Duplicate());
  auto* palette = static_cast<HuxPaletteData*>(copy.get());
  EXPECT_NE(palette->table, owned->table);
  EXPECT_EQ(palette->staticData, 1);
  owned.reset();  // the copy must not hold the freed rows
  EXPECT_EQ(palette->GetPalette(8, 0).colorForeground, 4);
  EXPECT_EQ(palette->count, static_cast<int32_t>(kBuiltInRows) + 1);
}

// ---------------------------------------------------------------- records

TEST(PaletteDataRecord, RoundTripKeepsSevenBytesOfEveryRow) {
  // The first three rows get a different value in each byte field, so two fields swapped in the
  // record would show. The monochrome background is negative to check that the sign survives.
  HuxPaletteMapStruct rows[] = {Row(2, 1), Row(4, 0), Row(-1, 3), Row(-1, 0)};
  for (int i = 0; i < 3; ++i) {
    HuxPaletteStruct& p = rows[i].palette;
    p.lineStyle = static_cast<int8_t>(i);
    p.fillPattern = static_cast<int8_t>(10 + i);
    p.colorForeground = static_cast<int8_t>(20 + i);
    p.colorBackground = static_cast<int8_t>(30 + i);
    p.monoForeground = static_cast<int8_t>(40 + i);
    p.monoBackground = static_cast<int8_t>(-50 - i);
    p.font = static_cast<int8_t>(4 - i);
    p.rgbForeground = 0x123456;
    p.rgbBackground = 0x654321;
  }
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "unsaved");
    StoredValues stored;
    HuxPaletteData data(rows, 1);
    data.SetStringID("colours");
    ASSERT_EQ(stored.Write(data), 0);
    if (save) stored.SaveAndReopen();
    auto bytes = stored.Bytes("~colours");
    ASSERT_TRUE(bytes.has_value());
    // A 4-byte count, then 11 bytes a row: two 16-bit numbers and seven single bytes. Four rows,
    // the end row among them, make 48 bytes.
    EXPECT_EQ(bytes->size(), 4u + 4u * 11u);
    auto read = stored.Read<HuxPaletteData>("colours");
    EXPECT_EQ(read->error, 0);
    EXPECT_EQ(read->staticData, 0);
    ASSERT_EQ(read->count, 4);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      HuxPaletteMapStruct want = rows[i];
      // The two RGB values are not part of the record, so what was written as 0x123456 and
      // 0x654321 comes back as the default -1.
      want.palette.rgbForeground = -1;
      want.palette.rgbBackground = -1;
      EXPECT_EQ(std::memcmp(&read->table[i], &want, sizeof want), 0);
    }
  }
}

// The record announces three rows of types 2, 0 and 4. Reading succeeds but stops counting at the
// type 0 row, so count is 2 and the row of type 4 is gone.
TEST(PaletteDataRecord, RowsAfterTheEndRowAreDropped) {
  StoredValues stored;
  VrnBuilder b;
  b.I32(3);
  for (int16_t type : {2, 0, 4}) b.U16(static_cast<uint16_t>(type)).U16(0).Raw(std::string(7, '\x01'));
  stored.WriteRecord("HuxPaletteData", 3119, 3, "p", b.bytes);
  auto read = stored.Read<HuxPaletteData>("p");
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->count, 2);
  EXPECT_EQ(Keys(*read), (std::vector<Key>{{2, 0}}));
}

TEST(PaletteDataRecord, DamagedRecordsAreRefused) {
  // Makes n rows of 11 bytes, all of type 2 except a last one of type 0 when an end row is wanted.
  // States run from 1, so it is the type alone that ends the table.
  auto rows = [](int n, bool withEnd) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      VrnBuilder b;
      b.U16(static_cast<uint16_t>(withEnd && i == n - 1 ? 0 : 2)).U16(static_cast<uint16_t>(i + 1));
      out += b.bytes + std::string(7, '\x05');
    }
    return out;
  };
  auto count = [](int32_t n) { return valuetest::I32s({n}); };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each record breaks one rule. The one over the maximum has all its rows and an end row, so only
  // its size can be refused; the cut one keeps 18 of 22 bytes, which is one full row and 7 bytes
  // of the next.
  const Case cases[] = {
      {"no count", "\x01\x00"},
      {"negative count", count(-1) + rows(2, true)},
      {"count 0", count(0)},
      {"huge count", count(0x7FFFFFFF) + rows(2, true)},
      {"count past the bytes", count(3) + rows(2, true)},
      {"count over the maximum", count(HUX_PALETTE_MAXIMUM_ROWS + 1) +
                                     rows(HUX_PALETTE_MAXIMUM_ROWS + 1, true)},
      {"missing end row", count(3) + rows(3, false)},
      {"cut in a row", count(2) + rows(2, true).substr(0, 18)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoredValues stored;
    stored.WriteRecord("HuxPaletteData", 3119, 3, "bad", c.bytes);
    auto read = stored.Read<HuxPaletteData>("bad");
    EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
    // A refused record leaves a usable empty map with just its own end row, not the rows read
    // before the fault.
    EXPECT_EQ(read->count, 1);
    EXPECT_TRUE(HuxPaletteData::IsEndRow(read->table[0]));
    EXPECT_EQ(read->staticData, 0);
  }
}

// The maximum includes the end row, so this record is exactly at the limit and one row more is
// refused above.
TEST(PaletteDataRecord, LargestMapIsAccepted) {
  StoredValues stored;
  VrnBuilder b;
  b.I32(HUX_PALETTE_MAXIMUM_ROWS);
  for (int i = 0; i < HUX_PALETTE_MAXIMUM_ROWS; ++i)
    b.U16(i == HUX_PALETTE_MAXIMUM_ROWS - 1 ? 0 : 2).U16(static_cast<uint16_t>(i + 1)).Raw(std::string(7, '\x02'));
  stored.WriteRecord("HuxPaletteData", 3119, 3, "big", b.bytes);
  auto read = stored.Read<HuxPaletteData>("big");
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->count, HUX_PALETTE_MAXIMUM_ROWS);
  // States start at 1, so the pair (2, 100) is the row at index 99, and each of its seven palette
  // bytes is 2.
  EXPECT_EQ(read->GetPalette(2, 100).fillPattern, 2);
}

}  // namespace
