// The prompt: its automatic size by the justifications, its hot key marked
// in its control's text and handing the focus on, its pinned settings, the
// string data it always holds, and its drawing, engraved when disabled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxWindow.hpp"
#include "button_test_support.hpp"
#include "label_test_support.hpp"
#include "recording_display.hpp"

using buttontest::ButtonTest;
using buttontest::Pixels;
using buttontest::Text;
using labeltest::HotKey;
using objecttest::FakeHandle;
using objecttest::RecordingDisplay;

namespace {

// The number handed to HuxGetSystemColor for the background an enabled prompt should map to; only
// the palette test near the end uses it.
constexpr int32_t kSystemWindow = 5;

using PromptTest = ButtonTest;

// The cast picks the HuxStringData overload: a bare nullptr would fit the const char* constructor
// just as well and not compile. The caller owns the result.
HuxPrompt* NullPrompt() { return new HuxPrompt(1, 2, 3, static_cast<HuxStringData*>(nullptr)); }

// ---------------------------------------------------------------- size

struct SizeCase {
  // 0 keeps the left edge of the given region, 1 the right edge, 2 centres between them.
  int32_t hz;
  // 0 keeps the top edge, 1 the bottom edge, 2 centres between them.
  int32_t vt;
  // Shifts the result only when vt is 0; the bottom and centred cases below come out the same with
  // or without a border.
  uint8_t bordered;
  // Left, top, right, bottom, with the right and bottom pixels included, so "10,10,40,26" is 31 by
  // 17.
  const char* sized;
};

// Given 10,10 to 109,49; the text measures 30 by 16 and takes one pixel
// more each way.
class PromptAutoSize : public PromptTest, public ::testing::WithParamInterface<SizeCase> {};

// AutoSizedRegion gets the text size as arguments, so the placement is checked without a display
// or a font.
TEST_P(PromptAutoSize, PlacesTheTextSizeByTheJustifications) {
  const SizeCase& c = GetParam();
  HuxPrompt prompt(0, 0, 1, "x");
  prompt.bordered = c.bordered;
  prompt.SetHzJustify(c.hz);
  prompt.SetVtJustify(c.vt);
  EXPECT_EQ(Text(prompt.AutoSizedRegion(Pixels(10, 10, 109, 49), 30, 16)), c.sized);
}

// Centring halves the slack and rounds down. Across, 100 pixels less 31 leave 69, so the left edge
// is 10 + 34 = 44; down, 40 less 17 leave 23, so the top is 10 + 11 = 21. Right and bottom count
// back from the far edge: 109 - 30 = 79 and 49 - 16 = 33.
INSTANTIATE_TEST_SUITE_P(Justifications, PromptAutoSize,
                         ::testing::Values(SizeCase{0, 0, 0, "10,10,40,26"},
                                           SizeCase{0, 0, 1, "10,13,40,29"},  // 3 lower when bordered
                                           SizeCase{1, 1, 1, "79,33,109,49"},
                                           SizeCase{2, 2, 0, "44,21,74,37"},
                                           SizeCase{1, 2, 1, "79,21,109,37"},
                                           SizeCase{2, 1, 0, "44,33,74,49"}));

// Edit mode wins over automatic sizing: the second prompt still has its default autoSize of 1, yet
// its region is left alone.
TEST_F(PromptTest, WithoutAutoSizeOrInEditModeTheGivenRegionStays) {
  HuxPrompt fixed(0, 0, 1, "x");
  fixed.SetAutoSize(0);
  EXPECT_EQ(Text(fixed.AutoSizedRegion(Pixels(10, 10, 109, 49), 30, 16)), "10,10,109,49");
  HuxPrompt editing(0, 0, 1, "x");
  editing.SetEditMode(1);
  EXPECT_EQ(Text(editing.AutoSizedRegion(Pixels(10, 10, 109, 49), 30, 16)), "10,10,109,49");
}

#ifndef _WIN32
// Natively only: under Wine the text is measured in a real font (the label
// Wine tests show the same there).
// The headless display measures a cell (8 by 20) per character.
TEST_F(PromptTest, ABottomRightPromptGrowsUpAndLeftWithItsTextAndKeepsItsGivenRegion) {
  HuxDisplay display;
  HuxPrompt prompt(0, 0, 1, "Hello");
  prompt.SetCoordinateType(2);
  prompt.SetRegion(Pixels(10, 10, 109, 49));
  prompt.SetHzJustify(1);
  prompt.SetVtJustify(1);
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  EXPECT_EQ(prompt.HandleEvent(compute), S_COMPUTE_SIZE);
  // Five characters of 8 pixels make 40, so the left edge is 109 - 40 = 69, and the top is 49 - 20
  // = 29. The far corner stays put.
  EXPECT_EQ(Text(prompt.region), "69,29,109,49");
  prompt.SetText("Hello, world");
  prompt.HandleEvent(compute);
  // Twelve characters make 96, and 109 - 96 = 13.
  EXPECT_EQ(Text(prompt.region), "13,29,109,49");
  prompt.SetText("Hi");
  prompt.HandleEvent(compute);
  EXPECT_EQ(Text(prompt.region), "93,29,109,49") << "it shrinks back to the right";
  // The prompt keeps two regions: region is the computed one, GetRegion answers the one it was
  // given. Sizing must not overwrite the latter, or the space to justify in would be lost after
  // the first computation.
  EXPECT_EQ(Text(prompt.GetRegion()), "10,10,109,49");
}

// A new font gives a live prompt that sizes itself its new size at once.
TEST_F(PromptTest, ANewFontSizesALivePromptAtOnce) {
  // No S_COMPUTE_SIZE is sent here; SetFont alone has to bring the new size, because the fake
  // handle makes the prompt count as live.
  HuxDisplay display;
  HuxPrompt prompt(0, 0, 1, "Hello");
  prompt.SetCoordinateType(2);
  prompt.SetRegion(Pixels(10, 10, 109, 49));
  // Without the border the top stays at 10 instead of moving down to 13.
  prompt.bordered = 0;
  FakeHandle live(prompt);
  prompt.SetFont(2);
  EXPECT_EQ(Text(prompt.region), "10,10,50,30");
  EXPECT_EQ(Text(prompt.GetRegion()), "10,10,109,49");
}

// S_SET_REGION replaces the given region, and the later sizing works from it: 20 + 5 * 8 = 60
// across, and down from 20 + 3 = 23 for the default border to 23 + 20 = 43.
TEST_F(PromptTest, ARegionSetFromOutsideIsTheOneItIsGiven) {
  HuxDisplay display;
  HuxPrompt prompt(0, 0, 1, "Hello");
  prompt.SetCoordinateType(2);
  HuxEventStruct set(S_SET_REGION, 0u, 2, 20, 20, 199, 59);
  prompt.HandleEvent(set);
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  prompt.HandleEvent(compute);
  EXPECT_EQ(Text(prompt.GetRegion()), "20,20,199,59");
  EXPECT_EQ(Text(prompt.region), "20,23,60,43");
}

#endif

#ifndef _WIN32
// The headless stand-in's native windows: the texts given to controls are
// recorded and the focus comes at once (the Wine tests show the same with
// real windows).
// A live prompt shows a new text at once: the control's text, and its new
// size.
TEST_F(PromptTest, ANewTextReachesTheLiveControlMarkedAndSizesThePrompt) {
  HuxDisplay display;
  // A reference, not a copy, so that texts recorded later in the test show up in it.
  const std::vector<std::string>& texts = HuxHeadless::state.windowCounts.controlTexts;
  HuxPrompt prompt(0, 0, 1, "Save & Exit");
  prompt.SetCoordinateType(2);
  prompt.SetRegion(Pixels(0, 0, 199, 29));
  // The hot key has to come before the native window is made, since a live prompt refuses a new
  // one.
  prompt.SetHotKey('s', 0);
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  prompt.HandleEvent(make);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "&Save && Exit");
  // The text is changed on the string data itself, not through the prompt, so the prompt must
  // learn of it from there. The hot key index stays 0 and now marks the S of the new text.
  prompt.stringData->SetText("Stop");
  EXPECT_EQ(texts.back(), "&Stop");
  // Four cells of 8 pixels, and the one extra pixel that automatic sizing adds.
  EXPECT_EQ(prompt.region.right - prompt.region.left + 1, 4 * 8 + 1);
}

