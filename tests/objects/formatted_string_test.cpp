// The formatted field: its texts kept in step both ways, the settings it
// refuses, its bindings and their owners, and its stored record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxFormattedString.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "objects_test_support.hpp"

using objecttest::ObjectTest;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

// A text data starts the internationalisation service.
class FormattedString : public ObjectTest {
 protected:
  // Members of derived fixtures, such as the stored objects, are already gone when this runs, and
  // the teardown of ObjectTest comes after it.
  ~FormattedString() override { i18ntest::ResetI18n(); }
};

// Reads the shown text directly. GetText would not do here, because it reads the shown text back
// into the value and could change what is being checked.
std::string Shown(const HuxFormattedString& field) { return field.stringData->text; }

TEST_F(FormattedString, ShowsTheCompressedTextThroughTheMask) {
  // N takes a digit, A a letter that it raises to upper case, and L shows the blank's character at
  // that place without using up any of the value. Filling stops at the first character the mask
  // refuses: in "12a456" the a ends it, so 456 is lost and the value read back is "12". "#12"
  // fails on its first character and leaves only the blank, because a compressed text must not
  // contain the literals.
  struct Case {
    const char* mask;
    const char* blank;
    const char* compressed;
    const char* shown;
    const char* value;  // GetText after the shown text is read back
  } cases[] = {
      {"NNLNNLNN", "__/__/__", "123456", "12/34/56", "123456"},
      {"NNLNNLNN", "__/__/__", "12a456", "12/__/__", "12"},
      {"AAAA", "____", "ab1c", "AB__", "AB"},
      {"LNN", "#__", "12", "#12", "12"},
      {"LNN", "#__", "#12", "#__", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.compressed);
    HuxFormattedString field(0, 0, 10, c.compressed, c.mask, c.blank);
    EXPECT_EQ(Shown(field), c.shown);
    // The shown text is checked before this call, since reading back can shorten the value, as
    // from "12a456" to "12".
    EXPECT_STREQ(field.GetText(), c.value);
  }
}

TEST_F(FormattedString, SetTextShowsAndGetTextAnswersTheValue) {
  // The fourth place is the literal, so the seven digits are set without the dash and come back
  // without it.
  HuxFormattedString field(0, 0, 10, "", "NNNLNNNN", "___-____");
  EXPECT_EQ(field.SetText("1234567"), 0);
  EXPECT_EQ(Shown(field), "123-4567");
  EXPECT_STREQ(field.GetText(), "1234567");
}

// "ab" typed into a mask that accepts the blank stays "ab" however often it
// is read.
TEST_F(FormattedString, APlaceholderAcceptingMaskKeepsItsValueOverReads) {
  // The mask would take an underscore as input too, so the blanks left in "ab__" must not be
  // counted as typed, or the value would grow to four characters.
  HuxFormattedString field(0, 0, 10, "ab", "xxxx", "____");
  for (int read = 0; read < 3; ++read) {
    EXPECT_STREQ(field.GetText(), "ab");
    field.UpdateListItem();
    EXPECT_EQ(Shown(field), "ab__");
  }
}

TEST_F(FormattedString, CompressIsCutAtTheValuesMaximum) {
  // The value holds at most 3 characters while the mask takes 5. The test deletes none of the
  // three data it hands over: they stay destroyable, so the field disposes of them.
  auto* value = new HuxStringData("", 3, 0);
  HuxFormattedString field(0, 0, 10, value, new HuxStringData("NNNNN"), new HuxStringData("_____"));
  int changes = 0;
  // The lambda captures nothing, so it can be passed as a plain function; the counter reaches it
  // through the object pointer.
  auto counter = [](void* object, int32_t kind) -> int32_t {
    if (kind == 2) ++*static_cast<int*>(object);
    return 0;
  };
  // Added after the field is built, so that only the change made by SetExpandedText is counted.
  value->AddObserver(&changes, counter, 2);
  EXPECT_EQ(field.SetExpandedText("12345"), 0);
  EXPECT_STREQ(value->text, "123");
  EXPECT_EQ(changes, 1) << "the value is set once";
  // The counter is declared after the field and dies before it, so the row holding its address has
  // to be gone by then.
  value->RemoveObserver(&changes, counter);
}

