// The designer's tool-bar button: its identity, its record (the button's,
// under its own class), its copy, and the edge it draws as the pointer
// comes and goes: the button's raised or sunken edge while the pointer is
// over it, a flat outline in its background colour otherwise; and its
// picture, greyed while it is disabled.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../objects/button_test_support.hpp"
#include "../objects/recording_display.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/ui/CoolButton.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxWindow.hpp"

using buttontest::Bitmap;
using buttontest::ButtonTest;
using buttontest::Pixels;
using objecttest::FakeHandle;
using objecttest::Only;
using objecttest::RecordingDisplay;
using objecttest::StoredObjects;

namespace {

// The caller owns the button, and the tests put it in a unique_ptr. The text and the bitmap are
// handed to it and not deleted here. The string ID "cut" is the name by which the storage test
// finds and reads the button.
CoolButton* NewCut() {
  auto* text = new HuxStringData("Cut");
  text->SetStringID("cutText");
  auto* button = new CoolButton(0, 0, 3, 1, text, Bitmap(16, 16));
  button->SetStringID("cut");
  return button;
}

using CoolButtonTest = ButtonTest;

TEST_F(CoolButtonTest, IsAButtonOfItsOwnClass) {
  std::unique_ptr<CoolButton> button(NewCut());
  EXPECT_EQ(button->GetClassID(), 3999);
  EXPECT_STREQ(button->GetClassName(), "CoolButton");
  EXPECT_EQ(button->GetReadFunction(), &CoolButton::Read);
  struct Case {
    int16_t id;
    bool is;
  };
  for (const Case& c : {Case{3999, true}, Case{2, true}, Case{18, true}, Case{0, true}, Case{1007, false},
                        Case{13, false}, Case{3500, false}, Case{1, false}})
    EXPECT_EQ(button->IsA(c.id), c.is) << c.id;
  for (const char* name : {CoolButton::className, HuxButton::className, HuxWindowObject::className,
                           HuxElement::className})
    EXPECT_TRUE(button->IsAByName(name)) << name;
  EXPECT_FALSE(button->IsAByName(HuxWindow::className));
  // Names are told apart by their addresses, not their texts.
  const std::string copy = "CoolButton";
  // A std::string keeps its own characters, so this address must differ from className's; a second
  // literal with the same text might share it.
  EXPECT_FALSE(button->IsAByName(copy.c_str()));
}

TEST_F(CoolButtonTest, StartsFlatUnborderedAndDrawnByTheFramework) {
  std::unique_ptr<CoolButton> button(NewCut());
  EXPECT_EQ(button->buttonType, HuxButton::kNative);
  // The depth is 1 from the start although the button looks flat: the flatness comes from
  // pointerOver being 0, not from the depth.
  EXPECT_EQ(button->depth, 1);
  EXPECT_EQ(button->bordered, 0);
  EXPECT_EQ(button->osDraw, 0);
  EXPECT_EQ(button->pointerOver, 0);
  ASSERT_NE(button->stringData, nullptr);
  EXPECT_STREQ(button->stringData->text, "Cut");
}

TEST_F(CoolButtonTest, IsStoredAsTheButtonRecordUnderItsOwnClass) {
  StoredObjects stored;
  std::unique_ptr<CoolButton> button(NewCut());
  button->SetValue(D_CUT);
  button->SetSendMessage(1);
  button->SetQuickTip("Cut");
  // Set to 1, the opposite of a new button's value, so that 0 after reading shows the state was
  // left out of the record.
  button->pointerOver = 1;
  ASSERT_EQ(stored.Write(*button), 0);
  stored.SaveAndReopen();

  // The object's directory is tagged with the class it was written as.
  HuxStorage& storage = *stored.storage;
  ASSERT_EQ(storage.ChangeDirectory("~", nullptr, 0), 0);
  HuxFindStruct found;
  bool seen = false;
  for (int32_t more = storage.FindFirstEntry(&found, "*", nullptr, 0); more == 0;
       more = storage.FindNextEntry(&found, "*", nullptr, 0)) {
    if (std::string(found.name) != "cut") continue;
    // Without this flag the test would pass when no entry is called "cut", since the checks inside
    // the loop would not run.
    seen = true;
    EXPECT_STREQ(found.stringID, "CoolButton");
    EXPECT_EQ(found.numberID, 3999);
  }
  storage.EndFind(&found);
  EXPECT_TRUE(seen);

  std::unique_ptr<HuxElement> read(CoolButton::Read("cut", &stored.persistence()));
  EXPECT_EQ(stored.persistence().level, 0);
  // Read answers a HuxElement, so the cast shows which class was made: a plain HuxButton would
  // give null. The object still belongs to read.
  auto* back = dynamic_cast<CoolButton*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->error, 0);
  EXPECT_EQ(back->value, D_CUT);
  EXPECT_EQ(back->sendMessage, 1);
  EXPECT_EQ(back->depth, 1);
  EXPECT_EQ(back->osDraw, 0);
  EXPECT_EQ(back->bordered, 0);
  EXPECT_EQ(back->pointerOver, 0) << "never stored";
  EXPECT_STREQ(back->quickTip, "Cut");
  ASSERT_NE(back->stringData, nullptr);
  EXPECT_STREQ(back->stringData->text, "Cut");
  ASSERT_NE(back->bitmapData, nullptr);
}

