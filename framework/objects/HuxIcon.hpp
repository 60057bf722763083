// A button that shows an icon picture (a shared icon data it observes) with
// its title text arranged below it, like a desktop icon; it acts on a
// double click. With icon type 1 it is its window's minimize icon: a
// support object of the reserved number and name, without a native window
// of its own, whose picture becomes the icon of the window's frame.
//
// Five class-wide system icons (application, asterisk, exclamation, hand,
// question) are made by the first icon and shared by all; they are never
// deleted by an icon and go only at shut-down through the
// internationalisation handlers. An icon stored with a system icon reads
// back sharing it.
//
// The button settings an icon does not use are pinned; an icon is not a
// HuxButton for IsA.
//
// Files: HuxIcon.cpp (construction, settings, the icon data, drops, the
// record), HuxIconImages.cpp (the system icons), HuxIconDraw.cpp (the event
// operation, size and drawing).
#pragma once

#include <cstdint>

#include "objects/HuxButton.hpp"

class HuxIconData;

class HuxIcon : public HuxButton {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxIcon);

 public:
  static constexpr int32_t kSystemIconCount = 5;
  static constexpr int32_t kSystemIconSize = 32;
  static constexpr int32_t kMinimizeIcon = 1;

  int32_t iconType = 0;  // 0 an ordinary icon, 1 the minimize icon
  HuxIconData* iconData = nullptr;  // observed

  // Application, asterisk, exclamation, hand and question, numbered 0 to
  // 4; null until the first icon is made.
  static HuxIconData* systemIcons[kSystemIconCount];

  // A flat button at the place (cells) that sizes itself to its content; a
  // text is copied into a new string data, icon data are shared.
  HuxIcon(int32_t left, int32_t top, const char* text = nullptr, HuxIconData* data = nullptr, int32_t type = 0);
  // The string data is shared, not copied.
  HuxIcon(int32_t left, int32_t top, HuxStringData* text, HuxIconData* data, int32_t type);
  // Destroyable icon data are copied, others shared.
  HuxIcon(const HuxIcon& source);
  HuxIcon& operator=(const HuxIcon&) = delete;
  // Lets go of the icon data: deleted when destroyable and unobserved.
  ~HuxIcon() override;

  // Makes the system icons once and registers their release.
  static void CreateSystemIcons();
  // With a true flag (shut-down) the system icons are deleted.
  static void ReleaseSystemIcons(uint8_t flag);
  // The system icon of the stringID; null for none.
  static HuxIconData* FindSystemIcon(const char* name);
  // The picture of a system icon (kSystemIconSize squared colour indexes).
  static const uint8_t* SystemIconPixels(int32_t number);

  // Stops observing the old icon data (deleting it when it is another,
  // destroyable and unobserved one), binds and observes the new, then
  // UpdateBitmap; answers what that answers.
  virtual int32_t SetIconData(HuxIconData* data);
  // Takes the system icon of the number, without observing it; nothing
  // for an unknown number. Answers the icon data.
  virtual HuxIconData* SelectSystemIcon(int32_t number);
  // Only without a native window; type 1 gives the minimize-icon identity.
  virtual int32_t SetIconType(int32_t type);

  HuxWindowObject* Duplicate() const override;
  int32_t HandleEvent(HuxEventStruct& event) override;
  int32_t HandleDragDrop(HuxEventStruct& event) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  int32_t DrawFocus(HuxRegionStruct& area, int32_t code) override;
  int32_t DrawShadow(HuxRegionStruct& area, int32_t depth, int32_t code) override;
  int32_t ApplyRegion() override;
  uint8_t SetDisabled(uint8_t flag) override;
  uint8_t SetSelected(uint8_t flag) override;
  uint8_t SetVisible(uint8_t flag) override;
  // Only while the icon has no parent.
  uint8_t SetSupportObject(uint8_t flag) override;
  int32_t UpdateBitmap() override;
  int32_t UpdateListItem() override;
  int32_t UpdatePalette(uint16_t type, uint16_t state) override;
  // Clears the icon data.
  int32_t ClearBitmapData() override;

  // The button settings an icon does not use; its own SetSupportObject
  // takes the flag.
  HUX_PIN_SETTINGS(HuxButton, {HuxSetting::regionType, 0}, {HuxSetting::allowDefault, 0},
                   {HuxSetting::allowToggling, 0}, {HuxSetting::autoRepeat, 0}, {HuxSetting::buttonType, kFlat},
                   {HuxSetting::depth, 0}, HuxFree(HuxSetting::supportObject))
  HuxBitmapData* SetBitmapData(HuxBitmapData* data) override;
  uint8_t SetHotKey(uint8_t character, int32_t index) override;

  static const HuxPaletteMapStruct iconPaletteMap[];

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  static int32_t IconChanged(void* object, int32_t kind);
  // What every constructor does after the button's part.
  void StartIcon(HuxIconData* data, int32_t type);
  // numberID -13, stringID "HUX_NUMID_MIN_ICON", a support object without
  // a native window of its own.
  void TakeMinimizeIdentity();
  // Stops observing the icon data and lets it go unless it is kept.
  void LetGoOfIconData(HuxIconData* kept);
  // The icon's size: empty without icon data.
  HuxRegionStruct IconBox() const;
  int32_t ComputeIconSize(HuxEventStruct& event);
  int32_t AttachToFrame(HuxEventStruct& event);

  // Native half: framework/platform/HuxIcon.cpp; the headless stand-in's
  // framework/platform/headless/HuxIcon.cpp.
 public:
  // Mouse input: the focus at a press, the action at the press or the
  // release, the double-click action.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // Its own child window of the framework's class.
  HuxNativeHandle CreateOSWindow() override;

 private:
  // The native icon made from the icon data becomes the big and small icon
  // of the frame the icon shares.
  void ShowAsFrameIcon();
};
