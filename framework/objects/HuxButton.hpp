// The framework's button: a push button, check box, radio button, flat or
// 3-D button and tool-bar button, one class chosen by buttonType. It shows
// the text of a shared string data and an optional shared bitmap data,
// observing both, and stands for a value: an event code it puts into the
// event queue in send-message mode.
//
// The button keeps the region it was given apart from the region it shows
// (HuxGivenRegionObject): the native half derives the live region from the
// given one at every S_COMPUTE_SIZE (auto size, the default frame in edit
// mode), and the record stores the given one.
//
// Settings that shape the native control change only while the button has
// no native window and answer the value in force; the data objects,
// pressed, value and sendMessageText change at any time.
//
// Check boxes and radio buttons draw one of eight built-in 13 by 13 images
// (buttonImages), made by the first button and shared by all, released only
// at shut-down through the internationalisation handlers.
//
// Files: HuxButton.cpp (construction, settings, dispatch, drops),
// HuxButtonRecord.cpp (the stored record), HuxButtonImages.cpp (the built-in
// images), HuxButtonLayout.cpp (arranging text and bitmap, the automatic
// size, the drawing kind and the native styles), HuxButtonEvents.cpp (the
// event operation and the default-button state), HuxButtonDraw.cpp (owner
// drawing through the display).
#pragma once

#include <cstdint>

#include "objects/HuxGivenRegionObject.hpp"

class HuxBitmapData;
class HuxStringData;

// The system's button styles the native control is made with.
constexpr uint32_t HUX_BS_PUSHBUTTON = 0x0;
constexpr uint32_t HUX_BS_DEFPUSHBUTTON = 0x1;
constexpr uint32_t HUX_BS_CHECKBOX = 0x2;
constexpr uint32_t HUX_BS_RADIOBUTTON = 0x4;
constexpr uint32_t HUX_BS_OWNERDRAW = 0xB;

// The style and extended style of a button's native control.
struct HuxButtonStyles {
  uint32_t style = 0;
  uint32_t extendedStyle = 0;
};

