// Copy, cut, paste and delete of the selected object through the designer's
// own clipboard (the system's is not used): one owned copy, without a
// number or a name, of which every paste places a further copy under a new
// name.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "objects/HuxDisplay.hpp"

namespace {
constexpr int32_t kCell = 0;
constexpr int32_t kMiniCell = 1;
constexpr int32_t kPixel = 2;

int32_t AtLeastZero(int32_t value) { return value < 0 ? 0 : value; }
int32_t Divided(int32_t value, int32_t divisor) { return divisor != 0 ? value / divisor : 0; }
}  // namespace

// Near the middle of the selection: half its width less eight cells, half
// its height less half a cell, in the clipboard object's coordinates.
int32_t DesignerControl::Paste(HuxEventStruct& event) {
  if (selection == nullptr || clipboard == nullptr) return event.type;
  const HuxRegionStruct area(selection->GetRegion(), kPixel);
  HuxPositionStruct position;
  position.coordinateType = kPixel;
  position.column = AtLeastZero((area.right - area.left + 1) / 2 - 8 * HuxDisplay::cellWidth);
  position.line = AtLeastZero((area.bottom - area.top + 1) / 2 - HuxDisplay::cellHeight / 2);
  const int32_t type = clipboard->GetRegion().coordinateType;
  if (type == kCell) {
    position.column = Divided(position.column, HuxDisplay::cellWidth);
    position.line = Divided(position.line, HuxDisplay::cellHeight);
    position.coordinateType = kCell;
  } else if (type == kMiniCell) {
    position.column = Divided(position.column * HuxDisplay::miniDenominatorX,
                              HuxDisplay::cellWidth * HuxDisplay::miniNumeratorX);
    position.line = Divided(position.line * HuxDisplay::miniDenominatorY,
                            HuxDisplay::cellHeight * HuxDisplay::miniNumeratorY);
    position.coordinateType = kMiniCell;
  }
  PlaceObject(position, D_PASTE);
  return event.type;
}

// Copy keeps the selection; cut takes it out of its window and the
// document. Cut is offered only for objects inside a window.
int32_t DesignerControl::CopyOrCut(HuxEventStruct& event) {
  if (selection == nullptr || documentStorage == nullptr) return event.type;
  delete clipboard;
  clipboard = nullptr;
  paletteType[0] = '\0';
  previousPaletteType[0] = '\0';
  savedHelpText[0] = '\0';
  HuxWindowObject* object = selection;
  SelectObject(nullptr);
  clipboard = object->Duplicate();
  auto* parent = dynamic_cast<HuxWindow*>(object->parent);
  if (event.type == D_CUT && parent != nullptr) {
    const std::string path = GetObjectPath(object, true);
    if (documentStorage->ChangeDirectory("~", nullptr, 0) == 0) documentStorage->RemoveDirectory(path.c_str(), true);
    RemoveBrowserItem(path.c_str());
    // The sheet lets go of the object before it goes.
    if (propertySheet != nullptr) propertySheet->Reset();
    parent->SendSelf(D_ADD_CHANGE);
    parent->Subtract(object);
    delete object;
  } else {
    SelectObject(object);
  }
  if (clipboard != nullptr) {
    clipboard->SetNumberID(0);
    clipboard->SetStringID("");
  }
  UpdatePasteOptions();
  return event.type;
}

int32_t DesignerControl::Delete(HuxEventStruct& event) {
  if (selection == nullptr || documentStorage == nullptr) return event.type;
  const std::string path = GetObjectPath(selection, true);
  DeleteObject(path.c_str());
  return event.type;
}
