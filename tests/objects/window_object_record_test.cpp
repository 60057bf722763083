// The window object's record: written byte for byte, read back equal, and
// safe against long names and records cut short.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxComboBox.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "../foundation/region_test_support.hpp"
#include "objects_test_support.hpp"

using objecttest::StoredFields;
using objecttest::StoredObjects;
using regiontest::Region;
using storagetest::VrnBuilder;

namespace {

// Two functions with different results, so that a read object's pointer shows which of them was
// looked up.
int32_t OnOK(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }
int32_t OnOther(HuxWindowObject*, HuxEventStruct&, int32_t) { return 1; }
// Only its address matters, as the thing a stored name leads back to.
int userValue;


class WindowObjectRecord : public objecttest::ObjectTest {
 protected:
  StoredObjects stored;
};

TEST_F(WindowObjectRecord, IsWrittenByteForByte) {
  HuxWindowObject object(1, 2, 3, 4);
  object.SetStringID("ok");
  object.numberID = 7;
  object.bordered = object.selected = 1;
  object.regionType = 2;
  object.SetHelpContext("topic");
  object.userFlags = 0x1234;
  object.userStatus = 0xFFFF;
  object.userText = DuplicateString("u");
  ASSERT_EQ(stored.Write(object), 0);
  VrnBuilder expected;
  // The number takes two bytes and each edge four. Edges are inclusive, so top 2 with height 4
  // ends at 2 + 4 - 1 = 5.
  expected.U16(7).I32(1).I32(2).I32(3).I32(5);
  // The bits add up to 0x0582. The visible and osDraw bits are there although the test never sets
  // them, since both are on by default.
  expected.U16(0x0001 << 1 | 0x0001 << 7 | 0x0001 << 8 | 0x0001 << 10);  // bordered, osDraw, selected, visible
  // The region type sits above the low four bits, 2 * 16 = 0x20, and the coordinate type, 0 for
  // cells, below.
  expected.U16(0x20);                                                   // cells, region type 2
  // Texts that are not set are still written, as empty ones, so the fields after them keep their
  // order.
  expected.Text("topic").Text("").Text("").U16(0x1234).U16(0xFFFF).Text("u").Text("").Text("").Text("");
  EXPECT_EQ(stored.Bytes("~ok~objectData"), expected.bytes);
}

struct RoundTrip {
  const char* name;
  // Changes the object away from its defaults before it is written; a case that changes nothing
  // checks the defaults themselves.
  std::function<void(HuxWindowObject&)> set;
};

class WindowObjectRoundTrip : public WindowObjectRecord, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(WindowObjectRoundTrip, ReadsBackWhatWasWritten) {
  HuxWindowObject object(0, 0, 10, 1);
  object.SetStringID("object");
  GetParam().set(object);
  ASSERT_EQ(stored.Write(object), 0);
  // Taken before the storage is closed and reopened, so the object read later is compared with the
  // fields as they stood after writing.
  std::string written = StoredFields(object);
  stored.SaveAndReopen();
  auto read = stored.Read("object");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(StoredFields(*read), written);
}

const RoundTrip kRoundTrips[] = {
    {"Defaults", [](HuxWindowObject&) {}},
    {"EveryFlag",
     [](HuxWindowObject& o) {
       o.acceptDrop = o.bordered = o.copyDraggable = o.linkDraggable = o.moveDraggable = 1;
       o.noncurrent = o.disabled = o.selected = o.supportObject = 1;
       o.parentDrawBorder = o.parentDrawFocus = o.parentPalette = 1;
       // These two are on by default, so clearing them is what makes the case differ from a fresh
       // object.
       o.osDraw = o.visible = 0;
     }},
    {"TextsAndUserValues",
     [](HuxWindowObject& o) {
       o.SetHelpContext("context");
       o.SetQuickTip("tip");
       o.SetHelpObjectTip("help bar");
       o.userFlags = 0xFFFF;
       o.userStatus = 3;
       o.userText = DuplicateString("user text");
     }},
    {"NegativeNumberInPixels",
     [](HuxWindowObject& o) {
       o.numberID = -9;
       // Makes pixels the object's own coordinate type. Otherwise the region would be turned into
       // cells for the record, and edges such as -5 and 7 would not come back exactly.
       o.SetCoordinateType(2);
       o.region = Region(2, -5, 7, 300, 400);
       o.regionType = 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, WindowObjectRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowObjectRecord, PixelRegionOfACellObjectIsStoredInCells) {
  HuxWindowObject object(0, 0, 1, 1);
  object.SetStringID("cells");
  object.region = Region(2, 16, 40, 39, 79);  // cells 2 to 4 across, 2 to 3 down
  // Written in the object's own type, cells of 8 by 20 pixels: 16 / 8 = 2 and 39 / 8 = 4 across,
  // 40 / 20 = 2 and 79 / 20 = 3 down, rounded down.
  ASSERT_EQ(stored.Write(object), 0);
  EXPECT_EQ(object.region.coordinateType, 2) << "the object's own region is not changed";
  stored.SaveAndReopen();
  auto read = stored.Read("cells");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->region, Region(0, 2, 2, 4, 3));
  EXPECT_EQ(read->region.coordinateType, 0);
}

TEST_F(WindowObjectRecord, UnnamedObjectsAreStoredUnderTheirNumber) {
  for (int16_t number : {int16_t{-3}, int16_t{12}}) {
    HuxWindowObject object(0, 0, 1, 1);
    object.numberID = number;
    ASSERT_EQ(stored.Write(object), 0);
    std::string name = "FIELD_" + std::to_string(number);
    // Writing needs a name to store under, so it gives the object one, and that name stays on the
    // object afterwards.
    EXPECT_STREQ(object.stringID, name.c_str());
    EXPECT_TRUE(stored.Bytes("~" + name + "~objectData").has_value()) << name;
  }
}

// Names of any length come back whole, and the fields after them stay in
// place: no name is read into a buffer it could overrun.
class WindowObjectNames : public WindowObjectRecord, public ::testing::WithParamInterface<size_t> {};

TEST_P(WindowObjectNames, UserFunctionAndObjectNamesComeBackWhole) {
  std::string functionName(GetParam(), 'f');
  std::string objectName(GetParam(), 'o');
  // The registration links a name with an address. Writing goes from the address to the name,
  // reading from the name back to the address.
  stored.persistence().AddUserFunction(functionName.c_str(), OnOK);
  stored.persistence().AddUserObject(objectName.c_str(), &userValue);
  HuxWindowObject object(0, 0, 1, 1);
  object.SetStringID("named");
  object.SetUserFunction(OnOK);
  object.userObject = &userValue;
  ASSERT_EQ(stored.Write(object), 0);
  EXPECT_EQ(stored.Bytes("~named~userFunction"), VrnBuilder().Text(functionName).bytes);
  EXPECT_EQ(stored.Bytes("~named~userObject"), VrnBuilder().Text(objectName).bytes);
  stored.SaveAndReopen();
  // Registrations do not carry over to the reopened storage and must be made again before reading.
  // The second function makes sure that the name decides and not merely the first entry.
  stored.persistence().AddUserFunction(functionName.c_str(), OnOK);
  stored.persistence().AddUserFunction("other", OnOther);
  stored.persistence().AddUserObject(objectName.c_str(), &userValue);
  auto read = stored.Read("named");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->userFunction, &OnOK);
  EXPECT_EQ(read->userObject, &userValue);
}

// Just below 64, exactly 64, and far beyond it.
INSTANTIATE_TEST_SUITE_P(Lengths, WindowObjectNames, ::testing::Values(63, 64, 300));

TEST_F(WindowObjectRecord, PaletteNamesOfSixtyFourCharactersComeBack) {
  for (size_t length : {size_t{63}, size_t{64}}) {
    std::string name(length, 'p');
    auto* palette = new HuxPaletteData(uint8_t{0});
    palette->SetStringID(name.c_str());
    HuxWindowObject object(0, 0, 1, 1);
    // The object's name carries the length, so the loop after reopening can find the matching
    // object.
    object.SetStringID(("o" + std::to_string(length)).c_str());
    object.SetPaletteData(palette);
    object.SetTextColor(4, 0);
    ASSERT_EQ(stored.Write(object), 0);
  }
  stored.SaveAndReopen();
  for (size_t length : {size_t{63}, size_t{64}}) {
    auto read = stored.Read(("o" + std::to_string(length)).c_str());
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->paletteData, nullptr) << length;
    EXPECT_EQ(std::string(read->paletteData->stringID), std::string(length, 'p'));
    // Looks up the row that the text colour was stored in, which shows that the data behind the
    // name came back too.
    EXPECT_EQ(read->paletteData->GetPalette(8, 32).colorForeground, 4);
  }
}