TEST_F(CoolButtonTest, ADuplicateIsACoolButtonWithoutThePointer) {
  std::unique_ptr<CoolButton> button(NewCut());
  button->SetValue(D_PASTE);
  // The source differs from a new button in both value and pointerOver; the copy must take over
  // the first and not the second.
  button->pointerOver = 1;
  std::unique_ptr<HuxWindowObject> copy(button->Duplicate());
  auto* cool = dynamic_cast<CoolButton*>(copy.get());
  ASSERT_NE(cool, nullptr);
  EXPECT_EQ(cool->value, D_PASTE);
  EXPECT_EQ(cool->depth, 1);
  EXPECT_EQ(cool->pointerOver, 0);
}

// Sets a CoolButton beside a HuxButton of the same region, coordinate type and depth, so that what
// the display records for the two can be compared string by string. ShadowOf calls the drawing
// directly, After goes through HandleEvent; both clear the record first, so they return just their
// own drawing. The display is declared before the buttons and so outlives them.
class CoolButtonEdge : public ButtonTest {
 protected:
  CoolButtonEdge() {
    button.SetCoordinateType(2);
    button.SetRegion(Pixels(10, 10, 33, 31));
    plain.SetCoordinateType(2);
    plain.SetRegion(Pixels(10, 10, 33, 31));
    plain.SetDepth(1);
  }
  // What DrawShadow draws over the region, and the region it leaves.
  std::vector<std::string> ShadowOf(HuxButton& object, int32_t depth, HuxRegionStruct& area) {
    display.drawn.clear();
    // 23 x 21 is the size of the buttons' region, 33 - 10 by 31 - 10, moved to the origin.
    // DrawShadow takes the area by reference and shrinks it to what is left for the face.
    area = Pixels(0, 0, 23, 21);
    object.DrawShadow(area, depth, S_REDISPLAY);
    return display.drawn;
  }
  std::vector<std::string> After(int32_t code) {
    display.drawn.clear();
    HuxEventStruct event(code, 0);
    answer = button.HandleEvent(event);
    return display.drawn;
  }
  std::string Background() {
    HuxPaletteStruct palette = button.ResolvePalette(2, 0);
    // A background of -3 means that the colour is in rgbBackground, which is written with a #
    // before it to match the display's text.
    return palette.colorBackground == -3 ? "#" + std::to_string(palette.rgbBackground)
                                         : std::to_string(palette.colorBackground);
  }
  RecordingDisplay display;
  CoolButton button{0, 0, 1, 1, new HuxStringData("Cut"), nullptr};
  HuxButton plain{0, 0, 1, 1, "Cut"};
  int32_t answer = 0;
};

TEST_F(CoolButtonEdge, WithoutThePointerDrawsTheOutlineInItsBackground) {
  HuxRegionStruct area;
  std::vector<std::string> drawn = ShadowOf(button, 1, area);
  ASSERT_EQ(drawn.size(), 1u);
  // One unfilled rectangle, one pixel wide, covers a raised or sunken edge of depth 1. The area
  // loses a pixel on each side, as it would with that edge, so the face does not shift when the
  // pointer comes or goes.
  EXPECT_EQ(drawn[0], "rect 0,0,23,21 w1 fill0 bg " + Background());
  EXPECT_EQ(buttontest::Text(area), "1,1,22,20") << "the face stays where the edge would leave it";
}

TEST_F(CoolButtonEdge, WithThePointerDrawsTheButtonsEdge) {
  struct Case {
    int32_t depth;
    const char* what;
  };
  button.pointerOver = 1;
  for (const Case& c : {Case{1, "raised"}, Case{-1, "sunken"}, Case{2, "deeper"}}) {
    HuxRegionStruct coolArea, plainArea;
    std::vector<std::string> cool = ShadowOf(button, c.depth, coolArea);
    std::vector<std::string> edge = ShadowOf(plain, c.depth, plainArea);
    // Two empty recordings would also be equal, so the comparison below needs something drawn. A
    // rect must not appear, as that is the mark of the flat outline.
    EXPECT_FALSE(cool.empty()) << c.what;
    EXPECT_EQ(cool, edge) << c.what;
    EXPECT_TRUE(Only(cool, "rect").empty()) << c.what;
    EXPECT_EQ(buttontest::Text(coolArea), buttontest::Text(plainArea)) << c.what;
  }
}