class HuxButton : public HuxGivenRegionObject {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxButton);

 public:
  // Button types.
  static constexpr int32_t kNative = 0;
  static constexpr int32_t kRadioButton = 1;
  static constexpr int32_t kCheckBox = 2;
  static constexpr int32_t k3D = 3;
  static constexpr int32_t kFlat = 4;
  static constexpr int32_t kToolbarButton = 5;
  // The gap between image and text, in pixels.
  static constexpr int32_t kGap = 4;
  // The action codes of a click and a double click.
  static constexpr int32_t kAction = 1002;
  static constexpr int32_t kDoubleAction = 1012;
  // The default-button change the window sends.
  static constexpr int32_t kDefaultChanged = -220;
  // The hot-key event.
  static constexpr int32_t kHotKey = -120;

  int32_t value = 0;
  char* sendMessageText = nullptr;
  HuxStringData* stringData = nullptr;  // observed
  HuxBitmapData* bitmapData = nullptr;  // observed
  int32_t depth = 2;
  uint8_t allowDefault = 0;
  uint8_t allowToggling = 0;
  uint8_t autoRepeat = 0;
  uint8_t autoSize = 1;
  int32_t buttonType = kNative;
  uint8_t pressed = 0;     // never stored, 0 in every copy
  uint8_t hotKeyChar = 0;  // upper case, 0 for none
  int32_t hotKeyIndex = -1;
  uint8_t sendOnDoubleClick = 0;
  uint8_t sendOnDownClick = 0;
  uint8_t sendMessage = 0;
  int32_t hzJustify = 2;  // 0 left, 1 right, 2 centre
  int32_t vtJustify = 2;  // 0 top, 1 bottom, 2 centre

  // check, checkPressed, checkSelected, checkSelectedPressed, then the same
  // four of the radio button; null until the first button is made.
  static HuxBitmapData* buttonImages[8];

  // The region in cells; a text is copied into a new string data, a bitmap
  // data is shared. A flat button has depth 0.
  HuxButton(int32_t left, int32_t top, int32_t width, int32_t height, const char* text = nullptr,
            HuxBitmapData* bitmap = nullptr, int32_t type = kNative);
  // The string data is shared, not copied.
  HuxButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* text,
            HuxBitmapData* bitmap, int32_t type);
  // Every setting but pressed; destroyable data objects are copied, others
  // shared.
  HuxButton(const HuxButton& source);
  HuxButton& operator=(const HuxButton&) = delete;
  // Lets go of both data objects (a check box's or radio button's bitmap
  // data is left alone) and frees the send-message text.
  ~HuxButton() override;

  // Makes the eight images once and registers their release.
  static void CreateButtonImages();
  // With a true flag (shut-down) the images are deleted with their handles.
  static void ReleaseButtonImages(uint8_t flag);
  // The image a check box or radio button shows for the states; null for
  // other types.
  static HuxBitmapData* ImageFor(int32_t type, uint8_t selected, uint8_t pressed);

  // Places the bitmap and the text rectangles (only their sizes count on
  // entry) inside the area by the justifications; an empty side of the area
  // takes the content's size. Answers the content size (1, 1, W, H).
  static HuxRegionStruct ArrangeTextAndBitmap(HuxRegionStruct& area, HuxRegionStruct& bitmap,
                                              HuxRegionStruct& text, int32_t gap, int32_t hzJustify,
                                              int32_t vtJustify);
  HuxRegionStruct ArrangeTextAndBitmap(HuxRegionStruct& area, HuxRegionStruct& bitmap, HuxRegionStruct& text,
                                       int32_t gap) const;
  // The image box the button shows: 13 by 13 for check boxes and radio
  // buttons, else its bitmap's size, else empty.
  HuxRegionStruct ImageBox() const;
  // The live region S_COMPUTE_SIZE gives a button of the given pixel region
  // whose text measures textBox (pixels).
  HuxRegionStruct AutoSizedRegion(const HuxRegionStruct& given, const HuxRegionStruct& textBox) const;
  // Whether the system control may draw the button.
  uint8_t IsSystemDrawn() const;
  // The system control draws it: OS draw on and IsSystemDrawn.
  uint8_t DrawnBySystem() const;
  HuxButtonStyles CreationStyles();
  // Drawn with the default frame: focused, or both the declared and the
  // current default button of its top-level window.
  uint8_t IsDrawnAsDefault();
  // A push button the system draws shows the system's default style while
  // it has the focus, and while it is drawn as default when it may be the
  // default; check boxes and radio buttons never do.
  uint8_t ShowsDefaultStyle();
  // Check boxes and radio buttons.
  uint8_t IsCheckKind() const { return buttonType == kRadioButton || buttonType == kCheckBox; }

  // The action: toggles the selection when allowed, then the dispatcher
  // with the code; answers the dispatcher's answer.
  int32_t Activate(HuxEventStruct& event, int32_t code);
  // The dispatcher of send-message mode: the user function, then the value
  // event at the back of the queue for a double click or, without send on
  // double click, a click.
  int32_t SendMessageDispatcher(HuxEventStruct& event, int32_t code);

  virtual int32_t ClearBitmapData();
  virtual int32_t ClearStringData();
  virtual uint8_t SetAllowDefault(uint8_t flag);
  virtual uint8_t SetAllowToggling(uint8_t flag);
  virtual uint8_t SetAutoRepeat(uint8_t flag);
  virtual uint8_t SetAutoSize(uint8_t flag);
  virtual HuxBitmapData* SetBitmapData(HuxBitmapData* data);
  virtual int32_t SetButtonType(int32_t type);
  virtual int32_t SetDepth(int32_t newDepth);
  virtual uint8_t SetHotKey(uint8_t character, int32_t index);
  virtual int32_t SetHzJustify(int32_t justify);
  virtual uint8_t SetSendOnDoubleClick(uint8_t flag);
  virtual uint8_t SetSendOnDownClick(uint8_t flag);
  virtual const char* SetSendMessageText(const char* text);
  virtual uint8_t SetSendMessage(uint8_t flag);
  virtual int32_t SetStringData(HuxStringData* data);
  virtual int32_t SetValue(int32_t newValue);
  virtual int32_t SetVtJustify(int32_t justify);
  // At any time; a live button that is not selected is drawn again at once.
  virtual uint8_t SetPressed(uint8_t flag);
  // The bitmap data changed: with a native window the size is computed
  // again, the window placed and the button redrawn.
  virtual int32_t UpdateBitmap();

  // The button's rows (action, default state, focus, size, hot key); the
  // rest goes to the window object.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  const char* GetText() override;
  int32_t SetText(const char* text) override;
  uint8_t SetParentPalette(uint8_t flag) override;
  int32_t HandleDragDrop(HuxEventStruct& event) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  int32_t DrawBorder(HuxRegionStruct& area, int32_t code) override;
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;

  static const HuxEventMapStruct buttonEventMap[];
  static const HuxPaletteMapStruct buttonPaletteMap[];
  // The button's map first, then the window object's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  static int32_t BitmapChanged(void* object, int32_t kind);
  static int32_t StringChanged(void* object, int32_t kind);
  // The default-button rows of the event operation.
  int32_t DefaultChanged(HuxEventStruct& event);
  int32_t FocusChanged(HuxEventStruct& event);
  int32_t ComputeSize(HuxEventStruct& event);
  void TakeGivenRegion(const HuxEventStruct& event);
  // The owner drawing of a check box or radio button, and of the others.
  void DrawCheckKind(HuxRegionStruct& area, int32_t code, uint16_t state);
  void DrawPressAnimation(HuxRegionStruct& area, uint16_t state);
  void DrawFace(HuxRegionStruct& area, int32_t code, uint16_t state);
  void DrawButtonText(const HuxRegionStruct& box, uint16_t state);

  // Native half: framework/platform/HuxButton.cpp; the headless stand-in's
  // framework/platform/headless/HuxButton.cpp.
 public:
  uint8_t SetSelected(uint8_t flag) override;
  int32_t UpdatePalette(uint16_t type, uint16_t state) override;
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  HuxNativeHandle CreateOSWindow() override;
  int32_t UpdateListItem() override;

 protected:
  // The style of a system-drawn control follows ShowsDefaultStyle.
  void ShowDefaultStyle();
  // The text's size (pixels) measured on the button's native window, in the
  // text palette's font.
  HuxRegionStruct MeasureText();
};