TEST_F(WindowObjectRecord, NamesThePersistenceDoesNotKnowLeaveTheFieldsNull) {
  // Known while writing, so the name does get into the storage; after reopening it is not
  // registered again.
  stored.persistence().AddUserFunction("OnOK", OnOK);
  HuxWindowObject object(0, 0, 1, 1);
  object.SetStringID("ok");
  object.SetUserFunction(OnOK);
  ASSERT_EQ(stored.Write(object), 0);
  stored.SaveAndReopen();
  auto read = stored.Read("ok");
  ASSERT_NE(read, nullptr);
  // An unknown name is not a read error: the rest of the object is valid and only the pointer
  // stays null.
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->userFunction, nullptr);
}

TEST_F(WindowObjectRecord, SharedPaletteDataIsWrittenWithEachObject) {
  HuxPaletteData shared(uint8_t{0});
  // A local used by two objects, so neither of them may delete it.
  shared.destroyable = 0;
  shared.SetStringID("colors");
  HuxPaletteStruct palette;
  palette.colorBackground = 9;
  shared.SetPalette(2, 0, palette);
  HuxWindowObject a(0, 0, 1, 1);
  HuxWindowObject b(0, 0, 1, 1);
  a.SetStringID("a");
  b.SetStringID("b");
  a.SetPaletteData(&shared);
  b.SetPaletteData(&shared);
  ASSERT_EQ(stored.Write(a), 0);
  ASSERT_EQ(stored.Write(b), 0);
  // The data is stored once below each object, under the same name and with the same bytes, rather
  // than shared in the storage.
  EXPECT_EQ(stored.Bytes("~a~colors"), stored.Bytes("~b~colors"));
  stored.SaveAndReopen();
  auto readA = stored.Read("a");
  auto readB = stored.Read("b");
  ASSERT_NE(readA->paletteData, nullptr);
  ASSERT_NE(readB->paletteData, nullptr);
  EXPECT_NE(readA->paletteData, readB->paletteData) << "each read object has palette data of its own";
  EXPECT_EQ(readA->paletteData->GetPalette(2, 0).colorBackground, 9);
  EXPECT_EQ(readB->paletteData->GetPalette(2, 0).colorBackground, 9);
  a.SetPaletteData(nullptr);
  b.SetPaletteData(nullptr);
}

