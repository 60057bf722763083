// A window whose children lie on a virtual area that may be larger than its
// client area; it shows one part of that area, and its scroll bars move the
// part shown.
//
// virtualRegion is the whole area relative to the origin of the client
// area: left and top are minus the horizontal and vertical offsets, right
// and bottom the virtual width and height less the offset less 1. It keeps
// the coordinate type the window was built or read in until the native
// window is prepared, and pixels from then on (the scroll events move it).
// The getters and setters below convert at every call, so their numbers are
// always in the window's coordinateType.
//
// The offset setters only ask for the scroll (-301 horizontally, -300
// vertically, the distance as the payload's delta); the handling of that
// event moves virtualRegion, scrolls the native window and the bar.
//
// The children lie in the virtual area: on their way to the native window
// their positions move by virtualRegion's left and top (GetChildOrigin);
// the support objects (the bars) do not.
//
// Files: HuxScrolledWindow.cpp (the area, its setters and conversions),
// HuxScrolledWindowEvents.cpp (scrolling, the bars' ranges, resizing and
// the focus brought into view), HuxScrolledWindowRecord.cpp (the stored
// record).
#pragma once

#include <cstdint>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxWindow.hpp"

class HuxScrolledWindow : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxScrolledWindow);

 public:
  // The scroll requests a scrolled window sends itself.
  static constexpr int32_t kScrollVertically = -300;
  static constexpr int32_t kScrollHorizontally = -301;
  static constexpr int32_t kComputeVerticalScroll = -306;    // fit the vertical bar to the area
  static constexpr int32_t kComputeHorizontalScroll = -307;  // fit the horizontal bar

  HuxRegionStruct virtualRegion;

  HuxScrolledWindow(int32_t left, int32_t top, int32_t width, int32_t height, int32_t virtualWidth,
                    int32_t virtualHeight, int32_t horizontalOffset, int32_t verticalOffset);
  HuxScrolledWindow(const HuxScrolledWindow& source) = default;
  HuxScrolledWindow& operator=(const HuxScrolledWindow&) = delete;

  HuxWindowObject* Duplicate() const override;
  // Preparing puts virtualRegion into pixels. -301 (asked) and -3507 (the
  // user moved the horizontal bar) scroll the area and the native window
  // horizontally by the payload's delta, -300 and -3506 vertically; an
  // asked scroll moves the bar too. -307 and -306 fit the horizontal and
  // vertical bar to the area; a resize fits both and closes an empty band
  // past the area's end. The rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // A child gaining the focus outside the visible part is scrolled into
  // view.
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  // The bars scroll the window: answers the code.
  int32_t Scroll(HuxEventStruct& event) override;
  // The area's origin: its left and top in pixels.
  HuxPositionStruct GetChildOrigin() override;
  // region, then virtualRegion, in place.
  void ConvertCoordinates(int32_t type) override;
  // The window's; a changed type retags virtualRegion, its numbers kept.
  int32_t SetCoordinateType(int32_t type) override;

  int32_t GetVirtualWidth();
  int32_t GetVirtualHeight();
  int32_t GetHorizontalOffset();
  int32_t GetVerticalOffset();
  // A size that keeps the offset inside changes only the far edge and asks
  // for the bar to be fitted; otherwise the area is put to end just before
  // the client area and S_SIZED scrolls it back into view. Answers what the
  // event operation answers.
  int32_t SetVirtualWidth(int32_t width);
  int32_t SetVirtualHeight(int32_t height);
  // An offset outside the area changes nothing and answers -1; otherwise the
  // answer of the scroll request.
  int32_t SetHorizontalOffset(int32_t offset);
  int32_t SetVerticalOffset(int32_t offset);

  // What the native half scrolls by, from virtualRegion in pixels and the
  // client area's extent in pixels along one axis (horizontal or vertical):
  // The bar's values: the offset as current, 0 to what does not fit as the
  // range, the client extent shown, the step (a cell) as delta.
  HuxScrollStruct BarValues(bool horizontal, int32_t clientExtent, int32_t step) const;
  // After a resize, the scroll (negative: back) that closes an empty band
  // past the area's end, or shows it from 0 when it fits; 0 for none.
  int32_t ScrollBackDistance(bool horizontal, int32_t clientExtent) const;
  // The scroll that brings an object's box (pixels in the area) into the
  // visible part: to its near edge when it starts before, to its far edge
  // when it ends past it; 0 when it is inside.
  int32_t IntoViewDistance(bool horizontal, int32_t clientExtent, int32_t nearEdge, int32_t farEdge) const;
  // A scroll by the distance moves the area the other way.
  void MoveArea(bool horizontal, int32_t distance);

  // virtualRegion in the type, by the plain conversion of a region: the
  // spacing of field rows belongs to an object's place in its parent, not
  // to the area inside it.
  HuxRegionStruct VirtualRegionIn(int32_t type) const;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);

 private:
  // One axis of the two setters: the near and far edge of the area.
  int32_t SetVirtualExtent(int32_t HuxRegionStruct::*nearEdge, int32_t HuxRegionStruct::*farEdge, int32_t extent,
                           int32_t computeCode);
  int32_t SetOffset(int32_t HuxRegionStruct::*nearEdge, int32_t HuxRegionStruct::*farEdge, int32_t offset,
                    int32_t scrollCode);
  // The client area's width or height in pixels.
  int32_t ClientExtent(bool horizontal) const;
  int32_t ScrollArea(HuxEventStruct& event, bool horizontal, bool moveBar);
  void FitBar(bool horizontal);
  void SendScroll(bool horizontal, int32_t distance);

  // Native half: framework/platform/HuxScrolledWindow.cpp; the headless
  // stand-in's row in framework/platform/headless/HuxViewWindows.cpp.
 public:
  // The native window's contents (and the children's windows) moved by dx,
  // dy pixels, and what comes into view drawn at once.
  void ScrollOSWindow(int32_t dx, int32_t dy);
};
