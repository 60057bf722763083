// The stored prompt, group and chart placeholder: their records byte for
// byte after the base record, every setting read back, records without
// names, names and texts of any length read whole, and cut records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxChartStub.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxPrompt.hpp"
#include "button_test_support.hpp"

using buttontest::ButtonTest;
using buttontest::Pixels;
using buttontest::Text;
using objecttest::EndsWith;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

// Writes one prompt, group or chart placeholder into a storage data file and checks the end of its
// record, or reads the object back and checks its fields. Expected bytes are built field by field
// with VrnBuilder and compared with the record's end only, so the base record in front is not
// pinned here. For damaged or unusual records a test first writes a sound object, then swaps or
// cuts the tail, and reads without reopening the file. An object must therefore be written before
// its record can be fetched or patched. The fixture's stored objects hold the file and persistence
// that the steps of a test share.
class LabelRecord : public ButtonTest {
 protected:
  // Reads the object through the class's own static Read. Tests that have patched a record pass
  // false for reopen, to read it from the storage still open. The caller owns the result, which
  // may be null. The cast is unchecked, so the name must be that of a stored Class.
  template <class Class>
  std::unique_ptr<Class> ReadBack(const char* name, bool reopen = true) {
    if (reopen) stored.SaveAndReopen();
    // Class::Read is called directly for the outer object, but a group finds its children's reader
    // by registered class, so the radio buttons need this entry.
    stored.persistence().AddObjectClass(HuxButton::className, HuxButton::classID, HuxButton::Read);
    HuxElement* read = Class::Read(name, &stored.persistence());
    // Failed reads are held to this too: the cut records must also leave the level at 0.
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<Class>(static_cast<Class*>(read));
  }
  // The optional is dereferenced without a test, so the object must have been written under this
  // name before.
  std::string RecordOf(const std::string& name) { return *stored.Bytes("~" + name + "~objectData"); }
  // The record with its tail (the class's own fields) replaced.
  void ReplaceTail(const std::string& name, size_t tailSize, const std::string& tail) {
    std::string bytes = RecordOf(name);
    // The tail size must not exceed the record's: the subtraction is unsigned, and a wrapped count
    // would make substr keep the whole record and append the new tail to it.
    stored.PutRecord(name, bytes.substr(0, bytes.size() - tailSize) + tail);
  }
  StoredObjects stored;
};

// ---------------------------------------------------------------- prompt

TEST_F(LabelRecord, APromptIsWrittenAfterTheObjectRecordByteForByte) {
  auto* text = new HuxStringData("Name:");
  text->SetStringID("nameText");
  HuxPrompt prompt(1, 2, 10, text);
  prompt.SetStringID("name");
  prompt.SetTransparentBackground(1);
  prompt.SetHzJustify(2);
  prompt.SetVtJustify(1);
  prompt.SetHotKey(0xE9, 3);  // stored upper case, sign-extended: 0xFFC9
  ASSERT_EQ(stored.Write(prompt), 0);
  VrnBuilder record;
  // After the string data's name come the flags, hot key, justification and hot-key index. A
  // default prompt already has flag 0x1, and the transparent background adds 0x2. The
  // justification word holds horizontal 2 in the low four bits and vertical 1 in the next four: 2
  // + 1 * 16 = 0x12.
  record.Text("nameText").U16(0x3).U16(0xFFC9).U16(0x12).I32(3);
  EXPECT_TRUE(EndsWith(RecordOf("name"), record.bytes));
  EXPECT_TRUE(stored.Bytes("~name~nameText").has_value()) << "the string data beside the record";
}

