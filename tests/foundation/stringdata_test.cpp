// String data: owned and borrowed buffers, the edits at the limits of both,
// notification, operators, formatted text and the stored record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "file_test_support.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "i18n_test_support.hpp"

namespace {

// The observer callback that Notices registers: object is the address of an int counter, and a
// notice of a kind other than 2 leaves it as it is.
int32_t Counted(void* object, int32_t kind) {
  if (kind == 2) ++*static_cast<int*>(object);
  return 0;
}

// Counts the change notices of one object.
struct Notices {
  int count = 0;
  // Registers the address of this object's own count. A text that is set before the Notices exists
  // is therefore not counted.
  explicit Notices(HuxStringData& data) { data.AddObserver(&count, Counted, 2); }
};

// A borrowed buffer inside guard bytes: nothing may be written past size.
struct Borrowed {
  // Eight guard bytes come first, then size usable bytes, then guards to the end. For size 4 the
  // usable bytes are 8 to 11 and 52 guards follow.
  char bytes[64];
  size_t size;
  Borrowed(const char* text, size_t bufferSize) : size(bufferSize) {
    // The order matters: the guards fill the whole array, zeros then clear the usable part, and
    // the text goes in last. Text and terminator must fit in size, or this copy itself would break
    // the guards.
    std::memset(bytes, '#', sizeof bytes);
    std::memset(bytes + 8, 0, size);
    std::memcpy(bytes + 8, text, std::strlen(text) + 1);
  }
  char* at() { return bytes + 8; }
  bool Intact() const {
    for (size_t i = 0; i < sizeof bytes; ++i)
      if ((i < 8 || i >= 8 + size) && bytes[i] != '#') return false;
    return true;
  }
};

class StringData : public ::testing::Test {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

TEST_F(StringData, DefaultsAndConstructors) {
  HuxStringData empty;
  EXPECT_EQ(empty.bufferSize, 255);
  EXPECT_STREQ(empty.text, "");
  EXPECT_EQ(empty.maxLength, -1);
  EXPECT_EQ(empty.staticData, 0);

  // The cast picks the constructor that takes only the borrow flag. The text is null until one is
  // set, and GetLength has to answer 0 for it.
  HuxStringData borrowedNone(static_cast<uint8_t>(1));
  EXPECT_EQ(borrowedNone.text, nullptr);
  EXPECT_EQ(borrowedNone.bufferSize, 0);
  EXPECT_EQ(borrowedNone.GetLength(), 0);

  // The maximum cuts the eight characters to 5, and the buffer is sized to what is kept: 5 + 1 for
  // the terminator = 6.
  HuxStringData cut("abcdefgh", 5);
  EXPECT_STREQ(cut.text, "abcde");
  EXPECT_EQ(cut.bufferSize, 6);
  HuxStringData sized("abc");
  EXPECT_EQ(sized.bufferSize, 4);

  Borrowed b("abc", 4);
  {
    // With no maximum (-1), the size of a borrowed buffer is measured from the text it holds: 3 +
    // 1 = 4 bytes.
    HuxStringData view(b.at(), -1, 1);
    EXPECT_EQ(view.text, b.at());
    EXPECT_EQ(view.bufferSize, 4);
  }  // a borrowed buffer is not freed (the sanitizer would see a free of the stack)
  EXPECT_TRUE(b.Intact());
}

TEST_F(StringData, IdentityOfTheClass) {
  HuxStringData s;
  EXPECT_EQ(s.GetClassID(), 3105);
  EXPECT_STREQ(s.GetClassName(), "HuxStringData");
  for (int16_t id : {3105, 3101, 3100, 0}) EXPECT_TRUE(s.IsA(id)) << id;
  EXPECT_FALSE(s.IsA(3103));
  EXPECT_TRUE(s.IsAByName(HuxFormatData::className));
  EXPECT_TRUE(s.IsAByName(HuxData::className));
}

TEST_F(StringData, SetTextGrowsAnOwnedBufferAndNotifiesOnlyOnChange) {
  HuxStringData s;
  Notices notices(s);
  std::string longText(300, 'x');
  // 300 characters and the terminator need 301 bytes, more than the 255 of a default object, so
  // the owned buffer has to grow.
  s.SetText(longText.c_str());
  EXPECT_EQ(s.bufferSize, 301);
  EXPECT_EQ(s.text, longText);
  EXPECT_EQ(notices.count, 1);
  s.SetText(longText.c_str());
  EXPECT_EQ(notices.count, 1);  // the same text: no notice
  s.SetText("y");
  EXPECT_EQ(notices.count, 2);
  EXPECT_EQ(s.bufferSize, 301);  // it fits: the buffer stays

  HuxStringData limited("", 5);
  limited.SetText("abcdefgh");
  EXPECT_STREQ(limited.text, "abcde");
  limited.SetText("abcdefgh", 0);
  EXPECT_STREQ(limited.text, "");  // a maximum of 0 holds nothing
  HuxStringData self("hello world");
  // The source is "world", at offset 6 of the buffer being written. Clearing or freeing that
  // buffer before the copy would destroy the text to be copied.
  self.SetText(self.text + 6);  // a text from inside the buffer
  EXPECT_STREQ(self.text, "world");
  self.SetText(nullptr);
  EXPECT_STREQ(self.text, "");
}

TEST_F(StringData, SetMaxLengthCutsAndNeverEnlargesABorrowedBuffer) {
  HuxStringData owned("abcdefgh");
  EXPECT_EQ(owned.SetMaxLength(3), 3);
  EXPECT_STREQ(owned.text, "abc");
  // A higher maximum enlarges an owned buffer at once, to 400 + 1 bytes, before a text needs the
  // room.
  owned.SetMaxLength(400);
  EXPECT_EQ(owned.bufferSize, 401);
  EXPECT_STREQ(owned.text, "abc");

  Borrowed b("abc", 4);
  {
    HuxStringData view(b.at(), -1, 1);
    // The view cannot enlarge memory it does not own, so a maximum of 100 leaves the size at 4.
    // Three characters already fill it, and the Append and Insert below change nothing.
    view.SetMaxLength(100);
    EXPECT_EQ(view.bufferSize, 4);
    view.Append("defg");
    view.Insert(0, "xyz");
    EXPECT_EQ(view.SetChar(3, 'z'), 5);  // the last byte is kept for the terminator
    EXPECT_STREQ(view.text, "abc");
    view.SetMaxLength(2);
    EXPECT_EQ(view.bufferSize, 3);
    EXPECT_STREQ(view.text, "ab");
    // A maximum larger than the buffer, set by hand: the buffer still bounds every write.
    view.maxLength = 50;
    // The buffer is now 3 bytes, so two characters fit. Append finds no room, the formatted text
    // is cut to "wx", Insert finds no room again, and index 2 is refused because the terminator
    // stands there.
    view.Append("cdefgh");
    view.SetFormattedText("wxyz", "%s");
    view.Insert(1, "12345");
    view.SetChar(2, 'q');
    EXPECT_STREQ(view.text, "wx");
  }
  EXPECT_TRUE(b.Intact());
}

TEST_F(StringData, InsertInPlaceOrIntoALargerOwnedBuffer) {
  HuxStringData s("abc");
  s.Insert(1, "XY");
  EXPECT_STREQ(s.text, "aXYbc");
  s.Insert(99, "!");  // held to the end of the text
  EXPECT_STREQ(s.text, "aXYbc!");
  s.Insert(-3, "<");
  EXPECT_STREQ(s.text, "<aXYbc!");
  s.Insert(0, "12345", 2);
  EXPECT_STREQ(s.text, "12<aXYbc!");
  // The source is "<aX", at offset 2 of the text that is about to shift right. Read after the
  // shift, the same address would give other characters.
  s.Insert(0, s.text + 2, 3);  // characters from its own buffer
  EXPECT_STREQ(s.text, "<aX12<aXYbc!");

  HuxStringData limited("abcd", 5);
  // The whole result would be "aXYZbcd", 7 characters. The maximum of 5 drops "cd", so an
  // insertion can push old text out at the end.
  limited.Insert(1, "XYZ");
  EXPECT_STREQ(limited.text, "aXYZb");  // cut at the maximum

  Borrowed b("abc", 4);
  {
    HuxStringData view(b.at(), -1, 1);
    Notices notices(view);
    view.Insert(1, "XY");
    EXPECT_STREQ(view.text, "abc");
    // The notice comes although nothing could be inserted, so a notice does not prove that the
    // text changed.
    EXPECT_EQ(notices.count, 1);
  }
  EXPECT_TRUE(b.Intact());

  Borrowed roomy("abc", 8);
  {
    HuxStringData view(roomy.at(), 7, 1);
    view.Insert(3, "defg");  // exactly fills the seven characters
    EXPECT_STREQ(view.text, "abcdefg");
    view.Insert(0, "h");
    EXPECT_STREQ(view.text, "abcdefg");
  }
  EXPECT_TRUE(roomy.Intact());
}

struct RemoveCase {
  const char* text;
  int32_t position;
  int32_t length;
  const char* expected;
};

TEST_F(StringData, RemoveIsHeldToTheText) {
  // A negative position uses up part of the length: -1 with length 2 covers places -1 and 0, so
  // just the "a" goes. A length past the end removes the rest of the text.
  const RemoveCase cases[] = {
      {"abcd", 1, 2, "ad"}, {"abcd", 2, 100, "ab"}, {"abcd", -1, 2, "bcd"}, {"abcd", 4, 1, "abcd"},
      {"abcd", 9, 1, "abcd"}, {"abcd", 1, 0, "abcd"}, {"abcd", 1, -3, "abcd"}, {"", 0, 5, ""},
  };
  for (const RemoveCase& c : cases) {
    HuxStringData s(c.text);
    s.Remove(c.position, c.length);
    EXPECT_STREQ(s.text, c.expected) << c.text << " " << c.position << " " << c.length;
  }
  HuxStringData s("abcb");
  Notices notices(s);
  // The first "b", at index 1, goes and the one at the end stays.
  s.RemoveText("b");
  EXPECT_STREQ(s.text, "acb");
  EXPECT_EQ(notices.count, 1);
  s.RemoveText("zz");
  s.RemoveText("");
  EXPECT_EQ(notices.count, 1);  // nothing found: no notice
  // Takes "c" out at index 1 and puts three characters in. Observers hear of the two steps once,
  // after both.
  s.Replace(1, 1, "XYZ");
  EXPECT_STREQ(s.text, "aXYZb");
  EXPECT_EQ(notices.count, 2);  // one update
}

TEST_F(StringData, AppendGrowsOwnedTextsAndCutsBorrowedOnes) {
  HuxStringData s("abc");
  s.Append("def");
  EXPECT_STREQ(s.text, "abcdef");
  s.Append(nullptr);
  s.Append("");
  EXPECT_STREQ(s.text, "abcdef");
  s += 'g';
  EXPECT_STREQ(s.text, "abcdefg");
  HuxStringData limited("ab", 4);
  limited.Append("cdef");
  EXPECT_STREQ(limited.text, "abcd");

  Borrowed b("abc", 6);
  {
    HuxStringData view(b.at(), 5, 1);
    // Five characters fit in all, so "de" is added after "abc" and "fg" is dropped. The text stays
    // at the borrowed address.
    view.Append("defg");
    EXPECT_STREQ(view.text, "abcde");
    EXPECT_EQ(view.text, b.at());
  }
  EXPECT_TRUE(b.Intact());
}

TEST_F(StringData, SetCharGrowsOnlyOwnedTextsWithoutMaximum) {
  HuxStringData s;
  // The index lies beyond the 255-byte buffer, which grows to 300 + 255 = 555 bytes. SetChar
  // answers 0 when it has stored the character and 5 when it refuses.
  EXPECT_EQ(s.SetChar(300, 'x'), 0);
  EXPECT_EQ(s.bufferSize, 555);
  EXPECT_STREQ(s.text, "");  // the terminator is not moved
  EXPECT_EQ(s.text[300], 'x');
  EXPECT_EQ(s.SetChar(-1, 'x'), 5);

  HuxStringData t("ab");
  EXPECT_EQ(t.SetChar(254, 'z'), 0);  // the last byte of a 255-byte buffer would leave no terminator
  EXPECT_GE(t.bufferSize, 256);
  EXPECT_EQ(t.SetChar(1, 'B'), 0);
  EXPECT_STREQ(t.text, "aB");
  EXPECT_EQ(t.SetChar(2, 'c'), 0);  // over the terminator: the text stays terminated
  EXPECT_EQ(std::strlen(t.text) < static_cast<size_t>(t.bufferSize), true);
  EXPECT_EQ(std::string(t.text, 3), "aBc");

  HuxStringData limited("ab", 3);
  // A maximum of 3 opens the indexes 0 to 2. Index 3 is the place of the terminator.
  EXPECT_EQ(limited.SetChar(3, 'x'), 5);
  Borrowed b("ab", 3);
  {
    HuxStringData view(b.at(), -1, 1);
    EXPECT_EQ(view.SetChar(2, 'x'), 5);
    EXPECT_EQ(view.SetChar(0, 'A'), 0);
    EXPECT_STREQ(view.text, "Ab");
  }
  EXPECT_TRUE(b.Intact());

  HuxStringData quiet("ab");
  Notices notices(quiet);
  // The third argument 1 suppresses the notice; without it the same kind of change is reported.
  quiet.SetChar(0, 'x', 1);
  EXPECT_EQ(notices.count, 0);
  quiet.SetChar(0, 'y');
  EXPECT_EQ(notices.count, 1);
}

TEST_F(StringData, BorrowedSetTextTakesThePointerButNoMoreRoomThanItsText) {
  Borrowed first("abc", 16);
  Borrowed second("xy", 3);
  {
    HuxStringData view(first.at(), 15, 1);
    // A borrowing object takes over the pointer instead of copying. The size has to follow: with
    // the 16 bytes of the first buffer still recorded, the edits below would run past the 3 bytes
    // of the second.
    view.SetText(second.at());
    EXPECT_EQ(view.text, second.at());
    EXPECT_LE(view.bufferSize, 3);
    view.Append("more");
    view.Insert(1, "12");
    EXPECT_EQ(view.SetChar(2, 'q'), 5);
    EXPECT_STREQ(view.text, "xy");
  }
  EXPECT_TRUE(first.Intact());
  EXPECT_TRUE(second.Intact());
  EXPECT_STREQ(first.at(), "abc");
}

TEST_F(StringData, StaticFlagAndCopies) {
  char* heap = static_cast<char*>(std::malloc(8));
  std::strcpy(heap, "abc");
  {
    HuxStringData s;
    s.SetText("abc");
    s.SetStaticData(1);  // the buffer becomes the caller's
    char* former = s.text;
    HuxStringData shared(s);
    EXPECT_EQ(shared.text, former);  // a borrowed buffer is shared
    std::free(former);               // the objects never free it
    // Both objects still hold the address just freed, so they are pointed at heap before anything
    // reads their text.
    s.text = shared.text = heap;
    s.SetStaticData(0);  // an owned copy
    EXPECT_NE(s.text, heap);
    EXPECT_STREQ(s.text, "abc");
    s.SetText("changed");
    EXPECT_STREQ(heap, "abc");
  }
  // heap has to outlive the block, because shared still borrows it until then.
  std::free(heap);

  HuxStringData owned("abc");
  HuxStringData copy(owned);
  EXPECT_NE(copy.text, owned.text);
  EXPECT_STREQ(copy.text, "abc");
  std::unique_ptr<HuxData> duplicate(owned.Duplicate());
  EXPECT_STREQ(static_cast<HuxStringData*>(duplicate.get())->text, "abc");
}

TEST_F(StringData, DuplicatesHoldTheWholeText) {
  HuxStringData s("abc", 9);
  // The copy belongs to the caller and is released with free, not delete.
  char* copy = s.DuplicateText();
  EXPECT_STREQ(copy, "abc");
  std::free(copy);
  char text[] = "abcdef";
  HuxStringData view(static_cast<uint8_t>(1));
  // A duplicate sized by the recorded 0 would lose the text, so the length has to come from the
  // text itself.
  view.SetText(text);  // no maximum: the buffer's size is taken as 0
  copy = view.DuplicateText();
  EXPECT_STREQ(copy, "abcdef");
  std::free(copy);
  copy = view.DuplicateLocalText();
  EXPECT_STREQ(copy, "abcdef");
  std::free(copy);
  HuxStringData local;
  local.SetLocalText("local");
  EXPECT_STREQ(local.text, "local");
}

TEST_F(StringData, OperatorsLeaveTheirOperands) {
  HuxStringData a("abc");
  HuxStringData b("b");
  // The sum is a temporary, and its text is valid only until the end of the full expression. That
  // is why it is compared in place and no pointer to it is kept.
  EXPECT_STREQ((a + b).text, "abcb");
  EXPECT_STREQ((a + "de").text, "abcde");
  EXPECT_STREQ(("x" + a).text, "xabc");
  EXPECT_STREQ((a + 'z').text, "abcz");
  EXPECT_STREQ(('z' + a).text, "zabc");
  EXPECT_STREQ((a - b).text, "ac");
  EXPECT_STREQ((a - "c").text, "ab");
  // Subtraction removes the first match only: of the two "b" in "abab" the second stays. A text
  // that is not found leaves the result equal to the left operand.
  EXPECT_STREQ(("abab" - b).text, "aab");
  EXPECT_STREQ((a - "zz").text, "abc");
  EXPECT_STREQ(a.text, "abc");
  EXPECT_STREQ(b.text, "b");
  HuxStringData limited("ab", 2);
  limited = "longer";  // SetText (text, -1): no maximum any more
  EXPECT_STREQ(limited.text, "longer");
  EXPECT_EQ(limited.maxLength, -1);
}

TEST_F(StringData, CompareAndClear) {
  HuxStringData s("abc");
  EXPECT_EQ(s.Compare("abc", 0), 0);
  EXPECT_LT(s.Compare("abd", 0), 0);
  EXPECT_GT(s.Compare("ABC", 0), 0);
  EXPECT_EQ(s.Compare("ABC", 1), 0);
  // As an unsigned byte \xE9 is 233, above "c" at 99, so "abc" sorts first. As a signed char it
  // would be -23 and turn the answer around.
  EXPECT_LT(s.Compare("ab\xE9", 0), 0);  // unsigned bytes
  EXPECT_GT(s.Compare(nullptr, 0), 0);
  s.SetError(5);
  Notices notices(s);
  s.Clear();
  EXPECT_STREQ(s.text, "");
  EXPECT_EQ(s.error, 0);
  EXPECT_EQ(notices.count, 1);
}

struct OutCase {
  const char* text;
  const char* format;
  size_t size;
  int32_t answer;
  const char* expected;
};

TEST_F(StringData, FormattedTextUsesOnlyTextConversions) {
  // A result is written whole or not at all: "abcd" needs 5 bytes, so with size 4 the answer is 0
  // and the text is empty. A width counts in the answer, as "%5c" gives four spaces and "x".
  const OutCase cases[] = {
      {"abc", "%.2s", 16, 2, "ab"},
      {"a", "%.2s", 16, 1, "a"},
      {"x", "%5c", 16, 5, "    x"},
      {"abc", "[%s]\n%c", 16, 5, "[abc]"},  // the first line only
      {"abc", "plain", 16, 5, "plain"},
      {"abc", "%s", 4, 3, "abc"},           // exactly fits
      {"abcd", "%s", 4, 0, ""},             // does not fit whole
      {"abc", "%d", 16, 0, ""},             // not a text conversion
      {"abc", "%s%s", 16, 0, ""},           // a second argument that is not there
      {"abc", "%s%n", 16, 0, ""},
      {"abc", "%*s", 16, 0, ""},
      {"abc", "%%%s", 16, 0, ""},           // "Z" would go to the "%%"
      {"abc", "%s%%", 16, 4, "abc%"},
      {"abc", "ab%", 16, 0, ""},
  };
  for (const OutCase& c : cases) {
    HuxStringData s(c.text);
    char buffer[16];
    // The fill shows that a refused format still writes a terminator; otherwise the buffer would
    // begin with "#".
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(s.GetFormattedText(buffer, c.size, c.format), c.answer) << c.format;
    EXPECT_STREQ(buffer, c.expected) << c.format;
  }
  HuxStringData s("abc");
  char buffer[8] = "zzz";
  EXPECT_EQ(s.GetFormattedText(buffer, sizeof buffer, nullptr), 0);
  EXPECT_STREQ(buffer, "");
}

struct InCase {
  const char* text;
  const char* formats;
  const char* expected;
};

TEST_F(StringData, SetFormattedTextReadsWithTheFirstMatchingLine) {
  // The formats are separated by newlines and tried in turn until one reads something. "%[x]"
  // finds no "x" in "abc", so "%2s" gets its turn and reads "ab".
  const InCase cases[] = {
      {"  hello world", "%s", "hello"},
      {"abcd", "%[a-c]", "abc"},
      {"abc", "%[x]\n%2s", "ab"},   // the second line only when the first gives 0
      {"abc", "%d\n%s", "abc"},     // a refused line is passed over
      {"abc", "%s%s\n%c", "a"},
      {"abc", "%n\n%3c", "abc"},
      {"%%a", "%5[%]", "%%"},        // the scan set's "%" is no conversion
      {"abc", "no conversion", "old"},
      {"abc", "\n%s", "old"},        // an empty line ends the list
  };
  for (const InCase& c : cases) {
    HuxStringData s;
    s.SetText("old");
    Notices notices(s);
    // The answer is 0 and one notice is sent even where "old" stays, so neither tells the caller
    // whether a text was read.
    EXPECT_EQ(s.SetFormattedText(c.text, c.formats), 0);
    EXPECT_STREQ(s.text, c.expected) << c.formats;
    EXPECT_EQ(notices.count, 1);
  }
  HuxStringData limited("", 3);
  limited.SetFormattedText("abcdef", "%s");
  EXPECT_STREQ(limited.text, "abc");
  HuxStringData small("old");  // a 4-byte owned buffer: reading does not grow it
  small.SetFormattedText("hello", "%s");
  EXPECT_STREQ(small.text, "hel");
  EXPECT_EQ(small.bufferSize, 4);
}

// Persistence over a real storage data file.
class StringRecord : public StringData {
 protected:
  filetest::TempDirectory temp;
  // Members are initialised in the order they are declared, so temp has to stand before the name
  // that is built from it.
  std::string name = temp.Path("strings.vrn");

