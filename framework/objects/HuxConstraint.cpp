// The part every constraint shares: numbering and finding its object when
// the window is prepared, the conversions of the layouts, and the frame of
// its stored record.
#include "objects/HuxConstraint.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxGeometryManager.hpp"

HUX_DEFINE_CLASS(HuxConstraint, HuxElement, 1019, "HuxConstraint")

namespace {
constexpr int32_t kLevelType = 3;
constexpr int32_t kPixel = 2;
}  // namespace

HuxConstraint::HuxConstraint(HuxWindowObject* object) : object(object) {}

HuxConstraint::HuxConstraint(const HuxConstraint& source)
    : HuxElement(source), objectNumber(BoundNumber(source.object, source.objectNumber)) {}

// Side 2 with opposite set gives 0x2002; only the low four bits of the side are kept.
uint16_t HuxConstraint::PlaceFlags(int32_t side, uint8_t stretch, uint8_t opposite, uint8_t centre) {
  return static_cast<uint16_t>((stretch ? stretchBit : 0) | (opposite ? oppositeBit : 0) |
                               (centre ? centreBit : 0) | ((side & 0xF) << 12));
}

HuxConstraint::HuxConstraint(const char* name) { SetStringID(name); }

int16_t HuxConstraint::BoundNumber(const HuxWindowObject* bound, int16_t kept) {
  return bound != nullptr ? bound->numberID : kept;
}

void HuxConstraint::RefreshNumbers() { objectNumber = BoundNumber(object, objectNumber); }

int32_t HuxConstraint::HandleEvent(HuxEventStruct& event) {
  return event.type == S_PREPARE_OBJECT ? Prepare() : -1;
}

int32_t HuxConstraint::Prepare() {
  HuxWindowObject* window = manager != nullptr ? manager->parent : nullptr;
  // The root window's own number serves as the counter: a root at 12 gives 12 here and moves on to
  // 13. Zero means not yet numbered, so preparing again does not renumber.
  if (numberID == 0 && window != nullptr) numberID = window->GetRootWindow()->numberID++;
  // Has to follow the numbering, as the name is built from it: number 12 gives CONSTRAINT_12,
  // which Write then uses as the stream's name.
  if (manager != nullptr && (stringID == nullptr || stringID[0] == 0))
    SetStringID(("CONSTRAINT_" + std::to_string(numberID)).c_str());
  // An object already bound is kept. When the find fails the object stays null and the number is
  // kept, so a later prepare tries again.
  if (object == nullptr && objectNumber >= 0) object = FindObject(objectNumber);
  return S_PREPARE_OBJECT;
}

HuxWindowObject* HuxConstraint::FindObject(int16_t number) const {
  HuxWindowObject* window = manager != nullptr ? manager->parent : nullptr;
  return window != nullptr ? window->FindByNumberID(number) : nullptr;
}

// To be asked before ToPixels and ParentArea, which both use the object without testing it.
bool HuxConstraint::CanLayOut() const { return object != nullptr && globalDisplay != nullptr; }

// Not the coordinate conversion, which rounds to the nearest pixel: a
// constraint's cells are the display's cell size, its mini cells that times
// the display's mini-cell ratio, and every division truncates towards zero.
// Any other type is taken as pixels.
int32_t HuxConstraint::ToPixels(int32_t value, bool horizontal) const {
  // Held in 64 bits so that the products below are formed wide and only the final result is
  // clamped.
  const int64_t cell = horizontal ? HuxDisplay::cellWidth : HuxDisplay::cellHeight;
  int64_t pixels = value;
  if (object->coordinateType == 0) {
    pixels = value * cell;
  } else if (object->coordinateType == 1) {
    const int64_t numerator = horizontal ? HuxDisplay::miniNumeratorX : HuxDisplay::miniNumeratorY;
    const int64_t denominator = horizontal ? HuxDisplay::miniDenominatorX : HuxDisplay::miniDenominatorY;
    // Multiplying first keeps the fraction: 3 mini cells of a cell 8 wide at a ratio of 1/10 give
    // 24 / 10 = 2, where dividing the ratio first would give 0.
    pixels = denominator != 0 ? value * cell * numerator / denominator : 0;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(pixels, INT32_MIN, INT32_MAX));
}

// The object needs a parent here. Edges are inclusive, so a client region from 10 to 109 becomes 0
// to 99, still 100 pixels wide.
HuxRegionStruct HuxConstraint::ParentArea() const {
  HuxWindowObject* asked = manager != nullptr ? static_cast<HuxWindowObject*>(manager) : object;
  HuxRegionStruct client(object->parent->GetClientRegion(asked), kPixel);
  HuxRegionStruct area;
  area.coordinateType = kPixel;
  area.right = client.right - client.left;
  area.bottom = client.bottom - client.top;
  return area;
}

void HuxConstraint::PlaceSide(HuxRegionStruct& o, int32_t side, int32_t position, int32_t width, int32_t height,
                              uint8_t stretch) {
  // The far edge is inclusive too: left 10 with width 50 puts right at 59. With stretch only the
  // named edge moves, so the size changes; an unknown side leaves the region as it was.
  switch (side) {
    case 0:
      o.left = position;
      if (!stretch) o.right = o.left + width - 1;
      break;
    case 1:
      o.top = position;
      if (!stretch) o.bottom = o.top + height - 1;
      break;
    case 2:
      o.right = position;
      if (!stretch) o.left = o.right - width + 1;
      break;
    case 3:
      o.bottom = position;
      if (!stretch) o.top = o.bottom - height + 1;
      break;
    default:
      break;
  }
}

int32_t HuxConstraint::Write(HuxObjectPersistence* persistence) {
  if (persistence == nullptr) return HUX_FILE_ERROR_OPEN;
  HuxPersistenceLevel level(persistence, GetClassName(), GetClassID(), kLevelType);
  persistence->OpenObjectStream(stringID, HUX_FILE_READ_WRITE | HUX_FILE_CREATE);
  if (HuxFile* stream = level.Stream()) {
    // Done before the number is written, so an object renumbered since it was bound is stored
    // under its present number.
    RefreshNumbers();
    stream->Write(objectNumber);
    persistence->AddObjectClass(GetClassName(), GetClassID(), GetReadFunction());
    WriteRecord(*stream);
  }
  return level.Leave();
}

// Called from the kind's constructor because ReadRecord is virtual and could not reach the kind
// while the base part is still being built.
void HuxConstraint::ReadLevel(HuxObjectPersistence* persistence) {
  if (persistence == nullptr) return;
  HuxPersistenceLevel level(persistence, GetClassName(), GetClassID(), kLevelType);
  persistence->OpenObjectStream(stringID, HUX_FILE_READ);
  HuxFile* stream = level.Stream();
  int16_t number = -1;
  if (stream == nullptr || stream->Read(number) != 2) return;
  // The number is taken last, so a short or failed record leaves objectNumber unchanged.
  if (ReadRecord(*stream)) objectNumber = number;
}
