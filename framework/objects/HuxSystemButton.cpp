/*
 * Joins a button to the menu embedded in it, so that the two act as one object. Building, copying
 * and reading all pass through SetUp, which readies the image and messages shared by the class and
 * fixes the identity of button and menu. Changes to the items go straight to the menu, while a
 * search tries the button first. The type decides whether the menu's items are part of the stored
 * record.
 */
#include "objects/HuxSystemButton.hpp"

#include <array>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxPixelCharacters.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxSystemButton, HuxDecorationButton, 1006, "HuxSystemButton", 2)

namespace {
constexpr int32_t kBarWidth = 7;
constexpr int32_t kBarHeight = 3;

// The system menu's commands.
const HuxLanguageStruct kBuiltInMessages[] = {
    {"Restore", 6, nullptr, 'R', 0}, {"Move", 5, nullptr, 'M', 0},     {"Size", 8, nullptr, 'S', 0},
    {"Minimize", 4, nullptr, 'N', 2}, {"Maximize", 3, nullptr, 'X', 2}, {"", 7, nullptr, 0, -1},
    {"Close", 2, nullptr, 0, -1},     {nullptr, 0, nullptr, 0, -1},
};
}  // namespace

HuxBitmapData* HuxSystemButton::systemImages[1] = {};
HuxClassMessageTable HuxSystemButton::messages = {"HuxSystemButton", kBuiltInMessages, nullptr};

void HuxSystemButton::LoadMessages() { LoadClassMessages(messages, LoadMessages, ReleaseMessages); }
void HuxSystemButton::ReleaseMessages(uint8_t flag) { ReleaseClassMessages(messages, flag); }

// A black bar, every pixel 0, borrowed for the whole program.
void HuxSystemButton::CreateSystemImages() {
  if (systemImages[0] != nullptr) return;
  RegisterI18nHandlers(&HuxSystemButton::ReleaseSystemImages, nullptr, 0);
  static const std::array<uint8_t, kBarWidth * kBarHeight> bar{};
  systemImages[0] = HuxMakeBuiltInImage(kBarWidth, kBarHeight, bar.data());
}

// With flag 0 nothing happens, so the destructor's call leaves the shared image in place for other
// buttons.
void HuxSystemButton::ReleaseSystemImages(uint8_t flag) {
  if (flag) HuxDeleteBuiltInImages(systemImages, 1);
}

HuxSystemButton::HuxSystemButton(int32_t type) : HuxDecorationButton(decorationLook) {
  SetUp();
  SetSystemButtonType(type);
}

// The type is not copied in the initialiser list: it starts at -1 and goes through the setter, as
// in the other constructor. SetUp also makes this button the parent of the copied menu.
HuxSystemButton::HuxSystemButton(const HuxSystemButton& source) : HuxDecorationButton(source), menu(source.menu) {
  SetUp();
  SetSystemButtonType(source.systemButtonType);
}

HuxSystemButton::~HuxSystemButton() {
  // A window deletes its support objects before its frame goes: the frame's
  // system menu, which the embedded menu shows, is given back, not destroyed.
  if (osHandle != nullptr) {
    // Sent from this body because the embedded menu still exists here; members are destroyed only
    // after it ends.
    HuxEventStruct gone(S_NATIVE_WINDOW_GONE, 0);
    HandleEvent(gone);
  }
  ReleaseSystemImages(0);
  ReleaseMessages(0);
}

void HuxSystemButton::SetUp() {
  CreateSystemImages();
  LoadMessages();
  numberID = HUX_NUMID_SYSTEM;
  SetStringID("HUX_NUMID_SYSTEM");
  value = 0;
  menu.parent = this;
  menu.SetTemporary(1);
  // The menu is a member of the button and lives exactly as long, so it must not be deleted on its
  // own.
  menu.SetDestroyable(0);
  menu.numberID = HUX_NUMID_SYSTEM_BUTTON_MENU;
  menu.SetStringID("HUX_NUMID_SYSTEM_BUTTON_MENU");
}

HuxWindowObject* HuxSystemButton::Duplicate() const { return new HuxSystemButton(*this); }

HuxWindowObject* HuxSystemButton::FindByNumberID(int16_t id) {
  if (HuxWindowObject* self = HuxWindowObject::FindByNumberID(id)) return self;
  return menu.FindByNumberID(id);
}

HuxWindowObject* HuxSystemButton::FindByStringID(const char* name) {
  if (HuxWindowObject* self = HuxWindowObject::FindByStringID(name)) return self;
  return menu.FindByStringID(name);
}

int32_t HuxSystemButton::SetSystemButtonType(int32_t type) { return SetNativeSetting(systemButtonType, type); }

HuxWindowObject* HuxSystemButton::Add(HuxWindowObject* object, HuxWindowObject* position) {
  return menu.Add(object, position);
}

HuxWindowObject* HuxSystemButton::Subtract(HuxWindowObject* object) { return menu.Subtract(object); }
void HuxSystemButton::DeleteAll() { menu.DeleteAll(); }
void HuxSystemButton::Sort() { menu.Sort(); }

void HuxSystemButton::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  stream.Write(static_cast<uint16_t>(systemButtonType));
  // ReadRecord makes the same test on the type to know whether items follow, so the two conditions
  // have to change together.
  if (stream.error == 0 && systemButtonType != 0) menu.WriteChildren(&persistence);
}

// The reading constructor leaves the type at -1 until the record gives it.
void HuxSystemButton::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t type = 0;
  // A record that fails to read leaves both the type and the menu as they were.
  if (!HuxRecordReader(stream).Read(type).Finish(*this)) return;
  // Set before the items are read, since the next test looks at the member and not at the value
  // read.
  SetSystemButtonType(type);
  if (systemButtonType != 0) menu.ReadObjects(persistence);
}

void HuxSystemButton::FinishReading(HuxObjectPersistence*) {
  PinButtonSettings(decorationLook);
  // Sets the number, name and value again, whatever the record held, and ties the menu to this
  // button.
  SetUp();
}
