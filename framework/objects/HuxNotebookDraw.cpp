// How a notebook shows itself: a raised frame round the page area from just
// above the tabs' bottom, and the tabs over it, each an outline open at the
// bottom with its title centred inside. The current page's tab is drawn
// last and larger, so that it lies on top of its neighbours and joins the
// page.
#include "objects/HuxDisplay.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "objects/HuxShadow.hpp"
#include "objects/HuxTitle.hpp"

namespace {
constexpr uint16_t kTextType = 8;
constexpr int32_t kFrameDepth = 2;
// The tabs' bottom lies this far inside the frame's top.
constexpr int32_t kFrameOverlap = 2;
// A tab not selected is drawn this much smaller on every side.
constexpr int32_t kUnselectedInset = 2;
constexpr int32_t kEdge = 2;

bool IsRedisplay(int32_t code) { return code == S_REDISPLAY || code == S_REDISPLAY_REGION; }

bool Overlap(const HuxRegionStruct& a, const HuxRegionStruct& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The part to redraw: the pixel region a redisplay carries (a paint's),
// else the whole drawing region.
HuxRegionStruct RedrawnPart(const HuxEventStruct& event, const HuxRegionStruct& whole) {
  if (event.type != S_REDISPLAY && event.type != S_REDISPLAY_REGION) return whole;
  const HuxRegionStruct given = HuxWindowObject::PayloadRegion(event);
  const bool pixels = given.coordinateType == 2 && given.left <= given.right && given.top <= given.bottom;
  return pixels ? given : whole;
}
}  // namespace

std::vector<HuxShadowLine> HuxNotebookTab::OutlineLines(const HuxRegionStruct& box, bool selected) {
  using P = HuxShadowPalette;
  HuxRegionStruct o = box;
  if (selected) --o.bottom;
  return {
      {P::LightBackground, o.left, o.bottom, o.left, o.top + 2},
      {P::LightBackground, o.left + 2, o.top, o.right - 2, o.top},
      {P::LightBackground, o.left + 1, o.top + 1, o.left + 1, o.top + 1},
      {P::Light, o.left + 1, o.bottom, o.left + 1, o.top + 2},
      {P::Light, o.left + 2, o.top + 1, o.right - 2, o.top + 1},
      {P::DarkBackground, o.right, o.top + 2, o.right, o.bottom},
      {P::DarkBackground, o.right - 1, o.top + 1, o.right - 1, o.top + 1},
      {P::Dark, o.right - 1, o.top + 2, o.right - 1, o.bottom},
  };
}

int32_t HuxNotebookTab::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct r = BeginDraw();
  HuxDisplay* display = globalDisplay;
  if (display == nullptr) {
    FinishDraw();
    return code;
  }
  if (IsRedisplay(code)) {
    if (!selected) HuxShrinkRegion(r, kUnselectedInset);
    HuxDrawShadowLines(*this, *display, OutlineLines(r, selected != 0));
    r.left += kEdge;
    r.top += kEdge;
    r.right -= kEdge;
    DrawBackground(r, code);
  }
  HuxShrinkRegion(r, kEdge);
  DrawFocus(r, code);
  if (code == S_REDISPLAY_DATA) DrawBackground(r, code);
  if ((IsRedisplay(code) || code == S_REDISPLAY_DATA) && title != nullptr) {
    display->SetPalette(ResolvePalette(kTextType, GetPaletteState()));
    display->DrawText(r.left, r.top, r.right, r.bottom, title->GetText(), -1, 2, 2, title->hotKeyIndex, 0);
  }
  FinishDraw();
  return code;
}

int32_t HuxNotebook::Draw(HuxEventStruct& event, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  const HuxRegionStruct redrawn = RedrawnPart(event, area);
  HuxRegionStruct frame = area;
  frame.top += HuxNotebookTabRow::HeightFor(tabHeight) - kFrameOverlap;
  // The row above the frame, where no tab lies, would keep whatever was on
  // the screen: it gets the background first.
  HuxRegionStruct row = area;
  row.bottom = frame.top - 1;
  DrawBackground(row, code);
  DrawShadow(frame, kFrameDepth, code);
  DrawBackground(frame, code);
  const int32_t shownFrom = tabRow.firstShown;
  const int32_t currentIndex = currentPage;
  int32_t index = 0;
  HuxWindowObject* currentTab = nullptr;
  for (HuxElement* e = supportObjects.first; e != nullptr; e = e->next, ++index) {
    auto* tab = static_cast<HuxWindowObject*>(e);
    if (index < shownFrom || !Overlap(HuxRegionStruct(tab->region, 2), redrawn)) continue;
    if (index == currentIndex) currentTab = tab;
    else tab->Draw(event, code);
  }
  if (currentTab != nullptr) currentTab->Draw(event, code);
  FinishDraw();
  return code;
}
