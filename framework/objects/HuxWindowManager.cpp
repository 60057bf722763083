// The window manager: construction and teardown, finds over the top-level
// windows, the focus between them, the screen geometry and its colours.
#include "objects/HuxWindowManager.hpp"

#include <cstring>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxSystemColors.hpp"

// Acts as the root above the top-level windows, which it keeps as its children, and fills in the
// shared display, event manager and root pointers the window objects use. The list order carries
// meaning: a window gaining the focus moves to the front, and the focus lookup reads only that
// front window. Its region is the screen in pixels, against which windows are centred. Palette
// searches end in its one-row table, and unset literal colours are filled from the system colours.
HUX_DEFINE_CLASS(HuxWindowManager, HuxWindow, 2001, "HuxWindowManager")

HuxObjectPersistence* defaultObjectPersistence = nullptr;

namespace {
constexpr int32_t kPixel = 2;
constexpr int32_t kAvailable = 2;
constexpr int8_t kLiteralColor = -3;
constexpr int32_t kUnset = -1;

HuxDisplay* ScreenDisplay() { return windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay; }

// Edges are inclusive: an 800 by 600 display gives right 799 and bottom 599. Without a display
// both are -1, so that adding one yields a size of zero.
HuxRegionStruct ScreenRegion() {
  HuxRegionStruct screen;
  screen.coordinateType = kPixel;
  if (HuxDisplay* display = ScreenDisplay()) {
    screen.right = display->columns - 1;
    screen.bottom = display->lines - 1;
  } else {
    screen.right = screen.bottom = -1;
  }
  return screen;
}

HuxPaletteStruct EveryTypeRow() {
  HuxPaletteStruct row;
  row.lineStyle = 0;
  row.fillPattern = 0;
  row.colorForeground = kLiteralColor;
  row.colorBackground = kLiteralColor;
  row.monoForeground = 0;
  row.monoBackground = 2;
  row.font = 1;
  // Zero is a real colour value here, not kUnset, so MapSystemColors leaves these two colours
  // alone.
  row.rgbForeground = 0;
  row.rgbBackground = 0;
  return row;
}
}  // namespace

// One row for every type and state: palette resolution ends here.
const HuxPaletteMapStruct HuxWindowManager::paletteMap[] = {
    {static_cast<int16_t>(0xFFFF), 0, EveryTypeRow()},
    {0, 0, HuxPaletteStruct()},
};

HuxWindowManager::HuxWindowManager(HuxExitFunction exit) : HuxWindow(0, 0, 0, 0), exitFunction(exit) {
  // Shared pointers that are already set are kept; only null ones are filled.
  if (windowObjectDisplay == nullptr) windowObjectDisplay = globalDisplay;
  if (windowObjectEventManager == nullptr) windowObjectEventManager = HuxEventManager::eventManager;
  if (rootWindowManager == nullptr) rootWindowManager = this;
  region = clientRegion = ScreenRegion();
  regionType = kAvailable;
  if (windowObjectEventManager != nullptr) windowObjectEventManager->BroadcastDeviceEvent(HUX_MOUSE_DEVICE, -3200);
}

// The windows go first, while the shared display, event manager and root pointers are still set
// for whatever their removal runs. Each pass rereads the head of the list, so the loop relies on
// Remove unlinking it.
HuxWindowManager::~HuxWindowManager() {
  while (first != nullptr) Remove(*AsObject(first));
  // The main window's native window is borrowed, never the window manager's.
  osHandle = nullptr;
  windowObjectDisplay = nullptr;
  windowObjectEventManager = nullptr;
  rootWindowManager = nullptr;
  if (applicationWindowManager == this) applicationWindowManager = nullptr;
}

// The assignment's value is returned, which is the new function and not the one it replaces.
HuxExitFunction HuxWindowManager::SetExitFunction(HuxExitFunction function) { return exitFunction = function; }

int32_t HuxWindowManager::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  return HuxWindow::MapClassEvent(object, event);
}

bool HuxWindowManager::IsMainWindow(const HuxWindowObject& window) const {
  // The null check keeps windows without a native window from matching a manager that has none
  // either.
  return osHandle != nullptr && window.osHandle == osHandle;
}

// ---------------------------------------------------------------- finds

HuxWindowObject* HuxWindowManager::FindByNumberID(int16_t id) {
  for (HuxWindowObject* window : Children())
    if (HuxWindowObject* found = window->FindByNumberID(id)) return found;
  return nullptr;
}

