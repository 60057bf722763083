// Where a group's frame, title and children go, and what the group does
// with events: the hot key, redraw requests its parent carries out, data
// redisplay for every object inside, auto select, the title shown, and the
// frame the framework draws.
#include <cstring>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxTextBinding.hpp"

namespace {
constexpr int32_t kPixel = 2;
constexpr size_t kKeyByte = 4;  // where a hot-key event carries its character
constexpr uint32_t kDisabledStyle = 0x08000000u;  // WS_DISABLED
constexpr uint16_t kTextType = 8;
constexpr uint16_t kLightEdgeType = 32;
constexpr uint16_t kDarkEdgeType = 64;
// The frame's inset of the region left to the children, on every side.
constexpr int32_t kInset = 2;

bool HasTitle(const HuxStringData* data) { return data != nullptr && data->text[0] != '\0'; }
}  // namespace

HuxGroup::Frame HuxGroup::FrameMetrics() {
  const int32_t c = HuxDisplay::cellHeight;
  const int32_t w = HuxDisplay::cellWidth;
  return Frame{kInset, 3 * c / 4, c / 2, 2 * w, c / 4, w};
}

std::string HuxGroup::ControlText() const {
  const char* text = stringData != nullptr ? stringData->text : "";
  return HuxMarkHotKey(text, static_cast<int32_t>(std::strlen(text)), hotKeyIndex);
}

uint32_t HuxGroup::CreationStyle() {
  uint32_t style = HUX_WS_CHILD | HUX_WS_CLIPSIBLINGS;
  if (visible) style |= HUX_WS_VISIBLE;
  if (IsDisabled(this, 1) && !editMode) style |= kDisabledStyle;
  if (bordered) style |= HUX_BS_GROUPBOX;
  return style;
}

// ---------------------------------------------------------------- geometry

// The children's top-left corner is the frame's inset from the sides and
// lies below the title; the bottom is inset as the sides are.
HuxRegionStruct HuxGroup::GetClientRegion(HuxWindowObject*, int32_t) {
  HuxRegionStruct client = HuxWindowObject::GetClientRegion(this);
  if (!bordered) return client;
  const Frame frame = FrameMetrics();
  client.right -= 2 * kInset;
  client.bottom -= frame.childTop + kInset;
  return client;
}

HuxPositionStruct HuxGroup::GetChildOrigin() {
  HuxPositionStruct origin = HuxWindowObject::GetChildOrigin();
  if (bordered) {
    const Frame frame = FrameMetrics();
    origin.column = frame.childLeft;
    origin.line = frame.childTop;
  }
  return origin;
}

// The group box is the one native window of the group, whatever is asked.
HuxNativeHandle HuxGroup::GetOSHandle(int32_t) { return osHandle; }

// ---------------------------------------------------------------- events

int32_t HuxGroup::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case kHotKey:
      if (hotKeyChar == 0 || event.payload.bytes[kKeyByte] != hotKeyChar) return HuxWindow::HandleEvent(event);
      SetFocus(1);
      return kHotKey;
    case S_REDISPLAY:
    case S_REDISPLAY_REGION:
      return Redisplay(event);
    case S_REDISPLAY_DATA: {
      int32_t answer = HuxWindowObject::HandleEvent(event);
      Broadcast(event, 0);
      return answer;
    }
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// The parent repaints the group's area.
int32_t HuxGroup::Redisplay(HuxEventStruct& event) {
  const int32_t code = event.type;
  if (osHandle == nullptr || !IsAutomaticUpdate(this, 1) || parent == nullptr) return code;
  HuxRegionStruct area = code == S_REDISPLAY ? region : PayloadRegion(event);
  area = parent->ToOSRegion(this, &area);
  HuxEventStruct behind(S_REDISPLAY_REGION, 0u, kPixel, area.left, area.top, area.right, area.bottom);
  return parent->HandleEvent(behind);
}

// A child that gains the focus is selected only when the focus moved.
HuxWindowObject* HuxGroup::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  HuxWindowObject* refused = HuxWindow::NotifyFocus(object, gaining);
  if (gaining && refused == nullptr && autoSelect && selectionType == 0 && object != nullptr && object != this)
    object->SetSelected(1);
  return refused;
}

int32_t HuxGroup::UpdateListItem() {
  if (osHandle == nullptr) return 0;
  if (!ownOSWindow || !osDraw) {
    SendSelf(S_REDISPLAY_DATA);
    return 0;
  }
  HuxSetControlText(osHandle, ControlText());
  return 0;
}

// ---------------------------------------------------------------- drawing

int32_t HuxGroup::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  HuxRegionStruct behind = area;
  if (code == S_REDISPLAY_DATA) behind.bottom = area.top + HuxDisplay::cellHeight - 1;
  DrawBackground(behind, code);
  if (bordered) DrawBorder(area, code);
  FinishDraw();
  return code;
}

int32_t HuxGroup::DrawBorder(HuxRegionStruct& area, int32_t code) {
  HuxDisplay* display = globalDisplay;
  if (display == nullptr) return code;
  const Frame frame = FrameMetrics();
  const HuxRegionStruct own(region, kPixel);
  const int32_t width = own.right - own.left;
  const int32_t height = own.bottom - own.top;
  const int32_t left = area.left;
  const int32_t top = area.top;
  const int32_t line = top + frame.lineTop;
  const HuxPaletteStruct text = ResolvePalette(kTextType, GetPaletteState());
  const HuxPaletteStruct light = ResolvePalette(kLightEdgeType, 0);
  const HuxPaletteStruct dark = ResolvePalette(kDarkEdgeType, 0);
  display->SetPalette(text);
  const bool titled = HasTitle(stringData);
  const int32_t titleWidth = titled ? display->GetTextSize(stringData->text, -1).right : 0;
  // The top line stops before the title and starts again after it.
  const int32_t gapRight = titled ? left + frame.gapLeft + titleWidth + frame.titleLeft : left + frame.gapLeft;

  display->SetPalette(dark);
  const int32_t points[] = {gapRight,         line,       left + width - 1, line, left + width - 1,
                            top + height - 1, left,       top + height - 1, left, line,
                            left + frame.gapLeft, line};
  display->DrawPolygon(6, points, 1, 0, 0);
  display->SetPalette(light);
  display->DrawLine(left + 1, line + 1, left + frame.gapLeft, line + 1, 1);
  display->DrawLine(gapRight, line + 1, left + width - 2, line + 1, 1);
  display->DrawLine(left + 1, line + 1, left + 1, top + height - 2, 1);
  display->DrawLine(left + width, line, left + width, top + height, 1);
  display->DrawLine(left, top + height, left + width - 1, top + height, 1);

  display->SetPalette(text);
  if (titled) display->DrawTextAt(left + frame.titleLeft, top + frame.titleTop, stringData->text, -1, hotKeyIndex, 0);
  return code;
}
