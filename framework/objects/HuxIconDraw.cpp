// The icon's event operation, its size and its drawing: the picture and the
// title arranged by the button's layout, the title greyed with a shadow when
// disabled, the focus round the title; and the minimize icon, which takes
// its window's frame.
#include "foundation/HuxIconData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxIcon.hpp"

namespace {
constexpr uint16_t kTextType = 8;
constexpr int16_t kListID = 1001;
constexpr int32_t kCentre = 2;

HuxRegionStruct SizeBox(int32_t width, int32_t height) {
  HuxRegionStruct box;
  box.coordinateType = 2;
  box.right = width - 1;
  box.bottom = height - 1;
  return box;
}

bool ShowsContents(int32_t code) {
  return code == HuxButton::kAction || code == S_REDISPLAY_REGION || code == S_REDISPLAY ||
         code == S_REDISPLAY_DATA;
}
}  // namespace

HuxRegionStruct HuxIcon::IconBox() const {
  if (iconData == nullptr) return SizeBox(0, 0);
  return SizeBox(iconData->image.width, iconData->image.height);
}

int32_t HuxIcon::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case 1:
      return HandleOSEvent(event);
    case S_FOCUS_GAINED:
    case S_FOCUS_LOST:
      HuxWindowObject::HandleEvent(event);
      if (osHandle != nullptr && ownOSWindow) Draw(event, code);
      return code;
    case S_COMPUTE_SIZE:
      return ComputeIconSize(event);
    case S_ATTACH_NATIVE_WINDOW:
      if (iconType == kMinimizeIcon) return AttachToFrame(event);
      return HuxWindowObject::HandleEvent(event);
    default:
      return HuxWindowObject::HandleEvent(event);
  }
}

// The region shrinks to nothing at its top-left corner and grows to the
// picture and the title.
int32_t HuxIcon::ComputeIconSize(HuxEventStruct& event) {
  HuxRegionStruct title = MeasureText();
  HuxRegionStruct picture = IconBox();
  ConvertRegion(region, 2);
  region.right = region.left - 1;
  region.bottom = region.top - 1;
  ArrangeTextAndBitmap(region, picture, title, kGap);
  return event.type;
}

// A minimize icon has no window of its own: it shares the frame, whose
// big and small icons its picture becomes, made anew with every frame.
int32_t HuxIcon::AttachToFrame(HuxEventStruct& event) {
  ownOSWindow = 0;
  if (osHandle == nullptr && parent != nullptr) osHandle = parent->GetOSHandle(2);
  if (iconData != nullptr && iconData->image.iconHandle == nullptr && globalDisplay != nullptr)
    globalDisplay->ConvertIconToOS(iconData->image);
  if (osHandle != nullptr) ShowAsFrameIcon();
  return event.type;
}

int32_t HuxIcon::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  HuxDisplay* display = globalDisplay;
  HuxRegionStruct title = SizeBox(0, 0);
  const char* text = GetText();
  HuxPaletteStruct textPalette = ResolvePalette(kTextType, GetPaletteState());
  if (display != nullptr) {
    display->SetPalette(textPalette);
    if (text != nullptr) {
      HuxRegionStruct size = display->GetTextSize(text, -1);
      title = SizeBox(size.right, size.bottom);
    }
  }
  HuxRegionStruct picture = IconBox();
  ArrangeTextAndBitmap(area, picture, title, kGap);
  if (display != nullptr && ShowsContents(code)) {
    if (code != kAction && iconData != nullptr) display->DrawIcon(picture.left, picture.top, iconData->image);
    if (text != nullptr) {
      HuxRegionStruct behind = title;
      DrawBackground(behind, code == kAction ? S_REDISPLAY : code);
      if (IsDisabled(this, 1)) {
        HuxPaletteStruct shadow = textPalette;
        shadow.colorForeground = textPalette.colorBackground;
        shadow.rgbForeground = textPalette.rgbBackground;
        display->SetPalette(shadow);
        display->DrawText(title.left + 1, title.top + 1, title.right + 1, title.bottom + 1, text, -1, kCentre,
                          kCentre, hotKeyIndex, 0);
      }
      display->SetPalette(textPalette);
      display->DrawText(title.left, title.top, title.right, title.bottom, text, -1, kCentre, kCentre, hotKeyIndex,
                        0);
    }
  }
  DrawFocus(title, code);
  FinishDraw();
  return code;
}

// What the button changes in these, the icon takes from the window object.
int32_t HuxIcon::DrawFocus(HuxRegionStruct& area, int32_t code) { return HuxWindowObject::DrawFocus(area, code); }
int32_t HuxIcon::DrawShadow(HuxRegionStruct& area, int32_t depth, int32_t code) {
  return HuxWindowObject::DrawShadow(area, depth, code);
}
int32_t HuxIcon::ApplyRegion() { return HuxWindowObject::ApplyRegion(); }
uint8_t HuxIcon::SetSelected(uint8_t flag) { return HuxWindowObject::SetSelected(flag); }
uint8_t HuxIcon::SetVisible(uint8_t flag) { return HuxWindowObject::SetVisible(flag); }

uint8_t HuxIcon::SetDisabled(uint8_t flag) {
  HuxWindowObject::SetDisabled(flag);
  SendSelf(S_REDISPLAY_DATA);
  return disabled;
}

int32_t HuxIcon::UpdateBitmap() {
  if (osHandle != nullptr && !supportObject) SendSelf(S_REDISPLAY);
  return 0;
}

// A new title: the icon sizes itself again, unless it is an entry of a
// list the system draws.
int32_t HuxIcon::UpdateListItem() {
  if (parent != nullptr && parent->IsA(kListID) && parent->osDraw) {
    HuxWindowObject::UpdateListItem();
    return 0;
  }
  if (osHandle != nullptr && !supportObject) {
    SendSelf(S_COMPUTE_SIZE);
    ApplyRegion();
    SendSelf(S_REDISPLAY);
  }
  return 0;
}

int32_t HuxIcon::UpdatePalette(uint16_t, uint16_t) {
  if (osHandle != nullptr) {
    SendSelf(S_COMPUTE_SIZE);
    ApplyRegion();
    SendSelf(S_REDISPLAY);
  }
  return 0;
}