// A record cut anywhere leaves every stored field at the plain defaults.
TEST_F(WindowObjectRecord, CutRecordKeepsThePlainDefaults) {
  HuxWindowObject object(4, 5, 6, 7);
  object.SetStringID("cut");
  object.numberID = 7;
  object.disabled = object.bordered = 1;
  object.osDraw = 0;
  object.SetCoordinateType(2);
  object.SetHelpContext("context");
  object.userFlags = 9;
  ASSERT_EQ(stored.Write(object), 0);
  std::string whole = *stored.Bytes("~cut~objectData");
  // What a refused record must look like: no size and default fields. It gets the same name, so
  // that the comparison turns on the stored fields.
  HuxWindowObject plain(0, 0, 0, 0);
  plain.SetStringID("cut");
  // With a two-byte number and four four-byte edges, 2 ends after the number, 6 after the left
  // edge and 18 after the bottom edge. 22 adds the two flag words and stops before the first text;
  // 30 gets past the fixed fields, and the last length lacks a single byte.
  for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{6}, size_t{18}, size_t{22}, size_t{30},
                        whole.size() - 1}) {
    stored.PutRecord("cut", whole.substr(0, length));
    auto read = stored.Read("cut");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->error, HUX_FILE_ERROR_READ) << length;
    EXPECT_EQ(StoredFields(*read), StoredFields(plain)) << length;
  }
  // The uncut record read the same way gives the object back, so the errors above come from the
  // cuts and not from putting the record in by hand.
  stored.PutRecord("cut", whole);
  EXPECT_EQ(StoredFields(*stored.Read("cut")), StoredFields(object));
}