// A borrowed buffer keeps being the value's text: the new value is written
// into it, cut to its size.
TEST_F(FormattedString, ABorrowedValueBufferIsWrittenInPlace) {
  // Three characters and the terminator fill it exactly, matching the maximum of 3 given to the
  // data.
  char buffer[4] = "";
  auto* value = new HuxStringData(buffer, 3, 1);
  // Keeps the field from deleting the value, which is still examined after the field has gone and
  // is deleted here.
  value->destroyable = 0;
  {
    HuxFormattedString field(0, 0, 10, value, new HuxStringData("NNNNN"), new HuxStringData("_____"));
    field.SetExpandedText("98765");
    // Compares addresses: the data must still point at the caller's buffer and not at a new copy
    // of the text.
    EXPECT_EQ(value->text, buffer);
    EXPECT_STREQ(buffer, "987");
  }
  EXPECT_EQ(value->CountObservers(), 0);
  delete value;
}

TEST_F(FormattedString, RefusesSettingsThatDoNotApply) {
  HuxFormattedString field(0, 0, 10, "1", "N", "_");
  HuxStringData range("1..5");
  // An answer of 1 means refused. The field must not keep the pointer either, as the range lives
  // on the stack.
  EXPECT_EQ(field.SetRangeData(&range), 1);
  EXPECT_EQ(field.SetOutputFormatData(nullptr), 1);
  EXPECT_EQ(field.SetOutputFormat("%d"), 1);
  EXPECT_EQ(field.SetRange("1..5"), 1);
  EXPECT_EQ(field.rangeData, nullptr);
  EXPECT_EQ(field.outputFormatData, nullptr);
  // These setters answer 0 although they change nothing, so their effect can only be judged by the
  // flags, which are summed below.
  EXPECT_EQ(field.SetPassword(1), 0);
  EXPECT_EQ(field.SetUpperCase(1), 0);
  EXPECT_EQ(field.SetLowerCase(1), 0);
  EXPECT_EQ(field.SetVariableName(1), 0);
  EXPECT_EQ(field.password + field.upperCase + field.lowerCase + field.variableName, 0);
  EXPECT_STREQ(field.Mask(), "N");
}

// Only the value changes once the field has a native window.
TEST_F(FormattedString, TextsArePinnedByTheNativeWindowButTheValue) {
  HuxFormattedString field(0, 0, 10, "12", "NN", "__");
  HuxStringData other("9");
  // From here to the end of the test the field counts as having a native window. The handle is
  // declared after the field and so is gone before it.
  objecttest::FakeHandle handle(field);
  // Each text has two setters, one for a data object and one for plain text, and both ways must be
  // refused. A data taken here would also leave the field pointing at a local that dies before it.
  EXPECT_EQ(field.SetCompressedData(&other), 1);
  EXPECT_EQ(field.SetCompressedText("3"), 1);
  EXPECT_EQ(field.SetDeleteData(&other), 1);
  EXPECT_EQ(field.SetDeleteText("--"), 1);
  EXPECT_EQ(field.SetExpandedData(&other), 1);
  EXPECT_EQ(field.SetExpandedText("45"), 1);
  EXPECT_EQ(field.SetFormatData(&other), 1);
  EXPECT_EQ(field.SetFormatText("N"), 1);
  EXPECT_STREQ(field.CompressedText(), "12");
  EXPECT_STREQ(field.DeleteText(), "__");
  EXPECT_STREQ(field.Mask(), "NN");
  EXPECT_EQ(Shown(field), "12");
  // SetText still goes through and updates the shown text, although SetCompressedText, which sets
  // the same value, was just refused.
  EXPECT_EQ(field.SetText("67"), 0);
  EXPECT_EQ(Shown(field), "67");
}

TEST_F(FormattedString, UnansweredShowsTheDeleteTextOnce) {
  HuxFormattedString field(0, 0, 10, "12", "NN", "__");
  EXPECT_EQ(field.SetUnanswered(1), 1);
  EXPECT_STREQ(field.CompressedText(), "");
  // The value is filled behind the flag's back, so that a second clearing would show.
  field.compressedData->SetText("3");
  EXPECT_EQ(field.SetUnanswered(1), 1) << "nothing happens a second time";
  EXPECT_STREQ(field.CompressedText(), "3");
  EXPECT_EQ(field.SetUnanswered(0), 0);
}

