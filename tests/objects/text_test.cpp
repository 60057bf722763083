// The text's portable behaviour: it always holds a string data, shares and
// lets go of it as the data objects' rules say, its settings (fixed ones
// included), the focus-leaving check's answer to its flags, its maps, and
// what its native half asks: the control's styles and the keys it keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using objecttest::FakeHandle;
using objecttest::ObjectTest;

namespace {

// A string data's text starts the internationalisation service.
class TextTest : public ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

// A string data that outlives the texts it is given to.
HuxStringData* Kept(const char* text) {
  auto* data = new HuxStringData(text);
  data->destroyable = 0;
  return data;
}

// A scroll-bar support object, which counts by its reserved number.
HuxWindowObject* ScrollBar(int16_t number) {
  auto* bar = new HuxWindowObject(0, 0, 1, 1);
  bar->supportObject = 1;
  bar->numberID = number;
  return bar;
}

TEST_F(TextTest, IsABorderedWindowThatWrapsByDefault) {
  HuxText text(1, 2, 30, 5, "Hello", 40);
  EXPECT_TRUE(text.IsA(HuxText::classID));
  EXPECT_TRUE(text.IsA(HuxWindow::classID));
  EXPECT_TRUE(text.IsAByName(HuxText::className));
  EXPECT_STREQ(HuxText::className, "HuxText");
  EXPECT_EQ(HuxText::classID, 15);
  EXPECT_EQ(text.bordered, 1);
  EXPECT_EQ(text.wordWrap, 1);
  EXPECT_EQ(text.hzJustify, HuxText::kLeft);
  EXPECT_EQ(text.autoClear + text.invalid + text.unanswered + text.viewOnly, 0);
  EXPECT_EQ(text.destroyable + text.moveable + text.sizeable, 0);
  ASSERT_NE(text.stringData, nullptr);
  EXPECT_STREQ(text.GetText(), "Hello");
  EXPECT_EQ(text.stringData->maxLength, 40);
  EXPECT_EQ(text.stringData->staticData, 0);
  EXPECT_EQ(text.stringData->GetObserverFlags(&text), 3);
}

// Null in place of a text or a string data is an empty string data, never
// none: GetText answers "", not null.
TEST_F(TextTest, AlwaysHoldsAStringData) {
  HuxText fromText(0, 0, 10, 3, static_cast<const char*>(nullptr));
  HuxText fromData(0, 0, 10, 3, static_cast<HuxStringData*>(nullptr));
  for (HuxText* text : {&fromText, &fromData}) {
    ASSERT_NE(text->stringData, nullptr);
    ASSERT_NE(text->GetText(), nullptr);
    EXPECT_STREQ(text->GetText(), "");
  }
  HuxStringData* kept = Kept("kept");
  fromData.SetStringData(kept);
  EXPECT_EQ(fromData.SetStringData(nullptr), 0);
  ASSERT_NE(fromData.stringData, nullptr);
  EXPECT_NE(fromData.stringData, kept);
  EXPECT_STREQ(fromData.GetText(), "");
  EXPECT_EQ(kept->CountObservers(), 0) << "the old string data is no longer observed";
  delete kept;
}

TEST_F(TextTest, TwoTextsShareOneStringData) {
  HuxStringData* shared = Kept("one");
  {
    HuxText first(0, 0, 10, 3, shared);
    HuxText second(0, 5, 10, 3, shared);
    first.SetText("both");
    EXPECT_STREQ(second.GetText(), "both");
    EXPECT_EQ(shared->CountObservers(), 2);
  }
  EXPECT_EQ(shared->CountObservers(), 0) << "each text lets go of it";
  delete shared;
}

// A destroyable string data goes with the last text that observes it; a
// copy of a text copies it, while one that is not destroyable is shared.
TEST_F(TextTest, ACopyCopiesADestroyableStringDataAndSharesAnotherOne) {
  HuxText own(0, 0, 10, 3, "own");
  own.SetAutoClear(1);
  own.SetInvalid(1);
  own.SetViewOnly(1);
  own.SetWordWrap(0);
  own.SetHzJustify(HuxText::kCentre);
  HuxText copy(own);
  EXPECT_NE(copy.stringData, own.stringData);
  EXPECT_STREQ(copy.GetText(), "own");
  EXPECT_EQ(copy.autoClear + copy.invalid + copy.viewOnly, 3);
  EXPECT_EQ(copy.wordWrap, 0);
  EXPECT_EQ(copy.hzJustify, HuxText::kCentre);

  HuxStringData* kept = Kept("kept");
  HuxText sharing(0, 0, 10, 3, kept);
  std::unique_ptr<HuxWindowObject> duplicate(sharing.Duplicate());
  EXPECT_EQ(static_cast<HuxText*>(duplicate.get())->stringData, kept);
  duplicate.reset();
  EXPECT_EQ(kept->CountObservers(), 1);
  sharing.SetStringData(nullptr);
  delete kept;
}

TEST_F(TextTest, UnansweredClearsTheTextOnlyWhenItIsSet) {
  HuxText text(0, 0, 10, 3, "value");
  EXPECT_EQ(text.SetUnanswered(1), 1);
  EXPECT_STREQ(text.GetText(), "");
  text.stringData->SetText("typed later");
  EXPECT_STREQ(text.GetText(), "") << "an unanswered text shows and keeps an empty text";
  EXPECT_EQ(text.SetUnanswered(0), 0);
  text.SetText("answer");
  EXPECT_STREQ(text.GetText(), "answer");
  EXPECT_EQ(text.SetUnanswered(0), 0);
  EXPECT_STREQ(text.GetText(), "answer") << "setting it again changes nothing";
}

// Justification and view-only shape the control: they change only before
// it exists. Auto clear and invalid change at any time.
TEST_F(TextTest, ControlSettingsWaitForNoNativeWindow) {
  HuxText text(0, 0, 10, 3);
  {
    FakeHandle handle(text);
    EXPECT_EQ(text.SetHzJustify(HuxText::kRight), HuxText::kLeft);
    EXPECT_EQ(text.SetViewOnly(1), 0);
    EXPECT_EQ(text.SetAutoClear(1), 1);
    EXPECT_EQ(text.SetInvalid(1), 1);
  }
  EXPECT_EQ(text.SetHzJustify(HuxText::kRight), HuxText::kRight);
  EXPECT_EQ(text.SetViewOnly(1), 1);
}

TEST_F(TextTest, FixedSettingsAnswerTheirValueWhateverTheyAreGiven) {
  HuxText text(0, 0, 10, 3);
  EXPECT_EQ(text.SetDestroyable(1), 0);
  EXPECT_EQ(text.SetLocked(1), 0);
  EXPECT_EQ(text.SetMaximized(1), 0);
  EXPECT_EQ(text.SetMinimized(1), 0);
  EXPECT_EQ(text.SetModal(1), 0);
  EXPECT_EQ(text.SetMoveable(1), 0);
  EXPECT_EQ(text.SetPlainHotKeys(1), 0);
  EXPECT_EQ(text.SetSelectionType(2), 0);
  EXPECT_EQ(text.SetSizeable(1), 0);
  EXPECT_EQ(text.SetTemporary(1), 0);
  EXPECT_EQ(text.destroyable + text.locked + text.modal + text.moveable + text.sizeable + text.temporary, 0);
  // As a window object's, not a window's: a text may be dragged.
  EXPECT_EQ(text.SetCopyDraggable(1), 1);
  EXPECT_EQ(text.SetMoveDraggable(1), 1);
  EXPECT_EQ(text.SetLinkDraggable(1), 1);
}

// The focus-leaving check: 0 answers the text, 12 keeps it as invalid,
// any other answer changes neither flag.
TEST_F(TextTest, TheFocusLeavingCheckSetsTheFlags) {
  struct Case {
    int32_t answer;
    uint8_t invalid;
    uint8_t unanswered;
  };
  static int32_t userAnswer = 0;
  const Case cases[] = {{0, 0, 0}, {12, 1, 0}, {5, 0, 1}, {-1, 0, 1}};
  for (const Case& c : cases) {
    HuxText text(0, 0, 10, 3);
    text.SetUnanswered(1);
    userAnswer = c.answer;
    text.SetUserFunction([](HuxWindowObject*, HuxEventStruct&, int32_t code) {
      return code == S_OBJECT_LEAVING ? userAnswer : 0;
    });
    HuxEventStruct leaving(S_OBJECT_LEAVING, 0);
    EXPECT_EQ(text.HandleEvent(leaving), c.answer);
    EXPECT_EQ(text.invalid, c.invalid) << "answer " << c.answer;
    EXPECT_EQ(text.unanswered, c.unanswered) << "answer " << c.answer;
  }
}

// Children come and go as in a window; every other request is a window
// object's: a text has no frame to restore.
TEST_F(TextTest, TakesChildrenAsAWindowAndTheRestAsAWindowObject) {
  HuxText text(0, 0, 10, 3);
  auto* child = new HuxWindowObject(1, 1, 2, 1);
  HuxEventStruct add(S_ADD_CHILD, 0);
  add.SetPayloadPointer(child);
  EXPECT_EQ(text.HandleEvent(add), S_ADD_CHILD);
  EXPECT_EQ(child->parent, &text);
  HuxEventStruct remove(S_REMOVE_CHILD, 0);
  remove.SetPayloadPointer(child);
  EXPECT_EQ(text.HandleEvent(remove), S_REMOVE_CHILD);
  EXPECT_EQ(child->parent, nullptr);
  delete child;
  HuxEventStruct restore(S_RESTORE, 0);
  EXPECT_EQ(text.HandleEvent(restore), -2);
}

#ifndef _WIN32
// The headless native windows: the Windows build checks the real control.
// A text is one native window: it makes and releases only its own, none
// for its support objects, whatever kind of handle is asked for.
TEST_F(TextTest, IsOneNativeWindow) {
  HuxText text(0, 0, 10, 3, "shown");
  HuxWindowObject* bar = ScrollBar(HUX_VERTICAL_SCROLL);
  text.Add(bar);
  text.SendSelf(S_MAKE_NATIVE_WINDOW);
  ASSERT_NE(text.osHandle, nullptr);
  EXPECT_EQ(bar->osHandle, nullptr);
  EXPECT_EQ(text.GetOSHandle(2), text.osHandle);
  EXPECT_EQ(text.SetCursorPosition(3), 0);
  text.SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_EQ(text.osHandle, nullptr);
  EXPECT_EQ(text.SetCursorPosition(3), HuxText::kNoControl);
  HuxPositionStruct position;
  position.line = 1;
  EXPECT_EQ(text.SetCursorLineColumn(position), HuxText::kNoControl);
  EXPECT_STREQ(text.GetText(), "shown");
}

// Without a native window the flag is only stored; with one the window is
// made again, and the text is still there.
TEST_F(TextTest, WordWrapMakesTheNativeWindowAgain) {
  HuxWindow window(0, 0, 40, 20);
  auto* text = new HuxText(1, 1, 10, 3, "kept");
  window.Add(text);
  EXPECT_EQ(text->SetWordWrap(0), 0);
  EXPECT_EQ(text->osHandle, nullptr);
  text->SendSelf(S_MAKE_NATIVE_WINDOW);
  const int made = HuxHeadless::state.windowCounts.windowsMade;
  EXPECT_EQ(text->SetWordWrap(0), 0);
  EXPECT_EQ(HuxHeadless::state.windowCounts.windowsMade, made) << "an unchanged flag makes nothing";
  EXPECT_EQ(text->SetWordWrap(1), 1);
  EXPECT_EQ(HuxHeadless::state.windowCounts.windowsMade, made + 1);
  EXPECT_NE(text->osHandle, nullptr);
  EXPECT_STREQ(text->GetText(), "kept");
}
#endif

TEST_F(TextTest, MapsTheEditingKeys) {
  struct Case {
    uint32_t raw;
    uint32_t modifiers;
    int32_t logical;
  };
  const Case cases[] = {
      {0x08, 0x200, 1119},   {0x24, 0x200, 1117}, {0x21, 0x200, 1117}, {0x802D, 0x204, 1127},
      {0x2E, 0x203, 1104},   {0x2E, 0x200, 1108}, {0x23, 0x200, 1118}, {0x22, 0x200, 1118},
      {0x802D, 0x203, 1105},
  };
  HuxText text(0, 0, 10, 3);
  for (const Case& c : cases) {
    HuxEventStruct key(10, c.raw);
    key.modifiers = c.modifiers;
    key.routeObject = &text;  // as converted already
    EXPECT_EQ(HuxText::MapClassEvent(&text, key), c.logical) << std::hex << c.raw << " " << c.modifiers;
  }
}

// The background's unset system colour is the window colour; the text's
// colours are the window object's.
TEST_F(TextTest, TheBackgroundIsTheSystemWindowColour) {
  HuxText text(0, 0, 10, 3);
  const HuxPaletteStruct* row = text.MapPalette(2, 0);
  ASSERT_NE(row, nullptr);
  // The palette is packed: its members are compared by value.
  const HuxPaletteStruct mapped = *row;
  EXPECT_EQ(int{mapped.colorForeground}, -3);
  EXPECT_EQ(int{mapped.colorBackground}, -3);
  EXPECT_EQ(int{mapped.monoForeground}, 2);
  EXPECT_EQ(int{mapped.font}, 1);
  const int32_t window = static_cast<int32_t>(HuxGetSystemColor(5));
  HuxPaletteStruct unset;
  unset.colorForeground = unset.colorBackground = -3;
  HuxPaletteStruct background = unset;
  text.MapSystemColors(background, 2, 0);
  EXPECT_EQ(int32_t{background.rgbForeground}, window);
  EXPECT_EQ(int32_t{background.rgbBackground}, window);
  HuxPaletteStruct given = unset;
  given.rgbBackground = 0x123456;
  text.MapSystemColors(given, 2, 0);
  EXPECT_EQ(int32_t{given.rgbBackground}, 0x123456) << "a colour already given stays";
  HuxPaletteStruct foreground = unset;
  HuxPaletteStruct expected = unset;
  text.MapSystemColors(foreground, 8, 0);
  HuxWindowObject plain(0, 0, 1, 1);
  plain.MapSystemColors(expected, 8, 0);
  EXPECT_EQ(int32_t{foreground.rgbForeground}, int32_t{expected.rgbForeground});
}

// The string field's list decides: the help key, the function keys and
// the keys of no field reach the window; an answer that is not -2 stands.
TEST_F(TextTest, KeepsOnlyTheEntryFieldsKeys) {
  const uint32_t kept[] = {'0', '9', 'A', 'Z', 0x60, 0x6F, 0x20, 0x25, 0x28, 0x08};
  for (uint32_t key : kept) EXPECT_EQ(HuxText::KeyAnswer(key, -2), 0) << std::hex << key;
  const uint32_t passed[] = {0x70, 0x71, 0x7B, 0x0D, 0x1B, 0x2E, 0x2D, 0x29, 0x5B, 0x70 + 0x10, 0xBA};
  for (uint32_t key : passed) EXPECT_EQ(HuxText::KeyAnswer(key, -2), -2) << std::hex << key;
  EXPECT_EQ(HuxText::KeyAnswer('A', 256), 256);
  EXPECT_EQ(HuxText::KeyAnswer(0x70, 256), 256);
}

TEST_F(TextTest, TheControlsStylesFollowItsSettings) {
  constexpr uint32_t kAlways = HUX_WS_CHILD | HUX_WS_CLIPSIBLINGS | HUX_ES_MULTILINE | HUX_ES_AUTOVSCROLL |
                               HUX_ES_WANTRETURN | HUX_WS_VISIBLE;
  struct Case {
    const char* name;
    void (*set)(HuxText&);
    uint8_t systemDraws3D;
    uint32_t style;
    uint32_t extendedStyle;
  };
  const Case cases[] = {
      {"plain", [](HuxText&) {}, 1, 0, HUX_WS_EX_CLIENTEDGE},
      {"plain border", [](HuxText&) {}, 0, HUX_WS_BORDER, 0},
      {"no border", [](HuxText& t) { t.SetBordered(0); }, 1, 0, 0},
      {"no wrap", [](HuxText& t) { t.SetWordWrap(0); }, 1, HUX_ES_AUTOHSCROLL, HUX_WS_EX_CLIENTEDGE},
      {"right", [](HuxText& t) { t.SetHzJustify(HuxText::kRight); }, 1, HUX_ES_RIGHT, HUX_WS_EX_CLIENTEDGE},
      {"centre", [](HuxText& t) { t.SetHzJustify(HuxText::kCentre); }, 1, HUX_ES_CENTER, HUX_WS_EX_CLIENTEDGE},
      {"view only", [](HuxText& t) { t.SetViewOnly(1); }, 1, HUX_ES_READONLY, HUX_WS_EX_CLIENTEDGE},
      {"disabled", [](HuxText& t) { t.SetDisabled(1); }, 1, 0x08000000u, HUX_WS_EX_CLIENTEDGE},
      {"disabled in edit mode",
       [](HuxText& t) {
         t.SetDisabled(1);
         t.SetEditMode(1);
       },
       1, 0, HUX_WS_EX_CLIENTEDGE},
      // The framework draws it: no edit styles but the scroll bars.
      {"framework drawn",
       [](HuxText& t) {
         t.SetOSDraw(0);
         t.SetWordWrap(0);
         t.SetViewOnly(1);
       },
       1, 0, 0},
      {"vertical bar", [](HuxText& t) { t.Add(ScrollBar(HUX_VERTICAL_SCROLL)); }, 1, HUX_WS_VSCROLL,
       HUX_WS_EX_CLIENTEDGE},
      {"both bars",
       [](HuxText& t) {
         t.Add(ScrollBar(HUX_VERTICAL_SCROLL));
         t.Add(ScrollBar(HUX_HORIZONTAL_SCROLL));
       },
       1, HUX_WS_VSCROLL | HUX_WS_HSCROLL, HUX_WS_EX_CLIENTEDGE},
  };
  for (const Case& c : cases) {
    HuxText text(0, 0, 10, 3);
    c.set(text);
    HuxStringStyles styles = text.CreationStyles(c.systemDraws3D);
    EXPECT_EQ(styles.style, kAlways | c.style) << c.name;
    EXPECT_EQ(styles.extendedStyle, c.extendedStyle) << c.name;
  }
  HuxText hidden(0, 0, 10, 3);
  hidden.SetVisible(0);
  EXPECT_EQ(hidden.CreationStyles(1).style & HUX_WS_VISIBLE, 0u);
}

}  // namespace
