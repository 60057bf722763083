/*
 * Shows the properties of one edited object and carries changes back to it. BuildPages sorts
 * descriptor rows into a notebook of tables. SetWindowObject or SetDataObject then names the
 * object and has those tables fetch their values, so the pages must be built before the object is
 * set. The tables reach the object only through SendToObject, which reads the two edited pointers.
 * Apply and Undo wrap that traffic in snapshot and restore events. The notebook is known only by
 * being the sheet's first child, so every replacement is inserted in front of the others.
 */
#include "core/sheet/HuxPropertySheet.hpp"

#include <cstdio>
#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertyNotebook.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxTitle.hpp"

namespace {
constexpr int32_t kAvailableRegion = 2;
constexpr char kApplyButton[] = "APPLY_BUTTON";
constexpr char kUndoButton[] = "UNDO_BUTTON";
// The main window's Undo command and its tool button.
const char* const kMainUndo[] = {"UNDO_OPTION", "UNDO_BUTTON"};
// Constraint sides.
constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 2;
constexpr int32_t kBottom = 3;

// The sheet's region in cells: below the browser, a third of the screen
// wide and a third of it high.
HuxRegionStruct SheetRegion() {
  // A cell size of 0 is taken as 1 so that the divisions below hold.
  const int32_t cellWidth = HuxDisplay::cellWidth > 0 ? HuxDisplay::cellWidth : 1;
  const int32_t cellHeight = HuxDisplay::cellHeight > 0 ? HuxDisplay::cellHeight : 1;
  const int32_t columns = globalDisplay != nullptr ? globalDisplay->columns / cellWidth : 0;
  const int32_t lines = globalDisplay != nullptr ? globalDisplay->lines / cellHeight : 0;
  HuxRegionStruct region;
  region.left = 0;
  // A screen of 120 by 48 cells gives top 25, right 39 and bottom 41. Without a display the counts
  // are 0 and right comes out as -1, which Place corrects.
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

HuxAttachment* Attachment(HuxWindowObject* object, int32_t side, int32_t offset) {
  auto* attachment = new HuxAttachment(object, side);
  attachment->SetOffset(offset);
  return attachment;
}
}  // namespace

HuxPropertySheet::HuxPropertySheet() : HuxWindow("HuxPropertySheet", resourcePersistence) {
  // The order matters: the least frame sets the coordinate type that Place copies to the client
  // region, LayOutButtons looks up children that must already be there, and Reset puts the
  // notebook in front of them all.
  if (error != 0) BuildLeastFrame();
  if (stringID == nullptr || *stringID == '\0') SetStringID("HuxPropertySheet");
  Place();
  LayOutButtons();
  Reset();
}

// A resource without the sheet's window: a frame and a title, in cells.
void HuxPropertySheet::BuildLeastFrame() {
  region.coordinateType = 0;
  coordinateType = 0;
  Add(new HuxBorder());
  Add(new HuxTitle("Property Sheet"));
}

// In the coordinate type the window was read with.
void HuxPropertySheet::Place() {
  const HuxRegionStruct cells = SheetRegion();
  region.left = cells.left;
  region.top = cells.top;
  // The clamps keep the region from ending before it starts: a right edge of -1 becomes 0.
  region.right = cells.right > cells.left ? cells.right : cells.left;
  region.bottom = cells.bottom > cells.top ? cells.bottom : cells.top;
  clientRegion.coordinateType = region.coordinateType;
  clientRegion.left = 0;
  clientRegion.top = 0;
  clientRegion.right = region.right - region.left;
  clientRegion.bottom = region.bottom - region.top;
}

// Both buttons one unit above the bottom; Apply's right edge at 48 percent
// of the width, Undo 10 units to the right of it.
void HuxPropertySheet::LayOutButtons() {
  HuxWindowObject* apply = Child(kApplyButton);
  HuxWindowObject* undo = Child(kUndoButton);
  auto* manager = new HuxGeometryManager();
  manager->Add(Attachment(apply, kBottom, 1));
  manager->Add(Attachment(undo, kBottom, 1));
  auto* relative = new HuxRelativeConstraint(apply, kRight);
  relative->SetOffset(48);
  manager->Add(relative);
  // Undo's left side is tied to Apply and not to the sheet, so changing the 48 percent above moves
  // both buttons.
  HuxAttachment* beside = Attachment(undo, kLeft, 10);
  beside->SetReference(apply);
  beside->SetOpposite(1);
  manager->Add(beside);
  Add(manager);
}

// The first child with exactly that name wins. Children without a stringID are passed over,
// because strcmp cannot take null.
HuxWindowObject* HuxPropertySheet::Child(const char* name) {
  for (HuxWindowObject* child : Children())
    if (child->stringID != nullptr && std::strcmp(child->stringID, name) == 0) return child;
  return nullptr;
}

void HuxPropertySheet::SetChildDisabled(const char* name, uint8_t flag) {
  // A missing child is passed over silently, since the least frame has no buttons.
  if (HuxWindowObject* child = Child(name)) child->SetDisabled(flag);
}

void HuxPropertySheet::SetUndoDisabled(uint8_t flag) {
  SetChildDisabled(kUndoButton, flag);
  // The 2 is the number of names in kMainUndo and has to change with that array.
  if (designerControl != nullptr) designerControl->SetOptionsDisabled(kMainUndo, 2, flag);
}

HuxPropertyNotebook* HuxPropertySheet::Notebook() {
  // Only the first child is looked at. Anything added in front of the notebook would hide it from
  // this method, and RemoveNotebook would then leave the old one in place.
  return dynamic_cast<HuxPropertyNotebook*>(static_cast<HuxWindowObject*>(first));
}

void HuxPropertySheet::RemoveNotebook() {
  if (HuxPropertyNotebook* notebook = Notebook()) {
    // Taken out of the child list before it is deleted, so the list never holds a dead pointer.
    Subtract(notebook);
    delete notebook;
  }
}

void HuxPropertySheet::ClearHelpField() {
  if (helpField != nullptr) helpField->SetText("");
}

void HuxPropertySheet::Reset() {
  // The edited object is only let go here, not deleted; Undo is the one place that deletes it.
  editedObject = nullptr;
  editedData = nullptr;
  RemoveNotebook();
  SetChildDisabled(kApplyButton, 1);
  SetUndoDisabled(1);
  SetText("Property Sheet");
  auto* notebook = new HuxPropertyNotebook();
  notebook->Add(MakePage("No object"));
  Add(notebook, static_cast<HuxWindowObject*>(first));
  ClearHelpField();
}

void HuxPropertySheet::BuildPages(HuxPropertyList* list) {
  int32_t shownPage = -1;
  if (HuxPropertyNotebook* old = Notebook()) {
    // The shown page is remembered by its page number, because its index may differ in the new
    // notebook. It has to be read before the old notebook is deleted.
    if (old->currentPage >= 0)
      shownPage = HuxPropertyNotebook::PageNumberOf(static_cast<HuxWindowObject*>(old->GetAt(old->currentPage)));
    RemoveNotebook();
  }
  SetChildDisabled(kApplyButton, 0);
  auto* notebook = new HuxPropertyNotebook();
  // Each pass takes the list's first element until none is left, so the caller's list ends up
  // empty. A null list gives a notebook without pages.
  while (list != nullptr && list->first != nullptr) {
    // Remove answers the element after the one taken out.
    auto* element = static_cast<HuxPropertyElement*>(list->first);
    list->Remove(element);
    const PropertyDescriptor& row = *element->descriptor;
    HuxPropertyTable* table = notebook->FindPage(row.page);
    // The first row of a page number creates the page and gives it its title; later rows' titles
    // are not used. Rows of pages 3, 1, 3 make two pages, and the third row joins the first one's
    // table.
    if (table == nullptr) {
      table = new HuxPropertyTable();
      table->numberID = row.page;
      HuxWindow* page = MakePage(row.pageTitle);
      page->Add(table, static_cast<HuxWindowObject*>(page->first));
      notebook->Add(page);
    }
    table->AddRow(element);
  }
  // The first page is the fallback, and -1 stands for an empty notebook. If page number 5 was
  // shown at index 2 and now lies at index 1, the loop selects 1.
  int32_t select = notebook->Count() > 0 ? 0 : -1;
  for (int32_t i = 0; i < notebook->Count(); ++i)
    if (shownPage >= 0 && HuxPropertyNotebook::PageNumberOf(static_cast<HuxWindowObject*>(notebook->GetAt(i))) == shownPage)
      select = i;
  notebook->SelectPage(select);
  Add(notebook, static_cast<HuxWindowObject*>(first));
  ClearHelpField();
}

void HuxPropertySheet::SetWindowObject(HuxWindowObject* object) {
  // Compared before the assignment below overwrites the old pointer. Setting the same object again
  // leaves Undo as it is.
  if (object != editedObject) SetUndoDisabled(1);
  editedObject = object;
  editedData = nullptr;
  if (object == nullptr)
    SetText("Properties");
  else
    ShowTitle(object->stringID, object->GetClassName());
  // Comes last because the tables' P_GET events go to whatever the edited pointers name at this
  // moment.
  FetchAllPages();
}

void HuxPropertySheet::SetDataObject(HuxData* data) {
  if (data != editedData) SetUndoDisabled(1);
  editedData = data;
  // Has to be cleared, since SendToObject prefers editedObject and would never reach the data
  // object.
  editedObject = nullptr;
  if (data == nullptr)
    SetText("Properties");
  else
    ShowTitle(data->stringID, data->GetClassName());
  FetchAllPages();
}

std::vector<HuxPropertyTable*> HuxPropertySheet::Tables() {
  // The pointers are gathered anew on each call and hold only until the notebook is next replaced.
  // Pages without a table are left out.
  std::vector<HuxPropertyTable*> tables;
  if (HuxPropertyNotebook* notebook = Notebook())
    for (HuxElement* page = notebook->first; page != nullptr; page = page->next)
      if (HuxPropertyTable* table = HuxPropertyNotebook::TableOf(static_cast<HuxWindowObject*>(page)))
        tables.push_back(table);
  return tables;
}

void HuxPropertySheet::FetchAllPages() {
  for (HuxPropertyTable* table : Tables()) table->FetchAll();
}

void HuxPropertySheet::ShowTitle(const char* stringID, const char* className) {
  char title[kTitleSize];
  // A title longer than 511 characters is cut, not overrun. A null name is shown as nothing.
  std::snprintf(title, sizeof title, "%s - <%s>", stringID != nullptr ? stringID : "",
                className != nullptr ? className : "");
  SetText(title);
}

HuxPropertyTable* HuxPropertySheet::FindPage(int16_t page) {
  HuxPropertyNotebook* notebook = Notebook();
  return notebook != nullptr ? notebook->FindPage(page) : nullptr;
}

PropertyValue* HuxPropertySheet::FindValue(int16_t propertyID) {
  for (HuxPropertyTable* table : Tables())
    if (PropertyValue* value = table->FindValue(propertyID)) return value;
  return nullptr;
}

int32_t HuxPropertySheet::SetValue(const PropertyRequest& request) {
  for (HuxPropertyTable* table : Tables()) table->SetValue(request);
  return 0;
}

int32_t HuxPropertySheet::SendToObject(HuxEventStruct& event) {
  if (editedObject != nullptr) return editedObject->HandleEvent(event);
  if (editedData != nullptr) return editedData->HandleEvent(event);
  return -1;
}

int32_t HuxPropertySheet::SendToObject(int32_t code, void* payload) {
  // The event lives only for this call. A handler that answers through the payload, as for
  // P_RESTORE, writes into the caller's variable.
  HuxEventStruct event(code, 0);
  event.SetPayloadPointer(payload);
  return SendToObject(event);
}

void HuxPropertySheet::ShowHelpText(const char* text) {
  if (helpField != nullptr) helpField->SetText(text);
}

// Every row of every enabled page is sent, changed or not, between the
// object's snapshot and its re-attachment. Only a window object that is
// shown can be undone.
void HuxPropertySheet::Apply() {
  if (editedObject == nullptr && editedData == nullptr) return;
  // Sent before any row, so that the object's copy still has the old values.
  SendToObject(P_SNAPSHOT, nullptr);
  for (HuxPropertyTable* table : Tables()) table->ApplyRows();
  SendToObject(P_APPLIED, nullptr);
  // Tested only after P_APPLIED, when the object has been attached again.
  if (editedObject != nullptr && editedObject->osHandle != nullptr) SetUndoDisabled(0);
}

// The object replaces itself by its undo copy; the copy is then edited
// anew and the change the apply counted is taken back. Without a copy the
// object stays as it is.
void HuxPropertySheet::Undo() {
  // Disabled first, so one apply can be undone only once.
  SetUndoDisabled(1);
  if (editedObject == nullptr && editedData == nullptr) return;
  void* copy = nullptr;
  // The object puts the pointer to its copy into this variable; null means there was none.
  SendToObject(P_RESTORE, &copy);
  if (copy == nullptr) return;
  HuxEventStruct edit(D_EDIT, 0);
  if (editedObject != nullptr) {
    delete editedObject;
    editedObject = nullptr;
    // A cast from void* checks nothing, so a window object must have stored a HuxWindowObject
    // pointer and a data object, in the other branch, a HuxData pointer. The old object is deleted
    // and its pointer cleared beforehand, so nothing sent during D_EDIT can reach it.
    static_cast<HuxWindowObject*>(copy)->HandleEvent(edit);
  } else {
    delete editedData;
    editedData = nullptr;
    static_cast<HuxData*>(copy)->HandleEvent(edit);
  }
  // Goes to the object edited now. It therefore relies on D_EDIT having led back to
  // SetWindowObject or SetDataObject; with nothing edited it would reach nobody.
  SendToObject(D_REMOVE_CHANGE, nullptr);
}

int32_t HuxPropertySheet::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case P_APPLY:
      Apply();
      return event.type;
    case P_UNDO:
      Undo();
      return event.type;
    default:
      return HuxWindow::HandleEvent(event);
  }
}