// A stored region whose extent (right - left, likewise down) or a number
// one away from it is no number a region holds (only a damaged file has
// one) refuses the record, whatever the class: the object keeps the plain
// fields and nothing is sized from the stored region (a combo box makes its
// list from its own).
TEST_F(WindowObjectRecord, ARegionBeyondTheNumbersRefusesTheRecord) {
  constexpr int32_t kMin = INT32_MIN;
  constexpr int32_t kMax = INT32_MAX;
  const struct {
    const char* name;
    std::array<int32_t, 4> edges;  // left, top, right, bottom
    bool refused;
  } regions[] = {
      {"an extent of the least number", {0, 0, kMin, 0}, true},
      {"the least left edge", {kMin, 0, 0, 0}, true},
      {"an extent of the greatest number", {0, -1, 0, kMax - 1}, true},
      {"the greatest top edge above a bottom below 0", {0, kMax, 0, -2}, true},
      {"the least extent held", {0, 0, kMin + 1, 0}, false},
      {"the greatest extent held", {kMin, kMin, -2, -2}, false},
  };
  const struct {
    const char* name;
    std::function<HuxWindowObject*()> make;
    HuxObjectReadFunction read;
  } classes[] = {
      {"window object", [] { return new HuxWindowObject(0, 0, 3, 1); }, HuxWindowObject::Read},
      {"combo box", [] { return new HuxComboBox(0, 0, 3, 1); }, HuxComboBox::Read},
  };
  for (const auto& kind : classes) {
    for (const auto& region : regions) {
      SCOPED_TRACE(std::string(kind.name) + ", " + region.name);
      // New storage for each combination, so no record from the one before can be read by mistake.
      StoredObjects fresh;
      std::unique_ptr<HuxWindowObject> object(kind.make());
      object->SetStringID("o");
      ASSERT_EQ(fresh.Write(*object), 0);
      std::string bytes = *fresh.Bytes("~o~objectData");
      VrnBuilder edges;
      for (int32_t edge : region.edges) edges.I32(edge);
      // Skips the two bytes of the number and replaces the 16 bytes of the four edges; the length
      // stays the same, so the fields behind them keep their place.
      bytes.replace(2, edges.bytes.size(), edges.bytes);  // after the number
      fresh.PutRecord("o", bytes);
      std::unique_ptr<HuxElement> element(kind.read("o", &fresh.persistence()));
      auto* read = static_cast<HuxWindowObject*>(element.get());
      ASSERT_NE(read, nullptr);
      // Refused or not, reading must leave the persistence at level 0, or the next object would be
      // looked for in the wrong place.
      EXPECT_EQ(fresh.persistence().level, 0);
      if (region.refused) {
        HuxWindowObject plain(0, 0, 0, 0);
        EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
        // The edges come from the plain object, not from the record or the 3 by 1 object that was
        // written.
        EXPECT_EQ(read->region, plain.region);
        continue;
      }
      EXPECT_EQ(read->region.left, region.edges[0]);
      EXPECT_EQ(read->region.right, region.edges[2]);
      EXPECT_EQ(read->region.bottom, region.edges[3]);
    }
  }
  // The combo box's texts started the language services.
  i18ntest::ResetI18n();
}

TEST_F(WindowObjectRecord, WithoutPersistenceNothingIsWrittenOrRead) {
  HuxWindowObject object(0, 0, 1, 1);
  // The failure is both returned and kept in the object's error field.
  EXPECT_EQ(object.Write(nullptr), HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(object.error, HUX_FILE_ERROR_OPEN);
  // Reading hands out an object even when it fails, so the caller has one to delete and must look
  // at its error field rather than test for null.
  std::unique_ptr<HuxElement> read(HuxWindowObject::Read("x", nullptr));
  EXPECT_EQ(static_cast<HuxWindowObject*>(read.get())->error, HUX_FILE_ERROR_OPEN);
}

TEST_F(WindowObjectRecord, MissingObjectGivesTheErrorAndTheDefaults) {
  auto read = stored.Read("absent");
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  EXPECT_EQ(read->numberID, 0);
  // On by default, so a 1 here shows that the constructor's value was kept and not cleared by the
  // failed read.
  EXPECT_EQ(read->osDraw, 1);
}

}  // namespace
