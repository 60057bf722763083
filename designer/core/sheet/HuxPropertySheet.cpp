#include "core/sheet/HuxPropertySheet.hpp"

#include <cstdio>

#include "core/app/DesignerEvents.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertyNotebook.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxTitle.hpp"

namespace {
constexpr int32_t kAvailableRegion = 2;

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

// A notebook page: a plain window filling the notebook, titled.
HuxWindow* MakePage(const char* title) {
  auto* page = new HuxWindow(0, 0, 0, 0);
  page->regionType = kAvailableRegion;
  page->Add(new HuxTitle(new HuxStringData(title != nullptr ? title : "")));
  return page;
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

HuxPropertyNotebook* HuxPropertySheet::Notebook() {
  return dynamic_cast<HuxPropertyNotebook*>(static_cast<HuxWindowObject*>(first));
}

void HuxPropertySheet::Reset() {
  editedObject = nullptr;
  editedData = nullptr;
  if (HuxPropertyNotebook* notebook = Notebook()) {
    Subtract(notebook);
    delete notebook;
  }
  SetText("Property Sheet");
  auto* notebook = new HuxPropertyNotebook();
  notebook->Add(MakePage("No object"));
  Add(notebook, static_cast<HuxWindowObject*>(first));
  if (helpField != nullptr) helpField->SetText("");
}

void HuxPropertySheet::BuildPages(HuxPropertyList* list) {
  int32_t shownPage = -1;
  if (HuxPropertyNotebook* old = Notebook()) {
    if (old->currentPage >= 0)
      shownPage = HuxPropertyNotebook::PageNumberOf(static_cast<HuxWindowObject*>(old->GetAt(old->currentPage)));
    Subtract(old);
    delete old;
  }
  auto* notebook = new HuxPropertyNotebook();
  while (list != nullptr && list->first != nullptr) {
    // Remove answers the element after the one taken out.
    auto* element = static_cast<HuxPropertyElement*>(list->first);
    list->Remove(element);
    const PropertyDescriptor& row = *element->descriptor;
    HuxPropertyTable* table = notebook->FindPage(row.page);
    if (table == nullptr) {
      table = new HuxPropertyTable();
      table->numberID = row.page;
      HuxWindow* page = MakePage(row.pageTitle);
      page->Add(table, static_cast<HuxWindowObject*>(page->first));
      notebook->Add(page);
    }
    table->AddRow(element);
  }
  int32_t select = notebook->Count() > 0 ? 0 : -1;
  for (int32_t i = 0; i < notebook->Count(); ++i)
    if (shownPage >= 0 && HuxPropertyNotebook::PageNumberOf(static_cast<HuxWindowObject*>(notebook->GetAt(i))) == shownPage)
      select = i;
  notebook->SelectPage(select);
  Add(notebook, static_cast<HuxWindowObject*>(first));
  if (helpField != nullptr) helpField->SetText("");
}

void HuxPropertySheet::SetWindowObject(HuxWindowObject* object) {
  editedObject = object;
  editedData = nullptr;
  if (object == nullptr)
    SetText("Properties");
  else
    ShowTitle(object->stringID, object->GetClassName());
  FetchAllPages();
}

void HuxPropertySheet::SetDataObject(HuxData* data) {
  editedData = data;
  editedObject = nullptr;
  if (data == nullptr)
    SetText("Properties");
  else
    ShowTitle(data->stringID, data->GetClassName());
  FetchAllPages();
}

void HuxPropertySheet::FetchAllPages() {
  HuxPropertyNotebook* notebook = Notebook();
  if (notebook == nullptr) return;
  for (HuxElement* page = notebook->first; page != nullptr; page = page->next)
    if (HuxPropertyTable* table = HuxPropertyNotebook::TableOf(static_cast<HuxWindowObject*>(page))) table->FetchAll();
}

void HuxPropertySheet::ShowTitle(const char* stringID, const char* className) {
  char title[kTitleSize];
  std::snprintf(title, sizeof title, "%s - <%s>", stringID != nullptr ? stringID : "",
                className != nullptr ? className : "");
  SetText(title);
}

HuxPropertyTable* HuxPropertySheet::FindPage(int16_t page) {
  HuxPropertyNotebook* notebook = Notebook();
  return notebook != nullptr ? notebook->FindPage(page) : nullptr;
}

PropertyValue* HuxPropertySheet::FindValue(int16_t propertyID) {
  HuxPropertyNotebook* notebook = Notebook();
  if (notebook == nullptr) return nullptr;
  for (HuxElement* page = notebook->first; page != nullptr; page = page->next)
    if (HuxPropertyTable* table = HuxPropertyNotebook::TableOf(static_cast<HuxWindowObject*>(page)))
      if (PropertyValue* value = table->FindValue(propertyID)) return value;
  return nullptr;
}

int32_t HuxPropertySheet::SetValue(const PropertyRequest& request) {
  HuxPropertyNotebook* notebook = Notebook();
  if (notebook == nullptr) return 0;
  for (HuxElement* page = notebook->first; page != nullptr; page = page->next)
    if (HuxPropertyTable* table = HuxPropertyNotebook::TableOf(static_cast<HuxWindowObject*>(page)))
      table->SetValue(request);
  return 0;
}

int32_t HuxPropertySheet::SendToObject(HuxEventStruct& event) {
  if (editedObject != nullptr) return editedObject->HandleEvent(event);
  if (editedData != nullptr) return editedData->HandleEvent(event);
  return -1;
}

void HuxPropertySheet::ShowHelpText(const char* text) {
  if (helpField != nullptr) helpField->SetText(text);
}

int32_t HuxPropertySheet::HandleEvent(HuxEventStruct& event) { return HuxWindow::HandleEvent(event); }
