// The scrolled window's events: its area and native window scrolled by the
// bars or on request, the bars fitted to the area, a resize that leaves no
// empty band past the area's end, and a focused child brought into view.
#include "objects/HuxDisplay.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrolledWindow.hpp"

namespace {
constexpr int32_t kPixel = 2;
constexpr size_t kDelta = 4;
}  // namespace

int32_t HuxScrolledWindow::Scroll(HuxEventStruct& event) { return event.type; }

HuxPositionStruct HuxScrolledWindow::GetChildOrigin() {
  HuxPositionStruct origin = HuxWindow::GetChildOrigin();
  const HuxRegionStruct area = VirtualRegionIn(kPixel);
  origin.column += area.left;
  origin.line += area.top;
  return origin;
}

int32_t HuxScrolledWindow::ClientExtent(bool horizontal) const {
  const HuxRegionStruct client(clientRegion, kPixel);
  return horizontal ? client.right - client.left + 1 : client.bottom - client.top + 1;
}

int32_t HuxScrolledWindow::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case S_PREPARE_OBJECT: {
      const int32_t answer = HuxWindow::HandleEvent(event);
      virtualRegion = VirtualRegionIn(kPixel);
      return answer;
    }
    case kScrollHorizontally:
    case HuxScrollBar::kUserScrolledHorizontally:
      return ScrollArea(event, true, code == kScrollHorizontally);
    case kScrollVertically:
    case HuxScrollBar::kUserScrolledVertically:
      return ScrollArea(event, false, code == kScrollVertically);
    case kComputeHorizontalScroll:
    case kComputeVerticalScroll:
      FitBar(code == kComputeHorizontalScroll);
      return code;
    case S_SIZED: {
      const int32_t answer = HuxWindow::HandleEvent(event);
      // The bars are fitted after the scroll back: fitted first, a bar
      // clamps its value to the new range, and the scroll back then moves
      // it below the area's offset.
      SendScroll(true, ScrollBackDistance(true, ClientExtent(true)));
      SendScroll(false, ScrollBackDistance(false, ClientExtent(false)));
      SendSelf(kComputeHorizontalScroll);
      SendSelf(kComputeVerticalScroll);
      return answer;
    }
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// The area moves the other way; the system moves the pixels shown.
int32_t HuxScrolledWindow::ScrollArea(HuxEventStruct& event, bool horizontal, bool moveBar) {
  const int32_t delta = event.payload.values[kDelta];
  MoveArea(horizontal, delta);
  if (osHandle != nullptr && delta != 0) ScrollOSWindow(horizontal ? -delta : 0, horizontal ? 0 : -delta);
  HuxScrollBar* bar = horizontal ? FindHorizontalScrollBar() : FindVerticalScrollBar();
  if (moveBar && bar != nullptr) bar->HandleEvent(event);
  return event.type;
}

void HuxScrolledWindow::FitBar(bool horizontal) {
  HuxScrollBar* bar = horizontal ? FindHorizontalScrollBar() : FindVerticalScrollBar();
  if (bar == nullptr) return;
  const int32_t step = horizontal ? HuxDisplay::cellWidth : HuxDisplay::cellHeight;
  const HuxScrollStruct values = BarValues(horizontal, ClientExtent(horizontal), step);
  HuxEventStruct set(horizontal ? HuxScrollBar::kSetHorizontalValues : HuxScrollBar::kSetVerticalValues, 0u, values.current, values.minimum,
                     values.maximum, values.showing, values.delta);
  bar->HandleEvent(set);
}

void HuxScrolledWindow::SendScroll(bool horizontal, int32_t distance) {
  if (distance == 0) return;
  HuxEventStruct scroll(horizontal ? kScrollHorizontally : kScrollVertically, 0u, 0, 0, 0, 0, distance);
  HandleEvent(scroll);
}

HuxWindowObject* HuxScrolledWindow::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  HuxWindowObject* refused = HuxWindow::NotifyFocus(object, gaining);
  if (!gaining || refused != nullptr || object == nullptr || object == this || object->parent != this ||
      object->supportObject)
    return refused;
  const HuxRegionStruct box(object->region, kPixel);
  SendScroll(true, IntoViewDistance(true, ClientExtent(true), box.left, box.right));
  SendScroll(false, IntoViewDistance(false, ClientExtent(false), box.top, box.bottom));
  return refused;
}