TEST_F(LabelRecord, APromptReadsBackEverySettingAndTheRegionItWasGiven) {
  HuxDisplay display;
  HuxPrompt prompt(0, 0, 1, "Address");
  prompt.SetStringID("address");
  prompt.SetCoordinateType(2);
  prompt.SetRegion(Pixels(10, 10, 109, 49));
  prompt.SetAutoSize(1);
  prompt.SetHzJustify(1);
  prompt.SetVtJustify(2);
  prompt.SetHotKey('d', 1);
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  prompt.HandleEvent(compute);
  // Guards the region checks below: had the size computation left the region alone, they could not
  // tell the given region from the computed one.
  ASSERT_NE(Text(prompt.region), "10,10,109,49");
  ASSERT_EQ(stored.Write(prompt), 0);
  auto read = ReadBack<HuxPrompt>("address");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_STREQ(read->GetText(), "Address");
  EXPECT_EQ(read->autoSize, 1);
  EXPECT_EQ(read->transparentBackground, 0);
  EXPECT_EQ(read->hzJustify, 1);
  EXPECT_EQ(read->vtJustify, 2);
  EXPECT_EQ(read->hotKeyChar, 'D');
  EXPECT_EQ(read->hotKeyIndex, 1);
  EXPECT_EQ(Text(read->region), "10,10,109,49") << "the given region, not the computed one";
  EXPECT_EQ(Text(read->GetRegion()), "10,10,109,49");
  // The same event on the read prompt must give the same computed region, so what the computation
  // depends on has survived storage as well.
  read->HandleEvent(compute);
  EXPECT_EQ(Text(read->region), Text(prompt.region));
}

#ifndef _WIN32
// The headless stand-in's native windows: the texts given to controls are
// recorded and the focus comes at once (the Wine tests show the same with
// real windows).
// A prompt read back observes its string data as a constructed one does.
TEST_F(LabelRecord, AReadPromptShowsALaterChangeOfItsText) {
  HuxPrompt prompt(0, 0, 10, "Before");
  prompt.SetStringID("shown");
  ASSERT_EQ(stored.Write(prompt), 0);
  auto read = ReadBack<HuxPrompt>("shown");
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  // The window has to exist before the text changes. Otherwise its creation alone could supply
  // "After" and the test would say nothing about observing.
  read->HandleEvent(make);
  read->stringData->SetText("After");
  const auto& texts = HuxHeadless::state.windowCounts.controlTexts;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "After");
}

#endif

TEST_F(LabelRecord, APromptReadWithoutAStringDataNameHoldsAnEmptyText) {
  HuxPrompt prompt(0, 0, 10, "Gone");
  prompt.SetStringID("unnamed");
  ASSERT_EQ(stored.Write(prompt), 0);
  VrnBuilder tail;
  // The fixed fields of a prompt with no setter called: flags 0x1, no hot key, no justification
  // and index -1, which makes 2 + 2 + 2 + 4 = 10 bytes.
  tail.U16(0x1).U16(0).U16(0).I32(-1);
  VrnBuilder empty;
  empty.Text("").Raw(tail.bytes);
  std::string record = RecordOf("unnamed");
  // Proves that the last 10 bytes are the assumed ones before the record is sliced by their size.
  ASSERT_EQ(record.substr(record.size() - tail.bytes.size()), tail.bytes);
  // A stored text is a two-byte length followed by its characters. The prompt was built from a
  // plain text, so the name's length is taken from its string data rather than written out here.
  const size_t nameSize = 2 + std::string(prompt.stringData->stringID).size();
  ReplaceTail("unnamed", nameSize + tail.bytes.size(), empty.bytes);
  auto read = ReadBack<HuxPrompt>("unnamed", false);
  ASSERT_NE(read, nullptr);
  // An empty name is no error, unlike a name for which no string data is found, as in the next
  // test.
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->GetText(), nullptr);
  EXPECT_STREQ(read->GetText(), "");
  read->SetText("Typed");
  EXPECT_STREQ(read->GetText(), "Typed");
}

// A 300-character name overruns nothing; no string data of that name
// exists, and the prompt still holds an empty text.
TEST_F(LabelRecord, APromptsLongStringDataNameIsReadWhole) {
  HuxPrompt prompt(0, 0, 10, "Long");
  prompt.SetStringID("long");
  ASSERT_EQ(stored.Write(prompt), 0);
  VrnBuilder tail;
  tail.Text(std::string(300, 'n')).U16(0x1).U16(0x41).U16(0).I32(0);
  // The old tail is the name with its two length bytes plus the 10 bytes of fixed fields.
  const size_t oldSize = 2 + std::string(prompt.stringData->stringID).size() + 10;
  ReplaceTail("long", oldSize, tail.bytes);
  auto read = ReadBack<HuxPrompt>("long", false);
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  EXPECT_EQ(read->hotKeyChar, 'A') << "the fields after the name are read";
  ASSERT_NE(read->GetText(), nullptr);
  EXPECT_STREQ(read->GetText(), "");
}

