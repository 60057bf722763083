// The notebook's events: native windows for the current page alone, the tab
// row's layout and scrolling, and pages chosen by their tabs' hot keys.
#include <cstring>

#include "objects/HuxButton.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "platform/HuxDisplay.hpp"

namespace {
constexpr size_t kKeyByte = 4;  // where a hot-key event carries its character
constexpr int32_t kPixel = 2;
// The page area's margins inside the notebook: the frame round the pages.
constexpr int32_t kPageLeft = 6;
constexpr int32_t kPageBelowTabs = 4;
constexpr int32_t kPageRightBottom = 7;

HuxRegionStruct InPixels(const HuxRegionStruct& region) { return HuxRegionStruct(region, kPixel); }

// A tab's text measured with the display's font; without a display a cell
// for each character.
int32_t TextWidth(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  if (windowObjectDisplay != nullptr) return windowObjectDisplay->GetTextSize(text, -1).right;
  return static_cast<int32_t>(std::strlen(text)) * HuxDisplay::cellWidth;
}
}  // namespace

int32_t HuxNotebook::Scroll(HuxEventStruct&) { return -1; }

HuxRegionStruct HuxNotebook::GetClientRegion(HuxWindowObject*, int32_t) {
  const HuxRegionStruct pixels = InPixels(region);
  HuxRegionStruct area;
  area.coordinateType = kPixel;
  area.left = kPageLeft;
  area.top = HuxNotebookTabRow::HeightFor(tabHeight) + kPageBelowTabs;
  area.right = pixels.right - pixels.left - kPageRightBottom + 1;
  area.bottom = pixels.bottom - pixels.top - kPageRightBottom + 1;
  return area;
}

int32_t HuxNotebook::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case kScrollTabsBack:
    case kScrollTabsForward:
      return ScrollTabs(code);
    case S_ATTACH_NATIVE_WINDOW:
      return AttachNativeWindows(event);
    case S_PREPARE_OBJECT: {
      const int32_t answer = HuxWindow::HandleEvent(event);
      tabRow.firstShown = 0;
      // A read notebook has its page chosen but not yet current.
      if (current == nullptr && currentPage >= 0) current = GetAt(currentPage);
      currentPage = IndexOfCurrent();
      return answer;
    }
    case S_NATIVE_WINDOW_GONE:
      for (HuxElement* e = supportObjects.first; e != nullptr; e = e->next)
        static_cast<HuxWindowObject*>(e)->osHandle = nullptr;
      return HuxWindow::HandleEvent(event);
    case S_SIZED: {
      const int32_t answer = HuxWindow::HandleEvent(event);
      PlaceTabs();
      return answer;
    }
    case HuxButton::kHotKey: {
      const int32_t page = FindPageByHotKey(event.payload.bytes[kKeyByte]);
      if (page < 0) return HuxWindow::HandleEvent(event);
      SelectPage(page);
      return code;
    }
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// The notebook's own window, the tabs sharing it, and the current page's.
int32_t HuxNotebook::AttachNativeWindows(HuxEventStruct& event) {
  const int32_t answer = HuxWindowObject::HandleEvent(event);
  for (HuxElement* e = supportObjects.first; e != nullptr; e = e->next)
    static_cast<HuxWindowObject*>(e)->osHandle = osHandle;
  if (current != nullptr) static_cast<HuxWindowObject*>(current)->HandleEvent(event);
  return answer;
}

void HuxNotebook::PlaceTabs() {
  std::vector<int32_t> widths;
  for (HuxElement* e = supportObjects.first; e != nullptr; e = e->next)
    widths.push_back(TextWidth(static_cast<HuxWindowObject*>(e)->GetText()));
  const HuxRegionStruct pixels = InPixels(region);
  LayOutTabs(widths, pixels.right - pixels.left + 1);
}

void HuxNotebook::LayOutTabs(const std::vector<int32_t>& textWidths, int32_t notebookWidth) {
  tabRow.Place(textWidths, tabWidth, tabHeight, HuxDisplay::cellWidth);
  tabButtons = tabRow.Fit(notebookWidth);
  TabsFollowRow();
}

void HuxNotebook::TabsFollowRow() {
  int32_t index = 0;
  for (HuxElement* e = supportObjects.first; e != nullptr && index < static_cast<int32_t>(tabRow.tabs.size());
       e = e->next, ++index)
    static_cast<HuxWindowObject*>(e)->region = tabRow.tabs[index];
}

int32_t HuxNotebook::ScrollTabs(int32_t code) {
  const HuxRegionStruct pixels = InPixels(region);
  const int32_t width = pixels.right - pixels.left + 1;
  const bool moved = code == kScrollTabsBack ? tabRow.ScrollBack() : tabRow.ScrollForward(width);
  if (moved) TabsFollowRow();
  tabButtons.backEnabled = tabRow.firstShown > 0;
  tabButtons.forwardEnabled = tabRow.CanScrollForward(width);
  return code;
}
