// A relative constraint puts one edge of its object, or its middle, at a
// percentage of the parent's client width or height.
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"

HUX_DEFINE_CLASS(HuxRelativeConstraint, HuxConstraint, 1022, "HuxRelativeConstraint")

HuxRelativeConstraint::HuxRelativeConstraint(HuxWindowObject* object, int32_t side)
    : HuxConstraint(object), side(side) {}

HuxRelativeConstraint::HuxRelativeConstraint(const HuxRelativeConstraint& source)
    : HuxConstraint(source),
      offset(source.offset),
      side(source.side),
      stretch(source.stretch),
      opposite(source.opposite),
      centre(source.centre) {}

HuxRelativeConstraint::HuxRelativeConstraint(const char* name, HuxObjectPersistence* persistence)
    : HuxConstraint(name), side(0) {
  ReadLevel(persistence);
}

HUX_DEFINE_CONSTRAINT_KIND(HuxRelativeConstraint)

int32_t HuxRelativeConstraint::SetOffset(int32_t value) { return offset = value; }
int32_t HuxRelativeConstraint::SetSide(int32_t value) { return side = value; }
uint8_t HuxRelativeConstraint::SetStretch(uint8_t value) { return stretch = value; }
uint8_t HuxRelativeConstraint::SetOpposite(uint8_t value) { return opposite = value; }
uint8_t HuxRelativeConstraint::SetCentre(uint8_t value) { return centre = value; }

int32_t HuxRelativeConstraint::HandleEvent(HuxEventStruct& event) {
  if (event.type == S_COMPUTE_SIZE) return LayOut();
  return HuxConstraint::HandleEvent(event);
}

// The percentage is of the parent's area: an object without a parent has
// none to be placed in and is left alone.
int32_t HuxRelativeConstraint::LayOut() {
  if (!CanLayOut() || object->parent == nullptr) return -1;
  HuxRegionStruct o(object->GetRegion(), 2);
  int32_t width = o.right - o.left + 1;
  int32_t height = o.bottom - o.top + 1;
  if (height == 0) height = HuxDisplay::cellHeight;
  HuxRegionStruct r = ParentArea();
  bool horizontal = side == 0 || side == 2;
  int32_t extent = horizontal ? r.right - r.left + 1 : r.bottom - r.top + 1;
  int32_t share = static_cast<int32_t>(static_cast<int64_t>(extent) * offset / 100);
  int32_t position = horizontal ? (opposite ? r.right - share : r.left + share)
                                : (opposite ? r.bottom - share : r.top + share);
  // With centre the middle lies at the position: the edge half the size
  // before it (left, top) or after it (right, bottom).
  int32_t half = centre ? (horizontal ? width : height) / 2 : 0;
  PlaceSide(o, side, side < 2 ? position - half : position + half, width, height, stretch);
  object->SetRegion(o);
  return S_COMPUTE_SIZE;
}

void HuxRelativeConstraint::WriteRecord(HuxFile& stream) {
  stream.Write(offset);
  stream.Write(PlaceFlags(side, stretch, opposite, centre));
}

bool HuxRelativeConstraint::ReadRecord(HuxFile& stream) {
  int32_t readOffset = 0;
  uint16_t flags = 0;
  if (!HuxRecordReader(stream).Read(readOffset).Read(flags).Complete()) return false;
  offset = readOffset;
  stretch = (flags & stretchBit) != 0;
  opposite = (flags & oppositeBit) != 0;
  centre = (flags & centreBit) != 0;
  side = flags >> 12;
  return true;
}