  // Writes a raw record under the name, as a string data object would.
  void WriteRaw(HuxStorage& storage, const char* object, bool withMaximum, int16_t maximum, const char* text) {
    HuxDataPersistence p(&storage);
    p.PushLevel(HuxStringData::className, HuxStringData::classID, 3);
    ASSERT_EQ(p.OpenObjectStream(object, HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
    HuxFile* stream = p.GetCurrentStream();
    // A record holds the 16-bit maximum first and the text after it. Leaving out one or both gives
    // a record that ends too early.
    if (withMaximum) stream->Write(maximum);
    if (text != nullptr) stream->Write(text);
    p.PopLevel();
  }

  std::unique_ptr<HuxStringData> ReadBack(HuxStorage& storage, const char* object) {
    HuxDataPersistence p(&storage);
    return std::unique_ptr<HuxStringData>(static_cast<HuxStringData*>(HuxStringData::Read(object, &p)));
  }
};

TEST_F(StringRecord, RoundTripThroughAStorage) {
  {
    // The block destroys the writing storage before the same file is opened for reading, so the
    // texts checked below come from the file.
    HuxStorage storage(name.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    ASSERT_EQ(storage.error, 0);
    HuxDataPersistence p(&storage);
    HuxStringData limited("hello", 10);
    limited.SetStringID("Limited");
    EXPECT_EQ(limited.Write(&p), 0);
    HuxStringData plain("caf\xE9 \x7F");
    plain.SetStringID("Free");
    EXPECT_EQ(plain.Write(&p), 0);
    HuxStringData empty;
    empty.SetStringID("Empty");
    EXPECT_EQ(empty.Write(&p), 0);
    EXPECT_EQ(storage.Save(0), 0);
  }
  HuxStorage storage(name.c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(storage.error, 0);
  auto limited = ReadBack(storage, "Limited");
  EXPECT_EQ(limited->error, 0);
  EXPECT_STREQ(limited->text, "hello");
  EXPECT_EQ(limited->maxLength, 10);
  EXPECT_STREQ(limited->stringID, "Limited");
  auto plain = ReadBack(storage, "Free");
  EXPECT_STREQ(plain->text, "caf\xE9 \x7F");
  EXPECT_EQ(plain->maxLength, -1);
  auto empty = ReadBack(storage, "Empty");
  EXPECT_STREQ(empty->text, "");
  EXPECT_EQ(empty->bufferSize, 255);
  // A missing record still gives an object, with its error set and an empty text, and not a null
  // pointer.
  auto missing = ReadBack(storage, "Missing");
  EXPECT_NE(missing->error, 0);
  EXPECT_STREQ(missing->text, "");
}

struct RawCase {
  const char* object;
  bool withMaximum;
  int16_t maximum;
  const char* text;
  int32_t error;
  int32_t maxLength;
  const char* expected;
};

TEST_F(StringRecord, RecordsFromTheFileAreChecked) {
  // A negative maximum is read as -1, no maximum. In "NoText" the maximum 4 is there, but the text
  // is missing, and the failed read leaves maxLength at -1.
  const RawCase cases[] = {
      {"Longer", true, 3, "abcdef", 0, 3, "abc"},  // a text longer than its maximum is cut
      {"Negative", true, -7, "abc", 0, -1, "abc"},
      {"Zero", true, 0, "abc", 0, 0, ""},
      {"NoText", true, 4, nullptr, HUX_FILE_ERROR_READ, -1, ""},
      {"Nothing", false, 0, nullptr, HUX_FILE_ERROR_READ, -1, ""},
  };
  HuxStorage storage(name.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  for (const RawCase& c : cases) WriteRaw(storage, c.object, c.withMaximum, c.maximum, c.text);
  for (const RawCase& c : cases) {
    auto s = ReadBack(storage, c.object);
    EXPECT_EQ(s->error, c.error) << c.object;
    EXPECT_EQ(s->maxLength, c.maxLength) << c.object;
    EXPECT_STREQ(s->text, c.expected) << c.object;
    EXPECT_EQ(s->staticData, 0);
  }
}

TEST_F(StringRecord, ATextTooLongForTheRecordFailsTheWrite) {
  HuxStorage storage(name.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  HuxDataPersistence p(&storage);
  std::string huge(HUX_FILE_TEXT_MAXIMUM + 1, 'x');
  HuxStringData s(huge.c_str());
  s.SetStringID("Huge");
  // The failure is both answered and kept in the object's error. The text is one character over
  // the limit, the shortest that fails.
  EXPECT_EQ(s.Write(&p), HUX_FILE_ERROR_READ);
  EXPECT_EQ(s.error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(s.Write(nullptr), HUX_FILE_ERROR_OPEN);
}

}  // namespace
