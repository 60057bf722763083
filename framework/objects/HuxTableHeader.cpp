// The table header: construction, its type and virtual field, adding
// titles and labels, its input and its stored record.
#include "objects/HuxTableHeader.hpp"

#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableRecord.hpp"

// Builds and pins the headers that surround a table. Both constructors and FinishReading force the
// same settings through PinHeader, and children that are kept pass through Add again so that they
// draw as part of the header. Sizing a column header lines its titles up with the table's template
// record, while a press on a row header toggles a label and the record at the same position. The
// setters for the type and the virtual field take effect only until a native window exists.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxTableHeader, HuxWindow, 1023, "HuxTableHeader", 2)

namespace {
constexpr int32_t kObjectLevelType = 2;
constexpr int32_t kPress = 1003;

int16_t NumberForType(int32_t type) {
  switch (type) {
    case HuxTableHeader::kCorner:
      return HUX_CORNER_HEADER;
    case HuxTableHeader::kColumn:
      return HUX_COLUMN_HEADER;
    default:
      return HUX_ROW_HEADER;
  }
}
}  // namespace

int32_t HuxWriteObjectBelow(HuxObjectPersistence& persistence, HuxWindowObject& object) {
  HuxPersistenceLevel level(&persistence, object.GetClassName(), object.GetClassID(), kObjectLevelType);
  object.Write(&persistence);
  return persistence.error;
}

HuxTableHeader::HuxTableHeader(int32_t width, int32_t height, int32_t type) : HuxWindow(0, 0, width, height) {
  SetHeaderType(type);
  PinHeader();
  osDraw = 0;
}

HuxTableHeader::HuxTableHeader(const HuxTableHeader& source) : HuxWindow(source) {
  SetHeaderType(source.headerType);
  PinHeader();
  // HuxWindow's constructor runs before this class's part exists, so the copied children cannot
  // have come through this class's Add; AdoptChildren passes them through it now.
  if (headerType == kRow)
    HuxWindow::DeleteAll();
  else
    AdoptChildren();
  if (source.virtualField != nullptr) SetVirtualField(source.virtualField->Duplicate());
}

HuxTableHeader::~HuxTableHeader() {
  delete virtualField;
  virtualField = nullptr;
}

void HuxTableHeader::PinHeader() {
  destroyable = moveable = sizeable = locked = maximized = minimized = modal = plainHotKeys = temporary = 0;
  acceptDrop = 0;
  bordered = noncurrent = supportObject = 1;
  regionType = 2;
  selectionType = 1;
}

HuxWindowObject* HuxTableHeader::Duplicate() const { return new HuxTableHeader(*this); }

void HuxTableHeader::AdoptChildren() {
  // The children are first moved to a separate list: adding them straight back would put them
  // behind the others, and the loop would never find the list empty. Subtracting is also needed
  // because Add ignores an object that still has a parent. Their order is kept.
  HuxList taken;
  while (first != nullptr) {
    HuxWindowObject* child = Subtract(AsObject(first));
    taken.Add(child);
  }
  while (HuxElement* child = taken.first) {
    taken.Remove(child);
    Add(AsObject(child));
  }
}

// A type outside 0 to 2 is stored but leaves the number and name as they were.
int32_t HuxTableHeader::SetHeaderType(int32_t type) {
  if (type == headerType || osHandle != nullptr) return headerType;
  headerType = type;
  if (type >= kCorner && type <= kRow) {
    numberID = NumberForType(type);
    SetStringID(SupportObjectName(numberID));
  }
  return headerType;
}

HuxWindowObject* HuxTableHeader::SetVirtualField(HuxWindowObject* object) {
  // With a native window present the object is neither stored nor deleted: it stays with the
  // caller, who can tell by comparing the answer. Passing the present field again must not delete
  // it, hence the second test.
  if (osHandle == nullptr && object != virtualField) {
    delete virtualField;
    virtualField = object;
  }
  if (virtualField != nullptr) virtualField->parent = this;
  return virtualField;
}

HuxWindowObject* HuxTableHeader::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (object == nullptr || object->parent != nullptr) return object;
  object->SetOwnOSWindow(0);
  object->SetParentPalette(1);
  object->SetParentDrawFocus(1);
  object->SetParentDrawBorder(1);
  return HuxWindow::Add(object, position);
}

HuxWindowObject* HuxTableHeader::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  HuxWindowObject* answer = HuxWindow::NotifySelection(object, flag);
  if (object != nullptr && object->selected == flag) object->SendSelf(S_REDISPLAY_DATA);
  return answer;
}

