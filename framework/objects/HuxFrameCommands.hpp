// What a window's frame does with the system menu: which system commands it
// refuses or turns into the window's own flags, which menu items it greys,
// and which support object hears of a menu's highlighted item.
#pragma once

#include <cstdint>
#include <vector>

class HuxWindow;

// The system commands (the low four bits of the command are the system's own).
constexpr uint32_t HUX_SC_SIZE = 0xF000;
constexpr uint32_t HUX_SC_MOVE = 0xF010;
constexpr uint32_t HUX_SC_MINIMIZE = 0xF020;
constexpr uint32_t HUX_SC_MAXIMIZE = 0xF030;
constexpr uint32_t HUX_SC_CLOSE = 0xF060;
constexpr uint32_t HUX_SC_RESTORE = 0xF120;

enum class HuxSystemCommandAction {
  kDefault,      // the default procedure
  kRefuse,       // answered 0, nothing done
  kProgramItem,  // an item the program put into the menu: its object handles it
  kShowState,    // flags changed, the default procedure, then the notice
};

struct HuxSystemCommandDecision {
  HuxSystemCommandAction action = HuxSystemCommandAction::kDefault;
  uint8_t maximized = 0;  // for kShowState
  uint8_t minimized = 0;
  int32_t notice = 0;       // the event the window gets afterwards
  int16_t numberID = 0;     // for kProgramItem
};

HuxSystemCommandDecision HuxDecideSystemCommand(const HuxWindow& window, uint32_t command);

struct HuxSystemMenuItem {
  uint32_t command;
  bool greyed;
};
// Every item the system menu of the window shows greyed or enabled.
std::vector<HuxSystemMenuItem> HuxSystemMenuItems(const HuxWindow& window);

// Who hears of a menu-select message (flags from its high word).
enum class HuxMenuSelectTarget { kNone, kSystemButton, kMenuBar };
struct HuxMenuSelectRoute {
  bool menuClosed = false;  // the menu bar, else the system button, lets the focus go
  HuxMenuSelectTarget target = HuxMenuSelectTarget::kNone;
};
HuxMenuSelectRoute HuxRouteMenuSelect(uint32_t flags);