TEST_F(LabelRecord, ACutPromptRecordKeepsTheDefaults) {
  HuxPrompt prompt(0, 0, 10, "Cut");
  prompt.SetStringID("cut");
  prompt.SetHzJustify(2);
  ASSERT_EQ(stored.Write(prompt), 0);
  // Takes 3 of the 4 bytes of the hot-key index, the last field. The flags, hot key and
  // justification are still complete in the record.
  ReplaceTail("cut", 3, "");
  auto read = ReadBack<HuxPrompt>("cut", false);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
  // The stored 2 was readable but is not taken: a record that ends early changes none of the
  // prompt's own fields.
  EXPECT_EQ(read->hzJustify, 0);
  EXPECT_STREQ(read->GetText(), "");
}

// ---------------------------------------------------------------- group

TEST_F(LabelRecord, AGroupIsWrittenAfterTheWindowRecordByteForByte) {
  auto* title = new HuxStringData("Colours");
  title->SetStringID("colourTitle");
  HuxGroup group(1, 1, 30, 6, title);
  group.SetStringID("colours");
  group.reserved = -7;
  group.SetAutoSelect(1);
  group.SetHotKey(0xE9, 2);
  ASSERT_EQ(stored.Write(group), 0);
  VrnBuilder record;
  // Here the name comes last, after the reserved number, flags, hot key and index, whereas a
  // prompt's record puts it first. The hot key is widened as for the prompt: 0xE9 becomes 0xC9,
  // whose high bit is set, and so 0xFFC9.
  record.I32(-7).U16(0x1).U16(0xFFC9).I32(2).Text("colourTitle");
  EXPECT_TRUE(EndsWith(RecordOf("colours"), record.bytes));
  EXPECT_TRUE(stored.Bytes("~colours~colourTitle").has_value());
}

TEST_F(LabelRecord, AGroupReadsBackItsSettingsTitleAndChildren) {
  HuxGroup group(1, 1, 30, 6, "Size");
  group.SetStringID("size");
  group.reserved = 12;
  group.SetAutoSelect(1);
  group.SetHotKey('s', 0);
  auto* small = new HuxButton(1, 0, 10, 1, "Small", nullptr, HuxButton::kRadioButton);
  small->SetStringID("small");
  auto* large = new HuxButton(1, 1, 10, 1, "Large", nullptr, HuxButton::kRadioButton);
  large->SetStringID("large");
  group.Add(small);
  group.Add(large);
  ASSERT_EQ(stored.Write(group), 0);
  auto read = ReadBack<HuxGroup>("size");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_STREQ(read->GetText(), "Size");
  EXPECT_EQ(read->reserved, 12);
  EXPECT_EQ(read->autoSelect, 1);
  EXPECT_EQ(read->hotKeyChar, 'S');
  EXPECT_EQ(read->hotKeyIndex, 0);
  EXPECT_EQ(read->bordered, 1);
  EXPECT_EQ(read->destroyable, 0);
  EXPECT_EQ(read->moveable, 0);
  ASSERT_EQ(read->Count(), 2);
  EXPECT_NE(read->FindByStringID("large"), nullptr);
}

TEST_F(LabelRecord, AGroupWithoutATitleReadsBackWithoutOne) {
  // The cast chooses the string data constructor, since a plain nullptr would fit the one taking
  // characters just as well.
  HuxGroup group(1, 1, 30, 6, static_cast<HuxStringData*>(nullptr));
  group.SetStringID("untitled");
  ASSERT_EQ(stored.Write(group), 0);
  auto read = ReadBack<HuxGroup>("untitled");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  // A group keeps a null string data for an empty name, where a prompt creates an empty text.
  EXPECT_EQ(read->stringData, nullptr);
  EXPECT_EQ(read->GetText(), nullptr);
  EXPECT_EQ(read->ControlText(), "");
}

TEST_F(LabelRecord, AGroupsLongTitleNameIsReadWhole) {
  HuxGroup group(1, 1, 30, 6, static_cast<HuxStringData*>(nullptr));
  group.SetStringID("longTitle");
  ASSERT_EQ(stored.Write(group), 0);
  VrnBuilder tail;
  // Built only for its size, 4 + 2 + 2 + 4 + 2 = 14 bytes, which is how much of the record is
  // replaced.
  tail.I32(0).U16(0).U16(0).I32(-1).Text("");
  VrnBuilder named;
  named.I32(5).U16(1).U16(0).I32(-1).Text(std::string(300, 't'));
  ReplaceTail("longTitle", tail.bytes.size(), named.bytes);
  auto read = ReadBack<HuxGroup>("longTitle", false);
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0) << "no string data of such a name exists";
  // The missing title sets the error but does not undo the fields read before it.
  EXPECT_EQ(read->reserved, 5);
  EXPECT_EQ(read->autoSelect, 1);
}

