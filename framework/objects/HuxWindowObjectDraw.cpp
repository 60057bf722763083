// How a window object shows itself through the display: its drawing region,
// border, background, text and focus rectangle and its 3-D edges; where its
// positions lie on the screen; and its entry in a system-drawn list.
#include <cstdlib>

#include "objects/HuxDisplay.hpp"
#include "objects/HuxListControl.hpp"
#include "objects/HuxShadow.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
constexpr int32_t kPixel = 2;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr uint16_t kFocusType = 128;
constexpr int16_t kListID = 1001;
constexpr int32_t kBorderDepth = -2;

bool IsRedisplay(int32_t code) { return code == S_REDISPLAY || code == S_REDISPLAY_REGION; }
bool ShowsContents(int32_t code) { return IsRedisplay(code) || code == S_REDISPLAY_DATA; }

void Offset(HuxRegionStruct& region, int32_t dx, int32_t dy) {
  region.left += dx;
  region.right += dx;
  region.top += dy;
  region.bottom += dy;
}
}  // namespace

HuxRegionStruct HuxWindowObject::GetDrawRegion(const HuxRegionStruct* given) {
  HuxRegionStruct own = region;
  ConvertRegion(own, kPixel);
  if (ownOSWindow) {
    if (given != nullptr) return *given;
    Offset(own, -own.left, -own.top);
    return own;
  }
  // Drawn into the parent's window: through the places of the parents.
  if (given == nullptr) return ToOSRegion(this, &own);
  HuxRegionStruct moved = *given;
  moved.coordinateType = kPixel;
  Offset(moved, own.left, own.top);
  return ToOSRegion(this, &moved);
}

// In edit mode the object draws through a context of its outer window that
// its parent clips, so it draws over its frame. Only the outermost drawing
// takes a context: a drawing nested in another (a paint) uses that one, and
// FinishDraw gives back only what BeginDraw took.
HuxRegionStruct HuxWindowObject::BeginDraw() {
  if (HuxDisplay* display = globalDisplay) {
    void* context = editMode && display->drawLevel == 0 ? GetEditDrawContext() : nullptr;
    display->BeginDraw(context, osHandle, &region, &region);
  }
  return GetDrawRegion(nullptr);
}

void HuxWindowObject::FinishDraw() {
  HuxDisplay* display = globalDisplay;
  if (display == nullptr) return;
  // A context the display fetched for a window it releases itself.
  void* context = display->GetDrawWindow() == nullptr ? display->GetDeviceContext() : nullptr;
  display->EndDraw();
  if (editMode && display->drawLevel == 0 && context != nullptr) ReleaseEditDrawContext(context);
}

int32_t HuxWindowObject::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  if (bordered) DrawBorder(area, code);
  DrawBackground(area, code);
  const char* text = GetText();
  HuxDisplay* display = globalDisplay;
  if (display != nullptr && text != nullptr && ShowsContents(code)) {
    display->SetPalette(ResolvePalette(kTextType, GetPaletteState()));
    display->DrawText(area.left, area.top, area.right, area.bottom, text, -1, 0, 0, -1, 0);
  }
  DrawFocus(area, code);
  FinishDraw();
  return code;
}

int32_t HuxWindowObject::DrawBackground(HuxRegionStruct& area, int32_t code) {
  HuxDisplay* display = globalDisplay;
  if (display == nullptr || !ShowsContents(code)) return code;
  display->SetPalette(ResolvePalette(kBackgroundType, GetPaletteState()));
  display->DrawRectangle(area.left, area.top, area.right, area.bottom, 0, 1);
  return code;
}

int32_t HuxWindowObject::DrawBorder(HuxRegionStruct& area, int32_t code) {
  if (parentDrawBorder && parent != nullptr) return parent->DrawBorder(area, code);
  return DrawShadow(area, kBorderDepth, code);
}

// The focus rectangle is an exclusive-or frame: drawing it again removes it.
int32_t HuxWindowObject::DrawFocus(HuxRegionStruct& area, int32_t code) {
  if (parentDrawFocus && parent != nullptr) {
    HuxRegionStruct own = GetDrawRegion(nullptr);
    parent->DrawFocus(own, !focus && IsRedisplay(code) ? 0 : code);
  } else if (HuxDisplay* display = globalDisplay) {
    bool drawn = IsRedisplay(code) ? focus != 0 : code == S_FOCUS_GAINED || code == S_FOCUS_LOST;
    if (drawn) {
      display->SetPalette(ResolvePalette(kFocusType, GetPaletteState()));
      display->DrawXorFrames(&area, nullptr);
    }
  }
  HuxShrinkRegion(area, 1);
  return code;
}

int32_t HuxWindowObject::DrawShadow(HuxRegionStruct& area, int32_t depth, int32_t code) {
  if (HuxDisplay* display = globalDisplay) return HuxDrawShadow(*this, *display, area, depth, code);
  HuxShrinkRegion(area, std::abs(depth));
  return code;
}

HuxPositionStruct HuxWindowObject::PositionToScreen(const HuxPositionStruct& position) {
  return MapOSPosition(ToOSPosition(this, position), 1);
}

HuxPositionStruct HuxWindowObject::PositionFromScreen(const HuxPositionStruct& position) {
  return FromOSPosition(this, MapOSPosition(HuxPositionStruct(position, kPixel), 0));
}

// The object shares the list's native window; its entry is its place
// among its siblings.
int32_t HuxWindowObject::UpdateListItem() {
  if (osHandle == nullptr || parent == nullptr || !parent->IsA(kListID) || !parent->osDraw) return 1;
  ReplaceOSListEntry(HuxShownInComboBox(*this) ? 1 : 0, GetListIndex(), HuxListEntryText(*this).c_str());
  return 0;
}
