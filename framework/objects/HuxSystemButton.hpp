// The window's system button (numberID -4, "HUX_NUMID_SYSTEM"): the frame's
// system menu. Type 0 keeps the platform's own system menu; any other type
// puts the items of the embedded menu (numberID -12,
// "HUX_NUMID_SYSTEM_BUTTON_MENU") in its place while the frame exists, and
// the platform's menu comes back when the frame goes. The type changes only
// while the button has no native handle.
//
// Finds, Add, Subtract, DeleteAll and Sort reach the menu's items. Stored
// under "HuxSystemButton": the button's record, the type (u16) and, for a
// type that is not 0, the menu's items as a window stores its children.
//
// Its 7 by 3 image (a black bar) is made by the first system button and the
// class's message table ("HuxSystemButton": the system menu's commands) is
// loaded by every one; both are released at shut-down.
#pragma once

#include "foundation/HuxClassMessages.hpp"
#include "objects/HuxDecorationButton.hpp"
#include "objects/HuxPopUpMenu.hpp"

class HuxSystemButton : public HuxDecorationButton {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxSystemButton);

 public:
  HuxPopUpMenu menu{0, 0};
  int32_t systemButtonType = -1;

  // sys; null until the first system button.
  static HuxBitmapData* systemImages[1];
  static HuxClassMessageTable messages;

  explicit HuxSystemButton(int32_t type = 0);
  // The button, the menu with copies of its items, and the type.
  HuxSystemButton(const HuxSystemButton& source);
  HuxSystemButton& operator=(const HuxSystemButton&) = delete;
  ~HuxSystemButton() override;

  static void CreateSystemImages();
  static void ReleaseSystemImages(uint8_t flag);
  static void LoadMessages();
  static void ReleaseMessages(uint8_t flag);

  HuxWindowObject* Duplicate() const override;
  // The button when it matches, else the menu's answer.
  HuxWindowObject* FindByNumberID(int16_t id) override;
  HuxWindowObject* FindByStringID(const char* name) override;
  // Its look's settings, and a value always 0.
  static constexpr HuxDecorationLook decorationLook = {HuxButton::k3D, 1, 0, 0, 0};
  HUX_PINNED_SETTINGS((HuxPinnedSettings{PinnedLook(decorationLook), {{HuxSetting::value, 0}}}))

  // Only while there is no native handle; answers the type in force.
  virtual int32_t SetSystemButtonType(int32_t type);
  virtual HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr);
  virtual HuxWindowObject* Subtract(HuxWindowObject* object);
  virtual void DeleteAll();
  virtual void Sort();

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // The menu's fixed settings and parent, the identity, the class data.
  void SetUp();

  // Native half: framework/platform/HuxSystemButton.cpp; headless
  // framework/platform/headless/HuxSystemButton.cpp.
 public:
  // Attached with a type that is not 0, the frame's system menu is emptied
  // and becomes the menu's, which puts its items in; gone, the system's own
  // comes back. S_PREPARE_OBJECT goes to the menu.
  int32_t HandleEvent(HuxEventStruct& event) override;
};
