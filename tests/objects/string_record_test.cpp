// The stored string field: its record byte for byte, a round trip of every
// setting and its four data objects, a record without names, names longer
// than any buffer, and a cut record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxString.hpp"
#include "string_test_support.hpp"

using stringtest::StringTest;
using objecttest::EndsWith;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

class StringRecord : public StringTest {
 protected:
  // Saves, reopens and reads the field by name, then checks that the storage's level is back at 0.
  // The caller owns the result. A failed read comes out as a null pointer, so the tests assert on
  // it before using it.
  std::unique_ptr<HuxString> ReadBack(const char* name) {
    stored.SaveAndReopen();
    HuxElement* read = HuxString::Read(name, &stored.persistence());
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxString>(static_cast<HuxString*>(read));
  }
  // A field with every flag but autoClear, centred, and its four data
  // objects named.
  void Fill(HuxString& field) {
    // The field's name becomes the storage path, as in "~name~objectData", and each data object is
    // stored under its own name beside it.
    field.SetStringID("name");
    field.stringData->SetStringID("nameText");
    field.SetAutoClear(0);
    field.SetInvalid(1);
    field.SetUnanswered(1);
    field.SetLowerCase(1);
    field.SetPassword(1);
    field.SetVariableName(1);
    field.SetViewOnly(1);
    field.SetHzJustify(HuxString::kCentre);
    // The output format is set after the input list, and setting it puts it at the head of that
    // list. The stored input list is therefore "%d\n%x\n%o" and not the text given here.
    field.SetInputFormat("%x\n%o");
    field.SetOutputFormat("%d");
    // The format and range objects can be named only after the setters have made them.
    field.inputFormatData->SetStringID("nameInput");
    field.outputFormatData->SetStringID("nameOutput");
    field.SetRange("1..5\n9");
    field.rangeData->SetStringID("nameRange");
  }
  StoredObjects stored;
};

TEST_F(StringRecord, IsWrittenAfterTheObjectRecordByteForByte) {
  HuxString field(1, 2, 10, "", 20);
  Fill(field);
  ASSERT_EQ(stored.Write(field), 0);
  // The expected end of the record: a word of flags, here 0xDE, a word with the justification, 2
  // for centred, and then the four names in the order text, input, output, range.
  VrnBuilder record;
  // invalid, unanswered, lowerCase, password, variableName, viewOnly.
  record.U16(0x02 | 0x04 | 0x08 | 0x10 | 0x40 | 0x80).U16(2);
  record.Text("nameText").Text("nameInput").Text("nameOutput").Text("nameRange");
  std::optional<std::string> bytes = stored.Bytes("~name~objectData");
  ASSERT_TRUE(bytes.has_value());
  // Only the end is compared, because the window object's own record comes before the string
  // field's part.
  EXPECT_TRUE(EndsWith(*bytes, record.bytes));
  for (const char* beside : {"~name~nameText", "~name~nameInput", "~name~nameOutput", "~name~nameRange"})
    EXPECT_TRUE(stored.Bytes(beside).has_value()) << beside;
}

TEST_F(StringRecord, ReadsBackEverySettingAndItsData) {
  HuxString field(1, 2, 10, "", 20);
  Fill(field);
  // Fill left the field unanswered, which would empty its text. The flag is cleared first so that
  // "value" is kept and there is a text to read back.
  field.SetUnanswered(0);
  field.SetText("value");
  field.SetUpperCase(1);  // clears lowerCase
  ASSERT_EQ(stored.Write(field), 0);
  auto read = ReadBack("name");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(objecttest::StoredFields(*read), objecttest::StoredFields(field));
  EXPECT_EQ(read->autoClear, 0);
  EXPECT_EQ(read->invalid, 1);
  EXPECT_EQ(read->unanswered, 0);
  EXPECT_EQ(read->lowerCase, 0);
  EXPECT_EQ(read->upperCase, 1);
  EXPECT_EQ(read->password, 1);
  EXPECT_EQ(read->variableName, 1);
  EXPECT_EQ(read->viewOnly, 1);
  EXPECT_EQ(read->hzJustify, HuxString::kCentre);
  EXPECT_STREQ(read->GetText(), "value");
  // The maximum of 20 was given to the constructor and is kept by the data object, so it has to
  // come back with the text.
  EXPECT_EQ(read->stringData->maxLength, 20);
  EXPECT_STREQ(read->OutputFormat(), "%d");
  EXPECT_STREQ(read->InputFormat(), "%d\n%x\n%o");
  EXPECT_STREQ(read->Range(), "1..5\n9");
  EXPECT_TRUE(read->userFunctionDispatcher ==
              static_cast<HuxUserFunctionDispatcher>(&HuxString::ValidateDispatcher));
}

TEST_F(StringRecord, ARecordWithoutNamesGivesAnEmptyTextAndNoFormats) {
  HuxString field(1, 2, 10, "lost");
  field.SetStringID("bare");
  field.stringData->SetStringID("bareText");
  ASSERT_EQ(stored.Write(field), 0);
  std::string bytes = *stored.Bytes("~bare~objectData");
  // The length of the string field's part: 4 bytes for the two words, 2 bytes for each of four
  // names, and the 8 characters of "bareText", the only name that is not empty. That makes 20
  // bytes to cut off and replace.
  const size_t tail = 4 + 4 * 2 + std::string("bareText").size();
  VrnBuilder record;
  // The new end carries the password flag, 0x10, and right justification, 1, with four empty
  // names. Both settings must be read, while "lost" cannot be found without its name.
  record.U16(0x01 | 0x10).U16(1).Text("").Text("").Text("").Text("");
  stored.PutRecord("bare", bytes.substr(0, bytes.size() - tail) + record.bytes);
  auto read = ReadBack("bare");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->stringData, nullptr);
  EXPECT_STREQ(read->GetText(), "");
  EXPECT_EQ(read->inputFormatData, nullptr);
  EXPECT_EQ(read->outputFormatData, nullptr);
  EXPECT_EQ(read->rangeData, nullptr);
  EXPECT_EQ(read->password, 1);
  EXPECT_EQ(read->hzJustify, HuxString::kRight);
}

TEST_F(StringRecord, NamesLongerThanSixtyThreeCharactersReadWhole) {
  const std::string longName(100, 'r');
  HuxString field(1, 2, 10, "x");
  field.SetStringID("long");
  field.SetRange("1..9");
  // The name is 100 characters long, and the range is found again only if the whole of it is read.
  // A shortened name would lead to no stored object.
  field.rangeData->SetStringID(longName.c_str());
  ASSERT_EQ(stored.Write(field), 0);
  auto read = ReadBack("long");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->rangeData, nullptr);
  EXPECT_EQ(std::string(read->rangeData->stringID), longName);
  EXPECT_STREQ(read->Range(), "1..9");
}

TEST_F(StringRecord, ACutRecordKeepsNoSettingsButAText) {
  HuxString field(1, 2, 10, "x");
  Fill(field);
  ASSERT_EQ(stored.Write(field), 0);
  std::string bytes = *stored.Bytes("~name~objectData");
  // The last five bytes fall within "nameRange", so the flags, the justification and the first
  // three names are still complete. Even so the field keeps none of the settings, and only its
  // text object is certain to be there.
  stored.PutRecord("name", bytes.substr(0, bytes.size() - 5));
  auto read = ReadBack("name");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
  ASSERT_NE(read->stringData, nullptr);
  EXPECT_EQ(read->autoClear, 0);
  EXPECT_EQ(read->password, 0);
  EXPECT_EQ(read->hzJustify, 0);
  EXPECT_EQ(read->rangeData, nullptr);
}

}  // namespace
