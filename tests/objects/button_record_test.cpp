// The stored button: its record byte for byte, the region it was given in
// place of the one it shows, its data objects beside it, names of any
// length, and a cut record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxWindow.hpp"
#include "button_test_support.hpp"

using buttontest::Bitmap;
using buttontest::ButtonTest;
using buttontest::Pixels;
using buttontest::Text;
using objecttest::EndsWith;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

// Writes buttons to a store and reads them back through it; the tests also look at, and replace,
// the raw records in between.
class ButtonRecord : public ButtonTest {
 protected:
  // Pass false for reopen on a second read from a store already reopened. The result may be null,
  // so callers check it before use where that is in question.
  std::unique_ptr<HuxButton> ReadBack(const char* name, bool reopen = true) {
    if (reopen) stored.SaveAndReopen();
    HuxElement* read = HuxButton::Read(name, &stored.persistence());
    // Checked on every read, the failing ones included: the persistence must be back at level 0
    // afterwards.
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxButton>(static_cast<HuxButton*>(read));
  }
  StoredObjects stored;
};

// The bitmap is null and so leaves an empty name, while the string data is referred to by its
// string ID and stored as an entry of its own.
TEST_F(ButtonRecord, IsWrittenAfterTheObjectRecordByteForByte) {
  auto* text = new HuxStringData("OK");
  text->SetStringID("okText");
  HuxButton button(1, 2, 3, 4, text, nullptr, HuxButton::k3D);
  button.SetStringID("ok");
  button.SetValue(-1998);
  button.SetDepth(3);
  button.SetAllowToggling(1);
  button.SetAllowDefault(1);
  button.SetSendMessage(1);
  button.SetHzJustify(1);
  button.SetVtJustify(0);
  button.SetHotKey(0xE9, 4);  // stored upper case, sign-extended: 0xFFC9
  button.SetSendMessageText("go");
  ASSERT_EQ(stored.Write(button), 0);
  VrnBuilder record;
  // In order: value, depth, flags, justification, hot key and its index. The horizontal
  // justification 1 sits in the low digit and the vertical 0 above it, giving 0x01.
  record.I32(-1998).I32(3).U16(0x3000 | 0x01 | 0x04 | 0x20 | 0x40).U16(0x01).U16(0xFFC9).I32(4);
  // The names of the string data and the bitmap data, then the send-message text.
  record.Text("okText").Text("").Text("go");
  std::optional<std::string> bytes = stored.Bytes("~ok~objectData");
  ASSERT_TRUE(bytes.has_value());
  // The object record comes first and is not spelled out here, so just the end of the entry is
  // compared.
  EXPECT_TRUE(EndsWith(*bytes, record.bytes));
  EXPECT_TRUE(stored.Bytes("~ok~okText").has_value()) << "the string data beside the record";
}

TEST_F(ButtonRecord, ReadsBackEveryStoredSetting) {
  HuxButton button(1, 2, 3, 4, "Caption", Bitmap(5, 6), HuxButton::kToolbarButton);
  button.SetStringID("tool");
  button.SetValue(42);
  button.SetAutoRepeat(1);
  button.SetAutoSize(0);
  button.SetSendOnDoubleClick(1);
  button.SetSendOnDownClick(1);
  button.SetSendMessage(1);
  button.SetDepth(1);
  button.SetHotKey(0xE9, 2);
  button.SetVtJustify(1);
  // A passing state, set so that the check below can show it does not come back.
  button.pressed = 1;
  ASSERT_EQ(stored.Write(button), 0);
  auto read = ReadBack("tool");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->value, 42);
  EXPECT_EQ(read->buttonType, HuxButton::kToolbarButton);
  EXPECT_EQ(read->depth, 1);
  EXPECT_EQ(read->autoRepeat, 1);
  EXPECT_EQ(read->autoSize, 0);
  EXPECT_EQ(read->sendOnDoubleClick, 1);
  EXPECT_EQ(read->sendOnDownClick, 1);
  EXPECT_EQ(read->sendMessage, 1);
  // A function pointer is no use in a file; the dispatcher is set up again on reading, from the
  // send-message mode.
  EXPECT_EQ(read->userFunctionDispatcher,
            static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher));
  // Given as 0xE9 and kept in upper case, 0xC9, without the sign extension it has in the record.
  EXPECT_EQ(read->hotKeyChar, 0xC9);
  EXPECT_EQ(read->hotKeyIndex, 2);
  EXPECT_EQ(read->vtJustify, 1);
  EXPECT_EQ(read->hzJustify, 2);
  EXPECT_EQ(read->pressed, 0) << "never stored";
  EXPECT_STREQ(read->GetText(), "Caption");
  ASSERT_NE(read->bitmapData, nullptr);
  EXPECT_EQ(read->bitmapData->image.width, 5);
  EXPECT_EQ(read->bitmapData->image.height, 6);
  // No text was set, and it comes back as null, not as an empty string.
  EXPECT_EQ(read->sendMessageText, nullptr);
}

TEST_F(ButtonRecord, AFlatButtonReadsWithoutDepth) {
  HuxButton button(1, 2, 3, 4, "Flat");
  button.SetStringID("flat");
  button.SetButtonType(HuxButton::kFlat);
  // Written directly after the type is chosen, so that the button being stored has a depth its
  // type does not use. Reading must still give 0.
  button.depth = 3;  // whatever was stored
  ASSERT_EQ(stored.Write(button), 0);
  auto read = ReadBack("flat");
  EXPECT_EQ(read->buttonType, HuxButton::kFlat);
  EXPECT_EQ(read->depth, 0);
}

