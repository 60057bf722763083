// The tool bar: a strip along one edge of the area its window leaves
// available (region type 2): the top, left, bottom or right edge
// (dockLocation). With wrapChildren set it places its children (buttons,
// mostly) itself in rows or columns that wrap at its length and takes the
// thickness they need (HuxToolBarWrap.hpp); without it the children keep
// their regions and the bar its thickness. A bordered bar shows an etched
// edge on the side that faces the window's interior.
//
// The dock location and the wrap flag are fixed once the native window
// exists, the support form once the bar is in a window. A tool bar is
// never destroyable, locked, maximized, minimized, modal, moveable,
// sizeable or temporary, and takes no drops.
//
// Files: HuxToolBar.cpp (construction, settings, layout, record),
// HuxToolBarDraw.cpp (the edge, background and colours), HuxToolBarWrap.cpp
// (the layout's arithmetic); native half framework/platform/HuxToolBar.cpp.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxToolBar : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxToolBar);

 public:
  static constexpr int32_t kTop = 0;
  static constexpr int32_t kLeft = 1;
  static constexpr int32_t kBottom = 2;
  static constexpr int32_t kRight = 3;

  // Also what a bar whose record cannot be read starts from.
  int32_t dockLocation = kTop;
  uint8_t wrapChildren = 1;

  static const HuxPaletteMapStruct paletteMap[];

  // The window at the four numbers (cells), docked at the top, wrapping.
  HuxToolBar(int32_t left, int32_t top, int32_t width, int32_t height);
  // The window's copy with the dock location and the wrap flag.
  HuxToolBar(const HuxToolBar& source);
  HuxToolBar& operator=(const HuxToolBar&) = delete;

  // Only while there is no native window; answer the setting in force.
  virtual int32_t SetDockLocation(int32_t location);
  virtual uint8_t SetWrapChildren(uint8_t flag);

  // S_COMPUTE_SIZE: the available area, the children laid out, the bar
  // along its edge; S_SIZED: the children's native windows moved and a
  // bordered bar's edge redrawn where it lay and lies; the Tab events are
  // passed on (-2). The rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // The bar's own area from 0, 0 (pixels): its children lie anywhere in it.
  HuxRegionStruct GetClientRegion(HuxWindowObject* asking, int32_t mode = 0) override;
  // A bordered bar in cells has its edge below its cells: 2 pixels more at
  // the bottom.
  void ConvertRegion(HuxRegionStruct& target, int32_t type) override;
  // The background's unset literal colours are the button face.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // The native window goes where the region says, as any object's.
  int32_t ApplyRegion() override;
  // The bar's own native window, whatever kind is asked.
  HuxNativeHandle GetOSHandle(int32_t kind) override;
  HuxWindowObject* Duplicate() const override;
  // Only while the bar is in no window; answers supportObject.
  uint8_t SetSupportObject(uint8_t flag) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // The background, and a bordered bar's etched edge.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // For S_REDISPLAY and S_REDISPLAY_REGION two lines along the inner edge
  // (a dark one above or left of a light one); for every code the area
  // ends 2 pixels short of that edge. Answers the code.
  int32_t DrawBorder(HuxRegionStruct& area, int32_t code) override;
  // A bar shows no focus.
  int32_t DrawFocus(HuxRegionStruct& area, int32_t code) override;

  // A bar takes no drop, lies in the space its window leaves, and is a
  // fixed part of it; its own SetSupportObject takes the flag.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::regionType, 2}, {HuxSetting::destroyable, 0},
                   {HuxSetting::locked, 0}, {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0},
                   {HuxSetting::modal, 0}, {HuxSetting::moveable, 0}, {HuxSetting::plainHotKeys, 0},
                   {HuxSetting::sizeable, 0}, {HuxSetting::temporary, 0}, HuxFree(HuxSetting::supportObject))

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);

 private:
  int32_t ComputeSize(HuxEventStruct& event);
  int32_t Resized(HuxEventStruct& event);
  bool Horizontal() const { return dockLocation == kTop || dockLocation == kBottom; }
  // The strips of a bordered bar's edge before and after a resize redrawn.
  void RedrawEdges(const HuxRegionStruct& before);

 public:
  // Native half: framework/platform/HuxToolBar.cpp; the headless stand-in's
  // framework/platform/headless/HuxBarWindows.cpp.
  // A child window of the window's frame that clips its children.
  HuxNativeHandle CreateOSWindow() override;
  // A press brings the window's frame forward; painting is the bar's own.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
};
