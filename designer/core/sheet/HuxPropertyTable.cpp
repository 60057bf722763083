/*
 * Keeps the values of one page and moves them between the edited object and the records on screen.
 * Slot i of the values belongs to row i of the list, and EnsureValues makes the slots when they
 * are first needed. A change goes into the slot first, and ShowRow then lets the record showing
 * that row, if there is one, take it over. Rows out of view have just their slot; FillRecord sets
 * up a record when a row is given to it. Traffic with the object runs through SendRowEvent and the
 * sheet, so a table outside a sheet fetches and applies nothing.
 */
#include "core/sheet/HuxPropertyTable.hpp"

#include <cstdlib>

#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/sheet/HuxPropertyRecord.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxEvent.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxScrollBar.hpp"

namespace {
// The editor type of rows that are displayed but never sent by ApplyRows.
constexpr int16_t kShownOnly = 4000;
constexpr int32_t kRedrawRegion = -28;
constexpr int32_t kScrollRows = -300;
constexpr int32_t kScrollRowsQuietly = -3506;
constexpr int32_t kVerticalCompute = -306;
}  // namespace

HuxPropertyTable::HuxPropertyTable() : HuxTable(0, 0, 0, 0, 0, 0, 0) {
  SetDrawGrid(0);
  regionType = 2;
  gridWidth = 0;
  SetVirtualRecord(new HuxPropertyRecord());
  // The cast picks this class's overload and turns it into the base's member pointer type. That is
  // valid because the callbacks run on this same object, which is a HuxPropertyTable.
  fillFunction = static_cast<RowFunction>(&HuxPropertyTable::FillRecord);
  storeFunction = static_cast<RowFunction>(&HuxPropertyTable::StoreRecord);
  Add(new HuxScrollBar(HuxScrollBar::kVertical));
}

HuxPropertyTable::~HuxPropertyTable() {
  // The slots own their texts, and these must come from malloc or its kin because free releases
  // them. Slots never filled hold null, which free accepts.
  for (PropertyValue& value : values) std::free(value.text);
  values.clear();
  rows.DeleteAll();
}

void HuxPropertyTable::AddRow(HuxPropertyElement* element) {
  if (element == nullptr) return;
  rows.Add(element);
  // A page that already has slots gets one for the new row at once; otherwise they wait for the
  // first EnsureValues.
  if (!values.empty()) EnsureValues();
}

const PropertyDescriptor* HuxPropertyTable::RowAt(int32_t index) const {
  // An index past the end runs off the list and also gives null, so callers use this method as
  // their range check.
  if (index < 0) return nullptr;
  int32_t i = 0;
  for (HuxElement* element = rows.first; element != nullptr; element = element->next, ++i)
    if (i == index) return static_cast<HuxPropertyElement*>(element)->descriptor;
  return nullptr;
}

int32_t HuxPropertyTable::IndexOf(int16_t propertyID) const {
  int32_t i = 0;
  for (HuxElement* element = rows.first; element != nullptr; element = element->next, ++i)
    if (static_cast<HuxPropertyElement*>(element)->descriptor->propertyID == propertyID) return i;
  return -1;
}

void HuxPropertyTable::EnsureValues() {
  const size_t count = static_cast<size_t>(RowCount());
  // Slots are only added, never dropped: 5 rows with 3 slots gain two empty ones and the three
  // keep their values. Growing may move the vector, so a PropertyValue pointer taken before a row
  // was added must not be used afterwards.
  if (values.size() < count) values.resize(count, PropertyValue{nullptr, 0});
}

PropertyValue* HuxPropertyTable::FindValue(int16_t propertyID) {
  const int32_t index = IndexOf(propertyID);
  if (index < 0) return nullptr;
  EnsureValues();
  return &values[static_cast<size_t>(index)];
}

HuxPropertySheet* HuxPropertyTable::Sheet() {
  // Climbs the parents, because a page window and the notebook lie between the table and the
  // sheet.
  for (HuxWindowObject* object = parent; object != nullptr; object = object->parent)
    if (auto* sheet = dynamic_cast<HuxPropertySheet*>(object)) return sheet;
  return nullptr;
}