// The shown region is the automatic size's; the record keeps the given one,
// so the button read back shows the same region once sized.
TEST_F(ButtonRecord, StoresTheRegionItWasGivenNotTheOneItShows) {
  HuxButton button(0, 0, 1, 1, "OK");
  button.SetStringID("sized");
  button.SetCoordinateType(2);
  button.SetRegion(Pixels(10, 10, 89, 59));
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  button.HandleEvent(compute);
  // The given region covers rows 10 to 59, 50 pixels; the automatic size shows rows 37 to 59, 23
  // pixels, with the bottom edge kept.
  ASSERT_EQ(Text(button.region), "10,37,89,59");
  ASSERT_EQ(stored.Write(button), 0);
  EXPECT_EQ(Text(button.region), "10,37,89,59") << "the shown region is put back";
  auto read = ReadBack("sized");
  EXPECT_EQ(Text(read->region), "10,10,89,59");
  EXPECT_EQ(Text(read->GetRegion()), "10,10,89,59");
  // Sizing the given region again must lead to the same shown one.
  read->HandleEvent(compute);
  EXPECT_EQ(Text(read->region), Text(button.region));
}

// Texts are read whole: a 300-character send-message text comes back, and
// data-object names of 300 characters in a record (longer than any entry
// of the file can be named) overrun nothing and find nothing.
TEST_F(ButtonRecord, LongTextsAndNamesAreReadWhole) {
  const std::string message(300, 'm');
  for (const char* name : {"long", "named"}) {
    HuxButton button(1, 2, 3, 4, static_cast<const char*>(nullptr));
    button.SetStringID(name);
    button.SetSendMessageText(message.c_str());
    button.SetValue(9);
    ASSERT_EQ(stored.Write(button), 0);
  }
  std::string bytes = *stored.Bytes("~named~objectData");
  VrnBuilder tail;
  // The end of both records as the button wrote it, with two empty data-object names before the
  // message.
  tail.I32(9).I32(2).U16(0x04).U16(0x22).U16(0).I32(-1).Text("").Text("").Text(message);
  // The record is cut by the length of this tail below, so it must match first.
  ASSERT_TRUE(EndsWith(bytes, tail.bytes));
  VrnBuilder named;
  named.I32(9).I32(2).U16(0x04).U16(0x22).U16(0).I32(-1).Text(std::string(300, 't')).Text(std::string(300, 'b'));
  named.Text(message);
  // Keeps the object record and exchanges the button's part for one with the long names.
  stored.PutRecord("named", bytes.substr(0, bytes.size() - tail.bytes.size()) + named.bytes);

  auto read = ReadBack("long");
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->sendMessageText, nullptr);
  EXPECT_EQ(std::string(read->sendMessageText), message);
  EXPECT_EQ(read->value, 9);

  auto withNames = ReadBack("named", false);
  ASSERT_NE(withNames, nullptr);
  EXPECT_NE(withNames->error, 0) << "no data object of such a name exists";
  // The message lies behind the two names, so getting it intact shows that both were read over
  // their full length.
  ASSERT_NE(withNames->sendMessageText, nullptr);
  EXPECT_EQ(std::string(withNames->sendMessageText), message);
}

TEST_F(ButtonRecord, ACutRecordKeepsTheDefaults) {
  HuxButton button(1, 2, 3, 4, "Cut");
  button.SetStringID("cut");
  button.SetValue(5);
  ASSERT_EQ(stored.Write(button), 0);
  std::string bytes = *stored.Bytes("~cut~objectData");
  // Seven bytes off the end leave the value, which stands first in the button's part, untouched.
  stored.PutRecord("cut", bytes.substr(0, bytes.size() - 7));
  auto read = ReadBack("cut");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
  // The 5 was still there to be read, yet the default stays: a record that ends early is not taken
  // over in part.
  EXPECT_EQ(read->value, 0);
  EXPECT_EQ(read->stringData, nullptr);
  EXPECT_EQ(read->depth, 2);
}

TEST_F(ButtonRecord, AWindowStoresItsDeclaredDefaultButtonByName) {
  StoredObjects& s = stored;
  HuxWindow window(0, 0, 40, 20);
  window.SetStringID("dialog");
  auto* ok = new HuxButton(1, 1, 5, 1, "OK");
  ok->SetStringID("okButton");
  auto* cancel = new HuxButton(8, 1, 5, 1, "Cancel");
  cancel->SetStringID("cancelButton");
  window.Add(ok);
  window.Add(cancel);
  // The second button is declared, so the result cannot come from simply taking the first child.
  window.SetDefaultButton(cancel, 1);
  ASSERT_EQ(s.Write(window), 0);
  s.SaveAndReopen();
  s.persistence().AddObjectClass(HuxButton::className, HuxButton::classID, HuxButton::Read);
  std::unique_ptr<HuxElement> read(HuxWindow::Read("dialog", &s.persistence()));
  auto* readWindow = static_cast<HuxWindow*>(read.get());
  ASSERT_NE(readWindow, nullptr);
  HuxButton* declared = readWindow->GetDefaultButton(1);
  ASSERT_NE(declared, nullptr);
  EXPECT_STREQ(declared->stringID, "cancelButton");
  EXPECT_EQ(declared->parent, readWindow);
  // After reading, the declared button is also the current one, without any focus change.
  EXPECT_EQ(readWindow->GetDefaultButton(0), declared);
}

}  // namespace
