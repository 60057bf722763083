// What the string field shows: the text kept in step with its data, the
// framework's drawing of it (also as an item of a list) and its colours.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSystemColors.hpp"

namespace {
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr int32_t kSystemWindow = 5;  // the system's window colour
constexpr int16_t kListID = 1001;

bool ShowsText(int32_t code) {
  return code == S_REDISPLAY || code == S_REDISPLAY_REGION || code == S_REDISPLAY_DATA || code == HuxString::kAction;
}

// The white space of a text, as a variable-name field shows it.
bool IsNameSpace(unsigned char c) { return (c >= 9 && c <= 13) || c == 32 || c == 160; }
}  // namespace

uint8_t HuxString::HasNativeEdit() const { return osHandle != nullptr && ownOSWindow && osDraw; }

std::string HuxString::ShownText() const {
  const char* text = stringData->text != nullptr ? stringData->text : "";
  if (password) return std::string(std::char_traits<char>::length(text), '*');
  return text;
}

int32_t HuxString::UpdateListItem() {
  if (parent != nullptr && parent->IsA(kListID) && parent->osDraw) return HuxWindowObject::UpdateListItem();
  if (unanswered && stringData->GetLength() != 0) stringData->SetText("");
  if (variableName && stringData->text != nullptr) {
    // In place, without a notice: the data shows what the field shows.
    for (char* c = stringData->text; *c != '\0'; ++c)
      if (IsNameSpace(static_cast<unsigned char>(*c))) *c = '_';
  }
  if (HasNativeEdit()) SetOSText(stringData->text);
  else if (osHandle != nullptr) SendSelf(S_REDISPLAY_DATA);
  return 0;
}

int32_t HuxString::SetCursorPosition(int32_t position) {
  if (osHandle == nullptr || !osDraw) return kNoControl;
  PlaceOSCaret(position);
  return 0;
}

int32_t HuxString::ReadNativeText() {
  if (!HasNativeEdit()) return 0;
  std::string text;
  if (!ReadOSText(text)) return 0;
  // The change must not come back to the control.
  stringData->SetObserverFlags(this, 0);
  stringData->SetText(text.c_str());
  stringData->SetObserverFlags(this, kObserverFlags);
  return 0;
}

int32_t HuxString::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  if (HuxDisplay* display = globalDisplay) {
    if (bordered) DrawBorder(area, code);
    const HuxRegionStruct clip = display->SetClipRegion(area);
    DrawBackground(area, code == S_REDISPLAY_DATA || code == kAction ? S_REDISPLAY : code);
    if (ShowsText(code)) {
      display->SetPalette(ResolvePalette(kTextType, GetPaletteState()));
      HuxRegionStruct box = area;
      if (bordered) box.top += 1;
      if (hzJustify == kLeft) box.left += 1;
      else if (hzJustify == kRight) box.right -= 1;
      const std::string shown = ShownText();
      display->DrawText(box.left, box.top, box.right, box.bottom, shown.c_str(), -1, hzJustify, 0, -1, 0);
    }
    if (parentDrawFocus) DrawFocus(area, code);
    display->SetClipRegion(clip);
  }
  FinishDraw();
  return code;
}

void HuxString::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (type != kBackgroundType) {
    HuxWindowObject::MapSystemColors(palette, type, state);
    return;
  }
  HuxFillSystemColors(palette, {kSystemWindow, kSystemWindow});
}
