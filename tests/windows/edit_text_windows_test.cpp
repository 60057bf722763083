// Edit-control texts are read whole, past 16-bit lengths, and clipboard texts
// only within their memory block, through the current code set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxI18n.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindows.hpp"

namespace {

struct EditControl {
  HWND handle = CreateWindowExA(0, "EDIT", "", WS_POPUP | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 200, 100,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ~EditControl() { DestroyWindow(handle); }
};

// Puts a block of exactly these bytes (no terminator is added) on the
// clipboard; answers the size the system gave the block.
size_t PutClipboardBlock(HWND owner, const std::string& bytes) {
  EXPECT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  EXPECT_NE(block, nullptr);
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  size_t size = GlobalSize(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
  return size;
}

void EmptyTheClipboard(HWND owner) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  CloseClipboard();
}

}  // namespace

TEST(EditText, ReadsTextsLongerThanSixteenBitsWhole) {
  EditControl edit;
  ASSERT_NE(edit.handle, nullptr);
  SendMessageA(edit.handle, EM_LIMITTEXT, 0, 0);
  std::string text;
  for (int i = 0; text.size() < 70000; ++i) text += "line " + std::to_string(i) + "\r\n";
  text.resize(70000);
  SetWindowTextA(edit.handle, text.c_str());
  EXPECT_EQ(HuxReadEditText(edit.handle), text);
  SetWindowTextA(edit.handle, "");
  EXPECT_EQ(HuxReadEditText(edit.handle), "");
  EXPECT_EQ(HuxReadEditText(nullptr), "");
}

TEST(EditText, ClipboardTextEndsAtItsTerminatorOrItsBlock) {
  EditControl owner;
  std::string text;
  PutClipboardBlock(owner.handle, std::string("abc\0def", 7));
  EXPECT_TRUE(HuxReadClipboardText(owner.handle, text));
  EXPECT_EQ(text, "abc");
  // A block without a terminator ends with the block: nothing past it is read.
  // (Wine puts a terminator in the block's last byte itself; Windows hands the
  // block over unchanged.)
  size_t blockSize = PutClipboardBlock(owner.handle, "unterminated");
  EXPECT_TRUE(HuxReadClipboardText(owner.handle, text));
  EXPECT_GE(text.size(), 11u);
  EXPECT_LE(text.size(), blockSize);
  EXPECT_EQ(std::string("unterminated").compare(0, text.size(), text), 0);
  EmptyTheClipboard(owner.handle);
  EXPECT_FALSE(HuxReadClipboardText(owner.handle, text));
  EXPECT_EQ(text, "");
}

TEST(EditText, ClipboardTextPassesThroughTheCurrentCodeSet) {
  EditControl owner;
  uint8_t isoToLocal[256];
  uint8_t localToIso[256];
  for (int i = 0; i < 256; ++i) isoToLocal[i] = localToIso[i] = static_cast<uint8_t>(i);
  localToIso[0x84] = 0xE4;  // a local a-umlaut
  HuxCodeSetData codeSet(isoToLocal, localToIso);
  HuxCodeSetData* saved = currentCodeSet;
  currentCodeSet = &codeSet;
  std::string text;
  PutClipboardBlock(owner.handle, std::string("M\x84rz", 5));
  EXPECT_TRUE(HuxReadClipboardText(owner.handle, text));
  currentCodeSet = saved;
  EXPECT_EQ(text, "M\xE4rz");
  EmptyTheClipboard(owner.handle);
}
