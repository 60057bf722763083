// The framework's one-line entry field and the base of every other entry
// field (formatted string, number, date and time fields). Its text lives in
// a string data it observes, so that several widgets can show one value;
// three more string data shape it: the input formats (one per line), the
// output format and the range list (one item per line). The plain field only
// keeps them; its subclasses parse, format and validate with them.
//
// Every entry field shares the validation protocol: the dispatcher runs
// Validate on the action (Return) and on the focus-leaving check, answering
// 0 (accepted), 12 (not valid, kept by the user) or any other code (refused).
// The event operation clears unanswered on 0 and 12 and marks invalid on 12;
// the focus leaves the field only on 0 or 12.
//
// Settings that shape the native control (justification, case, password,
// view only, variable name, the two formats) change only while the field
// has no native window; autoClear, invalid, unanswered, the range, the text
// and the text data change at any time.
//
// A password field never shows or hands out its text: it is drawn and shown
// in a list entry as one '*' a character, cut and copy put nothing on the
// clipboard, and it is never dragged nor gives its text to a drop. GetText
// still answers the text.
//
// Files: HuxString.cpp (construction, data bindings, settings, formats and
// ranges), HuxStringEvents.cpp (the event operation and the validation
// protocol), HuxStringRecord.cpp (the stored record), HuxStringDraw.cpp
// (framework drawing, colours, the text shown), HuxStringTables.cpp (the
// native styles and the keys the field keeps, as tables), HuxStringText.cpp
// (ParseRangeItem, BuildSortKey).
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxCollate.hpp"
#include "objects/HuxWindowObject.hpp"

class HuxStringData;

// The system's edit styles the native control is made with.
constexpr uint32_t HUX_ES_CENTER = 0x0001;
constexpr uint32_t HUX_ES_RIGHT = 0x0002;
constexpr uint32_t HUX_ES_MULTILINE = 0x0004;
constexpr uint32_t HUX_ES_UPPERCASE = 0x0008;
constexpr uint32_t HUX_ES_LOWERCASE = 0x0010;
constexpr uint32_t HUX_ES_PASSWORD = 0x0020;
constexpr uint32_t HUX_ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t HUX_ES_READONLY = 0x0800;

// The style and extended style of a field's native control.
struct HuxStringStyles {
  uint32_t style = 0;
  uint32_t extendedStyle = 0;
};

// What a key pressed in a field does (its virtual-key code on key-down).
enum class HuxFieldKey : uint8_t {
  kAction,    // Return: the action event 1002
  kNavigate,  // Tab: the window moves the focus
  kKept,      // the field consumes it when the control passes it on
  kPassed,    // the window may use it (hot keys, accelerators)
};

