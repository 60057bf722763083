// The prompt: a one-line text label over a shared string data, justified in
// its region, optionally sized to its text, whose hot key hands the focus
// to the object that follows it in its window. It never takes the focus,
// drags or drops, and has no user function.
//
// A prompt always holds a string data: one made empty when it is built,
// read or given none, so its text is never null.
//
// Like the button, the prompt keeps the region it was given apart from the
// region it shows (HuxGivenRegionObject): S_COMPUTE_SIZE derives the live
// region from the given one, and the record stores the given one.
//
// Settings that shape the native control (auto size, justifications,
// transparent background, hot key) change only while the prompt has no
// native window; the string data changes at any time.
//
// Files: HuxPrompt.cpp (construction, settings, record), HuxPromptLayout.cpp
// (sizing, the control's text and style, the event operation, drawing).
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxGivenRegionObject.hpp"

class HuxStringData;

class HuxPrompt : public HuxGivenRegionObject {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxPrompt);

 public:
  static constexpr int32_t kHotKey = -120;

  HuxStringData* stringData = nullptr;  // observed, never null
  uint8_t autoSize = 1;
  uint8_t hotKeyChar = 0;  // upper case, 0 for none
  int32_t hotKeyIndex = -1;
  int32_t hzJustify = 0;  // 0 left, 1 right, 2 centre
  int32_t vtJustify = 0;  // 0 top, 1 bottom, 2 centre
  uint8_t transparentBackground = 0;

  // One cell high at (left, top), width cells wide; bordered and
  // noncurrent. The string data is shared; null gives a new empty one.
  HuxPrompt(int32_t left, int32_t top, int32_t width, HuxStringData* data);
  // Over a new string data holding a copy of the text (null: empty).
  HuxPrompt(int32_t left, int32_t top, int32_t width, const char* text);
  // Every setting; a destroyable string data is copied, another shared.
  HuxPrompt(const HuxPrompt& source);
  HuxPrompt& operator=(const HuxPrompt&) = delete;
  ~HuxPrompt() override;

  // The live pixel region of a prompt given the pixel region whose text
  // measures textWidth by textHeight pixels: the given one without auto
  // size or in edit mode, else the text's size (plus one pixel each way)
  // placed by the justifications.
  HuxRegionStruct AutoSizedRegion(const HuxRegionStruct& given, int32_t textWidth, int32_t textHeight) const;
  // The text the system control shows: every '&' doubled and one put before
  // the hot-key character.
  std::string ControlText() const;
  // Whether the system control paints the prompt itself.
  uint8_t IsSystemPainted() const;
  // The style the native control is made with.
  uint32_t CreationStyle();

  virtual uint8_t SetAutoSize(uint8_t flag);
  virtual uint8_t SetHotKey(uint8_t character, int32_t index);
  virtual int32_t SetHzJustify(int32_t justify);
  // Binds the string data (a new empty one for null); answers 0.
  virtual int32_t SetStringData(HuxStringData* data);
  virtual uint8_t SetTransparentBackground(uint8_t flag);
  virtual int32_t SetVtJustify(int32_t justify);

  // Sizing, the hot key and redraw requests; the rest is the window
  // object's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  const char* GetText() override;
  int32_t SetText(const char* text) override;
  // A prompt that sizes itself takes its new size at once.
  int8_t SetFont(int8_t font) override;
  // The text in the text palette; a disabled prompt's is engraved.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The text's colours: window text on the window colour, a disabled
  // prompt's the button shadow over the button highlight.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // A prompt the framework draws is drawn again, without flicker.
  uint8_t SetDisabled(uint8_t flag) override;
  // Shows a new text: an entry of a system-drawn list rewrites it there;
  // else a prompt that sizes itself takes its new size, and the control
  // gets the text (or the prompt is drawn again).
  int32_t UpdateListItem() override;

  // A prompt takes no drop, drag, focus, change, user function or help
  // context, and lies inside its window.
  HUX_PIN_SETTINGS(HuxGivenRegionObject, {HuxSetting::acceptDrop, 0}, {HuxSetting::changed, 0},
                   {HuxSetting::copyDraggable, 0}, {HuxSetting::focus, 0}, {HuxSetting::linkDraggable, 0},
                   {HuxSetting::moveDraggable, 0}, {HuxSetting::noncurrent, 1}, {HuxSetting::regionType, 0},
                   {HuxSetting::userFunction, 0}, {HuxSetting::helpContext, 0})

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  static int32_t StringChanged(void* object, int32_t kind);
  int32_t ComputeSize(HuxEventStruct& event);
  int32_t HotKey(HuxEventStruct& event);
  int32_t Redisplay(HuxEventStruct& event);

  // Native half: framework/platform/HuxPrompt.cpp (the "STATIC" control);
  // the headless stand-in's framework/platform/headless/HuxPrompt.cpp.
 public:
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  HuxNativeHandle CreateOSWindow() override;

 protected:
  // The text's size (pixels, as the display's GetTextSize) in the text
  // palette's font, measured on the prompt's native window.
  HuxRegionStruct MeasureText();
};