// ---------------------------------------------------------------- chart placeholder

TEST_F(LabelRecord, AChartPlaceholderIsStoredAsHuxChartByteForByte) {
  HuxChartStub chart(1, 1, 30, 10, HuxChartStub::kPie2D, HuxChartStub::kInteger);
  chart.SetStringID("chart");
  chart.SetAxisColor(12, 15);
  chart.SetYAxisMarks(0);
  chart.SetChartTitle("Sales");
  chart.SetYAxisText("Units");
  ASSERT_EQ(stored.Write(chart), 0);
  VrnBuilder record;
  // Axis colour and its monochrome partner, chart type, index type, flags and three texts. The
  // flags are 0x1 because the Y axis marks are off. The X axis text was never set and is written
  // as an empty text between the other two, so the order of the texts stays fixed.
  record.U8(12).U8(15).I32(2110).I32(2002).U16(0x1).Text("Sales").Text("").Text("Units");
  EXPECT_TRUE(EndsWith(RecordOf("chart"), record.bytes));
  EXPECT_STREQ(HuxChartStub::className, "HuxChart");
}

TEST_F(LabelRecord, AChartPlaceholderReadsBackEverySettingAndNullTextsAsEmptyOnes) {
  HuxChartStub chart(1, 1, 30, 10, HuxChartStub::kLine2D, HuxChartStub::kNatural);
  chart.SetStringID("line");
  chart.SetAxisColor(4, 1);
  chart.SetXAxisMarks(0);
  chart.SetXAxisText("Month");
  ASSERT_EQ(stored.Write(chart), 0);
  auto read = ReadBack<HuxChartStub>("line");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  uint8_t monochrome = 0;
  EXPECT_EQ(read->GetAxisColor(&monochrome), 4);
  EXPECT_EQ(monochrome, 1);
  EXPECT_EQ(read->GetChartType(), HuxChartStub::kLine2D);
  EXPECT_EQ(read->GetIndexType(), HuxChartStub::kNatural);
  EXPECT_EQ(read->GetXAxisMarks(), 0);
  EXPECT_EQ(read->GetYAxisMarks(), 1);
  EXPECT_STREQ(read->GetXAxisText(), "Month");
  // A null text is stored as a length of 0, so the difference between null and empty is lost and
  // reading gives an empty text.
  ASSERT_NE(read->GetChartTitle(), nullptr);
  EXPECT_STREQ(read->GetChartTitle(), "");
  ASSERT_NE(read->GetYAxisText(), nullptr);
  EXPECT_STREQ(read->GetYAxisText(), "");
}

TEST_F(LabelRecord, AChartTitleLongerThanAnyNameIsReadWhole) {
  const std::string title(300, 'T');
  HuxChartStub chart(1, 1, 30, 10, HuxChartStub::kBar2D, HuxChartStub::kNatural);
  chart.SetStringID("titled");
  chart.SetChartTitle(title.c_str());
  ASSERT_EQ(stored.Write(chart), 0);
  auto read = ReadBack<HuxChartStub>("titled");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(std::string(read->GetChartTitle()), title);
}

TEST_F(LabelRecord, ACutChartRecordKeepsTheDefaults) {
  HuxChartStub chart(1, 1, 30, 10, HuxChartStub::kBar2D, HuxChartStub::kInteger);
  chart.SetStringID("cutChart");
  ASSERT_EQ(stored.Write(chart), 0);
  // The three unset texts take 2 bytes each, 6 in all, so cutting 5 ends the record inside the
  // title's length. Colours, types and flags before it remain whole.
  ReplaceTail("cutChart", 5, "");
  auto read = ReadBack<HuxChartStub>("cutChart", false);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
  // Null rather than empty shows that nothing was taken from the record. The type likewise stays
  // kBase although kBar2D was still there to read.
  EXPECT_EQ(read->GetChartTitle(), nullptr);
  EXPECT_EQ(read->GetChartType(), HuxChartStub::kBase);
}

}  // namespace
