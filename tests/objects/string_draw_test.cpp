// What the string field shows: the framework's drawing of its text (a
// password as one '*' a character), its colours, and the text kept in step
// with its data (unanswered, variable names).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSystemColors.hpp"
#include "string_test_support.hpp"
#include "recording_display.hpp"

using objecttest::FakeHandle;
using stringtest::StringTest;
using objecttest::RecordingDisplay;

namespace {

// Keeps the entries that begin with "text", in the order they were drawn, so that backgrounds and
// borders do not disturb the counts.
std::vector<std::string> Texts(const std::vector<std::string>& drawn) {
  std::vector<std::string> kept;
  for (const std::string& line : drawn)
    if (line.compare(0, 4, "text") == 0) kept.push_back(line);
  return kept;
}

class StringDraw : public StringTest {
 protected:
  // The field covers columns 10 to 89 and rows 10 to 29, 80 by 20 pixels. Native drawing is
  // switched off so that the framework draws the text into the record, and the border is removed
  // so that the text's box is measured from the field's own edge.
  StringDraw() {
    field.SetCoordinateType(2);
    field.SetRegion(HuxPixelRegion(10, 10, 89, 29));
    field.SetOSDraw(0);
    field.SetBordered(0);
  }
  // Draws the field once for the given code, on an emptied record and with a handle for that time
  // only, and answers just the texts.
  std::vector<std::string> TextsFor(int32_t code) {
    display.drawn.clear();
    FakeHandle live(field);
    HuxEventStruct event(code, 0);
    field.Draw(event, code);
    return Texts(display.drawn);
  }
  RecordingDisplay display;
  HuxString field{0, 0, 1, "secret"};
};

TEST_F(StringDraw, APasswordIsDrawnAsOneStarACharacter) {
  std::vector<std::string> plain = TextsFor(S_REDISPLAY);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_NE(plain[0].find("\"secret\""), std::string::npos) << plain[0];
  field.SetPassword(1);
  // Six stars stand for the six letters of "secret". The search for the plain word further down
  // makes sure that it is not drawn beside them.
  std::vector<std::string> hidden = TextsFor(S_REDISPLAY);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_NE(hidden[0].find("\"******\""), std::string::npos) << hidden[0];
  EXPECT_EQ(hidden[0].find("secret"), std::string::npos);
  EXPECT_STREQ(field.GetText(), "secret") << "the program still gets the text";
  EXPECT_EQ(field.ShownText(), "******");
  EXPECT_TRUE(field.HidesText());
}

TEST_F(StringDraw, TheTextMovesOffTheEdgeItIsJustifiedTo) {
  struct Case {
    int32_t justify;
    uint8_t bordered;
    const char* box;  // left,top,right,bottom of the text
  };
  // The field's last column is 79. Left justification moves the box's left edge in to 1, right
  // justification moves its right edge in to 78, and centred text keeps the full width from 0 to
  // 79.
  const Case cases[] = {
      {HuxString::kLeft, 0, "text 1,0,79,19"},
      {HuxString::kRight, 0, "text 0,0,78,19"},
      {HuxString::kCentre, 0, "text 0,0,79,19"},
  };
  for (const Case& c : cases) {
    field.SetHzJustify(c.justify);
    std::vector<std::string> texts = TextsFor(S_REDISPLAY_DATA);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, std::string(c.box).size()), c.box) << c.justify;
    EXPECT_NE(texts[0].find("-1 " + std::to_string(c.justify) + "0 -1 fill0"), std::string::npos) << texts[0];
  }
}

TEST_F(StringDraw, OnlyRedisplaysAndTheActionShowTheText) {
  for (int32_t code : {S_REDISPLAY, S_REDISPLAY_REGION, S_REDISPLAY_DATA, HuxString::kAction})
    EXPECT_EQ(TextsFor(code).size(), 1u) << code;
  EXPECT_TRUE(TextsFor(S_FOCUS_GAINED).empty());
}

TEST_F(StringDraw, AnUnsetBackgroundIsTheSystemWindowColour) {
  // The expected colour is asked of the system when the test runs, so the test does not depend on
  // one fixed value.
  const auto window = static_cast<int32_t>(HuxGetSystemColor(5));
  FakeHandle live(field);  // system colours are read for a live field
  HuxPaletteStruct palette = field.ResolvePalette(2, field.GetPaletteState());
  // The palette is packed: its members are compared by value.
  EXPECT_EQ(int32_t{palette.rgbBackground}, window);
  EXPECT_EQ(int32_t{palette.rgbForeground}, window);
  // The two halves differ on purpose: the background is -3 with a literal colour already given,
  // and the foreground is entry 4 of the colour table. The mapping must leave both literal members
  // as they were.
  HuxPaletteStruct set;
  set.colorBackground = -3;
  set.rgbBackground = 0x123456;
  set.colorForeground = 4;
  field.MapSystemColors(set, 2, 0);
  EXPECT_EQ(int32_t{set.rgbBackground}, 0x123456) << "a literal colour given stays";
  EXPECT_EQ(int32_t{set.rgbForeground}, -1) << "a colour-table entry takes no literal";
}

class StringShown : public StringTest {};

TEST_F(StringShown, AnUnansweredFieldEmptiesItsTextWhenItIsNextShown) {
  HuxString field(0, 0, 5, "");
  field.SetUnanswered(1);
  // Changes the data object directly, past the field's own SetText. The field observes its data
  // and shows the change, and because it is still unanswered the text is emptied again.
  field.stringData->SetText("typed");
  EXPECT_STREQ(field.GetText(), "") << "the change is shown, and so emptied";
  field.SetUnanswered(0);
  field.SetText("kept");
  EXPECT_STREQ(field.GetText(), "kept");
}

TEST_F(StringShown, AVariableNameShowsEveryWhiteSpaceAsAnUnderscore) {
  HuxString field(0, 0, 5, "");
  field.SetVariableName(1);
  // The literal is split after \xA0 because a hexadecimal escape takes in every hex digit that
  // follows, and the next letter is an e. Space, tab, newline, 0xA0 and carriage return each
  // become one underscore.
  field.SetText("a b\tc\nd\xA0" "e\rf");
  EXPECT_STREQ(field.GetText(), "a_b_c_d_e_f");
  EXPECT_EQ(HuxString::VariableNameChar(' '), '_');
  EXPECT_EQ(HuxString::VariableNameChar('x'), 'x');
}

}  // namespace
