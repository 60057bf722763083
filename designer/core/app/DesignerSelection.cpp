// The selection as far as the main window keeps it: one window object or
// one data object, the selected object shown in the selection palette, the
// object type chosen in the palette, and the time stamps new names end with.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/app/DesignerPending.hpp"
#include "core/ui/DesignerHelpTips.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {
// The commands that act on a selected object.
const char* const kEditOptions[] = {
    "DELETE_OBJECT_OPTION", "CUT_OBJECT_OPTION",  "COPY_OBJECT_OPTION",
    "CUT_OBJECT_BUTTON",    "COPY_OBJECT_BUTTON", "TAB_ORDER_OPTION",
};
const char* const kPasteOptions[] = {"PASTE_OPTION", "PASTE_OBJECT_BUTTON"};

// Copies what fits of the text, always ended.
template <size_t size>
void CopyBounded(char (&buffer)[size], const char* text) {
  std::snprintf(buffer, size, "%s", text != nullptr ? text : "");
}
}  // namespace

void DesignerControl::SelectObject(HuxWindowObject* object) {
  if (object != nullptr) SelectData(nullptr);
  if (selection != nullptr) {
    RemoveHighlight();
    selection->SendSelf(D_DESELECT);
  }
  selection = object;
  if (object == nullptr) {
    SetOptionsDisabled(kEditOptions, sizeof kEditOptions / sizeof *kEditOptions, 1);
    return;
  }
  HighlightSelection();
  DesignerPending::Record("SelectObject");
}

// A data object that answers D_DESELECT with D_DESTROY_DATA goes.
void DesignerControl::SelectData(HuxData* data) {
  if (data != nullptr) SelectObject(nullptr);
  if (currentData != nullptr && currentData != data) {
    HuxEventStruct deselect(D_DESELECT, 0);
    if (currentData->HandleEvent(deselect) == D_DESTROY_DATA) delete currentData;
  }
  currentData = data;
  SetOptionsDisabled(kEditOptions, sizeof kEditOptions / sizeof *kEditOptions, 1);
  if (data != nullptr) DesignerPending::Record("SelectData");
}

void DesignerControl::HighlightSelection() {
  if (selection == nullptr || selectionPalette == nullptr) return;
  savedPalette = selection->paletteData;
  if (savedPalette != nullptr) {
    savedPalette->destroyable = 0;
    selectionPalette->SetPalette(8, 0, savedPalette->GetPalette(8, 32));
  }
  selection->SetPaletteData(selectionPalette);
}

void DesignerControl::RemoveHighlight() {
  if (selection == nullptr) return;
  if (savedPalette != nullptr) savedPalette->destroyable = 1;
  selection->SetPaletteData(savedPalette);
}

// An object type chosen in the object palette (the carried button), with a
// document open: its tip in the help bar, its class name the palette type.
int32_t DesignerControl::PaletteChoice(HuxEventStruct& event) {
  auto* button = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
  if (documentStorage == nullptr || button == nullptr) return event.type;
  if (helpObjectString != nullptr) helpObjectString->SetText(button->helpObjectTip);
  if (designerHelpTips != nullptr) designerHelpTips->SetHelpObjectText(button->helpObjectTip);
  CopyBounded(paletteType, button->stringID);
  previousPaletteType[0] = '\0';
  savedHelpText[0] = '\0';
  delete clipboard;
  clipboard = nullptr;
  UpdatePasteOptions();
  return event.type;
}

void DesignerControl::SwapPaletteSelection() {
  char type[kTypeSize];
  CopyBounded(type, paletteType);
  CopyBounded(paletteType, previousPaletteType);
  CopyBounded(previousPaletteType, type);
  if (helpObjectString == nullptr) return;
  char shown[kHelpTextSize];
  CopyBounded(shown, helpObjectString->GetText());
  helpObjectString->SetText(savedHelpText);
  CopyBounded(savedHelpText, shown);
}

void DesignerControl::UpdatePasteOptions() {
  SetOptionsDisabled(kPasteOptions, sizeof kPasteOptions / sizeof *kPasteOptions, clipboard == nullptr ? 1 : 0);
}

const char* DesignerControl::MakeTimeStamp() {
  static char stamp[kTypeSize];
  HuxUTimeData now;
  int32_t year, month, day, weekday, hour, minute, second, millisecond;
  now.GetDate(&year, &month, &day, &weekday);
  now.GetTime(&hour, &minute, &second, &millisecond);
  std::snprintf(stamp, sizeof stamp, "%d%d%d%d%d%d", static_cast<int>(month), static_cast<int>(day),
                static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second),
                static_cast<int>(millisecond));
  return stamp;
}