#endif

// ---------------------------------------------------------------- hot key

struct MarkCase {
  const char* text;
  // Counted from 0 in the text as given, before any ampersand is doubled. An index outside the
  // text, such as -1 or the text's length, leaves it without a mark.
  int32_t index;
  const char* marked;
};

class PromptMarking : public PromptTest, public ::testing::WithParamInterface<MarkCase> {};

// The index alone decides where the mark goes: 'x' is the hot key in each case, even where the
// marked character is another one.
TEST_P(PromptMarking, DoublesEveryAmpersandAndMarksTheHotKeyOfTheUnmarkedText) {
  const MarkCase& c = GetParam();
  HuxPrompt prompt(0, 0, 1, c.text);
  prompt.SetHotKey('x', c.index);
  EXPECT_EQ(prompt.ControlText(), c.marked);
}

// In "a&b&c" the c is at index 4. The doubled text is "a&&b&&c", and the mark goes directly before
// the c, which gives three ampersands in a row. Index 6 would hit that c if it were counted in the
// doubled text, but it lies past the five characters given, so nothing is marked.
INSTANTIATE_TEST_SUITE_P(Texts, PromptMarking,
                         ::testing::Values(MarkCase{"Save & Exit", 0, "&Save && Exit"},
                                           MarkCase{"Save & Exit", 7, "Save && &Exit"},
                                           MarkCase{"a&b&c", 4, "a&&b&&&c"},
                                           // Within the doubled text, past the text itself.
                                           MarkCase{"a&b&c", 6, "a&&b&&c"},
                                           MarkCase{"abc", 3, "abc"},
                                           MarkCase{"abc", -1, "abc"},
                                           MarkCase{"", 0, ""}));

