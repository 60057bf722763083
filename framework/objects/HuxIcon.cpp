// The icon: construction, the pinned button settings, its icon data and
// the minimize-icon identity, drops of other icons, its palette and its
// stored record.
#include "objects/HuxIcon.hpp"

#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

namespace {
constexpr int32_t kRefused = -1;
constexpr uint16_t kAnyType = 0xFFFF;

HuxPaletteStruct InheritedRow() {
  HuxPaletteStruct p;
  p.lineStyle = 0;
  p.fillPattern = 0;
  p.colorForeground = -4;
  p.colorBackground = -4;
  p.monoForeground = 0;
  p.monoBackground = 2;
  p.font = 0;
  p.rgbForeground = p.rgbBackground = 0;
  return p;
}
}  // namespace

// The icon is a button in all but name: IsA does not answer for HuxButton.
const int16_t HuxIcon::classID = 5;
const char HuxIcon::className[] = "HuxIcon";
int16_t HuxIcon::GetClassID() const { return classID; }
const char* HuxIcon::GetClassName() const { return className; }
bool HuxIcon::IsA(int16_t testID) const {
  return testID == classID || (testID != HuxButton::classID && HuxButton::IsA(testID));
}
bool HuxIcon::IsAByName(const char* testName) const { return testName == className || HuxButton::IsAByName(testName); }
HUX_DEFINE_PERSISTENCE_FRAME(HuxIcon, HuxButton, HuxObjectPersistence, 2)
HuxObjectReadFunction HuxIcon::GetReadFunction() const { return Read; }
HuxElement* HuxIcon::Read(const char* readName, HuxObjectPersistence* persistence) {
  return new HuxIcon(readName, persistence);
}

// One row for every palette type; what it leaves open comes from the
// window object's map, not the button's.
const HuxPaletteMapStruct HuxIcon::iconPaletteMap[] = {
    {static_cast<int16_t>(kAnyType), 0, InheritedRow()},
    {0, 0, HuxPaletteStruct()},
};

HuxIcon::HuxIcon(int32_t left, int32_t top, const char* text, HuxIconData* data, int32_t type)
    : HuxButton(left, top, 0, 0, text, nullptr, kFlat) {
  StartIcon(data, type);
}

HuxIcon::HuxIcon(int32_t left, int32_t top, HuxStringData* text, HuxIconData* data, int32_t type)
    : HuxButton(left, top, 0, 0, text, nullptr, kFlat) {
  StartIcon(data, type);
}

void HuxIcon::StartIcon(HuxIconData* data, int32_t type) {
  SetDepth(0);
  SetButtonType(kFlat);
  SetSendOnDoubleClick(1);
  SetIconType(type);
  CreateSystemIcons();
  if (data != nullptr) SetIconData(data);
}

HuxIcon::HuxIcon(const HuxIcon& source) : HuxButton(source), iconType(source.iconType) {
  CreateSystemIcons();
  if (iconType == kMinimizeIcon) TakeMinimizeIdentity();
  HuxIconData* data = source.iconData;
  if (data != nullptr && data->destroyable) data = static_cast<HuxIconData*>(data->Duplicate());
  SetIconData(data);
}

HuxIcon::~HuxIcon() { LetGoOfIconData(nullptr); }

HuxWindowObject* HuxIcon::Duplicate() const { return new HuxIcon(*this); }

void HuxIcon::TakeMinimizeIdentity() {
  numberID = HUX_NUMID_MIN_ICON;
  SetStringID(SupportObjectName(HUX_NUMID_MIN_ICON));
  SetSupportObject(1);
  // Its picture goes to the frame it shares.
  SetOwnOSWindow(0);
}

void HuxIcon::LetGoOfIconData(HuxIconData* kept) {
  HuxIconData* old = iconData;
  if (old == nullptr) return;
  iconData = nullptr;
  old->RemoveObserver(this, IconChanged);
  if (old != kept) HuxData::DeleteIfUnused(old);
}

int32_t HuxIcon::SetIconData(HuxIconData* data) {
  LetGoOfIconData(data);
  iconData = data;
  if (data != nullptr) data->AddObserver(this, IconChanged, 3);
  return UpdateBitmap();
}

int32_t HuxIcon::IconChanged(void* object, int32_t kind) {
  if (kind == 2) return static_cast<HuxIcon*>(object)->UpdateBitmap();
  return kind == 1 ? 0 : 1;
}

HuxIconData* HuxIcon::SelectSystemIcon(int32_t number) {
  for (HuxIconData* icon : systemIcons)
    if (icon != nullptr && icon->numberID == number) {
      LetGoOfIconData(icon);
      iconData = icon;
      break;
    }
  return iconData;
}

int32_t HuxIcon::SetIconType(int32_t type) {
  if (osHandle != nullptr || type == iconType) return iconType;
  iconType = type;
  if (type == kMinimizeIcon) TakeMinimizeIdentity();
  return iconType;
}

int32_t HuxIcon::ClearBitmapData() {
  if (iconData == nullptr) return 0;
  LetGoOfIconData(nullptr);
  UpdateBitmap();
  return 0;
}

uint8_t HuxIcon::SetSupportObject(uint8_t flag) {
  if (parent == nullptr) supportObject = flag ? 1 : 0;
  return supportObject;
}

// The button settings an icon does not use.
HuxBitmapData* HuxIcon::SetBitmapData(HuxBitmapData*) { return bitmapData; }
uint8_t HuxIcon::SetHotKey(uint8_t, int32_t) {
  hotKeyIndex = -1;
  return hotKeyChar = 0;
}

// A dropped icon gives its picture and its text; whether the drop was a
// move or a copy is not asked.
int32_t HuxIcon::HandleDragDrop(HuxEventStruct& event) {
  const int32_t code = event.type;
  if (code != S_DROP_DEFAULT && code != S_DROP_COPY && code != S_DROP_MOVE)
    return HuxWindowObject::HandleDragDrop(event);
  HuxWindowObject* dragged = huxPointerObjects.dragObject;
  if (IsDisabled(this, 1)) return kRefused;
  if (!acceptDrop || dragged == this) return code;
  if (dragged == nullptr || !dragged->IsA(classID)) return HuxWindowObject::HandleDragDrop(event);
  auto* source = static_cast<HuxIcon*>(dragged);
  if (source->iconData != nullptr && source->iconData != iconData) SetIconData(source->iconData);
  if (source->GetText() != GetText()) SetText(source->GetText());
  return code;
}

const HuxPaletteStruct* HuxIcon::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(iconPaletteMap, type, state)) return own;
  return HuxWindowObject::MapPalette(type, state);
}

void HuxIcon::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  stream.Write(static_cast<uint16_t>(iconType & 0xF));
  stream.Write(iconData != nullptr && iconData->stringID != nullptr ? iconData->stringID : "");
  if (stream.error == 0 && iconData != nullptr) iconData->Write(&persistence);
}

// The icon-data name is read whole whatever its length. A system icon's
// name takes the class-wide icon, although its record was written too.
void HuxIcon::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  CreateSystemIcons();
  uint16_t type = 0;
  std::string name;
  if (!HuxRecordReader(stream).Read(type).Text(name).Finish(*this)) return;
  iconType = type & 0xF;
  if (name.empty()) return;
  HuxIconData* data = FindSystemIcon(name.c_str());
  SetIconData(data != nullptr ? data : new HuxIconData(name.c_str(), &persistence));
}

void HuxIcon::FinishReading(HuxObjectPersistence*) {
  CreateSystemIcons();
  if (iconType == kMinimizeIcon) TakeMinimizeIdentity();
}
