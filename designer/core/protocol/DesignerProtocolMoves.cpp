// Moving and sizing the main window's selection by one step with the keys.
// The step is one unit of the selection's own coordinate type, in pixels,
// so that it stays on its grid; sizing down keeps at least one step.
#include <cstdint>
#include <limits>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "objects/HuxDisplay.hpp"

namespace {

struct Step {
  int32_t across;
  int32_t down;
};

int32_t AtLeastOne(int32_t value) { return value > 0 ? value : 1; }

int32_t MiniStep(int32_t cell, int32_t numerator, int32_t denominator) {
  if (denominator <= 0) return 1;
  return AtLeastOne(static_cast<int32_t>(int64_t{cell} * numerator / denominator));
}

Step StepOf(const HuxWindowObject& object) {
  switch (object.coordinateType) {
    case 0:
      return {AtLeastOne(HuxDisplay::cellWidth), AtLeastOne(HuxDisplay::cellHeight)};
    case 1:
      return {MiniStep(HuxDisplay::cellWidth, HuxDisplay::miniNumeratorX, HuxDisplay::miniDenominatorX),
              MiniStep(HuxDisplay::cellHeight, HuxDisplay::miniNumeratorY, HuxDisplay::miniDenominatorY)};
    default:
      return {1, 1};
  }
}

// An edge moved by delta; false when it would leave the range of a region.
bool Shift(int32_t& edge, int64_t delta) {
  const int64_t moved = int64_t{edge} + delta;
  if (moved < std::numeric_limits<int32_t>::min() || moved > std::numeric_limits<int32_t>::max()) return false;
  edge = static_cast<int32_t>(moved);
  return true;
}

// The far edge pulled in by a step, but not closer to the near edge than
// one step (edges included); an object already smaller stays as it is.
void Shrink(int32_t nearEdge, int32_t& farEdge, int32_t step) {
  const int64_t least = int64_t{nearEdge} + step - 1;
  const int64_t pulled = int64_t{farEdge} - step;
  if (pulled >= least)
    farEdge = static_cast<int32_t>(pulled);
  else if (least < farEdge)
    farEdge = static_cast<int32_t>(least);
}

}  // namespace

void DesignerProtocol::MoveSelection(int32_t code) {
  HuxWindowObject* selection = designerControl != nullptr ? designerControl->selection : nullptr;
  if (selection == nullptr) return;
  const Step step = StepOf(*selection);
  const HuxRegionStruct before(selection->GetRegion(), 2);
  HuxRegionStruct region = before;
  bool fits = true;
  switch (code) {
    case D_MOVE_RIGHT:
    case D_MOVE_LEFT: {
      const int64_t delta = code == D_MOVE_RIGHT ? step.across : -int64_t{step.across};
      fits = Shift(region.left, delta) && Shift(region.right, delta);
      break;
    }
    case D_MOVE_DOWN:
    case D_MOVE_UP: {
      const int64_t delta = code == D_MOVE_DOWN ? step.down : -int64_t{step.down};
      fits = Shift(region.top, delta) && Shift(region.bottom, delta);
      break;
    }
    case D_SIZE_WIDER:
      fits = Shift(region.right, step.across);
      break;
    case D_SIZE_TALLER:
      fits = Shift(region.bottom, step.down);
      break;
    case D_SIZE_NARROWER:
      Shrink(region.left, region.right, step.across);
      break;
    case D_SIZE_SHORTER:
      Shrink(region.top, region.bottom, step.down);
      break;
    default:
      return;
  }
  if (!fits || region == before) return;
  HuxEventStruct place(S_SET_REGION, 0u, 2, region.left, region.top, region.right, region.bottom);
  selection->HandleEvent(place);
}