// The first 299 ampersands double to 598; the last one, at index 299, gets the mark and its own
// doubling, hence three more. The result is 601 characters, so a fixed buffer of twice the text
// would be too short.
TEST_F(PromptTest, ALongTextFullOfAmpersandsIsMarkedWhole) {
  const std::string text(300, '&');
  HuxPrompt prompt(0, 0, 1, text.c_str());
  prompt.SetHotKey('&', 299);
  EXPECT_EQ(prompt.ControlText(), std::string(598, '&') + "&&&");
}

#ifndef _WIN32
// The headless stand-in's native windows: the focus comes at once (the Wine
// tests show the same with real windows).

// The window holds the focus, on its first field; each prompt stands before
// a field, the last object is a prompt.
class PromptHotKey : public PromptTest {
 protected:
  // The order of adding is the order in which a hot key looks for the next object. Hot keys are
  // set before the native windows are made, because they are refused afterwards. The casts give
  // the list one element type, which the loop needs. firstPrompt gets no hot key, so that a test
  // can use it without one.
  PromptHotKey() {
    for (HuxWindowObject* object : {static_cast<HuxWindowObject*>(firstPrompt), static_cast<HuxWindowObject*>(first),
                                    static_cast<HuxWindowObject*>(prompt), static_cast<HuxWindowObject*>(field),
                                    static_cast<HuxWindowObject*>(last)})
      window.Add(object);
    prompt->SetHotKey('n', 0);
    last->SetHotKey('l', 0);
    HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
    window.HandleEvent(make);
    window.SetFocus(1);
  }
  HuxWindow window{0, 0, 40, 20};
  HuxPrompt* firstPrompt = new HuxPrompt(1, 1, 10, "First");
  HuxButton* first = new HuxButton(12, 1, 10, 1, "First field");
  HuxPrompt* prompt = new HuxPrompt(1, 3, 10, "Name");
  HuxButton* field = new HuxButton(12, 3, 10, 1, "Name field");
  HuxPrompt* last = new HuxPrompt(1, 5, 10, "Last");
};

