// What every list window shares: its identity as a list, the pinned
// settings given at construction, the rows its colours and font are written
// to, and sorting.
#include "objects/HuxListWindow.hpp"

#include "objects/HuxPaletteRows.hpp"

namespace {
constexpr int16_t kBackgroundType = 2;
constexpr int16_t kTextType = 8;
// Palette states of an entry: plain, selected, not selected and enabled,
// selected and enabled.
constexpr int16_t kAnyState = 0;
constexpr int16_t kSelected = 8;
constexpr int16_t kNotSelected = 64;
constexpr int16_t kPlainEnabled = 96;
constexpr int16_t kSelectedEnabled = 40;

// Foreground or background colours of one row.
enum class Side { foreground, background };

void SetRowColors(HuxWindowObject& object, int16_t type, int16_t state, Side side, int8_t color,
                  int8_t monochrome) {
  HuxChangePaletteRow(object, type, state, [&](HuxPaletteStruct& p) {
    if (side == Side::foreground) {
      p.colorForeground = color;
      p.monoForeground = monochrome;
    } else {
      p.colorBackground = color;
      p.monoBackground = monochrome;
    }
  });
}
}  // namespace

HuxListWindow::HuxListWindow(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindow(left, top, width, height) {}

HuxListWindow::HuxListWindow(const char* name, HuxObjectPersistence* persistence) : HuxWindow(name, persistence) {}

bool HuxListWindow::IsA(int16_t id) const { return id == listID || HuxWindow::IsA(id); }

void HuxListWindow::Sort() {
  Items().HuxList::Sort();
  RebuildNativeList();
}

// A selected entry's text takes the background colour.
int8_t HuxListWindow::SetBackgroundColor(int8_t color, int8_t monochrome) {
  SetRowColors(*this, kBackgroundType, kNotSelected, Side::background, color, monochrome);
  SetRowColors(*this, kTextType, kSelectedEnabled, Side::foreground, color, monochrome);
  return color;
}

// A selected entry's background takes the text colour.
int8_t HuxListWindow::SetTextColor(int8_t color, int8_t monochrome) {
  SetRowColors(*this, kTextType, kPlainEnabled, Side::foreground, color, monochrome);
  SetRowColors(*this, kBackgroundType, kSelected, Side::background, color, monochrome);
  return color;
}

int8_t HuxListWindow::SetFont(int8_t font) {
  for (int16_t state : {kPlainEnabled, kSelectedEnabled, kAnyState})
    HuxChangePaletteRow(*this, kTextType, state, [&](HuxPaletteStruct& p) { p.font = font; });
  return font;
}

const HuxPaletteStruct* HuxListWindow::MapListPalette(const HuxPaletteMapStruct* map, uint16_t type,
                                                      uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(map, type, state)) return own;
  return HuxWindow::MapPalette(type, state);
}

void HuxListWindow::PinListSettings() {
  SetDestroyable(0);
  SetLocked(0);
  SetMaximized(0);
  SetMinimized(0);
  SetModal(0);
  SetMoveable(0);
  SetPlainHotKeys(0);
  SetSizeable(0);
}
