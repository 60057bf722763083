// Where a prompt's text goes and what shows it: the automatic size, the text
// and style of its native control, its event operation (size, hot key,
// redraw requests) and its drawing through the display, engraved when it is
// disabled.
#include <cstring>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxTextBinding.hpp"

namespace {
constexpr int32_t kNotTaken = -2;
constexpr int16_t kListID = 1001;
constexpr int32_t kPixel = 2;
constexpr int32_t kBorderDrop = 3;  // a bordered prompt's text starts this much lower
constexpr size_t kKeyByte = 4;      // where a hot-key event carries its character
constexpr uint32_t kDisabledStyle = 0x08000000u;  // WS_DISABLED
constexpr uint32_t kCentredStyle = 0x1u;          // SS_CENTER
constexpr uint32_t kRightStyle = 0x2u;            // SS_RIGHT
constexpr uint16_t kTextType = 8;
constexpr uint16_t kDisabledState = 16;
constexpr int32_t kSystemWindow = 5;  // the system's window colour
constexpr int8_t kLiteralColor = -3;
constexpr int32_t kUnset = -1;

bool ShowsContents(int32_t code) {
  return code == S_REDISPLAY || code == S_REDISPLAY_REGION || code == S_REDISPLAY_DATA;
}

// A span of the size placed by a justification on the given span: 2 centred
// on it, 1 at its far end, else from its near end (moved on by drop).
void PlaceSpan(int32_t& low, int32_t& high, int32_t size, int32_t justify, int32_t drop) {
  if (justify == 2) {
    low = (low + high) / 2 - size / 2;
  } else if (justify == 1) {
    low = high - (size - 1);
  } else {
    low += drop;
  }
  high = low + size - 1;
}
}  // namespace

HuxRegionStruct HuxPrompt::AutoSizedRegion(const HuxRegionStruct& given, int32_t textWidth,
                                           int32_t textHeight) const {
  HuxRegionStruct sized = given;
  if (!autoSize || editMode) return sized;
  PlaceSpan(sized.top, sized.bottom, textHeight + 1, vtJustify, bordered ? kBorderDrop : 0);
  PlaceSpan(sized.left, sized.right, textWidth + 1, hzJustify, 0);
  return sized;
}

std::string HuxPrompt::ControlText() const {
  const char* text = stringData->text;
  return HuxMarkHotKey(text, static_cast<int32_t>(std::strlen(text)), hotKeyIndex);
}

uint8_t HuxPrompt::IsSystemPainted() const {
  return osDraw && !transparentBackground && autoSize && !editMode && vtJustify == 0;
}

uint32_t HuxPrompt::CreationStyle() {
  uint32_t style = HUX_WS_CHILD;
  if (visible) style |= HUX_WS_VISIBLE;
  if (hzJustify == 2) style |= kCentredStyle;
  else if (hzJustify == 1) style |= kRightStyle;
  if (IsDisabled(this, 1) && !editMode) style |= kDisabledStyle;
  return style;
}

// ---------------------------------------------------------------- events

int32_t HuxPrompt::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_SIZED:
      SendSelf(S_REDISPLAY);
      return event.type;
    case S_COMPUTE_SIZE:
      return ComputeSize(event);
    case S_SET_REGION:
      // A region set from outside is the one the prompt is given from now on.
      givenRegion = PayloadRegion(event);
      return HuxWindowObject::HandleEvent(event);
    case kHotKey:
      return HotKey(event);
    case S_REDISPLAY_REGION:
    case S_REDISPLAY:
      return Redisplay(event);
    default:
      return HuxWindowObject::HandleEvent(event);
  }
}

// The live region starts from the given one each time, in the live
// region's coordinates; the size is taken in pixels.
int32_t HuxPrompt::ComputeSize(HuxEventStruct& event) {
  const int32_t liveType = region.coordinateType;
  region = givenRegion;
  ConvertRegion(region, liveType);
  int32_t answer = HuxWindowObject::HandleEvent(event);
  if (!autoSize || editMode) return answer;
  HuxRegionStruct pixels = region;
  ConvertRegion(pixels, kPixel);
  HuxRegionStruct text = MeasureText();
  pixels = AutoSizedRegion(pixels, text.right, text.bottom);
  if (region.coordinateType != kPixel) ConvertRegion(pixels, region.coordinateType);
  region = pixels;
  return answer;
}