// The key was set as 'n' and is stored in upper case, so the event's 'N' matches. The prompt
// itself never takes the focus; it goes straight to the field added after it.
TEST_F(PromptHotKey, GivesTheFocusToTheObjectAfterIt) {
  ASSERT_EQ(first->focus, 1);
  HuxEventStruct key = HotKey('N');
  EXPECT_EQ(prompt->HandleEvent(key), HuxPrompt::kHotKey);
  EXPECT_EQ(field->focus, 1);
  EXPECT_EQ(first->focus, 0);
  EXPECT_EQ(prompt->focus, 0);
}

// The answer is still kHotKey though there is no object to move to: the key counts as handled, and
// the focus stays on the first field.
TEST_F(PromptHotKey, TheLastObjectTakesTheKeyAndMovesNothing) {
  HuxEventStruct key = HotKey('L');
  EXPECT_EQ(last->HandleEvent(key), HuxPrompt::kHotKey);
  EXPECT_EQ(first->focus, 1);
  EXPECT_EQ(field->focus, 0);
}

// -2 is the answer for an event the prompt did not take.
TEST_F(PromptHotKey, AnotherCharacterOrNoHotKeyIsNotTaken) {
  HuxEventStruct other = HotKey('X');
  EXPECT_EQ(prompt->HandleEvent(other), -2);
  // A character of zero must not match a prompt whose hot key was never set.
  HuxEventStruct none = HotKey(0);
  EXPECT_EQ(firstPrompt->HandleEvent(none), -2) << "a prompt without a hot key";
  EXPECT_EQ(first->focus, 1);
}

// The key is given to the outermost window and has to pass down through the inner one to the
// prompt; the prompt's answer comes back up through both.
TEST_F(PromptHotKey, AWindowThatIsNotFocusedOffersItsChildrenTheKey) {
  HuxWindow outer(0, 0, 80, 40);
  auto* inner = new HuxWindow(1, 1, 40, 20);
  outer.Add(inner);
  auto* innerPrompt = new HuxPrompt(1, 1, 10, "Inner");
  auto* innerField = new HuxButton(12, 1, 10, 1, "Inner field");
  inner->Add(innerPrompt);
  inner->Add(innerField);
  innerPrompt->SetHotKey('i', 0);
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  outer.HandleEvent(make);
  HuxEventStruct key = HotKey('I');
  EXPECT_EQ(outer.HandleEvent(key), HuxPrompt::kHotKey);
  EXPECT_EQ(innerField->focus, 1);
}

#endif

// ---------------------------------------------------------------- settings

TEST_F(PromptTest, ItsPinnedSettingsIgnoreTheirArgument) {
  // These setters answer the value in force, not the one asked for, so each result is the pinned
  // value.
  HuxPrompt prompt(0, 0, 1, "x");
  EXPECT_EQ(prompt.SetAcceptDrop(1), 0);
  EXPECT_EQ(prompt.SetChanged(1), 0);
  EXPECT_EQ(prompt.SetCopyDraggable(1), 0);
  EXPECT_EQ(prompt.SetFocus(1), 0);
  EXPECT_EQ(prompt.SetLinkDraggable(1), 0);
  EXPECT_EQ(prompt.SetMoveDraggable(1), 0);
  EXPECT_EQ(prompt.SetNoncurrent(0), 1);
  EXPECT_EQ(prompt.SetRegionType(2), 0);
  EXPECT_EQ(prompt.SetUserFunction([](HuxWindowObject*, HuxEventStruct&, int32_t) -> int32_t { return 0; }), nullptr);
  EXPECT_EQ(prompt.SetHelpContext("topic"), nullptr);
  EXPECT_EQ(prompt.helpContext, nullptr);
  // One sum checks seven fields: it is zero when they are all zero, and a single field set to 1
  // would show.
  EXPECT_EQ(prompt.acceptDrop + prompt.changed + prompt.copyDraggable + prompt.focus + prompt.linkDraggable +
                prompt.moveDraggable + prompt.regionType,
            0);
  EXPECT_EQ(prompt.noncurrent, 1);
  EXPECT_EQ(prompt.userFunction, nullptr);
}

