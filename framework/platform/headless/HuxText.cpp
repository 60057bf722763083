// The headless native half of the text: the window object's, with no
// control to hold a text; the caret arithmetic runs over the string data's
// own lines.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTextLines.hpp"

int32_t HuxText::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
HuxNativeHandle HuxText::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
int32_t HuxText::Draw(HuxEventStruct& event, int32_t code) { return HuxWindowObject::Draw(event, code); }
void HuxText::SelectAllOSText() {}
void HuxText::SetOSText(const char*) {}
bool HuxText::ReadOSText(std::string&) { return false; }
void HuxText::HoldParentDrawing(uint8_t) {}
int32_t HuxText::SetCursorPosition(int32_t) { return HasNativeEdit() ? 0 : kNoControl; }
int32_t HuxText::SetCursorLineColumn(const HuxPositionStruct& position) {
  if (!HasNativeEdit()) return kNoControl;
  return SetCursorPosition(static_cast<int32_t>(
      HuxTextIndexAt(HuxPlainTextLines(stringData->text != nullptr ? stringData->text : ""), position.column,
                     position.line)));
}
int32_t HuxText::GetCursorPosition() { return 0; }
HuxPositionStruct HuxText::GetCursorLineColumn() { return HuxPositionStruct(); }
