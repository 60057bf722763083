// A bar that shows how far a value has come between a minimum and a maximum,
// filled in proportion and optionally with the percentage written across it.
// The value lives in a scroll data the bar observes: whoever moves its
// current value moves the bar. The framework draws the bar on every
// platform, through the display; it has no native control of its own kind.
//
// The percentage is taken in 64-bit arithmetic and kept within 0 to 100, so
// a current value outside the range, or a range wider than 32 bits can
// hold, still gives a bar within its region. The filled and the empty part
// are each painted only when they are not empty along the bar's direction.
//
// Setters of the styles change them only while the bar has no native
// window; the presentation settings a bar does not use are pinned.
#pragma once

#include <cstdint>

#include "objects/HuxWindowObject.hpp"

class HuxScrollData;

class HuxProgressBar : public HuxWindowObject {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxProgressBar);

 public:
  int32_t textStyle = 1;     // 0 none, 1 the percentage, 2 with a percent sign
  int32_t barDirection = 0;  // 0 fills from the left, any other from the bottom
  int32_t barStyle = 0;      // 0 and 1 sunken edge, 2 flat, 3 raised edge
  HuxScrollData* scrollData = nullptr;  // observed

  // The window object at the four numbers (cells); a new scroll data of
  // nothing when none is given.
  HuxProgressBar(int32_t left, int32_t top, int32_t width, int32_t height, HuxScrollData* data = nullptr);
  // The styles copied; a destroyable scroll data is copied, another shared.
  HuxProgressBar(const HuxProgressBar& source);
  HuxProgressBar& operator=(const HuxProgressBar&) = delete;
  // Stops observing the scroll data and deletes it when nobody else does.
  ~HuxProgressBar() override;

  // The part of the range the scroll data's current value has come, in
  // percent from 0 to 100: 100 for a range whose minimum is not below its
  // maximum, 0 without scroll data.
  static int32_t Percentage(const HuxScrollData* data);

  // The inside of the bar split into the filled part and the rest; a part
  // shows only when it is not empty along the bar's direction.
  struct Parts {
    HuxRegionStruct filled;
    HuxRegionStruct empty;
    bool filledShows;
    bool emptyShows;
  };
  static Parts Split(const HuxRegionStruct& inside, int32_t percent, int32_t direction);

  // Stops observing the old scroll data (deleting it when it is another,
  // destroyable and unobserved one) and observes the new; answers 0. No
  // redraw.
  int32_t SetScrollData(HuxScrollData* data);
  int32_t SetTextStyle(int32_t style);
  int32_t SetDirection(int32_t direction);
  int32_t SetBarStyle(int32_t style);
  // Redraws the bar with its new data; answers 0.
  virtual int32_t UpdateScrollData();

  HuxWindowObject* Duplicate() const override;
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // Both colours of the background row (the empty part), or of the text row
  // (the filled part); the font of both.
  int8_t SetBackgroundColor(int8_t color, int8_t monochrome) override;
  int8_t SetTextColor(int8_t color, int8_t monochrome) override;
  int8_t SetFont(int8_t font) override;

  // The settings a bar does not use.
  HUX_PIN_SETTINGS(HuxWindowObject, {HuxSetting::helpContext, 0}, {HuxSetting::userFunction, 0},
                   {HuxSetting::acceptDrop, 0}, {HuxSetting::copyDraggable, 0}, {HuxSetting::focus, 0},
                   {HuxSetting::linkDraggable, 0}, {HuxSetting::moveDraggable, 0}, {HuxSetting::noncurrent, 1},
                   {HuxSetting::parentDrawBorder, 0}, {HuxSetting::parentDrawFocus, 0},
                   {HuxSetting::parentPalette, 0}, {HuxSetting::selected, 0})

  static const HuxPaletteMapStruct paletteMap[];

  // The longest scroll-data name a stored bar may give.
  static constexpr size_t maximumDataName = 63;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);

 private:
  static int32_t ScrollDataChanged(void* object, int32_t kind);
  // The text of the percentage over the part, in the palette given.
  void DrawPercentText(const HuxRegionStruct& inside, const HuxRegionStruct& part, const char* text,
                       const HuxPaletteStruct& palette);
};