// Before the prompt is live the hot key is accepted: 0xE9, a small e with acute in Latin-1,
// becomes its capital 0xC9. From the fake handle on, the setters answer the old value and change
// nothing.
TEST_F(PromptTest, ShapingSettingsChangeOnlyWithoutANativeWindow) {
  HuxPrompt prompt(0, 0, 1, "x");
  EXPECT_EQ(prompt.SetHotKey(0xE9, 2), 0xC9) << "stored upper case";
  FakeHandle live(prompt);
  EXPECT_EQ(prompt.SetAutoSize(0), 1);
  EXPECT_EQ(prompt.SetHzJustify(2), 0);
  EXPECT_EQ(prompt.SetVtJustify(1), 0);
  EXPECT_EQ(prompt.SetTransparentBackground(1), 0);
  EXPECT_EQ(prompt.SetHotKey('a', 0), 0xC9);
  EXPECT_EQ(prompt.hotKeyIndex, 2);
}

// Ten cells from column 2 end at column 2 + 10 - 1 = 11, and a single row has the same top and
// bottom. Both regions start out equal because nothing has been sized yet. A hot key index of -1
// means no mark.
TEST_F(PromptTest, ANewPromptIsBorderedNoncurrentAndOneCellHigh) {
  HuxPrompt prompt(2, 3, 10, "x");
  EXPECT_EQ(prompt.bordered, 1);
  EXPECT_EQ(prompt.noncurrent, 1);
  EXPECT_EQ(Text(prompt.region), "2,3,11,3");
  EXPECT_EQ(Text(prompt.GetRegion()), Text(prompt.region));
  EXPECT_EQ(prompt.autoSize, 1);
  EXPECT_EQ(prompt.hotKeyIndex, -1);
}

// ---------------------------------------------------------------- string data

TEST_F(PromptTest, APromptGivenNoStringDataHoldsAnEmptyOne) {
  // Callers may read the text without a null check: null string data at construction, null string
  // data set later and a null text all end as an empty string, and a copy keeps that.
  std::unique_ptr<HuxPrompt> prompt(NullPrompt());
  ASSERT_NE(prompt->stringData, nullptr);
  ASSERT_NE(prompt->GetText(), nullptr);
  EXPECT_STREQ(prompt->GetText(), "");
  EXPECT_EQ(prompt->ControlText(), "");
  prompt->SetText("Name");
  EXPECT_STREQ(prompt->GetText(), "Name");
  prompt->SetStringData(nullptr);
  ASSERT_NE(prompt->GetText(), nullptr);
  EXPECT_STREQ(prompt->GetText(), "");
  HuxPrompt fromNullText(0, 0, 1, static_cast<const char*>(nullptr));
  EXPECT_STREQ(fromNullText.GetText(), "");
  std::unique_ptr<HuxWindowObject> copy(prompt->Duplicate());
  EXPECT_STREQ(copy->GetText(), "");
}

// The destroyable flag decides ownership. With 0 the prompt only borrows the string data, so a
// copy points to the same object; otherwise the copy gets its own, together with the hot key and
// justification.
TEST_F(PromptTest, ACopySharesABorrowedStringDataAndCopiesAnOwnedOne) {
  auto* shared = new HuxStringData("Shared");
  shared->destroyable = 0;
  HuxPrompt sharing(0, 0, 1, shared);
  std::unique_ptr<HuxPrompt> sharedCopy(static_cast<HuxPrompt*>(sharing.Duplicate()));
  EXPECT_EQ(sharedCopy->stringData, shared);
  HuxPrompt owning(0, 0, 1, "Owned");
  owning.SetHotKey('o', 0);
  owning.SetHzJustify(2);
  std::unique_ptr<HuxPrompt> ownedCopy(static_cast<HuxPrompt*>(owning.Duplicate()));
  EXPECT_NE(ownedCopy->stringData, owning.stringData);
  EXPECT_STREQ(ownedCopy->GetText(), "Owned");
  EXPECT_EQ(ownedCopy->hotKeyChar, 'O');
  EXPECT_EQ(ownedCopy->hzJustify, 2);
  // Destroying the copy must leave the borrowed string data alive.
  sharedCopy.reset();
  EXPECT_STREQ(shared->text, "Shared") << "the other prompt still shows it";
  // The prompt outlives the delete below, so it has to let go of the string data first, or it
  // would hold a dangling pointer.
  sharing.SetStringData(nullptr);
  delete shared;
}