TEST_F(FormattedString, TheDeleteTextAndMaskChangeWithoutRebuildingTheShownText) {
  HuxFormattedString field(0, 0, 10, "12", "NN", "__");
  // The new delete text and mask are only stored; the shown text stays "12" until the next value
  // is set.
  EXPECT_EQ(field.SetDeleteText("--"), 0);
  EXPECT_EQ(Shown(field), "12");
  EXPECT_EQ(field.SetFormatText("NLN"), 0);
  EXPECT_STREQ(field.Mask(), "NLN");
  // This rebuilds the shown text with both new settings: 3 goes into the first place and the dash
  // comes from the second place of "--". The delete text is only two characters long, so the 4
  // does not appear.
  EXPECT_EQ(field.SetCompressedText("34"), 0);
  EXPECT_EQ(Shown(field), "3-") << "the new delete text's literal";
}

TEST_F(FormattedString, AnExpandedDataIsCompressedAndFollowed) {
  HuxFormattedString field(0, 0, 10, "", "NNLNN", "__/__");
  auto* shown = new HuxStringData("12/34");
  shown->destroyable = 0;
  // Here the shown text decides: "12/34" is compressed to "1234" and replaces the empty value the
  // field was built with.
  field.SetExpandedData(shown);
  EXPECT_EQ(field.stringData, shown);
  EXPECT_STREQ(field.CompressedText(), "1234");
  // The field observes the data, so a change made from outside reaches the value. The slash and
  // the open place drop out, giving "567", and the shown text itself is not rewritten.
  shown->SetText("56/7_");
  EXPECT_STREQ(field.CompressedText(), "567");
  EXPECT_STREQ(shown->text, "56/7_");
  field.SetExpandedData(nullptr);
  EXPECT_EQ(shown->CountObservers(), 0) << "the field let go of it";
  delete shown;
}

// A field deleted while bound to a shown text that outlives it leaves no
// row behind on it.
TEST_F(FormattedString, ASharedShownTextOutlivesTheField) {
  auto* shown = new HuxStringData("12/34");
  shown->destroyable = 0;
  {
    HuxFormattedString field(0, 0, 10, "", "NNLNN", "__/__");
    field.SetExpandedData(shown);
  }
  EXPECT_EQ(shown->CountObservers(), 0);
  // A row left behind would make this change call into the deleted field.
  shown->SetText("11/11");
  delete shown;
}

TEST_F(FormattedString, ACopySharesWhatIsNotDestroyable) {
  auto* value = new HuxStringData("12");
  // Only the value is marked as not destroyable. The copy therefore shares it, but gets a mask and
  // a delete text of its own that it can delete.
  value->destroyable = 0;
  auto* mask = new HuxStringData("NN");
  {
    HuxFormattedString field(0, 0, 10, value, mask, new HuxStringData("__"));
    // The caller owns the duplicate. It goes before the field does, and both must have left the
    // shared value by the time its observers are counted.
    std::unique_ptr<HuxWindowObject> copy(field.Duplicate());
    auto* twin = static_cast<HuxFormattedString*>(copy.get());
    EXPECT_EQ(twin->compressedData, value);
    EXPECT_NE(twin->inputFormatData, mask);
    EXPECT_STREQ(twin->Mask(), "NN");
    EXPECT_NE(twin->deleteData, field.deleteData);
    // One change reaches both fields, since each observes the shared value.
    value->SetText("34");
    EXPECT_EQ(Shown(field), "34");
    EXPECT_EQ(Shown(*twin), "34");
  }
  EXPECT_EQ(value->CountObservers(), 0);
  delete value;
}

class FormattedStringRecord : public FormattedString {
 protected:
  // Saves and reopens before reading, so the field comes from the store and not from objects still
  // in memory. The level has to be back at 0 even after a read that ends in an error. A null
  // result is passed on, so callers check for it first.
  std::unique_ptr<HuxFormattedString> ReadBack(const char* name) {
    stored.SaveAndReopen();
    HuxElement* read = HuxFormattedString::Read(name, &stored.persistence());
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxFormattedString>(static_cast<HuxFormattedString*>(read));
  }
  StoredObjects stored;
};

TEST_F(FormattedStringRecord, ReadsBackItsTexts) {
  auto* value = new HuxStringData("5551234");
  // The field's record refers to its texts by these names, and each text is stored under the
  // field's own name, as in ~phone~phoneBlank.
  value->SetStringID("phoneValue");
  auto* blank = new HuxStringData("___-____");
  blank->SetStringID("phoneBlank");
  auto* mask = new HuxStringData("NNNLNNNN");
  mask->SetStringID("phoneMask");
  HuxFormattedString field(1, 2, 10, value, mask, blank);
  field.stringData->SetStringID("phoneShown");
  field.SetStringID("phone");
  ASSERT_EQ(stored.Write(field), 0);
  EXPECT_TRUE(stored.Bytes("~phone~phoneBlank").has_value());
  EXPECT_TRUE(stored.Bytes("~phone~phoneValue").has_value());
  auto read = ReadBack("phone");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_STREQ(read->Mask(), "NNNLNNNN");
  EXPECT_STREQ(read->DeleteText(), "___-____");
  EXPECT_STREQ(read->CompressedText(), "5551234");
  EXPECT_EQ(Shown(*read), "555-1234");
  EXPECT_EQ(read->outputFormatData, nullptr);
  EXPECT_EQ(read->rangeData, nullptr);
}

