// The status bar: a strip along the bottom of the area its window leaves
// available (region type 2), holding fields and prompts that have no
// native windows of their own. The bar draws them, gives them its colours
// and draws their borders; in a sizeable window it shows the sizing grip
// (HuxSizingGrip.hpp) in its bottom-right corner.
//
// A status bar is always a bordered, noncurrent support object, and never
// destroyable, focused, locked, maximized, minimized, modal, moveable,
// sizeable or temporary; it takes no drops and has no user function. Its
// record is the window's and nothing of its own.
//
// Files: HuxStatusBar.cpp (construction, children, settings, size and
// coordinates), HuxStatusBarDraw.cpp (its line, children, grip and colours);
// native half framework/platform/HuxStatusBar.cpp.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxStatusBar : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxStatusBar);

 public:
  static const HuxPaletteMapStruct paletteMap[];

  // The window at the four numbers (cells), with the bar's settings.
  HuxStatusBar(int32_t left, int32_t top, int32_t width, int32_t height);
  // The window's copy; every child drawn by the bar.
  HuxStatusBar(const HuxStatusBar& source);
  HuxStatusBar& operator=(const HuxStatusBar&) = delete;

  // What an object drawn by the bar is given: no native window of its own,
  // the bar's colours, its border drawn by the bar.
  static void GiveChildSettings(HuxWindowObject& object);
  // The strip of a bar of that height (pixels) that holds its grip before
  // and after its last column moved from previousRight to right: from 13
  // pixels left of the nearer to the farther, over the whole height.
  static HuxRegionStruct GripStrip(int32_t right, int32_t previousRight, int32_t height);

  // S_COMPUTE_SIZE: the available area, with the bar's height kept along
  // its bottom edge; S_SIZED: the window's, then the strip of the grip where
  // it lay and lies drawn again. The rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // Pixels from 0 below a bordered bar's line and the display's space
  // above a line of text, to the bar's last pixel.
  HuxRegionStruct GetClientRegion(HuxWindowObject* asking, int32_t mode = 0) override;
  // The bar's cells keep the display's space below a line of text outside
  // and its line inside: the bottom moves by 2 pixels for the border less
  // that space.
  void ConvertRegion(HuxRegionStruct& target, int32_t type) override;
  // The objects inside start below a bordered bar's line.
  HuxPositionStruct GetChildOrigin() override;
  // The background is the button face, whatever colours it was given.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // The native window goes where the region says, as any object's.
  int32_t ApplyRegion() override;
  // The bar's own native window, whatever kind is asked.
  HuxNativeHandle GetOSHandle(int32_t kind) override;
  HuxWindowObject* Duplicate() const override;
  // The object gets the child settings first; Subtract leaves them.
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  HuxWindowObject* Subtract(HuxWindowObject* object) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // The etched top line of a bordered bar, the background, the children
  // that meet the region to redraw and, in a sizeable window, the grip
  // with its last pixel at the bottom-right corner.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The border of an object drawn by the bar: a sunken edge one ring deep.
  int32_t DrawBorder(HuxRegionStruct& area, int32_t code) override;

  // What the header says a bar always and never is.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::userFunction, 0}, {HuxSetting::acceptDrop, 0}, {HuxSetting::focus, 0},
                   {HuxSetting::noncurrent, 1}, {HuxSetting::regionType, 2}, {HuxSetting::supportObject, 1},
                   {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0}, {HuxSetting::maximized, 0},
                   {HuxSetting::minimized, 0}, {HuxSetting::modal, 0}, {HuxSetting::moveable, 0},
                   {HuxSetting::plainHotKeys, 0}, {HuxSetting::selectionType, 0}, {HuxSetting::sizeable, 0},
                   {HuxSetting::temporary, 0})

 protected:
  // A read bar has its grip and draws its children, whether or not its
  // record was read whole.
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  void GiveChildrenSettings();
  void DrawChildren(HuxEventStruct& event, int32_t code);
  int32_t Resized(HuxEventStruct& event);

 public:
  // Native half: framework/platform/HuxStatusBar.cpp; the headless
  // stand-in's framework/platform/headless/HuxBarWindows.cpp.
  // A child window of the window's frame.
  HuxNativeHandle CreateOSWindow() override;
  // A press brings the window's frame forward; painting is the bar's own.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
};