void HuxTableHeader::PlaceTitles() {
  if (headerType != kColumn || parent == nullptr || !parent->IsA(HuxTable::classID)) return;
  HuxTableRecord* model = static_cast<HuxTable*>(parent)->virtualRecord;
  if (model == nullptr) return;
  HuxElement* field = model->first;
  // Region bounds are inclusive: a header from 0 to 19 is 20 high, and its titles run from 0 to
  // 19.
  const int32_t height = region.bottom - region.top + 1;
  for (HuxElement* e = first; e != nullptr && field != nullptr; e = e->next, field = field->next) {
    const HuxRegionStruct& column = AsObject(field)->region;
    HuxRegionStruct place = AsObject(e)->region;
    place.coordinateType = column.coordinateType;
    place.left = e == first ? 0 : column.left;
    place.right = column.right;
    place.top = 0;
    place.bottom = height - 1;
    AsObject(e)->SetRegion(place);
  }
}

int32_t HuxTableHeader::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_SIZED:
      PlaceTitles();
      return HuxWindow::HandleEvent(event);
    case S_COMPUTE_SIZE: {
      const HuxRegionStruct before = region;
      int32_t answer = HuxWindowObject::HandleEvent(event);
      // The base may change both extents, so the fixed one is put back: a row header at 0 to 39
      // that comes back as 0 to 299 ends at 39 again. A corner keeps both.
      if (headerType == kCorner || headerType == kRow) region.right = region.left + (before.right - before.left);
      if (headerType == kCorner || headerType == kColumn) region.bottom = region.top + (before.bottom - before.top);
      return answer;
    }
    case S_PREPARE_OBJECT: {
      int32_t answer = HuxWindow::HandleEvent(event);
      // The field is in no list, so it has to be given the event here.
      if (virtualField != nullptr) virtualField->HandleEvent(event);
      return answer;
    }
    default:
      break;
  }
  if (HuxWindow::MapClassEvent(this, event) == kPress) {
    if (headerType == kRow && parent != nullptr && parent->IsA(HuxTable::classID)) {
      HuxPositionStruct at;
      at.coordinateType = event.payload.values[0];
      at.column = event.payload.values[1];
      at.line = event.payload.values[2];
      int32_t position = 0;
      // Labels and records stand in the same order, so the count of labels passed is the record's
      // position in the table.
      for (HuxElement* e = first; e != nullptr; e = e->next, ++position) {
        HuxWindowObject* label = AsObject(e);
        if (!label->region.Contains(at)) continue;
        label->ToggleSelected();
        label->SendSelf(S_REDISPLAY_DATA);
        // The record takes the label's new state instead of toggling its own, so the two agree
        // even if they differed before.
        if (HuxElement* record = static_cast<HuxTable*>(parent)->GetAt(position))
          AsObject(record)->SetSelected(label->selected);
        break;
      }
    }
    return kPress;
  }
  return HuxWindow::HandleEvent(event);
}

void HuxTableHeader::ConvertRegion(HuxRegionStruct& target, int32_t type) { target.ConvertCoordinates(type); }
int32_t HuxTableHeader::DrawFocus(HuxRegionStruct&, int32_t code) { return code; }

// ---------------------------------------------------------------- record

// A row header's labels belong to the records shown: they are not stored.
// The titles the table makes have no names and, until the window is first
// shown, no numbers either: each is stored under its place ("title1"...),
// so no title's stream is written over by the next one's.
int32_t HuxTableHeader::WriteChildren(HuxObjectPersistence* persistence) {
  if (headerType == kRow) return 0;
  int32_t place = 0;
  for (HuxWindowObject* title : Children()) {
    ++place;
    if (title->stringID == nullptr || title->stringID[0] == 0)
      title->SetStringID(("title" + std::to_string(place)).c_str());
  }
  return HuxWindow::WriteChildren(persistence);
}

int32_t HuxTableHeader::WriteSupportObjects(HuxObjectPersistence*) { return 0; }

void HuxTableHeader::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  if (virtualField != nullptr && virtualField->stringID == nullptr) virtualField->SetStringID("virtualField");
  stream.Write(static_cast<uint16_t>(headerType & 0xF));
  if (stream.error == 0 && virtualField != nullptr) HuxWriteObjectBelow(persistence, *virtualField);
}

void HuxTableHeader::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  uint16_t type = 0;
  if (!HuxRecordReader(stream).Read(type).Finish(*this)) return;
  headerType = type & 0xF;
}

void HuxTableHeader::FinishReading(HuxObjectPersistence*) {
  PinHeader();
  osDraw = 0;
  if (first == nullptr) return;
  // WriteChildren stores no labels for a row header, so the first child read is the virtual field
  // that WriteRecord put below it. It leaves the child list and is owned through virtualField from
  // here on.
  if (headerType == kRow)
    SetVirtualField(Subtract(AsObject(first)));
  else
    AdoptChildren();
}
