// The stored value fields: each of the six reads back through its own read
// function with its value, formats and range; the value's name ends the
// record; a record without a value name reads back with a default value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/HuxFile.hpp"
#include "value_field_test_support.hpp"

using objecttest::StoredObjects;
using valuetest::Kind;
using valuetest::KindName;
using valuetest::MakeField;
using valuetest::ShownValue;
using valuetest::TextOf;
using valuetest::ValueFieldTest;
using valuetest::ValueOf;

namespace {

// The loops below treat these kinds alike through the HuxString base, so a kind missing from this
// list is left out of both of them.
constexpr Kind kKinds[] = {Kind::kBignum, Kind::kInteger, Kind::kReal, Kind::kDate, Kind::kTime, Kind::kUTime};

// The fixture's storage serves the tests that write a single field. The tests that loop over the
// kinds make a fresh one per round, because each round stores its field under the same name.
class ValueFieldRecord : public ValueFieldTest {
 protected:
  // The read function comes from the field that was written, so the object is rebuilt by its own
  // class. The caller owns the result, which is empty if the read failed.
  std::unique_ptr<HuxString> ReadBack(HuxString& field, const char* name) {
    HuxElement* read = field.GetReadFunction()(name, &stored.persistence());
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxString>(static_cast<HuxString*>(read));
  }
  StoredObjects stored;
};

// Compares two values of any kind by their formatted text, with no format given, and returns 0
// when the texts agree. Both buffers start empty so that they hold a valid string in any case.
int32_t CompareValues(HuxFormatData& a, HuxFormatData& b) {
  char left[256] = "";
  char right[256] = "";
  a.GetFormattedText(left, sizeof left, nullptr);
  b.GetFormattedText(right, sizeof right, nullptr);
  return std::string(left).compare(right);
}

TEST_F(ValueFieldRecord, EachClassReadsBackWithItsValueFormatsAndRange) {
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    StoredObjects store;
    auto field = MakeField(kind);
    field->SetStringID("field");
    // Two ranges, one per line, the second open at the top. The same text is used for dates and
    // times too, since here it only has to come back unchanged.
    field->SetRange("1..10\n20..");
    field->SetInvalid(1);
    ASSERT_EQ(store.Write(*field), 0);
    store.SaveAndReopen();
    std::unique_ptr<HuxElement> element(field->GetReadFunction()("field", &store.persistence()));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(store.persistence().level, 0);
    auto* read = static_cast<HuxString*>(element.get());
    EXPECT_EQ(read->GetClassID(), field->GetClassID());
    EXPECT_EQ(read->error, 0);
    ASSERT_NE(ValueOf(*read), nullptr);
    // The read field must hold a value object of its own; otherwise the comparison that follows
    // would compare the value with itself.
    EXPECT_NE(ValueOf(*read), ValueOf(*field));
    EXPECT_EQ(CompareValues(*ValueOf(*read), *ValueOf(*field)), 0);
    EXPECT_EQ(TextOf(*read), TextOf(*field));
    EXPECT_STREQ(read->Range(), "1..10\n20..");
    EXPECT_EQ(read->invalid, 1);
    EXPECT_EQ(objecttest::StoredFields(*read), objecttest::StoredFields(*field));
  }
}

TEST_F(ValueFieldRecord, KeepsTheFormatsAndAValueOfAnyName) {
  auto* value = new HuxIntegerData(255);
  const std::string longName(100, 'v');
  value->SetStringID(longName.c_str());
  HuxInteger field(1, 1, 10, value);
  field.SetStringID("hex");
  field.SetOutputFormat("%x");
  field.SetInputFormat("%d");
  ASSERT_EQ(stored.Write(field), 0);
  stored.SaveAndReopen();
  auto read = ReadBack(field, "hex");
  ASSERT_NE(read, nullptr);
  auto* integer = dynamic_cast<HuxInteger*>(read.get());
  ASSERT_NE(integer, nullptr);
  EXPECT_STREQ(integer->valueData->stringID, longName.c_str());
  EXPECT_EQ(integer->valueData->value, 255);
  // The value 255 shown with the stored output format "%x" gives "ff", so the format is in use
  // after reading and not merely kept.
  EXPECT_EQ(TextOf(*integer), "ff");
  EXPECT_STREQ(integer->OutputFormat(), "%x");
  // The input formats read back with the output format as their first line, followed by the "%d"
  // that was set.
  EXPECT_STREQ(integer->InputFormat(), "%x\n%d");
}

