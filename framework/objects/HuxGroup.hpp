// The group: a titled frame, a window that holds related objects (radio
// buttons, check boxes) inside it. Its title is a shared string data (none
// for no title); its hot key gives the focus to the group, which passes it
// to its current child; with auto select on and single selection the child
// that gains the focus becomes selected.
//
// A bordered group shows its frame and title: the system's group box, or
// drawn by the framework when the group is not drawn by the system. Its
// children start inside the frame (GetChildOrigin) and the region left to
// them is inset on every side (GetClientRegion).
//
// The group is never destroyable, locked, maximized, minimized, modal,
// moveable, sizeable or temporary, and takes no drops. Auto select and the
// hot key change only while it has no native window.
//
// Files: HuxGroup.cpp (construction, settings, record), HuxGroupLayout.cpp
// (frame metrics, the event operation, auto select, the title, drawing).
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxWindow.hpp"

class HuxStringData;

// The system's group-box button style.
constexpr uint32_t HUX_BS_GROUPBOX = 0x7;

class HuxGroup : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxGroup);

 public:
  static constexpr int32_t kHotKey = -120;

  uint8_t autoSelect = 0;
  uint8_t hotKeyChar = 0;  // upper case, 0 for none
  int32_t hotKeyIndex = -1;
  int32_t reserved = 0;                 // stored and copied, used by nothing
  HuxStringData* stringData = nullptr;  // observed; null for no title

  // The window at the four numbers (cells), bordered; the string data is
  // shared (null: no title).
  HuxGroup(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* data);
  // Over a new string data holding a copy of the text (null: no title).
  HuxGroup(int32_t left, int32_t top, int32_t width, int32_t height, const char* text);
  // The window's copy and the group's fields; the title copied.
  HuxGroup(const HuxGroup& source);
  HuxGroup& operator=(const HuxGroup&) = delete;
  ~HuxGroup() override;

  // Frame metrics of a bordered group, in pixels, from the display's cell
  // (height c, width w).
  struct Frame {
    int32_t childLeft;  // 2
    int32_t childTop;   // 3c/4
    int32_t lineTop;    // c/2: the frame's top line below the top
    int32_t titleLeft;  // 2w
    int32_t titleTop;   // c/4
    int32_t gapLeft;    // w: where the title's gap in the top line starts
  };
  static Frame FrameMetrics();
  // The title marked for the system control: every '&' doubled, one before
  // the character at the hot-key index (none outside the title).
  std::string ControlText() const;
  // The style and extended style of the native window.
  uint32_t CreationStyle();

  virtual uint8_t SetAutoSelect(uint8_t flag);
  virtual uint8_t SetHotKey(uint8_t character, int32_t index);
  // Binds the string data (null: no title); answers 0.
  virtual int32_t SetStringData(HuxStringData* data);

  // The hot key, redraw requests (to the parent) and data redisplay; the
  // rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  const char* GetText() override;
  // The title's new text, shown at once; answers what showing answers.
  int32_t SetText(const char* text) override;
  // Pixels from 0, 0 to the group's width and height; a bordered group's
  // inset by the frame on every side.
  HuxRegionStruct GetClientRegion(HuxWindowObject* asking, int32_t mode = 0) override;
  HuxPositionStruct GetChildOrigin() override;
  HuxNativeHandle GetOSHandle(int32_t kind) override;
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // The background (only the title's strip for S_REDISPLAY_DATA) and a
  // bordered group's frame.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The etched frame with a gap for the title, and the title.
  int32_t DrawBorder(HuxRegionStruct& area, int32_t code) override;
  // The title: the control's text, or the title drawn again.
  int32_t UpdateListItem() override;

  // A group is a fixed part of its window.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0},
                   {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0}, {HuxSetting::modal, 0},
                   {HuxSetting::moveable, 0}, {HuxSetting::sizeable, 0}, {HuxSetting::temporary, 0})

  static const HuxPaletteMapStruct paletteMap[];

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);

 private:
  static int32_t StringChanged(void* object, int32_t kind);
  int32_t Redisplay(HuxEventStruct& event);
  void PinGroup();

  // Native half: framework/platform/HuxGroup.cpp (the group box); the
  // headless stand-in's framework/platform/headless/HuxGroup.cpp.
 public:
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  HuxNativeHandle CreateOSWindow() override;
};