class HuxString : public HuxWindowObject {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxString);

 public:
  // The codes of the validation protocol.
  static constexpr int32_t kAction = 1002;
  static constexpr int32_t kAccepted = 0;
  static constexpr int32_t kKeptInvalid = 12;
  // Increment and Decrement of a field that cannot step.
  static constexpr int32_t kNoStepping = 9;
  // SetCursorPosition without a native edit control.
  static constexpr int32_t kNoControl = 8;
  // Sharing the text data of another field (-421) and copying its text (-420).
  static constexpr int32_t kShareStringData = -421;
  static constexpr int32_t kCopyValue = -420;
  // Justifications.
  static constexpr int32_t kLeft = 0;
  static constexpr int32_t kRight = 1;
  static constexpr int32_t kCentre = 2;
  // The observer flags of stringData: before-read and changed notices.
  static constexpr int32_t kObserverFlags = 3;

  uint8_t autoClear = 1;
  uint8_t invalid = 0;
  uint8_t unanswered = 0;
  uint8_t lowerCase = 0;
  uint8_t password = 0;
  uint8_t upperCase = 0;
  uint8_t variableName = 0;
  uint8_t viewOnly = 0;
  int32_t hzJustify = kLeft;
  HuxStringData* inputFormatData = nullptr;   // one format a line
  HuxStringData* outputFormatData = nullptr;  // heads the input list
  HuxStringData* rangeData = nullptr;         // one range item a line
  HuxStringData* stringData = nullptr;        // observed; never null once built

  // One cell high; the text goes into a new string data of that maximum
  // length (-1 for none). Bordered.
  HuxString(int32_t left, int32_t top, int32_t width, const char* text, int32_t maxLength = -1);
  // The given string data is shared; null gives a new empty one.
  HuxString(int32_t left, int32_t top, int32_t width, HuxStringData* data);
  // The flags, justification and dispatcher of the source; each of its data
  // objects is copied when destroyable, else shared.
  HuxString(const HuxString& source);
  HuxString& operator=(const HuxString&) = delete;
  // Stops observing stringData; each data object present, destroyable and
  // unobserved is deleted.
  ~HuxString() override;

  // ---- the window object's operations
  // The validation hand-off (1002, -3503), focus, clipboard, sharing of the
  // string data (-421, -420), the resize repaint; the rest goes to the
  // window object.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  // ReadNativeText, then the text of stringData (a password field's too).
  const char* GetText() override;
  // With a native window unanswered is cleared first; answers 0.
  int32_t SetText(const char* text) override;
  int32_t SetCoordinateType(int32_t type) override;
  uint8_t HidesText() override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // Framework drawing of the text (OS draw off, or as a list's item).
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // An unset background colour is the system's window colour.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // The text of stringData to the control, a list entry or the framework
  // drawing (an unanswered field shows it empty).
  int32_t UpdateListItem() override;

  // ---- the entry field's operations
  virtual uint8_t SetAutoClear(uint8_t flag);
  virtual int32_t SetCursorPosition(int32_t position);
  virtual int32_t SetHzJustify(int32_t value);
  virtual int32_t SetInputFormatData(HuxStringData* data);
  virtual uint8_t SetInvalid(uint8_t flag);
  virtual uint8_t SetLowerCase(uint8_t flag);
  virtual int32_t SetOutputFormatData(HuxStringData* data);
  virtual uint8_t SetPassword(uint8_t flag);
  virtual int32_t SetRangeData(HuxStringData* data);
  // The value fields answer 1 and change nothing: their text data is fixed.
  virtual int32_t SetStringData(HuxStringData* data);
  virtual uint8_t SetUnanswered(uint8_t flag);
  virtual uint8_t SetUpperCase(uint8_t flag);
  virtual uint8_t SetViewOnly(uint8_t flag);
  virtual uint8_t SetVariableName(uint8_t flag);
  // Step the value by the delta data; 9 when the field or the delta cannot.
  virtual int32_t Decrement(HuxData* delta, uint8_t wrap);
  virtual int32_t Increment(HuxData* delta, uint8_t wrap);
  // 0 acceptable, 12 kept by the user after the message, other refused;
  // report 0 shows no message. The plain field accepts every text.
  virtual int32_t Validate(uint8_t report);
  // The control's text into stringData (native window, own, OS draw only).
  virtual int32_t ReadNativeText();

  // ---- formats and ranges by text
  // The input list, with the output format kept at its head; 1 with a
  // native window.
  int32_t SetInputFormat(const char* text);
  // The output format, then the input list again so that it heads it; 1
  // with a native window.
  int32_t SetOutputFormat(const char* text);
  // At any time.
  int32_t SetRange(const char* text);
  // The texts, empty for a missing data object.
  const char* InputFormat() const;
  const char* OutputFormat() const;
  const char* Range() const;

  // The list that results from putting the output format at the head of
  // the input list.
  static std::string HeadInputList(const std::string& list, const std::string& output);

  // ---- the validation protocol
  // On 1002 and -3503 Validate (1) into error, else 0 into error; a non-zero
  // answer is returned at once, else the user function's.
  int32_t ValidateDispatcher(HuxEventStruct& event, int32_t code);
  // The update function of stringData: 2 UpdateListItem, 1 ReadNativeText.
  static int32_t TextChanged(void* field, int32_t kind);

  static const HuxEventMapStruct stringEventMap[];
  static const HuxPaletteMapStruct stringPaletteMap[];
  // The field's map first, then the window object's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);

  // ---- what the native half asks (portable, tested natively)
  // The edit styles for the field's settings; systemDraws3D: the system
  // draws 3-D controls itself (the border is then the client edge).
  HuxStringStyles CreationStyles(uint8_t systemDraws3D);
  // What a key pressed in a field does.
  static HuxFieldKey KeyRole(uint32_t virtualKey);
  // The keys with which an edit control copies or cuts its selection
  // (Ctrl+C, Ctrl+X, Ctrl+Insert, Shift+Delete): a password field drops them.
  static uint8_t CopiesOut(uint32_t virtualKey, bool control, bool shift);
  // The character a variable-name field takes for a typed one.
  static char VariableNameChar(char character);
  // A variable-name paste: each space as "_", cut to the room (-1 none).
  static std::string VariableNamePaste(const std::string& text, int32_t room);
  // The room a paste has: maximum less the length, -1 without maximum.
  static int32_t PasteRoom(int32_t maxLength, int32_t length);
  // The text a field shows: a password one '*' a character.
  std::string ShownText() const;
  // The display needs the native control: native window, own, OS draw.
  uint8_t HasNativeEdit() const;

  // ---- the string functions of the field
  // The first item of a range list into low and high (no ".." : both the
  // same); answers the rest after the "\n" that ends the item, null when
  // the item ends the text.
  static const char* ParseRangeItem(const char* text, std::string& low, std::string& high);
  // The sort key of the text; answers its length, writing it (terminated)
  // to out only when the length is less than size.
  static int32_t BuildSortKey(char* out, const char* text, int32_t size);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

  // Sets and answers one of the case flags, clearing the other.
  uint8_t SetCase(uint8_t& field, uint8_t& other, uint8_t flag);
  // The validation answer of the action or focus-leaving check to the flags.
  void TakeValidation(int32_t answer);
  // -421 and -420.
  int32_t ShareStringData(const HuxEventStruct& event);
  int32_t CopyValue(const HuxEventStruct& event);
  // A framework-drawn field repaints the strips its old and new borders
  // cover.
  int32_t RedrawBorders(HuxEventStruct& event);

  // Native half: framework/platform/HuxString.cpp; the headless stand-in's
  // framework/platform/headless/HuxString.cpp.
 public:
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  HuxNativeHandle CreateOSWindow() override;

 protected:
  // The whole text selected and the caret shown (the field became current).
  void SelectAllOSText();
  // The caret at the position, scrolled into view.
  void PlaceOSCaret(int32_t position);
  // The text into the control.
  void SetOSText(const char* text);
  // The control's whole text; false without a control to read.
  bool ReadOSText(std::string& text);
  // S_CUT, S_COPY, S_PASTE to the control (nothing for a password's cut or
  // copy).
  void SendOSClipboard(int32_t code);
  // A variable-name paste typed in; false without clipboard text.
  bool PasteVariableName();
};
