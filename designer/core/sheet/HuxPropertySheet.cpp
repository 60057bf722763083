#include "core/sheet/HuxPropertySheet.hpp"

#include <cstdio>

#include "core/sheet/HuxPropertyList.hpp"
#include "foundation/HuxData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxTitle.hpp"

namespace {
// The sheet's region in cells: below the browser, a third of the screen
// wide and a third of it high.
HuxRegionStruct SheetRegion() {
  const int32_t cellWidth = HuxDisplay::cellWidth > 0 ? HuxDisplay::cellWidth : 1;
  const int32_t cellHeight = HuxDisplay::cellHeight > 0 ? HuxDisplay::cellHeight : 1;
  const int32_t columns = globalDisplay != nullptr ? globalDisplay->columns / cellWidth : 0;
  const int32_t lines = globalDisplay != nullptr ? globalDisplay->lines / cellHeight : 0;
  HuxRegionStruct region;
  region.left = 0;
  region.top = lines / 2 + 1;
  region.right = columns / 3 - 1;
  region.bottom = lines / 2 + 1 + lines / 3;
  return region;
}
}  // namespace

HuxPropertySheet::HuxPropertySheet() : HuxWindow(0, 0, 1, 1) {
  const HuxRegionStruct cells = SheetRegion();
  region.left = cells.left;
  region.top = cells.top;
  region.right = cells.right > cells.left ? cells.right : cells.left;
  region.bottom = cells.bottom > cells.top ? cells.bottom : cells.top;
  clientRegion.left = 0;
  clientRegion.top = 0;
  clientRegion.right = region.right - region.left;
  clientRegion.bottom = region.bottom - region.top;
  stringID = nullptr;
  SetStringID("HuxPropertySheet");
  Add(new HuxBorder());
  Add(new HuxTitle("Property Sheet"));
  Reset();
}

void HuxPropertySheet::Reset() {
  editedObject = nullptr;
  editedData = nullptr;
  SetText("Property Sheet");
  if (helpField != nullptr) helpField->SetText("");
}

void HuxPropertySheet::BuildPages(HuxPropertyList* list) {
  if (list != nullptr) list->DeleteAll();
}

void HuxPropertySheet::SetWindowObject(HuxWindowObject* object) {
  editedObject = object;
  editedData = nullptr;
  if (object == nullptr)
    SetText("Properties");
  else
    ShowTitle(object->stringID, object->GetClassName());
}

void HuxPropertySheet::SetDataObject(HuxData* data) {
  editedData = data;
  editedObject = nullptr;
  if (data == nullptr)
    SetText("Properties");
  else
    ShowTitle(data->stringID, data->GetClassName());
}

void HuxPropertySheet::ShowTitle(const char* stringID, const char* className) {
  char title[kTitleSize];
  std::snprintf(title, sizeof title, "%s - <%s>", stringID != nullptr ? stringID : "",
                className != nullptr ? className : "");
  SetText(title);
}

HuxPropertyTable* HuxPropertySheet::FindPage(int16_t) { return nullptr; }

PropertyValue* HuxPropertySheet::FindValue(int16_t) { return nullptr; }

int32_t HuxPropertySheet::SetValue(const PropertyRequest&) { return 0; }

int32_t HuxPropertySheet::SendToObject(HuxEventStruct& event) {
  if (editedObject != nullptr) return editedObject->HandleEvent(event);
  if (editedData != nullptr) return editedData->HandleEvent(event);
  return -1;
}
