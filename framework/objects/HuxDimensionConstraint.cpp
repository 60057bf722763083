// A dimension constraint keeps its object's width or height between a
// minimum and a maximum; only the right or bottom edge moves.
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxWindowObject.hpp"

HUX_DEFINE_CLASS(HuxDimensionConstraint, HuxConstraint, 1021, "HuxDimensionConstraint")

HuxDimensionConstraint::HuxDimensionConstraint(HuxWindowObject* object, int32_t dimension)
    : HuxConstraint(object), dimension(dimension) {}

HuxDimensionConstraint::HuxDimensionConstraint(const HuxDimensionConstraint& source)
    : HuxConstraint(source), minimum(source.minimum), maximum(source.maximum), dimension(source.dimension) {}

HuxDimensionConstraint::HuxDimensionConstraint(const char* name, HuxObjectPersistence* persistence)
    : HuxConstraint(name), dimension(0) {
  ReadLevel(persistence);
}

HUX_DEFINE_CONSTRAINT_KIND(HuxDimensionConstraint)

int32_t HuxDimensionConstraint::SetMinimum(int32_t value) { return minimum = value; }
int32_t HuxDimensionConstraint::SetMaximum(int32_t value) { return maximum = value; }
// 0 limits the width, any other value the height.
int32_t HuxDimensionConstraint::SetDimension(int32_t value) { return dimension = value; }

int32_t HuxDimensionConstraint::HandleEvent(HuxEventStruct& event) {
  if (event.type == S_COMPUTE_SIZE) return LayOut();
  return HuxConstraint::HandleEvent(event);
}

// Works on a pixel copy of the object's region and hands it back through SetRegion even when
// neither limit moved an edge.
int32_t HuxDimensionConstraint::LayOut() {
  if (!CanLayOut()) return -1;
  bool horizontal = dimension == 0;
  int32_t low = ToPixels(minimum, horizontal);
  int32_t high = ToPixels(maximum, horizontal);
  HuxRegionStruct o(object->GetRegion(), 2);
  int32_t start = horizontal ? o.left : o.top;
  int32_t& end = horizontal ? o.right : o.bottom;
  // Regions are inclusive, hence the + 1 and - 1: with left 10, right 29 and a minimum of 50 the
  // width is 20, so right becomes 10 + 50 - 1 = 59. A limit of 0 pixels means no limit.
  if (low != 0 && end - start + 1 < low) end = start + low - 1;
  // Applied after the minimum, so the maximum wins when the two conflict.
  if (high != 0 && end - start + 1 > high) end = start + high - 1;
  object->SetRegion(o);
  return S_COMPUTE_SIZE;
}

void HuxDimensionConstraint::WriteRecord(HuxFile& stream) {
  stream.Write(maximum);
  stream.Write(minimum);
  // The dimension takes the top four bits: 1 is stored as 0x1000, and ReadRecord shifts it back to
  // 1.
  stream.Write(static_cast<uint16_t>((dimension & 0xF) << 12));
}

bool HuxDimensionConstraint::ReadRecord(HuxFile& stream) {
  // Locals take the values first, so an incomplete record leaves the constraint's fields
  // unchanged.
  int32_t readMaximum = 0;
  int32_t readMinimum = 0;
  uint16_t flags = 0;
  if (!HuxRecordReader(stream).Read(readMaximum).Read(readMinimum).Read(flags).Complete()) return false;
  maximum = readMaximum;
  minimum = readMinimum;
  dimension = flags >> 12;
  return true;
}