int32_t HuxPropertyTable::SendRowEvent(int32_t code, int32_t index, PropertyValue* value, HuxWindowObject* editor) {
  const PropertyDescriptor* row = RowAt(index);
  HuxPropertySheet* sheet = Sheet();
  if (row == nullptr || value == nullptr || sheet == nullptr) return -1;
  // The request points at the caller's slot, so a P_GET handler writes its answer straight into
  // it. The request itself is gone when this method returns and must not be kept.
  PropertyRequest request{row->propertyID, value};
  HuxEventStruct event(code, 0);
  event.SetPayloadPointer(&request);
  // The target field holds any object, as the framework's key routing does.
  event.targetWindow = reinterpret_cast<HuxWindow*>(editor);
  return sheet->SendToObject(event);
}

PropertyValue* HuxPropertyTable::FetchValue(int16_t propertyID, int32_t index) {
  // A given index is used as it is, so a second row with the same property ID can be fetched too;
  // the lookup would find only the first.
  if (index < 0) index = IndexOf(propertyID);
  if (RowAt(index) == nullptr) return nullptr;
  EnsureValues();
  PropertyValue* value = &values[static_cast<size_t>(index)];
  SendRowEvent(P_GET, index, value);
  ShowRow(index);
  return value;
}

void HuxPropertyTable::FetchAll() {
  for (int32_t i = 0; i < RowCount(); ++i) FetchValue(RowAt(i)->propertyID, i);
}

void HuxPropertyTable::ApplyRows() {
  if (!enabled) return;
  EnsureValues();
  // The slots are sent, not the editors' contents, so a typed value counts only once its row has
  // taken it over.
  for (int32_t i = 0; i < RowCount(); ++i)
    if (RowAt(i)->editorType != kShownOnly) SendRowEvent(P_SET, i, &values[static_cast<size_t>(i)]);
}

void HuxPropertyTable::SetValue(const PropertyRequest& request) {
  const int32_t index = IndexOf(request.propertyID);
  if (index < 0 || request.value == nullptr) return;
  EnsureValues();
  PropertyValue& value = values[static_cast<size_t>(index)];
  // Changes the page only; the object learns of the value at the next apply.
  value.number = request.value->number;
  SetPropertyText(value, request.value->text);
  // Has to follow the change of text, because the record borrows the slot's text pointer and must
  // take the new one.
  ShowRow(index);
}

HuxWindowObject* HuxPropertyTable::SetEditorType(int16_t propertyID, int16_t editorType) {
  const int32_t index = IndexOf(propertyID);
  if (index < 0) return nullptr;
  const PropertyDescriptor* row = RowAt(index);
  // Written into the descriptor itself, so the new type also holds when no record shows the row:
  // null is answered, but a record filled with the row later makes its editor by this type.
  const_cast<PropertyDescriptor*>(row)->editorType = editorType;
  HuxPropertyRecord* record = RecordOf(index);
  if (record == nullptr) return nullptr;
  record->MakeEditor();
  record->SendSelf(S_REDISPLAY);
  return record;
}

uint8_t HuxPropertyTable::SetEnabled(uint8_t flag) {
  const uint8_t before = enabled;
  // Any flag but 0 is stored as 1, so going from 1 to 2 is no change. The flag is set before the
  // loop because MakeEditor gives no editor on a disabled page.
  enabled = flag != 0 ? 1 : 0;
  if (enabled != before) {
    // A disabled page gives no editors, an enabled one gives them back.
    for (HuxElement* e = first; e != nullptr; e = e->next)
      if (auto* record = dynamic_cast<HuxPropertyRecord*>(AsObject(e))) record->MakeEditor();
    if (osHandle != nullptr) SendSelf(S_REDISPLAY);
  }
  return enabled;
}

HuxPropertyRecord* HuxPropertyTable::RecordOf(int32_t index) const {
  return dynamic_cast<HuxPropertyRecord*>(FindRecord(index));
}

void HuxPropertyTable::ShowRow(int32_t index) {
  HuxPropertyRecord* record = RecordOf(index);
  if (record == nullptr) return;
  // The record takes the slot's value before anything is drawn. The editor is synced only while it
  // has its own native window, since otherwise the record draws the value itself.
  record->TakeRow();
  HuxWindowObject* editor = record->Editor();
  if (editor != nullptr && editor->ownOSWindow) record->SyncEditor();
  record->SendSelf(S_REDISPLAY);
}

int32_t HuxPropertyTable::FillRecord(HuxTableRecord* record, HuxWindowObject*) {
  auto* row = dynamic_cast<HuxPropertyRecord*>(record);
  if (row == nullptr) return 0;
  // The slots must exist before TakeRow reads the row's value, and the row must be taken before
  // its editor is made.
  EnsureValues();
  row->TakeRow();
  row->MakeEditor();
  return 0;
}

