// What a window's frame makes of its system menu: commands refused or turned
// into the window's flags, the items greyed, and who hears of a menu's
// highlighted item.
#include <gtest/gtest.h>

#include <map>

#include "objects/HuxFrameCommands.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

namespace {

using Action = HuxSystemCommandAction;

// A row holds the command, the window's two flags and the whole decision expected. For a command
// that is refused or left to the default, the flags and the notice are expected to be 0.
struct CommandCase {
  const char* name;
  uint32_t command;
  uint8_t moveable;
  uint8_t sizeable;
  Action action;
  uint8_t maximized;
  uint8_t minimized;
  int32_t notice;
};

// Some commands carry extra low bits, such as HUX_SC_MOVE | 2, because Windows uses the lowest
// four bits itself. They have to be masked off before comparing, or a move by keyboard would get
// past a fixed window.
const CommandCase kCommands[] = {
    {"move of a fixed window", HUX_SC_MOVE, 0, 1, Action::kRefuse, 0, 0, 0},
    {"move by keyboard of a fixed window", HUX_SC_MOVE | 2, 0, 1, Action::kRefuse, 0, 0, 0},
    {"move of a moveable window", HUX_SC_MOVE, 1, 1, Action::kDefault, 0, 0, 0},
    {"size of a fixed-size window", HUX_SC_SIZE | 1, 1, 0, Action::kRefuse, 0, 0, 0},
    {"size of a sizeable window", HUX_SC_SIZE, 1, 1, Action::kDefault, 0, 0, 0},
    {"maximize", HUX_SC_MAXIMIZE, 1, 1, Action::kShowState, 1, 0, S_BECAME_MAXIMIZED},
    {"double click on the caption", HUX_SC_MAXIMIZE | 2, 1, 1, Action::kShowState, 1, 0, S_BECAME_MAXIMIZED},
    {"minimize", HUX_SC_MINIMIZE, 1, 1, Action::kShowState, 0, 1, S_BECAME_MINIMIZED},
    {"restore", HUX_SC_RESTORE, 1, 1, Action::kShowState, 0, 0, S_BECAME_RESTORED},
    {"close is the window manager's", HUX_SC_CLOSE, 1, 1, Action::kDefault, 0, 0, 0},
};

class FrameSystemCommands : public objecttest::ObjectTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(FrameSystemCommands, AreDecidedByTheWindowsFlags) {
  const CommandCase& c = GetParam();
  HuxWindow window(0, 0, 20, 10);
  window.moveable = c.moveable;
  window.sizeable = c.sizeable;
  // The show state and the notice are read from the returned decision and not from the window.
  const HuxSystemCommandDecision decision = HuxDecideSystemCommand(window, c.command);
  EXPECT_EQ(decision.action, c.action) << c.name;
  EXPECT_EQ(decision.maximized, c.maximized) << c.name;
  EXPECT_EQ(decision.minimized, c.minimized) << c.name;
  EXPECT_EQ(decision.notice, c.notice) << c.name;
}

// Runs every row as a test of its own, so one failing command does not hide the others.
INSTANTIATE_TEST_SUITE_P(Cases, FrameSystemCommands, ::testing::ValuesIn(kCommands));

using FrameCommands = objecttest::ObjectTest;

TEST_F(FrameCommands, ProgramItemsOfTheMenuAreFoundByNumber) {
  HuxWindow window(0, 0, 20, 10);
  // The number is none of the system commands, so it is taken for an item the program added and
  // handed back unchanged in numberID.
  const HuxSystemCommandDecision decision = HuxDecideSystemCommand(window, 0x0123);
  EXPECT_EQ(decision.action, Action::kProgramItem);
  EXPECT_EQ(decision.numberID, 0x0123);
}

struct GreyCase {
  const char* name;
  uint8_t locked;
  uint8_t sizeable;
  uint8_t moveable;
  std::map<uint32_t, bool> greyed;
};

// The first row is the window with nothing greyed, and each of the others changes one flag, so a
// wrongly greyed item can be traced to its flag. Minimize and restore stay enabled in all of them.
const GreyCase kGreyCases[] = {
    {"plain window: all enabled", 0, 1, 1,
     {{HUX_SC_CLOSE, false}, {HUX_SC_MAXIMIZE, false}, {HUX_SC_SIZE, false}, {HUX_SC_MOVE, false},
      {HUX_SC_MINIMIZE, false}, {HUX_SC_RESTORE, false}}},
    {"locked: close greyed", 1, 1, 1,
     {{HUX_SC_CLOSE, true}, {HUX_SC_MAXIMIZE, false}, {HUX_SC_SIZE, false}, {HUX_SC_MOVE, false},
      {HUX_SC_MINIMIZE, false}, {HUX_SC_RESTORE, false}}},
    {"fixed size: maximize and size greyed", 0, 0, 1,
     {{HUX_SC_CLOSE, false}, {HUX_SC_MAXIMIZE, true}, {HUX_SC_SIZE, true}, {HUX_SC_MOVE, false},
      {HUX_SC_MINIMIZE, false}, {HUX_SC_RESTORE, false}}},
    {"not moveable: move greyed", 0, 1, 0,
     {{HUX_SC_CLOSE, false}, {HUX_SC_MAXIMIZE, false}, {HUX_SC_SIZE, false}, {HUX_SC_MOVE, true},
      {HUX_SC_MINIMIZE, false}, {HUX_SC_RESTORE, false}}},
};

class FrameSystemMenu : public objecttest::ObjectTest, public ::testing::WithParamInterface<GreyCase> {};

TEST_P(FrameSystemMenu, GreysWhatTheWindowRefuses) {
  const GreyCase& c = GetParam();
  HuxWindow window(0, 0, 20, 10);
  window.locked = c.locked;
  window.sizeable = c.sizeable;
  window.moveable = c.moveable;
  std::map<uint32_t, bool> greyed;
  for (const HuxSystemMenuItem& item : HuxSystemMenuItems(window)) greyed[item.command] = item.greyed;
  // Whole maps are compared, so a command missing from the menu fails the test just like one
  // greyed wrongly.
  EXPECT_EQ(greyed, c.greyed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameSystemMenu, ::testing::ValuesIn(kGreyCases));

TEST_F(FrameCommands, MenuSelectGoesToTheMenuThatShowsTheItem) {
  using Target = HuxMenuSelectTarget;
  struct Row {
    uint32_t flags;
    bool closed;
    Target target;
  };
  // The closing value 0xFFFF also contains the bits 0x0080 and 0x2000, so it has to be recognised
  // before they are looked at, or it would be routed to the system button. Otherwise 0x0080
  // decides whether anyone hears of the item, and 0x2000 which menu does: 0x2080 has both and goes
  // to the system button, 0x2000 alone to nobody. The further bit in 0x0090 changes nothing.
  const Row rows[] = {
      {0xFFFF, true, Target::kNone},                 // the menu closed
      {0x0080, false, Target::kMenuBar},             // highlighted in the menu bar's menu
      {0x2080, false, Target::kSystemButton},        // highlighted in the system menu
      {0x0090, false, Target::kMenuBar},             // a highlighted pop-up entry
      {0x2000, false, Target::kNone},                // not highlighted: nobody
      {0x0000, false, Target::kNone},
  };
  for (const Row& row : rows) {
    const HuxMenuSelectRoute route = HuxRouteMenuSelect(row.flags);
    EXPECT_EQ(route.menuClosed, row.closed) << std::hex << row.flags;
    EXPECT_EQ(route.target, row.target) << std::hex << row.flags;
  }
}

}  // namespace
