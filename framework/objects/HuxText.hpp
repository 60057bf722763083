// The framework's multi-line text field: a window whose value is the text
// of a shared string data that it always holds and observes. It follows the
// entry fields' conventions for autoClear, invalid, unanswered and viewOnly
// and adds word wrapping and horizontal justification.
//
// Natively the text is one control, the system's multi-line edit control
// (or, with OS draw off, a plain window the framework draws the word-broken
// text on): its support objects only decide its scroll bars, and its native
// window is made and released as a window object's. While the user types,
// the value lives in the control; it reaches the string data whenever the
// text is read (GetText, the string data's before-read notice, Write), when
// the text loses the focus and before its control goes (a page switch, a
// word-wrap change), so that nothing typed is lost.
//
// hzJustify and viewOnly change only while there is no native window;
// SetWordWrap makes the control again with the new style.
//
// Files: HuxText.cpp (construction, data, settings, events),
// HuxTextRecord.cpp (the stored record), HuxTextNative.cpp (the native
// styles and keys, decided the same everywhere), HuxTextLines.hpp (the
// line-and-column arithmetic of the caret).
#pragma once

#include <cstdint>

#include "objects/HuxString.hpp"
#include "objects/HuxWindow.hpp"

class HuxStringData;
class HuxTextLines;

// The multi-line edit control's own styles beside the string field's.
constexpr uint32_t HUX_ES_AUTOVSCROLL = 0x0040;
constexpr uint32_t HUX_ES_WANTRETURN = 0x1000;

class HuxText : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxText);

 public:
  // Justifications.
  static constexpr int32_t kLeft = 0;
  static constexpr int32_t kRight = 1;
  static constexpr int32_t kCentre = 2;
  // The answers of the focus-leaving check that the text records.
  static constexpr int32_t kAccepted = 0;
  static constexpr int32_t kKeptInvalid = 12;
  // SetCursorPosition without a native window.
  static constexpr int32_t kNoControl = 8;

  uint8_t autoClear = 0;
  uint8_t invalid = 0;
  uint8_t unanswered = 0;
  uint8_t viewOnly = 0;
  uint8_t wordWrap = 1;
  int32_t hzJustify = kLeft;
  HuxStringData* stringData = nullptr;  // observed; never null once built

  // A new string data holding a copy of the text (empty for null) with
  // that maximum length (-1 none). Bordered.
  HuxText(int32_t left, int32_t top, int32_t width, int32_t height, const char* text = nullptr,
          int32_t maximum = -1);
  // The string data is shared; null gives a new empty one.
  HuxText(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* data);
  // The window's copy and the six fields; the source's string data is
  // copied when destroyable, else shared.
  HuxText(const HuxText& source);
  HuxText& operator=(const HuxText&) = delete;
  // Stops observing the string data; it goes when destroyable and
  // unobserved.
  ~HuxText() override;

  // ---- the window's operations
  // The focus-leaving check (-3503), focus (-204, -13), the control read
  // before it goes (-27), children (-400, -401) as a window; every other
  // event as a window object, not as a window.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  // The control's text first, then the string data's: never null.
  const char* GetText() override;
  int32_t SetText(const char* text) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // An unset background colour is the system's window colour.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // The text is one native window: its own, whatever kind is asked.
  HuxNativeHandle GetOSHandle(int32_t kind) override;
  // As a window object: no frame to fit.
  int32_t ApplyRegion() override;
  uint8_t SetVisible(uint8_t flag) override;
  int32_t HandleDragDrop(HuxEventStruct& event) override;
  // The string data's text to the control, or the framework drawing (an
  // unanswered text shows it empty); answers 0.
  int32_t UpdateListItem() override;

  // Fixed: each stores and answers the value shown, whatever it is given.
  // A text is dragged and drawn as a window object, not as a window.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0}, {HuxSetting::maximized, 0},
                   {HuxSetting::minimized, 0}, {HuxSetting::modal, 0}, {HuxSetting::moveable, 0},
                   {HuxSetting::plainHotKeys, 0}, {HuxSetting::selectionType, 0}, {HuxSetting::sizeable, 0},
                   {HuxSetting::temporary, 0}, HuxFree(HuxSetting::copyDraggable), HuxFree(HuxSetting::linkDraggable),
                   HuxFree(HuxSetting::moveDraggable), HuxFree(HuxSetting::parentDrawBorder))

  // ---- the text's operations
  // At any time.
  virtual uint8_t SetAutoClear(uint8_t flag);
  // Only without a native window; answer the field.
  virtual int32_t SetHzJustify(int32_t justify);
  virtual uint8_t SetViewOnly(uint8_t flag);
  // At any time.
  virtual uint8_t SetInvalid(uint8_t flag);
  // Setting it when it differs clears the string data; answers the flag.
  virtual uint8_t SetUnanswered(uint8_t flag);
  // Lets go of the old string data (deleted when it is not the new one,
  // destroyable and unobserved), binds the new one or a new empty one for
  // null; answers UpdateListItem's answer.
  virtual int32_t SetStringData(HuxStringData* data);
  // With a native window the control is made again with the new style,
  // keeping what was typed, without the parent flickering.
  virtual uint8_t SetWordWrap(uint8_t flag);
  // The empty selection at the character index, scrolled into view; 8
  // without a native window.
  virtual int32_t SetCursorPosition(int32_t index);
  // The caret at the column of the line (0-based): the line's end when the
  // column is past it, the text's end when the line is past the last one;
  // SetCursorPosition's answer.
  virtual int32_t SetCursorLineColumn(const HuxPositionStruct& position);

  // The control's text into the string data (native window, own, OS draw
  // only); answers 0.
  int32_t ReadNativeText();
  // The update function of the string data: kind 2 UpdateListItem, kind 1
  // ReadNativeText.
  static int32_t StringDataChanged(void* text, int32_t kind);

  static const HuxEventMapStruct textEventMap[];
  static const HuxPaletteMapStruct textPaletteMap[];
  // The text's map first, then the window object's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);

  // ---- what the native half asks (portable, tested natively)
  // The styles of the control for the text's settings; systemDraws3D: the
  // system draws 3-D controls itself (the border is then the client edge).
  HuxStringStyles CreationStyles(uint8_t systemDraws3D);
  // The answer to a key the window object's handling answered: the keys an
  // entry field keeps are consumed (0), every other answer stands, so that
  // the help key, the function keys and Return reach the window.
  static int32_t KeyAnswer(uint32_t virtualKey, int32_t answer);
  // The text has the system's control: native window, own, OS draw.
  uint8_t HasNativeEdit() const;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // The answer of the focus-leaving check to the flags.
  void TakeValidation(int32_t answer);

  // Native half: framework/platform/HuxText.cpp; the headless stand-in's
  // framework/platform/headless/HuxText.cpp.
 public:
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  HuxNativeHandle CreateOSWindow() override;
  // Framework drawing: the whole text word-broken, left-aligned.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The selection's start.
  int32_t GetCursorPosition();
  // The line of the selection's start and its column in it (type 0).
  HuxPositionStruct GetCursorLineColumn();

 protected:
  // The whole text selected and the caret shown (the text became current).
  void SelectAllOSText();
  void SetOSText(const char* text);
  // The control's whole text; false without a control to read.
  bool ReadOSText(std::string& text);
  // Before the control is made again the parent is drawn and holds its
  // drawing (hold 1); afterwards it draws again (hold 0).
  void HoldParentDrawing(uint8_t hold);
};
