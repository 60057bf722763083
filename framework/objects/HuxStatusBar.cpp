// The status bar: construction, the settings of the objects it draws, its
// size and coordinates, and its palette map.
#include "objects/HuxStatusBar.hpp"

#include <algorithm>

#include "foundation/HuxSizingGrip.hpp"
#include "objects/HuxBarSettings.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPaletteRows.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxStatusBar, HuxWindow, 1015, "HuxStatusBar", 2)

namespace {
constexpr int32_t kPixel = 2;
constexpr int32_t kEdge = 2;        // the etched line of a bordered bar
constexpr int32_t kGripReach = 13;  // the grip's last pixel from its first

int32_t PreSpace() { return globalDisplay != nullptr ? globalDisplay->preSpace : 2; }
int32_t PostSpace() { return globalDisplay != nullptr ? globalDisplay->postSpace : 2; }
}  // namespace

// The background is the system's button face.
const HuxPaletteMapStruct HuxStatusBar::paletteMap[] = {
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 2, 0, 1)},
    {0, 0, HuxPaletteStruct()},
};

HuxStatusBar::HuxStatusBar(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindow(left, top, width, height) {
  CreateSizingGripBitmap();
  HuxGiveBarSettings(*this);
}

HuxStatusBar::HuxStatusBar(const HuxStatusBar& source) : HuxWindow(source) {
  CreateSizingGripBitmap();
  GiveChildrenSettings();
}

void HuxStatusBar::FinishReading(HuxObjectPersistence*) {
  CreateSizingGripBitmap();
  GiveChildrenSettings();
}

HuxWindowObject* HuxStatusBar::Duplicate() const { return new HuxStatusBar(*this); }

// ---------------------------------------------------------------- children

void HuxStatusBar::GiveChildSettings(HuxWindowObject& object) {
  object.SetOwnOSWindow(0);
  object.SetParentPalette(1);
  object.SetParentDrawBorder(1);
}

void HuxStatusBar::GiveChildrenSettings() {
  for (HuxWindowObject* child : Children()) GiveChildSettings(*child);
}

// An object the window refuses (one in another window) is left as it is.
HuxWindowObject* HuxStatusBar::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (object != nullptr && object->parent == nullptr && object != this) GiveChildSettings(*object);
  return HuxWindow::Add(object, position);
}

HuxWindowObject* HuxStatusBar::Subtract(HuxWindowObject* object) { return HuxWindow::Subtract(object); }

// ---------------------------------------------------------------- size

// The bar keeps its height and lies along the bottom of the area it is
// given.
int32_t HuxStatusBar::HandleEvent(HuxEventStruct& event) {
  if (event.type == S_SIZED) return Resized(event);
  if (event.type != S_COMPUTE_SIZE) return HuxWindow::HandleEvent(event);
  const HuxRegionStruct before(region, kPixel);
  const int32_t answer = HuxWindowObject::HandleEvent(event);
  HuxRegionStruct area(region, kPixel);
  area.top = area.bottom - (before.bottom - before.top);
  region = area;
  return answer;
}

// The grip is drawn at the right end only: where it lay stays on the
// screen when the bar grows, and where it lies now is not drawn when the
// bar shrinks, unless both are drawn again.
int32_t HuxStatusBar::Resized(HuxEventStruct& event) {
  const int32_t answer = HuxWindow::HandleEvent(event);
  const HuxRegionStruct before(PayloadRegion(event), kPixel);
  const HuxRegionStruct now(region, kPixel);
  if (osHandle != nullptr) {
    const HuxRegionStruct strip =
        GripStrip(now.right - now.left, before.right - before.left, now.bottom - now.top + 1);
    InvalidateOSRegion(&strip);
  }
  return answer;
}

HuxRegionStruct HuxStatusBar::GripStrip(int32_t right, int32_t previousRight, int32_t height) {
  return HuxPixelRegion(std::min(right, previousRight) - kGripReach, 0, std::max(right, previousRight), height - 1);
}

// ---------------------------------------------------------------- place

HuxRegionStruct HuxStatusBar::GetClientRegion(HuxWindowObject*, int32_t) {
  const HuxRegionStruct own(region, kPixel);
  return HuxPixelRegion(0, PreSpace() + (bordered ? kEdge : 0), own.right - own.left, own.bottom - own.top);
}

void HuxStatusBar::ConvertRegion(HuxRegionStruct& target, int32_t type) {
  HuxConvertBarRegion(*this, target, type, (bordered ? kEdge : 0) - PostSpace());
}

HuxPositionStruct HuxStatusBar::GetChildOrigin() {
  HuxPositionStruct origin = HuxWindowObject::GetChildOrigin();
  if (bordered) origin.line += kEdge;
  return origin;
}

int32_t HuxStatusBar::ApplyRegion() { return HuxWindowObject::ApplyRegion(); }

HuxNativeHandle HuxStatusBar::GetOSHandle(int32_t) { return osHandle; }

// ---------------------------------------------------------------- settings

// The bar's map, then the window object's.
const HuxPaletteStruct* HuxStatusBar::MapPalette(uint16_t type, uint16_t state) {
  return HuxMapBarPalette(*this, paletteMap, type, state);
}
