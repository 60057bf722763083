// The group: construction, its title's string data, settings and the
// stored record.
#include "objects/HuxGroup.hpp"

#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxTextBinding.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxGroup, HuxWindow, 23, "HuxGroup", 2)

namespace {
constexpr uint16_t kAutoSelectBit = 0x1;
}  // namespace

// The background is the parent's, whatever the group's state.
const HuxPaletteMapStruct HuxGroup::paletteMap[] = {
    {0x2, 0, HuxPaletteRow(0, 0, -4, -4, -4, -4, 1)},
    {0, 0, HuxPaletteStruct()},
};

HuxGroup::HuxGroup(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* data)
    : HuxWindow(left, top, width, height) {
  SetBordered(1);
  PinGroup();
  // Without string data the title pointer stays null, which the other methods take as no title.
  if (data != nullptr) SetStringData(data);
}

HuxGroup::HuxGroup(int32_t left, int32_t top, int32_t width, int32_t height, const char* text)
    : HuxGroup(left, top, width, height, text != nullptr ? new HuxStringData(text) : nullptr) {}

HuxGroup::HuxGroup(const HuxGroup& source)
    : HuxWindow(source),
      autoSelect(source.autoSelect),
      hotKeyChar(source.hotKeyChar),
      hotKeyIndex(source.hotKeyIndex),
      reserved(source.reserved) {
  // The copy's title pointer starts null, since the initialisers leave it out. The string data is
  // then duplicated, so a later change to one group's title does not reach the other.
  PinGroup();
  if (source.stringData != nullptr) SetStringData(static_cast<HuxStringData*>(source.stringData->Duplicate()));
}

// Ends the binding made in SetStringData. Shared string data can outlive the group and would
// otherwise still call StringChanged with its address.
HuxGroup::~HuxGroup() { HuxBindStringData(stringData, nullptr, this, StringChanged); }

HuxWindowObject* HuxGroup::Duplicate() const { return new HuxGroup(*this); }

// The window's settings a group never takes.
void HuxGroup::PinGroup() {
  // The fields are set directly, and both constructors call this, so a copy starts with the same
  // fixed values as a new group.
  destroyable = locked = maximized = minimized = modal = moveable = sizeable = temporary = 0;
  acceptDrop = 0;
}

// ---------------------------------------------------------------- title

int32_t HuxGroup::StringChanged(void* object, int32_t kind) {
  // Only kind 2 shows the title again; other kinds are answered with 0 and change nothing.
  if (kind == 2) return static_cast<HuxGroup*>(object)->UpdateListItem();
  return 0;
}

int32_t HuxGroup::SetStringData(HuxStringData* data) {
  // The group registers itself as the object StringChanged gets back, so the cast there relies on
  // this same pointer being passed.
  HuxBindStringData(stringData, data, this, StringChanged);
  return 0;
}

const char* HuxGroup::GetText() { return stringData != nullptr ? stringData->text : nullptr; }

int32_t HuxGroup::SetText(const char* text) {
  if (text == nullptr) text = "";
  // Existing string data is changed in place, so everything else that shares it gets the new text
  // too. A null text becomes an empty one, and the string data stays bound.
  if (stringData != nullptr) stringData->SetText(text);
  else SetStringData(new HuxStringData(text));
  return UpdateListItem();
}

// ---------------------------------------------------------------- settings

uint8_t HuxGroup::SetAutoSelect(uint8_t flag) { return SetNativeSetting(autoSelect, flag); }

uint8_t HuxGroup::SetHotKey(uint8_t character, int32_t index) {
  // With a native window the request is ignored and the present key is answered. The key is kept
  // in upper case because HandleEvent compares it byte for byte with the character in the event.
  if (osHandle == nullptr) {
    hotKeyChar = character != 0 ? ToLatin1Upper(character) : 0;
    hotKeyIndex = index;
  }
  return hotKeyChar;
}

// The group's map, then the window object's: the window's own rows are not
// a group's.
const HuxPaletteStruct* HuxGroup::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(paletteMap, type, state)) return own;
  return HuxWindowObject::MapPalette(type, state);
}

// ---------------------------------------------------------------- record

void HuxGroup::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  // The character is stored sign-extended from its eight bits.
  auto hotKey = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(hotKeyChar)));
  // A group without a title, or whose string data has no name, stores an empty name; ReadRecord
  // then binds no string data.
  const char* name = stringData != nullptr && stringData->stringID != nullptr ? stringData->stringID : "";
  // The order and widths of these five values are the record's format and must match the reads in
  // ReadRecord.
  stream.Write(reserved);
  stream.Write(static_cast<uint16_t>(autoSelect ? kAutoSelectBit : 0));
  stream.Write(hotKey);
  stream.Write(hotKeyIndex);
  stream.Write(name);
  // The string data is written separately through the persistence, and only when the group's own
  // values went out without error.
  if (stream.error == 0 && stringData != nullptr) stringData->Write(&persistence);
}

// The record is read whole before any field takes it; the name is read
// whole whatever its length.
void HuxGroup::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  int32_t readReserved = 0;
  uint16_t flags = 0;
  uint16_t hotKey = 0;
  int32_t readHotKeyIndex = 0;
  std::string name;
  HuxRecordReader record(stream);
  record.Read(readReserved).Read(flags).Read(hotKey).Read(readHotKeyIndex).Text(name);
  // A failed read leaves here with the group's fields as they were, since so far only locals were
  // filled.
  if (!record.Finish(*this)) return;
  reserved = readReserved;
  autoSelect = (flags & kAutoSelectBit) != 0;
  // The low byte undoes the sign extension: 0xC4 is stored as 0xFFC4 and comes back as 0xC4.
  hotKeyChar = static_cast<uint8_t>(hotKey & 0xFF);
  hotKeyIndex = readHotKeyIndex;
  // The name leads to the stored string data, which is read through the same persistence and then
  // bound like any other title.
  if (!name.empty()) SetStringData(new HuxStringData(name.c_str(), &persistence));
}
