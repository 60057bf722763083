// An attachment ties one edge of its object to an edge of a reference: an
// object of the window, the parent's client area, or the screen for an
// object without a parent.
#include <utility>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"

HUX_DEFINE_CLASS(HuxAttachment, HuxConstraint, 1020, "HuxAttachment")

HuxAttachment::HuxAttachment(HuxWindowObject* object, int32_t side) : HuxConstraint(object), side(side) {}

// The reference goes over as a number, not as a pointer: a copy may belong to another window,
// where HandleEvent looks the number up again at S_PREPARE_OBJECT.
HuxAttachment::HuxAttachment(const HuxAttachment& source)
    : HuxConstraint(source),
      referenceNumber(BoundNumber(source.reference, source.referenceNumber)),
      offset(source.offset),
      side(source.side),
      stretch(source.stretch),
      opposite(source.opposite) {}

HuxAttachment::HuxAttachment(const char* name, HuxObjectPersistence* persistence)
    : HuxConstraint(name), side(0) {
  ReadLevel(persistence);
}

HUX_DEFINE_CONSTRAINT_KIND(HuxAttachment)

void HuxAttachment::RefreshNumbers() {
  // The number is taken again from the bound object, since it may have changed after SetReference
  // stored it.
  HuxConstraint::RefreshNumbers();
  referenceNumber = BoundNumber(reference, referenceNumber);
}

// Null stores -1, which HandleEvent does not look up, so LayOut falls back to the parent's area or
// the screen.
int32_t HuxAttachment::SetReference(HuxWindowObject* object) {
  reference = object;
  referenceNumber = object != nullptr ? object->numberID : -1;
  return 0;
}
int32_t HuxAttachment::SetOffset(int32_t value) { return offset = value; }
int32_t HuxAttachment::SetSide(int32_t value) { return side = value; }
uint8_t HuxAttachment::SetStretch(uint8_t value) { return stretch = value; }
uint8_t HuxAttachment::SetOpposite(uint8_t value) { return opposite = value; }

// A size request is answered here and does not reach the base class. For S_PREPARE_OBJECT the base
// class goes first, and a reference that is already bound is kept.
int32_t HuxAttachment::HandleEvent(HuxEventStruct& event) {
  if (event.type == S_COMPUTE_SIZE) return LayOut();
  int32_t answer = HuxConstraint::HandleEvent(event);
  if (event.type == S_PREPARE_OBJECT && reference == nullptr && referenceNumber >= 0)
    reference = FindObject(referenceNumber);
  return answer;
}

int32_t HuxAttachment::LayOut() {
  if (!CanLayOut()) return -1;
  // Coordinate type 2 is pixels. Edges are inclusive, hence the added 1: left 10 and right 19 give
  // a width of 10.
  HuxRegionStruct o(object->GetRegion(), 2);
  int32_t width = o.right - o.left + 1;
  int32_t height = o.bottom - o.top + 1;
  HuxRegionStruct r;
  if (reference != nullptr)
    r = HuxRegionStruct(reference->GetRegion(), 2);
  else if (object->parent != nullptr)
    r = ParentArea();
  else
    r = globalDisplay->WholeScreen();
  // Swapping the reference's edges ties a side to the facing edge. With a reference from 100 to
  // 199 and 5 pixels of offset, side 0 lands at 105, or at 204 when opposite is set; side 2 lands
  // at 194, or at 95.
  if (opposite) {
    std::swap(r.left, r.right);
    std::swap(r.top, r.bottom);
  }
  int32_t p = ToPixels(offset, side == 0 || side == 2);
  const int32_t positions[] = {r.left + p, r.top + p, r.right - p, r.bottom - p};
  // A side read from a record can be as high as 15. Outside 0 to 3 the table is not touched and
  // the region is set back as it was.
  if (side >= 0 && side <= 3) PlaceSide(o, side, positions[side], width, height, stretch);
  object->SetRegion(o);
  return S_COMPUTE_SIZE;
}

void HuxAttachment::WriteRecord(HuxFile& stream) {
  uint16_t flags = PlaceFlags(side, stretch, opposite, 0);
  stream.Write(referenceNumber);
  stream.Write(offset);
  stream.Write(flags);
}

// Everything is read into locals first, so an incomplete record leaves the attachment unchanged.
// The order must match WriteRecord.
bool HuxAttachment::ReadRecord(HuxFile& stream) {
  int16_t number = -1;
  int32_t readOffset = 0;
  uint16_t flags = 0;
  if (!HuxRecordReader(stream).Read(number).Read(readOffset).Read(flags).Complete()) return false;
  referenceNumber = number;
  offset = readOffset;
  stretch = (flags & stretchBit) != 0;
  opposite = (flags & oppositeBit) != 0;
  // The side sits in the top four bits: flags of 0x2000 give side 2.
  side = flags >> 12;
  return true;
}