// ---------------------------------------------------------------- drawing

class PromptDraw : public PromptTest {
 protected:
  // The hot key is set here because the tests put a fake handle on the prompt afterwards. The
  // region is 100 by 30 pixels, so drawing in the prompt's own coordinates runs from 0,0 to 99,29.
  PromptDraw() {
    prompt.SetCoordinateType(2);
    prompt.SetRegion(Pixels(10, 10, 109, 39));
    prompt.SetOSDraw(0);
    prompt.SetHotKey('s', 0);
  }
  // Draws once on a cleared record and answers only the text lines. The whole drawing stays in
  // display.drawn, where tests look for frames and backgrounds.
  std::vector<std::string> TextsDrawn(int32_t code) {
    display.drawn.clear();
    HuxEventStruct event(code, 0);
    EXPECT_EQ(prompt.Draw(event, code), code);
    std::vector<std::string> texts;
    for (const std::string& line : display.drawn)
      if (line.compare(0, 4, "text") == 0) texts.push_back(line);
    return texts;
  }
  // Written the way the recording display writes a literal colour: "#" and the value as a signed
  // number.
  static std::string System(int32_t n) { return "#" + std::to_string(static_cast<int32_t>(HuxGetSystemColor(n))); }
  // Declared before the prompt, so it is destroyed after it.
  RecordingDisplay display;
  HuxPrompt prompt{0, 0, 1, "Save"};
};

TEST_F(PromptDraw, AnEnabledPromptDrawsItsTextOnceInWindowText) {
  FakeHandle live(prompt);
  std::vector<std::string> texts = TextsDrawn(S_REDISPLAY);
  ASSERT_EQ(texts.size(), 1u);
  // The record reads box, text, length, the two justifications as one pair of digits, hot key
  // index, fill and colour. Automatic sizing already puts a bordered prompt's region lower, so the
  // text starts at 0 here and is not lowered twice.
  EXPECT_EQ(texts[0], "text 0,0,98,28 \"Save\" -1 00 0 fill0 fg " + System(HUX_SYSTEM_WINDOW_TEXT));
}

// The order matters: the highlight goes first, one pixel right and down, and the shadow is then
// drawn over it at the normal place.
TEST_F(PromptDraw, ADisabledPromptIsEngravedHighlightBelowShadow) {
  prompt.SetDisabled(1);
  FakeHandle live(prompt);
  std::vector<std::string> texts = TextsDrawn(S_REDISPLAY);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "text 1,1,99,29 \"Save\" -1 00 0 fill0 fg " + System(HUX_SYSTEM_BUTTON_HIGHLIGHT));
  EXPECT_EQ(texts[1], "text 0,0,98,28 \"Save\" -1 00 0 fill0 fg " + System(HUX_SYSTEM_BUTTON_SHADOW));
}

// With a fixed size the region is not moved, so the text itself starts 3 pixels lower. The
// comparison stops before the colour. Draw still answers the code of a focus change, but records
// no text for it.
TEST_F(PromptDraw, ABorderedPromptOfAFixedSizeDropsItsTextAndAFocusChangeDrawsNoText) {
  prompt.SetAutoSize(0);
  prompt.SetHzJustify(2);
  FakeHandle live(prompt);
  std::vector<std::string> texts = TextsDrawn(S_REDISPLAY_DATA);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].substr(0, 35), "text 0,3,98,28 \"Save\" -1 20 0 fill0");
  EXPECT_TRUE(TextsDrawn(S_FOCUS_GAINED).empty());
}