TEST_F(CoolButtonEdge, ThePointerEnteringAndLeavingRedrawsTheEdge) {
  // The handle makes the button count as shown; without one the same events change the state and
  // draw nothing.
  FakeHandle live(button);
  struct Step {
    int32_t code;
    uint8_t pointerOver;
    bool edge;  // the button's edge, else the flat outline
  };
  // The steps share one button, so their order matters: leaving has to undo the edge and a second
  // entry has to bring it back.
  for (const Step& s : {Step{S_POINTER_ENTERED, 1, true}, Step{S_POINTER_LEFT, 0, false},
                        Step{S_POINTER_ENTERED, 1, true}}) {
    std::vector<std::string> drawn = After(s.code);
    EXPECT_EQ(answer, s.code);
    EXPECT_EQ(button.pointerOver, s.pointerOver) << s.code;
    EXPECT_EQ(Only(drawn, "line").empty(), !s.edge) << s.code;
    EXPECT_EQ(Only(drawn, "rect").size(), s.edge ? 0u : 1u) << s.code;
  }
}

TEST_F(CoolButtonEdge, PressedWithThePointerOverItDrawsTheSunkenEdge) {
  FakeHandle live(button), alsoLive(plain);
  button.pressed = 1;
  plain.pressed = 1;  // the same palette state
  // Entering redraws the edge and nothing else, sunken because the button is pressed. It is drawn
  // from the button's own origin, so it equals ShadowOf's recording over 0,0,23,21 though the
  // region starts at 10,10.
  std::vector<std::string> entered = After(S_POINTER_ENTERED);
  HuxRegionStruct area;
  std::vector<std::string> sunken = ShadowOf(plain, -1, area);
  std::vector<std::string> raised = ShadowOf(plain, 1, area);
  EXPECT_EQ(entered, sunken);
  // If the display recorded both edges alike, the equality above would say nothing about which one
  // was drawn.
  EXPECT_NE(entered, raised);
}

TEST_F(CoolButtonEdge, OffTheScreenThePointerChangesOnlyTheState) {
  std::vector<std::string> drawn = After(S_POINTER_ENTERED);
  EXPECT_EQ(button.pointerOver, 1);
  EXPECT_TRUE(drawn.empty());
  drawn = After(S_POINTER_LEFT);
  EXPECT_EQ(button.pointerOver, 0);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(CoolButtonEdge, OtherEventsAreTheButtons) {
  FakeHandle live(button);
  HuxEventStruct event(S_REDISPLAY, 0);
  // A plain button's answer to the same event is the measure, so the test holds no answer code of
  // its own.
  EXPECT_EQ(button.HandleEvent(event), plain.HandleEvent(event));
  EXPECT_EQ(button.pointerOver, 0);
}

// A disabled button's picture shows embossed: dark grey where the picture
// draws a line, white one pixel down and right of it; its white and light
// grey, like the button's face, show nothing. Enabled, it shows as it is.
TEST_F(CoolButtonTest, DrawsItsPictureGreyedWhileDisabled) {
  RecordingDisplay display;
  display.withBitmaps = true;
  const uint8_t picture[] = {1, 15, 0xFF, 0xFF, 7, 4, 2, 0xFF, 0xFF, 0xFF, 0, 0xFF};
  CoolButton button(0, 0, 3, 1, nullptr, new HuxBitmapData(HuxBitmapStruct(4, 3, picture, 1)));
  button.SetCoordinateType(2);
  button.SetRegion(Pixels(0, 0, 23, 21));
  FakeHandle live(button);
  struct Case {
    uint8_t disabled;
    const char* pixels;
  };
  // A dot is a transparent pixel. Disabled, the 1 at the top left becomes 8; its white falls on
  // the 4 below right, which is itself drawn as 8 and wins. The 2 becomes 8 and its white shows as
  // the F ending the last row. The white of the 0 falls outside the picture. The third case checks
  // that enabling brings the colours back.
  for (const Case& c : {Case{0, "1F../742./..0."}, Case{1, "8.../.88./..8F"}, Case{0, "1F../742./..0."}}) {
    button.SetDisabled(c.disabled);
    display.drawn.clear();
    HuxEventStruct event(S_REDISPLAY, 0);
    button.Draw(event, S_REDISPLAY);
    std::vector<std::string> pictures = Only(display.drawn, "bitmap");
    ASSERT_EQ(pictures.size(), 1u) << int{c.disabled};
    EXPECT_EQ(pictures[0].substr(pictures[0].rfind(' ') + 1), c.pixels) << int{c.disabled};
    ASSERT_NE(button.bitmapData, nullptr);
    // Greying in place would leave 8 here and spoil the picture for the next enabled drawing.
    EXPECT_EQ(button.bitmapData->image.array[0], 1) << "the button keeps its own picture";
  }
}

}  // namespace
