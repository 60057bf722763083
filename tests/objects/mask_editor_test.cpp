// Editing under a mask over the fake edit control: the telephone-mask table
// (the same cases run under Wine on the real control), and the cases of
// other masks.
#include <gtest/gtest.h>

#include <string>

#include "fake_edit_control.hpp"
#include "objects/HuxMaskEditor.hpp"
#include "phone_mask_cases.hpp"

using masktest::FakeEditControl;
using masktest::Op;
using masktest::PhoneCase;
using masktest::Step;

namespace {

// What the field's native half does with each step's message.
void RunStep(HuxMaskEditor& editor, FakeEditControl& control, const Step& step) {
  switch (step.op) {
    case Op::Type:
      for (const char* c = step.text; *c != 0; ++c) editor.Character(static_cast<unsigned char>(*c));
      break;
    case Op::Key:
      if (!editor.KeyDown(step.key, step.control, step.shift)) control.KeyDown(step.key, step.shift);
      break;
    case Op::Select:
      control.SetSelection(step.start, step.end);
      break;
    case Op::Paste:
      control.clipboard = step.text;
      editor.Paste(control.clipboard);
      break;
    case Op::Cut:
      editor.Cut();
      break;
    case Op::Clear:
      editor.Clear();
      break;
  }
}

TEST(MaskEditor, PhoneMaskTable) {
  for (const PhoneCase& c : masktest::PhoneCases()) {
    SCOPED_TRACE(c.name);
    FakeEditControl control(masktest::kPhoneBlank);
    control.limit = control.text.size();
    control.clipboard = masktest::kClipboard;
    HuxMaskEditor editor(control, masktest::kPhoneMask, masktest::kPhoneBlank);
    editor.MoveCaret(HuxMaskEditor::kSettle);
    for (const Step& step : c.steps) RunStep(editor, control, step);
    int32_t start = 0, end = 0;
    control.GetSelection(start, end);
    EXPECT_EQ(control.text, c.shown);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(control.clipboard, c.clipboard);
  }
}

TEST(MaskEditor, UpperCaseMaskTypesTheCapital) {
  FakeEditControl control("___");
  HuxMaskEditor editor(control, "AAA", "___");
  editor.TypeText("x1");
  EXPECT_EQ(control.text, "X__");
  editor.TypeText("y");
  EXPECT_EQ(control.text, "XY_");
}

// Literals at the end leave the caret after the last input position; a
// mask of literals alone keeps it at the start.
TEST(MaskEditor, CaretSettlesBeforeTrailingLiterals) {
  struct Case {
    const char* mask;
    const char* blank;
    int32_t code;
    int32_t caret;
  } cases[] = {
      {"NNLL", "__%)", HuxMaskEditor::kEnd, 2},
      {"NNLL", "__%)", HuxMaskEditor::kNextGroup, 2},
      {"LLL", "(-)", HuxMaskEditor::kFirst, 0},
      {"LNLN", "(_-_", HuxMaskEditor::kSettle, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    FakeEditControl control(c.blank);
    HuxMaskEditor editor(control, c.mask, c.blank);
    editor.MoveCaret(c.code);
    EXPECT_EQ(control.caret, c.caret);
    EXPECT_EQ(control.anchor, c.caret);
  }
}

TEST(MaskEditor, TypingNeverGrowsTheTextPastItsMask) {
  FakeEditControl control("__-");
  HuxMaskEditor editor(control, "NNL", "__-");
  editor.TypeText("12345");
  EXPECT_EQ(control.text, "12-");
  EXPECT_EQ(control.caret, 2);
}

// Backspace on a first position that is an input position erases nothing.
TEST(MaskEditor, BackspaceAtTheStart) {
  FakeEditControl control("1_");
  HuxMaskEditor editor(control, "NN", "__");
  control.SetSelection(0, 0);
  editor.EraseRange(HuxMaskEditor::kPrevious);
  EXPECT_EQ(control.text, "1_");
  EXPECT_EQ(control.caret, 0);
}

// Delete reads the control's text before it looks for a typed character.
TEST(MaskEditor, DeleteReadsTheControlFirst) {
  FakeEditControl control("_2");
  HuxMaskEditor editor(control, "NN", "__");
  editor.EraseRange(HuxMaskEditor::kNext);
  EXPECT_EQ(control.reads, 1);
  EXPECT_EQ(control.text, "__");
  EXPECT_EQ(control.caret, 0);
}

TEST(MaskEditor, OnlyPrintableCharactersAreTyped) {
  FakeEditControl control("__");
  HuxMaskEditor editor(control, "xx", "__");
  EXPECT_FALSE(editor.Character(0x16));  // Ctrl+V reaches the control
  EXPECT_FALSE(editor.Character(0x7F));
  EXPECT_FALSE(editor.Character(0x9F));
  EXPECT_TRUE(editor.Character(0xA0));
  EXPECT_EQ(control.text, "__");
}

TEST(MaskEditor, KeysTheControlHandlesItself) {
  FakeEditControl control("__");
  HuxMaskEditor editor(control, "NN", "__");
  EXPECT_FALSE(editor.KeyDown(HuxMaskEditor::kKeyLeft, false, true));
  EXPECT_FALSE(editor.KeyDown(HuxMaskEditor::kKeyRight, true, true));
  EXPECT_FALSE(editor.KeyDown(0x26, false, false));  // Up
  EXPECT_TRUE(editor.KeyDown(HuxMaskEditor::kKeyDelete, false, true));
}

}  // namespace
