// The notebook's events: native windows for the current page alone, the tab
// row's layout, scrolling and buttons, and pages chosen by their tabs' hot
// keys.
#include <cstring>
#include <utility>

#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"

namespace {
constexpr size_t kKeyByte = 4;  // where a hot-key event carries its character
constexpr int32_t kPixel = 2;
// The page area's margins inside the notebook: the frame round the pages.
constexpr int32_t kPageLeft = 6;
constexpr int32_t kPageBelowTabs = 4;
constexpr int32_t kPageRightBottom = 7;
// The bands along the right and bottom edges that a resize draws again:
// the frame's edges move with them.
constexpr int32_t kEdgeBand = 10;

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
      MakeTabButtons();
      // A read notebook has its page chosen but not yet current.
      if (current == nullptr && currentPage >= 0) current = GetAt(currentPage);
      currentPage = IndexOfCurrent();
      return answer;
    }
    case S_NATIVE_WINDOW_GONE: {
      for (HuxWindowObject* tab : SupportObjects()) tab->osHandle = nullptr;
      const int32_t answer = HuxWindow::HandleEvent(event);
      DeleteTabButtons();
      return answer;
    }
    case S_SIZED:
      return Resized(event);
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
  for (HuxWindowObject* tab : SupportObjects()) tab->osHandle = osHandle;
  if (current != nullptr) static_cast<HuxWindowObject*>(current)->HandleEvent(event);
  for (HuxButton* button : {tabBackButton, tabForwardButton})
    if (button != nullptr) button->HandleEvent(event);
  return answer;
}

// ---------------------------------------------------------------- the row's buttons

int32_t HuxNotebook::SendButtonValue(HuxWindowObject* button, HuxEventStruct&, int32_t code) {
  if (code != HuxButton::kAction || button == nullptr || button->parent == nullptr ||
      !button->IsA(HuxButton::classID))
    return 0;
  button->parent->SendSelf(static_cast<HuxButton*>(button)->value);
  return 0;
}

// Made with no place: the layout gives them one when the tabs do not fit.
void HuxNotebook::MakeTabButtons() {
  DeleteTabButtons();
  auto make = [this](const char* text, int32_t value) {
    auto* button = new HuxButton(0, 0, 0, 0, text);
    button->SetAutoSize(0);
    button->SetNoncurrent(1);
    button->value = value;
    button->SetUserFunction(&HuxNotebook::SendButtonValue);
    button->parent = this;
    return button;
  };
  tabBackButton = make("<", kScrollTabsBack);
  tabForwardButton = make(">", kScrollTabsForward);
  tabBackButton->SetDisabled(1);
  tabButtons = HuxNotebookTabRow::Buttons();
  tabBackButton->SendSelf(S_PREPARE_OBJECT);
  tabForwardButton->SendSelf(S_PREPARE_OBJECT);
}

void HuxNotebook::DeleteTabButtons() {
  delete tabBackButton;
  delete tabForwardButton;
  tabBackButton = tabForwardButton = nullptr;
}

void HuxNotebook::EnableTabButtons() {
  if (tabBackButton != nullptr) tabBackButton->SetDisabled(tabButtons.backEnabled ? 0 : 1);
  if (tabForwardButton != nullptr) tabForwardButton->SetDisabled(tabButtons.forwardEnabled ? 0 : 1);
}

void HuxNotebook::ShowTabButtons() {
  if (tabBackButton == nullptr || tabForwardButton == nullptr) return;
  EnableTabButtons();
  if (!tabButtons.shown) {
    tabBackButton->SetVisible(0);
    tabForwardButton->SetVisible(0);
    return;
  }
  for (auto place : {std::make_pair(tabForwardButton, tabButtons.forward), std::make_pair(tabBackButton, tabButtons.back)}) {
    const HuxRegionStruct& r = place.second;
    HuxEventStruct setRegion(S_SET_REGION, 0u, kPixel, r.left, r.top, r.right, r.bottom);
    place.first->HandleEvent(setRegion);
    place.first->SetVisible(1);
  }
}

// ---------------------------------------------------------------- redrawing

void HuxNotebook::RedrawArea(const HuxRegionStruct& area) {
  if (osHandle != nullptr && IsAutomaticUpdate(this, 1)) InvalidateOSRegion(&area);
}

void HuxNotebook::RedrawTab(HuxWindowObject* page) {
  if (HuxNotebookTab* tab = GetTab(IndexOf(page))) RedrawArea(tab->region);
}

// ---------------------------------------------------------------- layout

// The pages take the page area, the tabs their row and the buttons their
// place; the frame's right and bottom edges are drawn again where they
// were and where they are now.
int32_t HuxNotebook::Resized(HuxEventStruct& event) {
  // The region last applied comes in pixels; a resize asked for without it
  // redraws only the new edges.
  HuxRegionStruct before = PayloadRegion(event);
  if (before.coordinateType != kPixel) before.right = before.left - 1;
  const int32_t answer = HuxWindow::HandleEvent(event);
  PlaceTabs();
  ShowTabButtons();
  const HuxRegionStruct now = InPixels(region);
  const int32_t height = HuxNotebookTabRow::HeightFor(tabHeight);
  for (const HuxRegionStruct& place : {before, now}) {
    const int32_t w = place.right - place.left + 1;
    const int32_t h = place.bottom - place.top + 1;
    if (w <= 0 || h <= 0) continue;
    RedrawArea(HuxPixelRegion(w - kEdgeBand, 0, w - 1, h - 1));
    RedrawArea(HuxPixelRegion(0, h - kEdgeBand, w - 1, h - 1));
  }
  RedrawArea(HuxPixelRegion(0, 0, now.right - now.left, height - 1));
  return answer;
}

void HuxNotebook::PlaceTabs() {
  std::vector<int32_t> widths;
  for (HuxWindowObject* tab : SupportObjects()) widths.push_back(TextWidth(tab->GetText()));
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
  if (moved) {
    TabsFollowRow();
    RedrawArea(HuxPixelRegion(0, 0, width - 1, HuxNotebookTabRow::HeightFor(tabHeight) - 1));
  }
  tabButtons.backEnabled = tabRow.firstShown > 0;
  tabButtons.forwardEnabled = tabRow.CanScrollForward(width);
  EnableTabButtons();
  return code;
}
