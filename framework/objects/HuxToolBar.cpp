// The tool bar: construction, its settings, its layout on the size
// computation and after a resize, its palette map and its record.
#include "objects/HuxToolBar.hpp"

#include <vector>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxBarSettings.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxToolBarWrap.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxToolBar, HuxWindow, 1009, "HuxToolBar", 2)

namespace {
constexpr int32_t kPixel = 2;
constexpr int32_t kEdge = 2;  // the etched edge of a bordered bar
constexpr int32_t kTabForward = 1055;
constexpr int32_t kTabBackward = 1054;
constexpr uint16_t kWrapBit = 0x1;
constexpr uint16_t kDockBits = 0xF;

int32_t WidthOf(const HuxRegionStruct& pixels) { return pixels.right - pixels.left + 1; }
int32_t HeightOf(const HuxRegionStruct& pixels) { return pixels.bottom - pixels.top + 1; }
}  // namespace

// The background is the system's button face.
const HuxPaletteMapStruct HuxToolBar::paletteMap[] = {
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 3)},
    {0, 0, HuxPaletteStruct()},
};

HuxToolBar::HuxToolBar(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindow(left, top, width, height) {
  HuxGiveBarSettings(*this);
}

HuxToolBar::HuxToolBar(const HuxToolBar& source)
    : HuxWindow(source), dockLocation(source.dockLocation), wrapChildren(source.wrapChildren) {}

HuxWindowObject* HuxToolBar::Duplicate() const { return new HuxToolBar(*this); }

// ---------------------------------------------------------------- settings

int32_t HuxToolBar::SetDockLocation(int32_t location) { return SetNativeSetting(dockLocation, location); }
uint8_t HuxToolBar::SetWrapChildren(uint8_t flag) { return SetNativeSetting(wrapChildren, flag); }

uint8_t HuxToolBar::SetSupportObject(uint8_t flag) {
  if (parent == nullptr) supportObject = flag;
  return supportObject;
}

// The bar's map, then the window object's.
const HuxPaletteStruct* HuxToolBar::MapPalette(uint16_t type, uint16_t state) {
  return HuxMapBarPalette(*this, paletteMap, type, state);
}

// ---------------------------------------------------------------- layout

int32_t HuxToolBar::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_COMPUTE_SIZE:
      return ComputeSize(event);
    case S_SIZED:
      return Resized(event);
    case kTabForward:
    case kTabBackward:
      return -2;
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// The thickness is the bar's own until wrapped children give it theirs;
// a bar docked at no edge is neither laid out nor placed.
int32_t HuxToolBar::ComputeSize(HuxEventStruct& event) {
  const HuxRegionStruct before(region, kPixel);
  int32_t thickness = Horizontal() ? HeightOf(before) : WidthOf(before);
  const int32_t answer = HuxWindowObject::HandleEvent(event);
  if (dockLocation < kTop || dockLocation > kRight) return answer;
  const HuxRegionStruct area(region, kPixel);
  if (wrapChildren && first != nullptr) {
    std::vector<HuxToolSize> sizes;
    for (HuxWindowObject* tool : Children()) {
      HuxEventStruct compute(S_COMPUTE_SIZE, 0);
      tool->HandleEvent(compute);
      const HuxRegionStruct child(tool->region, kPixel);
      sizes.push_back({WidthOf(child), HeightOf(child)});
    }
    HuxToolBarWrap wrap = HuxWrapToolBar(dockLocation, bordered != 0, Horizontal() ? WidthOf(area) : HeightOf(area),
                                         sizes);
    size_t index = 0;
    for (HuxWindowObject* tool : Children()) tool->SetRegion(wrap.places[index++]);
    thickness = wrap.thickness;
  }
  region = HuxDockToolBar(area, dockLocation, thickness);
  return answer;
}

// The wrapped children's native windows follow the new layout, from the
// first when the bar grew along its edge, else from the last, so that they
// move away from each other. Unwrapped children are the window's to place.
int32_t HuxToolBar::Resized(HuxEventStruct& event) {
  const HuxRegionStruct before(PayloadRegion(event), kPixel);
  int32_t answer = event.type;
  if (!wrapChildren) {
    answer = HuxWindow::HandleEvent(event);
  } else {
    const HuxRegionStruct now(region, kPixel);
    const bool grew = Horizontal() ? WidthOf(now) > WidthOf(before) : HeightOf(now) > HeightOf(before);
    if (grew) {
      for (HuxWindowObject* tool : Children()) tool->ApplyRegion();
    } else {
      for (HuxElement* e = last; e != nullptr; e = e->previous) AsObject(e)->ApplyRegion();
    }
  }
  if (bordered) RedrawEdges(before);
  return answer;
}

void HuxToolBar::RedrawEdges(const HuxRegionStruct& before) {
  const HuxRegionStruct now(region, kPixel);
  for (const HuxRegionStruct& band : HuxToolBarEdgeBands(dockLocation, {WidthOf(before), HeightOf(before)},
                                                        {WidthOf(now), HeightOf(now)})) {
    HuxEventStruct redraw(S_REDISPLAY_REGION, 0u, kPixel, band.left, band.top, band.right, band.bottom);
    HandleEvent(redraw);
  }
}

// ---------------------------------------------------------------- place

HuxRegionStruct HuxToolBar::GetClientRegion(HuxWindowObject*, int32_t) {
  return HuxWindowObject::GetClientRegion(this);
}

void HuxToolBar::ConvertRegion(HuxRegionStruct& target, int32_t type) {
  HuxConvertBarRegion(*this, target, type, bordered ? kEdge : 0);
}

int32_t HuxToolBar::ApplyRegion() { return HuxWindowObject::ApplyRegion(); }

HuxNativeHandle HuxToolBar::GetOSHandle(int32_t) { return osHandle; }

// ---------------------------------------------------------------- record

void HuxToolBar::WriteRecord(HuxFile& stream, HuxObjectPersistence&) {
  stream.Write(static_cast<uint16_t>(wrapChildren ? kWrapBit : 0));
  stream.Write(static_cast<uint16_t>(static_cast<uint32_t>(dockLocation) & kDockBits));
}

// Both words are read before either setting takes them; the other bits are
// not looked at.
void HuxToolBar::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  uint16_t flags = 0;
  uint16_t dock = 0;
  if (!HuxRecordReader(stream).Read(flags).Read(dock).Finish(*this)) return;
  wrapChildren = (flags & kWrapBit) != 0;
  dockLocation = dock & kDockBits;
}
