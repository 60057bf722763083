// An entry of a pop-up menu: an item with a check mark (its selection), a
// value it may send, and a menu type that makes it a ready-made command
// (Close, Exit, Cut, Copy, Paste, the commands of a system menu) or a
// separator. The type is set only while the item has no native entry.
//
// Class-wide, made by the first item and released at shut-down through the
// internationalisation handlers: the four images of the pop-up arrow and
// check mark, and the class's message table (the command texts and hot keys,
// reloaded when the language changes).
#pragma once

#include <cstdint>

#include "foundation/HuxClassMessages.hpp"
#include "objects/HuxPullDownItem.hpp"

class HuxBitmapData;

class HuxPopUpItem : public HuxMenuItem {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxPopUpItem);

 public:
  // Menu types.
  static constexpr int32_t kNormal = 0;
  static constexpr int32_t kAbout = 1;
  static constexpr int32_t kClose = 2;
  static constexpr int32_t kMaximize = 3;
  static constexpr int32_t kMinimize = 4;
  static constexpr int32_t kMove = 5;
  static constexpr int32_t kRestore = 6;
  static constexpr int32_t kSeparator = 7;
  static constexpr int32_t kSize = 8;
  static constexpr int32_t kSwitch = 9;
  static constexpr int32_t kExit = 10;
  static constexpr int32_t kCopy = 11;
  static constexpr int32_t kCut = 12;
  static constexpr int32_t kPaste = 13;
  // The events of the editing and window-mode commands.
  static constexpr int32_t kCutEvent = -29;
  static constexpr int32_t kPasteEvent = -30;
  static constexpr int32_t kCopyEvent = -31;
  static constexpr int32_t kMoveModeEvent = -35;
  static constexpr int32_t kSizeModeEvent = -36;
  // The help-bar text of a highlighted item goes to the help-tips device.
  static constexpr int32_t kHelpBarText = -3301;

  int32_t menuType = kNormal;

  // arrow, arrow current, check, check current; null until the first item.
  static HuxBitmapData* popupImages[4];
  static HuxClassMessageTable messages;

  HuxPopUpItem(const char* text, int32_t type = kNormal);
  HuxPopUpItem(HuxStringData* text, int32_t type);
  // The type comes with the copy; it is not applied again.
  HuxPopUpItem(const HuxPopUpItem& source);
  HuxPopUpItem& operator=(const HuxPopUpItem&) = delete;

  // Refused (the type in force answered) once the entry exists.
  virtual int32_t SetMenuType(int32_t type);
  virtual int32_t ReadMenuType(HuxObjectPersistence& persistence);
  virtual int32_t WriteMenuType(HuxObjectPersistence& persistence);

  uint32_t EntryFlags() const override;
  // The highlight shows the item's help-object tip on the help bar.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override { return new HuxPopUpItem(*this); }
  // Stored; a live entry is checked or unchecked.
  uint8_t SetSelected(uint8_t flag) override;

  static void CreateClassData();
  static void ReleaseImages(uint8_t flag);
  static void LoadMessages();
  static void ReleaseMessages(uint8_t flag);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  // The class-wide data exists for a read item even when its record did not.
  void FinishReading(HuxObjectPersistence*) {
    CreateClassData();
    menu.parent = this;
  }
  int32_t Choose(HuxEventStruct& event) override;
  bool AcceptsCommand(uint32_t message) const override;

 private:
  // The help bar shows the tip (entering) or its earlier text (leaving).
  void ShowHelpBarText(bool entering);
};