// The record after the string field's ends in the value's name; a field
// stored without one reads back with the class's default value.
TEST_F(ValueFieldRecord, AFieldWithoutAValueNameReadsBackWithADefaultValue) {
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    StoredObjects store;
    auto field = MakeField(kind);
    field->SetStringID("field");
    // A known name makes the end of the record predictable for the check and the replacement
    // below.
    ValueOf(*field)->SetStringID("theValue");
    ASSERT_EQ(store.Write(*field), 0);
    std::optional<std::string> bytes = store.Bytes("~field~objectData");
    ASSERT_TRUE(bytes.has_value());
    // The name is stored as a two-byte length, low byte first, and then its characters: 8 and
    // "theValue", ten bytes in all.
    const std::string tail = std::string("\x08\x00", 2) + "theValue";
    ASSERT_GE(bytes->size(), tail.size());
    ASSERT_EQ(bytes->substr(bytes->size() - tail.size()), tail);
    EXPECT_TRUE(store.Bytes("~field~theValue").has_value()) << "the value beside the record";
    // The ten bytes give way to a zero length, which is an empty name. The record is still
    // complete, so the read must report no error.
    store.PutRecord("field", bytes->substr(0, bytes->size() - tail.size()) + std::string(2, '\0'));
    store.SaveAndReopen();
    std::unique_ptr<HuxElement> element(field->GetReadFunction()("field", &store.persistence()));
    ASSERT_NE(element, nullptr);
    auto* read = static_cast<HuxString*>(element.get());
    EXPECT_EQ(read->error, 0);
    HuxFormatData* value = ValueOf(*read);
    ASSERT_NE(value, nullptr);
    // This check holds for all six kinds; the ones below add a fixed expectation only where the
    // default is known, and the two time kinds have none.
    EXPECT_EQ(TextOf(*read), ShownValue(*read));
    if (kind == Kind::kBignum) {
      EXPECT_EQ(TextOf(*read), "0.00000000");
    }
    if (kind == Kind::kInteger || kind == Kind::kReal) {
      EXPECT_EQ(TextOf(*read), "0");
    }
    if (kind == Kind::kDate) {
      EXPECT_EQ(static_cast<HuxDateData*>(value)->day, HuxDateData().day) << "today";
    }
  }
}

// A record cut before the value name leaves the read error and still a
// default value, never none.
TEST_F(ValueFieldRecord, ACutRecordStillGivesAValue) {
  // The stored value is not zero, so the "0" at the end can only come from the default.
  HuxReal field(1, 1, 10, 2.5);
  field.SetStringID("field");
  ASSERT_EQ(stored.Write(field), 0);
  std::optional<std::string> bytes = stored.Bytes("~field~objectData");
  ASSERT_TRUE(bytes.has_value());
  const std::string name = field.valueData->stringID;
  // The cut removes the name and its two length bytes. Unlike an empty name, the length itself is
  // now missing, and that makes the read fail.
  stored.PutRecord("field", bytes->substr(0, bytes->size() - name.size() - 2));
  stored.SaveAndReopen();
  auto read = ReadBack(field, "field");
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  auto* real = dynamic_cast<HuxReal*>(read.get());
  ASSERT_NE(real, nullptr);
  ASSERT_NE(real->valueData, nullptr);
  EXPECT_EQ(TextOf(*real), "0");
}

}  // namespace
