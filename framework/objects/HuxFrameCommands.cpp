/*
 * Turns raw system-menu values into decisions and carries none of them out: the window is only
 * read, and the caller acts on the returned structure. A system command is sorted into a program
 * item, a refusal, a change of show state or the default. The same moveable and sizeable flags
 * that refuse a command also grey its menu item, so the two functions must be changed together.
 */
#include "objects/HuxFrameCommands.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr uint32_t kFirstSystemCommand = 0xF000;
constexpr uint32_t kSystemCommandMask = 0xFFF0;
constexpr uint32_t kHighlighted = 0x0080;   // MF_HILITE
constexpr uint32_t kSystemMenu = 0x2000;    // MF_SYSMENU
constexpr uint32_t kMenuClosed = 0xFFFF;

struct ShowState {
  uint32_t command;
  uint8_t maximized;
  uint8_t minimized;
  int32_t notice;
};
constexpr ShowState kShowStates[] = {
    {HUX_SC_MAXIMIZE, 1, 0, S_BECAME_MAXIMIZED},
    {HUX_SC_MINIMIZE, 0, 1, S_BECAME_MINIMIZED},
    {HUX_SC_RESTORE, 0, 0, S_BECAME_RESTORED},
};
}  // namespace

HuxSystemCommandDecision HuxDecideSystemCommand(const HuxWindow& window, uint32_t command) {
  HuxSystemCommandDecision decision;
  if (command < kFirstSystemCommand) {
    decision.action = HuxSystemCommandAction::kProgramItem;
    // Numbers above 0x7FFF come out negative in 16 bits: 0x8001 becomes -32767.
    decision.numberID = static_cast<int16_t>(command & 0xFFFF);
    return decision;
  }
  // The low four bits are dropped before comparing, so 0xF012 is still recognized as the move
  // command 0xF010.
  const uint32_t system = command & kSystemCommandMask;
  if ((system == HUX_SC_MOVE && !window.moveable) || (system == HUX_SC_SIZE && !window.sizeable)) {
    decision.action = HuxSystemCommandAction::kRefuse;
    return decision;
  }
  // A command without a row here, such as close, keeps the default action the structure starts
  // with.
  for (const ShowState& state : kShowStates)
    if (state.command == system) {
      decision.action = HuxSystemCommandAction::kShowState;
      decision.maximized = state.maximized;
      decision.minimized = state.minimized;
      decision.notice = state.notice;
    }
  return decision;
}

std::vector<HuxSystemMenuItem> HuxSystemMenuItems(const HuxWindow& window) {
  return {
      {HUX_SC_CLOSE, window.locked != 0},      {HUX_SC_MAXIMIZE, window.sizeable == 0},
      {HUX_SC_SIZE, window.sizeable == 0},     {HUX_SC_MOVE, window.moveable == 0},
      {HUX_SC_MINIMIZE, false},                {HUX_SC_RESTORE, false},
  };
}

HuxMenuSelectRoute HuxRouteMenuSelect(uint32_t flags) {
  HuxMenuSelectRoute route;
  // This value must be tested first: 0xFFFF also contains the highlight and system-menu bits and
  // would otherwise be routed to the system button.
  if (flags == kMenuClosed) {
    route.menuClosed = true;
    return route;
  }
  if (flags & kHighlighted)
    route.target = (flags & kSystemMenu) ? HuxMenuSelectTarget::kSystemButton : HuxMenuSelectTarget::kMenuBar;
  return route;
}