// A name without a tilde is searched for in each top-level window in turn. With one, the first
// part must name a top-level window and the rest is searched for inside it: "~MAIN~OK" finds OK
// within MAIN, while "~MAIN" or "MAIN~" gives the window itself.
HuxWindowObject* HuxWindowManager::FindByStringID(const char* name) {
  if (name == nullptr) return nullptr;
  bool path = false;
  if (*name == '~') {
    path = true;
    ++name;
  }
  const char* cut = std::strchr(name, '~');
  if (!path && cut == nullptr) {
    for (HuxWindowObject* window : Children())
      if (HuxWindowObject* found = window->FindByStringID(name)) return found;
    return nullptr;
  }
  const size_t length = cut != nullptr ? static_cast<size_t>(cut - name) : std::strlen(name);
  const char* rest = cut != nullptr ? cut + 1 : nullptr;
  for (HuxWindowObject* window : Children()) {
    const char* own = window->stringID;
    // Comparing the lengths as well keeps MAIN from matching a window called MAINTAIN.
    if (own == nullptr || std::strlen(own) != length || std::strncmp(own, name, length) != 0) continue;
    // The first window with the name decides; if the rest is not found in it, no later window is
    // tried.
    return rest == nullptr || *rest == '\0' ? window : window->FindByStringID(rest);
  }
  return nullptr;
}

HuxWindowObject* HuxWindowManager::GetFocusObject() {
  HuxWindowObject* front = AsObject(first);
  // Looking at the front window is enough because NotifyFocus moves the window that gains the
  // focus there.
  return front != nullptr && front->focus ? front->GetFocusObject() : nullptr;
}

HuxWindowObject* HuxWindowManager::Duplicate() const { return nullptr; }

// ---------------------------------------------------------------- focus

HuxWindowObject* HuxWindowManager::NotifyFocus(HuxWindowObject* window, uint8_t gaining) {
  if (!gaining) {
    HuxWindow::NotifyFocus(window, 0);
    focus = 0;
    return nullptr;
  }
  HuxWindowObject* holder = AsObject(current);
  // The old holder gives up the focus before current changes. Its answer is ignored, so it cannot
  // hold the change back.
  if (holder != nullptr && holder != window && holder->focus) holder->NotifyFocus(nullptr, 0);
  if (window == nullptr) return nullptr;
  if (window != AsObject(first)) {
    // The list's own Remove and Add only relink the window, which stays with the manager. With A,
    // B, C in the list, focusing C gives C, A, B.
    HuxList::Remove(window);
    window->previous = window->next = nullptr;
    HuxList::Add(window, AsObject(first));
  }
  current = window;
  focus = 1;
  return nullptr;
}

// ---------------------------------------------------------------- screen and colours

HuxRegionStruct HuxWindowManager::GetClientRegion(HuxWindowObject*, int32_t) { return ScreenRegion(); }

void HuxWindowManager::CenterWindow(HuxWindowObject* window) {
  if (window == nullptr) return;
  const HuxRegionStruct screen = ScreenRegion();
  const int32_t screenWidth = screen.right + 1;
  const int32_t screenHeight = screen.bottom + 1;
  // The screen is measured in pixels, so the window's region must be too before the two are
  // compared.
  window->ConvertCoordinates(kPixel);
  HuxRegionStruct& place = window->region;
  int32_t width = place.right - place.left + 1;
  int32_t height = place.bottom - place.top + 1;
  if (width > screenWidth) width = screenWidth;
  if (height > screenHeight) height = screenHeight;
  // On a screen 800 wide, a window 300 wide gets left 250 and right 549. One 1000 wide is first
  // cut to 800 and runs from 0 to 799.
  place.left = (screenWidth - width) / 2;
  place.top = (screenHeight - height) / 2;
  place.right = place.left + width - 1;
  place.bottom = place.top + height - 1;
  // Without a native window only the region is changed, with nothing to move yet.
  if (window->osHandle != nullptr) window->ApplyRegion();
}

// Only a literal colour whose value is still unset is replaced; a colour already given stays. Type
// and state play no part.
void HuxWindowManager::MapSystemColors(HuxPaletteStruct& palette, uint16_t, uint16_t) {
  if (palette.colorForeground == kLiteralColor && palette.rgbForeground == kUnset)
    palette.rgbForeground = static_cast<int32_t>(HuxGetSystemColor(HUX_SYSTEM_WINDOW_TEXT));
  if (palette.colorBackground == kLiteralColor && palette.rgbBackground == kUnset)
    palette.rgbBackground = static_cast<int32_t>(HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE));
}

const HuxPaletteStruct* HuxWindowManager::MapPalette(uint16_t type, uint16_t state) {
  return SearchPaletteMap(paletteMap, type, state);
}
