// The formatted field on its real control with real input (SendInput keys,
// Ctrl+X and Ctrl+V through the clipboard): the telephone-mask table that
// also runs natively over the fake edit control, and the mouse release that
// settles the caret. The test pumps the messages itself, as the main loop's
// dispatch does.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "../objects/objects_test_support.hpp"
#include "../objects/phone_mask_cases.hpp"
#include "shown_window_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindows.hpp"

using masktest::Op;
using masktest::PhoneCase;
using masktest::Step;
using shownwindow::Pump;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 100, kTop = 100, kWidth = 400, kHeight = 200;

void Tap(WORD key) { shownwindow::Tap(key, 20, 40); }

void TapWith(WORD modifier, WORD key) { shownwindow::TapWith(modifier, key, 20, 40); }

// A character as its key: a letter unshifted gives its small letter.
void TypeKeys(const char* text) {
  for (const char* c = text; *c != 0; ++c) Tap(static_cast<WORD>(LOBYTE(VkKeyScanA(*c))));
}

void PutClipboard(const std::string& text) { shownwindow::PutClipboard(nullptr, text); }

std::string ClipboardText() { return shownwindow::ClipboardText(nullptr); }

class FormattedStringWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void TearDown() override {
    shownwindow::LetGoOfThePointer();
    if (field != nullptr) delete window->Subtract(field);
    field = nullptr;
    ShownWindowTest::TearDown();
  }

  // An empty field of the mask, its text limited to the mask's length, the
  // focus given to it.
  HWND AddField(const char* mask, const char* blank, uint8_t autoClear = 0) {
    field = shownwindow::Placed(new HuxFormattedString(0, 0, 1, "", mask, blank), 20, 20, 219, 45);
    field->SetAutoClear(autoClear);
    field->stringData->SetMaxLength(static_cast<int32_t>(std::strlen(mask)));
    window->Add(field);
    HWND control = AsWindow(field->osHandle);
    EXPECT_NE(control, nullptr);
    field->SetFocus(1);
    Pump(50);
    EXPECT_EQ(GetFocus(), control);
    return control;
  }
  HWND AddPhoneField() { return AddField(masktest::kPhoneMask, masktest::kPhoneBlank); }

  void Run(HWND control, const Step& step) {
    switch (step.op) {
      case Op::Type:
        TypeKeys(step.text);
        break;
      case Op::Key:
        if (step.control) TapWith(VK_CONTROL, static_cast<WORD>(step.key));
        else if (step.shift) TapWith(VK_SHIFT, static_cast<WORD>(step.key));
        else Tap(static_cast<WORD>(step.key));
        break;
      case Op::Select:
        SendMessageA(control, EM_SETSEL, static_cast<WPARAM>(step.start), static_cast<LPARAM>(step.end));
        break;
      case Op::Paste:
        PutClipboard(step.text);
        TapWith(VK_CONTROL, 'V');
        break;
      case Op::Cut:
        TapWith(VK_CONTROL, 'X');
        break;
      case Op::Clear:
        SendMessageA(control, WM_CLEAR, 0, 0);
        break;
    }
    Pump(30);
  }

  objecttest::GlobalsScope globals;
  HuxFormattedString* field = nullptr;
};

TEST_F(FormattedStringWindows, PhoneMaskTable) {
  for (const PhoneCase& c : masktest::PhoneCases()) {
    SCOPED_TRACE(c.name);
    PutClipboard(masktest::kClipboard);
    HWND control = AddPhoneField();
    for (const Step& step : c.steps) Run(control, step);
    DWORD start = 0, end = 0;
    SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(HuxReadEditText(control), c.shown);
    EXPECT_EQ(static_cast<int32_t>(start), c.start);
    EXPECT_EQ(static_cast<int32_t>(end), c.end);
    EXPECT_EQ(ClipboardText(), c.clipboard);
    delete window->Subtract(field);
    field = nullptr;
    Pump(30);
  }
}

// The value follows what was typed: the shown text read back and
// compressed.
TEST_F(FormattedStringWindows, TheTypedValueIsTheCompressedText) {
  AddPhoneField();
  TypeKeys("5551234");
  EXPECT_STREQ(field->GetText(), "5551234");
  EXPECT_STREQ(field->stringData->text, "(555) 123-4...");
  field->SetText("0123456789");
  Pump(30);
  EXPECT_EQ(HuxReadEditText(AsWindow(field->osHandle)), "(012) 345-6789");
}

// With auto clear the whole text is selected once the caret has settled, so
// the first digit typed blanks it and lands on the first input position.
TEST_F(FormattedStringWindows, AutoClearSelectsTheWholeTextOnFocus) {
  HWND control = AddField(masktest::kPhoneMask, masktest::kPhoneBlank, 1);
  DWORD start = 0, end = 0;
  SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 14u);
  TypeKeys("7");
  EXPECT_EQ(HuxReadEditText(control), "(7..) ...-....");
}

// An upper-case letter position types the capital of a small letter.
TEST_F(FormattedStringWindows, AnUpperCasePositionTypesTheCapital) {
  HWND control = AddField("AAA", "___");
  TypeKeys("x1y");
  EXPECT_EQ(HuxReadEditText(control), "XY_");
}

// A click that leaves the caret on a literal moves it to the next input
// position when the button is released.
TEST_F(FormattedStringWindows, TheMouseReleaseSettlesTheCaret) {
  HWND control = AddPhoneField();
  RECT place;
  GetWindowRect(control, &place);
  shownwindow::ClickAt(place.left + 4, (place.top + place.bottom) / 2);
  DWORD start = 0, end = 0;
  SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 1u);
}

}  // namespace