// The focus goes to the object that follows the prompt; the last of its
// window's objects takes the key and moves nothing.
int32_t HuxPrompt::HotKey(HuxEventStruct& event) {
  if (hotKeyChar == 0 || event.payload.bytes[kKeyByte] != hotKeyChar) return kNotTaken;
  if (parent != nullptr && next != nullptr) static_cast<HuxWindowObject*>(next)->SetFocus(1);
  return kHotKey;
}

// A transparent prompt is drawn by its parent, behind it.
int32_t HuxPrompt::Redisplay(HuxEventStruct& event) {
  const int32_t code = event.type;
  if (osHandle == nullptr || !IsAutomaticUpdate(this, 1)) return code;
  if (!transparentBackground || parent == nullptr) return HuxWindowObject::HandleEvent(event);
  HuxRegionStruct area = code == S_REDISPLAY ? region : PayloadRegion(event);
  area = ToOSRegion(this, &area);
  HuxEventStruct behind(S_REDISPLAY_REGION, 0u, kPixel, area.left, area.top, area.right, area.bottom);
  return parent->HandleEvent(behind);
}

// ---------------------------------------------------------------- drawing

int32_t HuxPrompt::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  HuxDisplay* display = globalDisplay;
  if (display == nullptr) {
    FinishDraw();
    return code;
  }
  display->SetClipRegion(area);
  if (!transparentBackground) {
    HuxRegionStruct behind = area;
    DrawBackground(behind, code == S_REDISPLAY_DATA ? S_REDISPLAY : code);
  }
  if (editMode) {
    HuxPaletteStruct frame = display->GetPalette();
    frame.lineStyle = 1;
    frame.colorForeground = 0;
    display->SetPalette(frame);
    display->DrawRectangle(area.left, area.top, area.right, area.bottom, 1, 0);
  }
  if (bordered && (!autoSize || editMode)) area.top += kBorderDrop;
  if (ShowsContents(code)) {
    const HuxPaletteStruct text = ResolvePalette(kTextType, GetPaletteState());
    if (IsDisabled(this, 1)) {
      // The highlight one pixel down and right, the shadow over it.
      HuxPaletteStruct light = text;
      light.colorForeground = text.colorBackground;
      light.rgbForeground = text.rgbBackground;
      display->SetPalette(light);
      display->DrawText(area.left + 1, area.top + 1, area.right, area.bottom, stringData->text, -1, hzJustify,
                        vtJustify, hotKeyIndex, 0);
    }
    display->SetPalette(text);
    display->DrawText(area.left, area.top, area.right - 1, area.bottom - 1, stringData->text, -1, hzJustify,
                      vtJustify, hotKeyIndex, 0);
  }
  FinishDraw();
  return code;
}

void HuxPrompt::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (type != kTextType) {
    HuxWindowObject::MapSystemColors(palette, type, state);
    return;
  }
  const bool disabled = (state & kDisabledState) != 0;
  // The palette is packed: its members are read and written by value.
  if (palette.colorForeground == kLiteralColor && palette.rgbForeground == kUnset)
    palette.rgbForeground =
        static_cast<int32_t>(HuxGetSystemColor(disabled ? HUX_SYSTEM_BUTTON_SHADOW : HUX_SYSTEM_WINDOW_TEXT));
  if (palette.colorBackground == kLiteralColor && palette.rgbBackground == kUnset)
    palette.rgbBackground =
        static_cast<int32_t>(HuxGetSystemColor(disabled ? HUX_SYSTEM_BUTTON_HIGHLIGHT : kSystemWindow));
}

// ---------------------------------------------------------------- native window

uint8_t HuxPrompt::SetDisabled(uint8_t flag) {
  if (flag == disabled) return disabled;
  if (osHandle == nullptr || !IsAutomaticUpdate(this, 1) || IsSystemPainted())
    return HuxWindowObject::SetDisabled(flag);
  SetOSRedraw(0);
  HuxWindowObject::SetDisabled(flag);
  SetOSRedraw(1);
  SendSelf(S_REDISPLAY);
  return disabled;
}

int32_t HuxPrompt::UpdateListItem() {
  if (osHandle != nullptr && parent != nullptr && parent->IsA(kListID) && parent->osDraw) {
    HuxWindowObject::UpdateListItem();
    return 0;
  }
  if (osHandle == nullptr) return 0;
  if (autoSize) {
    SendSelf(S_COMPUTE_SIZE);
    ApplyRegion();
  }
  if (!ownOSWindow || !osDraw) {
    SendSelf(S_REDISPLAY);
    return 0;
  }
  HuxSetControlText(osHandle, ControlText());
  return 0;
}