int32_t HuxPropertyTable::StoreRecord(HuxTableRecord*, HuxWindowObject*) { return 0; }

// ---------------------------------------------------------------- events

int32_t HuxPropertyTable::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_PREPARE_OBJECT:
      EnsureValues();
      // The table wants the last index, not the count: 6 rows give 5 and an empty page gives -1.
      // It is set before the base prepares the table.
      SetMaxRecords(RowCount() - 1);
      return HuxTable::HandleEvent(event);
    case S_SIZED:
      return Sized(event);
    case kScrollRows:
    case kScrollRowsQuietly: {
      const int32_t answer = HuxTable::HandleEvent(event);
      // An editor being edited follows its row.
      HuxTableRecord* record = CurrentRecord();
      HuxWindowObject* field = record != nullptr ? record->CurrentField() : nullptr;
      // The base has moved the records by now. The editor's native window is put at its new place
      // here, or it would stay where the row was.
      if (field != nullptr && field->ownOSWindow) field->ApplyRegion();
      DesignerLog::PropertyRows(*this);
      return answer;
    }
    case kVerticalCompute: {
      const int32_t answer = HuxTable::HandleEvent(event);
      DesignerLog::PropertyRows(*this);
      return answer;
    }
    case P_BUTTON: {
      // The button's message reaches the record that holds the button.
      auto* button = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
      for (HuxElement* e = first; e != nullptr; e = e->next)
        if (button != nullptr && button->parent == AsObject(e)) return AsObject(e)->HandleEvent(event);
      return HuxTable::HandleEvent(event);
    }
    default:
      return HuxTable::HandleEvent(event);
  }
}

// The records draw their right edge at the border: when the width changed,
// the column at the narrower border is drawn again.
int32_t HuxPropertyTable::Sized(HuxEventStruct& event) {
  const HuxRegionStruct now(region, 2);
  // On the first sizing the old region equals the new one, so no column is redrawn.
  const HuxRegionStruct before = sized ? sizedRegion : now;
  sizedRegion = now;
  sized = true;
  const int32_t answer = HuxTable::HandleEvent(event);
  const int32_t width = now.right - now.left + 1;
  const int32_t oldWidth = before.right - before.left + 1;
  if (width != oldWidth) {
    // Read after the base has handled the event, when the client region has its new size. Growing
    // from 200 to 300 pixels with a client width of 296 gives frame 4 and x = 200 - 1 - 4 = 195,
    // the last client column of the old width.
    const int32_t frame = width - (clientRegion.right - clientRegion.left + 1);
    const int32_t narrower = width < oldWidth ? width : oldWidth;
    const int32_t x = narrower - 1 - frame;
    HuxEventStruct redraw(kRedrawRegion, 0, 2, x, 0, x, clientRegion.bottom - clientRegion.top);
    HandleEvent(redraw);
  }
  DesignerLog::PropertyRows(*this);
  return answer;
}

int32_t HuxPropertyTable::DrawFocus(HuxRegionStruct& place, int32_t code) {
  HuxDisplay* display = globalDisplay;
  // Returns before BeginDraw, so each BeginDraw here is matched by the FinishDraw at the end.
  if (display == nullptr || osHandle == nullptr || !IsAutomaticUpdate(this, 1)) return code;
  const HuxRegionStruct drawing = BeginDraw();
  const HuxRegionStruct box(place, 2);
  const int32_t left = drawing.left + box.left, top = drawing.top + box.top;
  const int32_t right = drawing.left + box.right, bottom = drawing.top + box.bottom;
  const HuxPaletteStruct light = PropertyLightLine(*this);
  const HuxPaletteStruct dark = PropertyDarkLine(*this);
  // Dark lines at the top and left with light ones at the bottom and right look sunken. Every code
  // other than S_FOCUS_GAINED swaps the two and gives the raised frame.
  const bool sunken = code == S_FOCUS_GAINED;
  display->SetPalette(sunken ? dark : light);
  display->DrawLine(left, top, right, top, 1);
  display->DrawLine(left, top, left, bottom, 1);
  display->SetPalette(sunken ? light : dark);
  display->DrawLine(left, bottom, right, bottom, 1);
  display->DrawLine(right, top, right, bottom, 1);
  FinishDraw();
  return code;
}

void HuxPropertyTable::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  HuxWindow::MapSystemColors(palette, type, state);
}

const HuxPaletteStruct* HuxPropertyTable::MapPalette(uint16_t type, uint16_t state) {
  return HuxTable::MapPalette(type, state);
}
