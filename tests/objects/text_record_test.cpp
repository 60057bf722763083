// The stored text: its record after the window's byte for byte, every flag
// read back, its string data beside it, and a text read without a string
// data's name, with a long name or from a cut record still holding one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxText.hpp"
#include "objects_test_support.hpp"

using objecttest::ObjectTest;
using objecttest::EndsWith;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

class TextRecord : public ObjectTest {
 protected:
  // A string data's text starts the internationalisation service.
  void TearDown() override { i18ntest::ResetI18n(); }
  std::unique_ptr<HuxText> ReadBack(const char* name, bool reopen = true) {
    if (reopen) stored.SaveAndReopen();
    HuxElement* read = HuxText::Read(name, &stored.persistence());
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxText>(static_cast<HuxText*>(read));
  }
  // A text of the name is written with its string data named name + "Text";
  // then its own fields in the record are replaced by these.
  void StoreWithOwnFields(const std::string& name, const VrnBuilder& own) {
    HuxText text(1, 2, 30, 5, "stored");
    text.SetStringID(name.c_str());
    text.stringData->SetStringID((name + "Text").c_str());
    ASSERT_EQ(stored.Write(text), 0);
    const size_t written = VrnBuilder().U16(0).U16(0).Text(name + "Text").bytes.size();
    std::string bytes = *stored.Bytes("~" + name + "~objectData");
    stored.PutRecord(name, bytes.substr(0, bytes.size() - written) + own.bytes);
  }
  StoredObjects stored;
};

TEST_F(TextRecord, IsWrittenAfterTheWindowRecordByteForByte) {
  auto* data = new HuxStringData("line one\r\nline two");
  data->SetStringID("body");
  HuxText text(1, 2, 30, 5, data);
  text.SetStringID("notes");
  text.SetAutoClear(1);
  text.SetViewOnly(1);
  text.SetHzJustify(HuxText::kCentre);
  ASSERT_EQ(stored.Write(text), 0);
  VrnBuilder record;
  record.U16(0x01 | 0x08 | 0x10).U16(2).Text("body");
  std::optional<std::string> bytes = stored.Bytes("~notes~objectData");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(EndsWith(*bytes, record.bytes));
  EXPECT_TRUE(stored.Bytes("~notes~body").has_value()) << "the string data beside the record";
}

TEST_F(TextRecord, ReadsBackEveryFlagAndItsText) {
  HuxText text(1, 2, 30, 5, "stored text", 80);
  text.SetStringID("all");
  text.SetAutoClear(1);
  text.SetInvalid(1);
  text.SetViewOnly(1);
  text.SetHzJustify(HuxText::kRight);
  text.stringData->SetStringID("allText");
  ASSERT_EQ(stored.Write(text), 0);
  auto read = ReadBack("all");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->autoClear, 1);
  EXPECT_EQ(read->invalid, 1);
  EXPECT_EQ(read->unanswered, 0);
  EXPECT_EQ(read->viewOnly, 1);
  EXPECT_EQ(read->wordWrap, 1);
  EXPECT_EQ(read->hzJustify, HuxText::kRight);
  EXPECT_STREQ(read->GetText(), "stored text");
  EXPECT_EQ(read->stringData->maxLength, 80);
  EXPECT_EQ(read->stringData->GetObserverFlags(read.get()), 3);
  EXPECT_EQ(read->destroyable, 0);
}

// All five flag bits set, whatever the other bits and the justification's
// upper bits hold.
TEST_F(TextRecord, AllFiveFlagsComeBackOn) {
  StoreWithOwnFields("flags", VrnBuilder().U16(0xFFFF).U16(0xFFF2).Text("flagsText"));
  auto read = ReadBack("flags");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->autoClear, 1);
  EXPECT_EQ(read->invalid, 1);
  EXPECT_EQ(read->unanswered, 1);
  EXPECT_EQ(read->viewOnly, 1);
  EXPECT_EQ(read->wordWrap, 1);
  EXPECT_EQ(read->hzJustify, 2);
}

// Without a name the record stores no string data; the text read holds an
// empty one all the same, which it may show, change and store again.
TEST_F(TextRecord, ATextReadWithoutANameHoldsAnEmptyStringData) {
  StoreWithOwnFields("nameless", VrnBuilder().U16(0x10).U16(0).Text(""));
  auto read = ReadBack("nameless");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->stringData, nullptr);
  ASSERT_NE(read->GetText(), nullptr);
  EXPECT_STREQ(read->GetText(), "");
  read->SetText("new");
  EXPECT_STREQ(read->GetText(), "new");
}

// Names are read whole: one of 70 characters finds its string data (a
// 64-byte buffer would cut it to 63 and find none), and one of 300 (longer
// than any entry can be named) overruns nothing, finds nothing, and leaves
// the text an empty string data.
TEST_F(TextRecord, NamesAreReadWhole) {
  const std::string seventy(70, 's');
  HuxText named(1, 2, 30, 5, "found by its whole name");
  named.SetStringID("named");
  named.stringData->SetStringID(seventy.c_str());
  ASSERT_EQ(stored.Write(named), 0);
  StoreWithOwnFields("long", VrnBuilder().U16(0x10).U16(1).Text(std::string(300, 'n')));

  auto found = ReadBack("named");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->error, 0);
  EXPECT_STREQ(found->GetText(), "found by its whole name");
  auto read = ReadBack("long", false);
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0) << "no string data of such a name exists";
  EXPECT_EQ(read->hzJustify, 1) << "the fields before the name were read";
  ASSERT_NE(read->stringData, nullptr);
  EXPECT_STREQ(read->GetText(), "");
}

TEST_F(TextRecord, ACutRecordKeepsTheDefaultsAndAStringData) {
  HuxText text(1, 2, 30, 5, "cut");
  text.SetStringID("cut");
  text.SetViewOnly(1);
  text.stringData->SetStringID("cutText");
  ASSERT_EQ(stored.Write(text), 0);
  std::string bytes = *stored.Bytes("~cut~objectData");
  stored.PutRecord("cut", bytes.substr(0, bytes.size() - 5));
  auto read = ReadBack("cut");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(read->viewOnly, 0);
  EXPECT_EQ(read->wordWrap, 1);
  ASSERT_NE(read->stringData, nullptr);
  EXPECT_STREQ(read->GetText(), "");
}

// The record's texts are counted in 15 bits: the longest text that fits
// comes back whole; a longer one is refused with an error, not stored cut.
TEST_F(TextRecord, TheLongestStorableTextRoundTripsAndALongerOneIsRefused) {
  HuxText tooLong(1, 2, 30, 5, std::string(70000, 'v').c_str());
  tooLong.SetStringID("tooLong");
  EXPECT_NE(stored.Write(tooLong), 0);
  EXPECT_NE(tooLong.error, 0);
  EXPECT_EQ(std::string(tooLong.GetText()).size(), 70000u) << "the text itself is kept";

  StoredObjects fresh;
  const std::string longest(0x7FFF, 'w');
  HuxText text(1, 2, 30, 5, longest.c_str());
  text.SetStringID("longest");
  text.stringData->SetStringID("longestText");
  ASSERT_EQ(fresh.Write(text), 0);
  fresh.SaveAndReopen();
  std::unique_ptr<HuxElement> element(HuxText::Read("longest", &fresh.persistence()));
  auto* read = static_cast<HuxText*>(element.get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(std::string(read->GetText()), longest);
}

}  // namespace
