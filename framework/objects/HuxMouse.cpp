/*
 * Turns device events into calls that show, move or change the platform's pointer, and keeps the
 * table of images those changes draw on. The first mouse made builds the table, and later ones
 * find it there. An image event looks its code up in the table and hands the row's cursor handle
 * to the platform. The table is static and outlasts each mouse; the release registered when it is
 * built frees it.
 */
#include "objects/HuxMouse.hpp"

#include <vector>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxDeviceServices.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxKeyboard.hpp"
#include "objects/HuxMouseImages.hpp"

HUX_DEFINE_CLASS(HuxMouse, HuxDevice, 3003, "HuxMouse")

HuxMouseData** HuxMouse::mouseImageTable = nullptr;

HuxMouse::HuxMouse(int32_t initialState, int32_t code)
    : HuxDevice(HUX_MOUSE_DEVICE, initialState), imageCode(code) {
  SetStringID(className);
  SetNumberID(classID);
  BuildMouseImageTable();
}

HuxMouse::~HuxMouse() { FreeMouseImageTable(0); }

int32_t HuxMouse::HandleEvent(HuxEventStruct& event) {
  int32_t code = event.type;
  // The one event answered with the stored state; the others answer their own code.
  if (code == S_DEVICE_STATE) return state;
  if (code == S_DEVICE_ON || code == S_DEVICE_OFF) {
    state = code;
    HuxShowPointer(code == S_DEVICE_ON);
  } else if (code == S_DEVICE_POSITION) {
    HuxMovePointer(event.payload.values[1], event.payload.values[2]);
  } else if (code >= -3299 && code <= -3200) {
    // Stored before the lookup, so imageCode may name a code that has no row while the pointer
    // still shows the earlier image.
    imageCode = code;
    // A code without a row keeps the pointer as it is.
    HuxMouseData* image = FindMouseImage(code);
    if (image != nullptr) HuxSetPointer(image->image.cursorHandle);
  }
  return code;
}

void HuxMouse::Poll() { HuxDropInputWhileOff(*this); }

int32_t HuxMouse::SetImage(int32_t code) { return imageCode = code; }

void HuxMouse::BuildMouseImageTable() {
  if (mouseImageTable != nullptr) return;
  RegisterI18nHandlers(&HuxMouse::FreeMouseImageTable, nullptr, 0);
  const HuxMouseImageRow* rows = HuxMouseImageRows();
  mouseImageTable = new HuxMouseData*[HuxMouseImageRowCount + 1];
  for (int i = 0; i < HuxMouseImageRowCount; ++i) {
    const HuxMouseImageRow& row = rows[i];
    std::vector<uint8_t> pixels = HuxMouseImagePixels(row);
    HuxMouseStruct picture(row.width, row.height, pixels.data(), row.hotSpotX, row.hotSpotY, 0);
    HuxMouseData* data = new HuxMouseData(picture);
    // A system row also carries its drawn picture, but its handle comes from the system. Other
    // rows need the global display to convert their picture, and without one no handle is set
    // here.
    if (row.systemCursor != 0) {
      data->image.cursorHandle = HuxLoadSystemPointer(row.systemCursor);
      data->image.staticHandle = 1;
    } else if (globalDisplay != nullptr) {
      globalDisplay->ConvertMouseToOS(data->image);
    }
    // FindMouseImage compares this number, so it must be the row's code.
    data->SetNumberID(static_cast<int16_t>(row.code));
    mouseImageTable[i] = data;
  }
  // The extra slot holds the null at which the search and the release stop.
  mouseImageTable[HuxMouseImageRowCount] = nullptr;
}

void HuxMouse::FreeMouseImageTable(uint8_t flag) {
  if ((flag & 1) == 0 || mouseImageTable == nullptr) return;
  for (HuxMouseData** row = mouseImageTable; *row != nullptr; ++row) delete *row;
  delete[] mouseImageTable;
  // Back to null, so that a later mouse builds the table anew and a second release does nothing.
  mouseImageTable = nullptr;
}

HuxMouseData* HuxMouse::FindMouseImage(int32_t code) {
  if (mouseImageTable == nullptr) return nullptr;
  for (HuxMouseData** row = mouseImageTable; *row != nullptr; ++row)
    if ((*row)->numberID == code) return *row;
  return nullptr;
}