TEST_F(FormattedStringRecord, IsWrittenAfterTheStringFieldsRecord) {
  HuxFormattedString field(1, 2, 10, "12", "NN", "__");
  field.SetStringID("pin");
  field.deleteData->SetStringID("pinBlank");
  field.compressedData->SetStringID("pinValue");
  ASSERT_EQ(stored.Write(field), 0);
  std::optional<std::string> bytes = stored.Bytes("~pin~objectData");
  ASSERT_TRUE(bytes.has_value());
  // The delete text's name comes first and the value's second; reading relies on the same order.
  VrnBuilder record;
  record.Text("pinBlank").Text("pinValue");
  // The subtraction below would wrap around if the record were shorter than the expected end.
  ASSERT_GE(bytes->size(), record.bytes.size());
  EXPECT_EQ(bytes->substr(bytes->size() - record.bytes.size()), record.bytes);
  EXPECT_TRUE(stored.Bytes("~pin~pinBlank").has_value());
  EXPECT_TRUE(stored.Bytes("~pin~pinValue").has_value());
}

class FormattedStringNames : public FormattedStringRecord {
 protected:
  // The record of a field written with one-letter names for its two texts,
  // without those names.
  std::string RecordBeforeItsNames(const char* name) {
    HuxFormattedString field(1, 2, 10, "12", "NN", "__");
    field.SetStringID(name);
    field.deleteData->SetStringID("d");
    field.compressedData->SetStringID("c");
    EXPECT_EQ(stored.Write(field), 0);
    std::string bytes = *stored.Bytes(std::string("~") + name + "~objectData");
    // The two one-letter names take three bytes each, six in all. The cut is right only as long as
    // both names stay one letter long.
    return bytes.substr(0, bytes.size() - 6);
  }
  std::unique_ptr<HuxFormattedString> ReadWithNames(const std::string& deleteName, const std::string& valueName) {
    VrnBuilder names;
    names.Text(deleteName).Text(valueName);
    // The field is written in full first, as the argument is worked out before the call. The
    // changed record then replaces the good one, while the mask stored beside it remains readable.
    stored.PutRecord("named", RecordBeforeItsNames("named") + names.bytes);
    return ReadBack("named");
  }
};

// Without names the field reads with empty texts, never without them.
TEST_F(FormattedStringNames, ARecordWithoutNamesGivesEmptyTexts) {
  auto read = ReadWithNames("", "");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->deleteData, nullptr);
  ASSERT_NE(read->compressedData, nullptr);
  EXPECT_STREQ(read->DeleteText(), "");
  EXPECT_STREQ(read->CompressedText(), "");
  // The mask belongs to the string field's part of the record, which is intact, so it is read as
  // usual.
  EXPECT_STREQ(read->Mask(), "NN");
  EXPECT_STREQ(read->GetText(), "");
}

// Names longer than any stored one are read whole: nothing is overrun and
// no text of that name is found.
TEST_F(FormattedStringNames, LongNamesAreReadWhole) {
  auto read = ReadWithNames(std::string(300, 'd'), std::string(300, 'c'));
  ASSERT_NE(read, nullptr);
  ASSERT_NE(read->deleteData, nullptr);
  ASSERT_NE(read->compressedData, nullptr);
  EXPECT_STREQ(read->CompressedText(), "");
}

// A field read with an error still has every text.
TEST_F(FormattedStringNames, ACutRecordKeepsEmptyTexts) {
  // One byte stands where the two names should be, so the record ends before the first of them is
  // complete.
  stored.PutRecord("cut", RecordBeforeItsNames("cut") + std::string("\x01", 1));
  auto read = ReadBack("cut");
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  ASSERT_NE(read->deleteData, nullptr);
  ASSERT_NE(read->compressedData, nullptr);
  EXPECT_STREQ(read->CompressedText(), "");
}

}  // namespace