// In edit mode a dotted black frame shows the prompt's region, and the text
// of a bordered prompt starts lower.
TEST_F(PromptDraw, InEditModeADottedFrameShowsTheRegion) {
  // Edit mode switches automatic sizing off, which is why the text drops by 3 here too.
  prompt.SetEditMode(1);
  FakeHandle live(prompt);
  std::vector<std::string> texts = TextsDrawn(S_REDISPLAY);
  std::vector<std::string> frames;
  // " w1 fill0" picks the unfilled outline one pixel wide and skips the background, which is
  // recorded as a rectangle as well.
  for (const std::string& line : display.drawn)
    if (line.compare(0, 4, "rect") == 0 && line.find(" w1 fill0") != std::string::npos) frames.push_back(line);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].substr(0, 23), "rect 0,0,99,29 w1 fill0");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].substr(0, 14), "text 0,3,98,28");
}

TEST_F(PromptDraw, ATransparentPromptPaintsNoBackground) {
  FakeHandle live(prompt);
  TextsDrawn(S_REDISPLAY);
  ASSERT_FALSE(display.drawn.empty());
  EXPECT_EQ(display.drawn[0].substr(0, 4), "rect") << "the background";
  // Set directly in the field, because the setter is refused while the prompt is live.
  prompt.transparentBackground = 1;
  TextsDrawn(S_REDISPLAY);
  for (const std::string& line : display.drawn) EXPECT_NE(line.substr(0, 4), "rect") << line;
}

TEST_F(PromptTest, TheTextColoursAreTheWindowsAndADisabledPromptsTheEngravedOnes) {
  HuxPrompt prompt(0, 0, 1, "x");
  // The index -3 means that the colour is in the rgb field. Both rgb fields start at -1, so one
  // that was not mapped would show in the comparison.
  auto mapped = [&](uint16_t state) {
    HuxPaletteStruct palette;
    palette.colorForeground = palette.colorBackground = -3;
    palette.rgbForeground = palette.rgbBackground = -1;
    prompt.MapSystemColors(palette, 8, state);
    return std::vector<uint32_t>{static_cast<uint32_t>(palette.rgbForeground),
                                 static_cast<uint32_t>(palette.rgbBackground)};
  };
  EXPECT_EQ(mapped(1), (std::vector<uint32_t>{HuxGetSystemColor(HUX_SYSTEM_WINDOW_TEXT),
                                               HuxGetSystemColor(kSystemWindow)}));
  // State 16 gives the disabled colours: shadow in front and highlight behind, the same pair the
  // engraved text is drawn in.
  EXPECT_EQ(mapped(16), (std::vector<uint32_t>{HuxGetSystemColor(HUX_SYSTEM_BUTTON_SHADOW),
                                                HuxGetSystemColor(HUX_SYSTEM_BUTTON_HIGHLIGHT)}));
}

// A transparent prompt is drawn by its parent, behind it.
TEST_F(PromptTest, ATransparentPromptSendsItsRedrawToItsParent) {
  objecttest::StandInWindow window;
  HuxPrompt prompt(0, 0, 1, "x");
  prompt.parent = &window;
  prompt.SetCoordinateType(2);
  prompt.SetRegion(Pixels(5, 6, 50, 20));
  // Transparency has to be set before the fake handle, as a live prompt ignores it.
  prompt.SetTransparentBackground(1);
  FakeHandle live(prompt);
  FakeHandle parentLive(window);
  HuxEventStruct redraw(S_REDISPLAY, 0);
  prompt.HandleEvent(redraw);
  ASSERT_FALSE(window.events.empty());
  EXPECT_EQ(window.events.back(), S_REDISPLAY_REGION);
  // The prompt was only pointed at the window, never added to it, so the link is cut before the
  // two are destroyed.
  prompt.parent = nullptr;
}

}  // namespace
