// How the notebook draws: the frame below the tab row, the tabs that the
// redrawn part reaches from the first shown one on, the current tab last and
// larger, each title centred in its tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

namespace {

using objecttest::ObjectTest;

class NotebookDrawTest : public ObjectTest {
 protected:
  // 96 pixels wide, three pages whose tabs are 60 pixels wide: 0 to 59,
  // 56 to 115, 112 to 171 (past the notebook's end); the second is current.
  void SetUp() override {
    notebook.SetCoordinateType(2);
    notebook.SetRegion(HuxPixelRegion(0, 0, 95, 399));
    for (const char* title : {"One", "Two", "Six"}) {
      auto* page = new HuxWindow(0, 0, 30, 10);
      page->AddDecorations(new HuxStringData(title));
      notebook.Add(page);
    }
    notebook.SelectPage(1);
    notebook.LayOutTabs({40, 40, 40}, 96);
    display.drawn.clear();
  }
  void TearDown() override { i18ntest::ResetI18n(); }

  std::vector<std::string> Drawn(int32_t left, int32_t right) {
    display.drawn.clear();
    HuxEventStruct redisplay(S_REDISPLAY, 0u, 2, left, 0, right, 10);
    EXPECT_EQ(notebook.Draw(redisplay, S_REDISPLAY), S_REDISPLAY);
    return objecttest::WithoutColours(display.drawn);
  }
  static std::vector<std::string> Texts(const std::vector<std::string>& drawn) {
    std::vector<std::string> texts;
    for (const std::string& line : drawn)
      if (line.rfind("text ", 0) == 0) texts.push_back(line);
    return texts;
  }
  static bool Has(const std::vector<std::string>& drawn, const std::string& line) {
    for (const std::string& d : drawn)
      if (d == line) return true;
    return false;
  }

  objecttest::RecordingDisplay display;
  HuxNotebook notebook{0, 0, 1, 1};
};

TEST_F(NotebookDrawTest, TheCurrentTabIsDrawnLastAndStandsOut) {
  const std::vector<std::string> drawn = Drawn(0, 399);
  // The others 2 pixels smaller on every side, the current one whole and
  // open one pixel into the frame's top edge.
  EXPECT_EQ(Texts(drawn), (std::vector<std::string>{"text 7,7,52,18 \"One\" -1 22 -1 fill0",
                                                    "text 119,7,164,18 \"Six\" -1 22 -1 fill0",
                                                    "text 61,5,110,20 \"Two\" -1 22 -1 fill0"}));
  EXPECT_TRUE(Has(drawn, "line 58,0,113,0 w1")) << "the current tab's top edge";
  EXPECT_TRUE(Has(drawn, "line 56,22,56,2 w1")) << "its left edge down to its bottom";
  EXPECT_TRUE(Has(drawn, "line 4,2,55,2 w1")) << "the first tab's top edge, lower";
  // The row's background, then the frame from 2 pixels above the tabs'
  // bottom, both before the tabs.
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], "rect 0,0,95,21 w0 fill1");
  EXPECT_EQ(drawn[1], "line 0,399,95,399 w1");
  EXPECT_TRUE(Has(drawn, "line 0,22,94,22 w1"));
}

TEST_F(NotebookDrawTest, OnlyTheTabsInThePartRedrawnAreDrawn) {
  EXPECT_EQ(Texts(Drawn(120, 200)).size(), 1u);
  EXPECT_NE(Texts(Drawn(120, 200))[0].find("\"Six\""), std::string::npos);
  EXPECT_EQ(Texts(Drawn(300, 399)).size(), 0u);
}

TEST_F(NotebookDrawTest, TabsBeforeTheFirstShownAreNotDrawn) {
  ASSERT_EQ(notebook.SendSelf(HuxNotebook::kScrollTabsForward), -311);
  ASSERT_EQ(notebook.tabRow.firstShown, 1);
  const std::vector<std::string> texts = Texts(Drawn(0, 399));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find("\"Six\""), std::string::npos);
  EXPECT_EQ(texts[1], "text 5,5,54,20 \"Two\" -1 22 -1 fill0") << "the current tab, now first";
}

}  // namespace
