/*
 * Keeps a range, a position within it, a page amount and a step as one value. The setters for a
 * single number pass the other four through unchanged to the five-argument SetScroll, which clamps
 * the position, compares the result with what is held and stores it between BeginUpdate and
 * EndUpdate only when something differs. The constructors clamp in the same way but make no update
 * calls. Records are read and written field by field in one fixed order, and reading skips both
 * the clamp and the update calls.
 */
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxScrollData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxScrollData, HuxData, 3110, "HuxScrollData", 3)

namespace {

// The minimum is tested first, which decides the answer for a reversed range: with minimum 10 and
// maximum 5, a current of 7 gives 10 and a current of 12 gives 5.
int32_t Clamp(int32_t current, int32_t minimum, int32_t maximum) {
  if (current < minimum) return minimum;
  if (current > maximum) return maximum;
  return current;
}

HuxScrollStruct Make(int32_t minimum, int32_t maximum, int32_t current, int32_t delta,
                     int32_t showing) {
  HuxScrollStruct values;
  values.current = Clamp(current, minimum, maximum);
  values.minimum = minimum;
  values.maximum = maximum;
  values.showing = showing;
  values.delta = delta;
  return values;
}

}  // namespace

HuxScrollData::HuxScrollData(int32_t minimum, int32_t maximum, int32_t current, int32_t delta,
                             int32_t showing)
    : scroll(Make(minimum, maximum, current, delta, showing)) {}

HuxScrollData::HuxScrollData(const HuxScrollStruct& values)
    : scroll(Make(values.minimum, values.maximum, values.current, values.delta, values.showing)) {}

// Going through Make again matters because scroll is public and ReadRecord stores unclamped
// values, so the source may hold a current outside its range.
HuxScrollData::HuxScrollData(const HuxScrollData& other)
    : HuxData(other),
      scroll(Make(other.scroll.minimum, other.scroll.maximum, other.scroll.current,
                  other.scroll.delta, other.scroll.showing)) {}

void HuxScrollData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  HuxScrollStruct values;
  HuxRecordReader record(stream);
  // This order must stay the same as in WriteRecord, since the record carries no field names.
  record.Read(values.current).Read(values.minimum).Read(values.maximum).Read(values.showing).Read(values.delta);
  // A record cut short is an error and leaves the values alone.
  if (record.Complete()) scroll = values;
}

HuxScrollData::~HuxScrollData() = default;

HuxData* HuxScrollData::Duplicate() const { return new HuxScrollData(*this); }

void HuxScrollData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  stream.Write(scroll.current);
  stream.Write(scroll.minimum);
  stream.Write(scroll.maximum);
  stream.Write(scroll.showing);
  stream.Write(scroll.delta);
}

void HuxScrollData::Clear() {
  if (scroll.minimum == 0 && scroll.maximum == 0 && scroll.current == 0 && scroll.showing == 1 &&
      scroll.delta == 1)
    return;
  BeginUpdate();
  scroll = Make(0, 0, 0, 1, 1);
  error = 0;
  EndUpdate(1);
}

int32_t HuxScrollData::SetScroll(int32_t minimum, int32_t maximum, int32_t current, int32_t delta,
                                 int32_t showing) {
  HuxScrollStruct values = Make(minimum, maximum, current, delta, showing);
  // The comparison uses the clamped values: with a range of 0 to 100 and current at 100, a request
  // for 150 becomes 100 again and causes no update.
  if (values.current == scroll.current && values.minimum == scroll.minimum &&
      values.maximum == scroll.maximum && values.showing == scroll.showing &&
      values.delta == scroll.delta)
    return 0;
  BeginUpdate();
  scroll = values;
  EndUpdate(1);
  return 0;
}

int32_t HuxScrollData::SetScroll(const HuxScrollStruct& values) {
  return SetScroll(values.minimum, values.maximum, values.current, values.delta, values.showing);
}

int32_t HuxScrollData::SetCurrent(int32_t current) {
  SetScroll(scroll.minimum, scroll.maximum, current, scroll.delta, scroll.showing);
  return scroll.current;
}

int32_t HuxScrollData::SetDelta(int32_t delta) {
  SetScroll(scroll.minimum, scroll.maximum, scroll.current, delta, scroll.showing);
  return scroll.delta;
}

// A lower maximum can pull current down with it: from 0 to 100 at 80, a maximum of 50 stores
// current 50, and raising the maximum again does not bring 80 back.
int32_t HuxScrollData::SetMaximum(int32_t maximum) {
  SetScroll(scroll.minimum, maximum, scroll.current, scroll.delta, scroll.showing);
  return scroll.maximum;
}

int32_t HuxScrollData::SetMinimum(int32_t minimum) {
  SetScroll(minimum, scroll.maximum, scroll.current, scroll.delta, scroll.showing);
  return scroll.minimum;
}

int32_t HuxScrollData::SetShowing(int32_t showing) {
  SetScroll(scroll.minimum, scroll.maximum, scroll.current, scroll.delta, showing);
  return scroll.showing;
}

int32_t HuxScrollData::SetIncrement(int32_t delta) { return SetDelta(delta); }
