// The constraints a geometry manager lays a window's children out with. Each
// moves or sizes one child: an attachment ties one edge of it to an edge of
// another object, of the parent's client area or of the screen; a relative
// constraint puts one edge (or the middle) at a percentage of the parent's
// client area; a dimension constraint keeps the width or height between a
// minimum and a maximum.
//
// A constraint refers to its objects by numberID, so that it can be stored
// with the window: S_PREPARE_OBJECT finds them again by number. The numbers
// are refreshed from the objects only while an object is bound, so a
// constraint read and written again before its window is prepared keeps the
// numbers it was read with.
//
// Offsets, minimums and maximums are in the constrained object's coordinate
// type (cells, mini cells, else pixels) and become pixels when used, every
// division truncating towards zero (not rounded, as coordinates are). A
// constraint without an object, or a layout without a display, answers -1
// and changes nothing.
//
// Each kind lives at level type 3: one stream named by its stringID in the
// geometry manager's directory, tagged with its class.
//
// Files: HuxConstraint.cpp (base, numbering, record), HuxAttachment.cpp,
// HuxRelativeConstraint.cpp, HuxDimensionConstraint.cpp.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxEvent.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxRegion.hpp"

class HuxFile;
class HuxGeometryManager;
class HuxWindowObject;

// What every kind of constraint defines alike: it is read by its reading
// constructor and copied by its copy constructor.
#define HUX_DEFINE_CONSTRAINT_KIND(Class)                                        \
  HuxElement* Class::Read(const char* readName, HuxObjectPersistence* persistence) { \
    return new Class(readName, persistence);                                    \
  }                                                                             \
  HuxObjectReadFunction Class::GetReadFunction() const { return Read; }         \
  HuxConstraint* Class::Duplicate() const { return new Class(*this); }

class HuxConstraint : public HuxElement {
  HUX_DECLARE_CLASS();

 public:
  HuxWindowObject* object = nullptr;  // borrowed
  int16_t objectNumber = -1;
  HuxGeometryManager* manager = nullptr;  // set by HuxGeometryManager::Add

  explicit HuxConstraint(HuxWindowObject* object);
  // Only the object number is taken (refreshed from the source's object
  // when it has one); object and manager start null.
  HuxConstraint(const HuxConstraint& source);

  // S_PREPARE_OBJECT numbers and names the constraint and finds its object;
  // each kind adds its layout on S_COMPUTE_SIZE. Anything else answers -1.
  virtual int32_t HandleEvent(HuxEventStruct& event);
  virtual HuxConstraint* Duplicate() const = 0;
  // The kind's level and stream: the object number, then the kind's record;
  // the class is registered with the persistence. Answers its error.
  virtual int32_t Write(HuxObjectPersistence* persistence);
  virtual HuxObjectReadFunction GetReadFunction() const = 0;

  // The number of a bound object, else the number kept (-1 for none).
  static int16_t BoundNumber(const HuxWindowObject* bound, int16_t kept);

 protected:
  // The flags word of the placing kinds: bit 0 stretch, bit 1 opposite,
  // bit 2 centre, bits 12 to 15 the side.
  static constexpr uint16_t stretchBit = 1u << 0;
  static constexpr uint16_t oppositeBit = 1u << 1;
  static constexpr uint16_t centreBit = 1u << 2;
  static uint16_t PlaceFlags(int32_t side, uint8_t stretch, uint8_t opposite, uint8_t centre);

  // The reading constructor's base part: the name, no object. The kind's
  // reading constructor then calls ReadLevel.
  explicit HuxConstraint(const char* name);
  void ReadLevel(HuxObjectPersistence* persistence);
  // The kind's fields after the object number; reading takes them only when
  // the whole record could be read.
  virtual bool ReadRecord(HuxFile& stream) = 0;
  virtual void WriteRecord(HuxFile& stream) = 0;
  // The numbers are refreshed from the bound objects (Duplicate, Write).
  virtual void RefreshNumbers();
  // The object the manager's window holds with the number, null for none.
  HuxWindowObject* FindObject(int16_t number) const;
  // The layout's conditions: an object and a display.
  bool CanLayOut() const;
  // An offset or limit of the object's coordinate type in pixels,
  // truncated towards zero and held to 32 bits.
  int32_t ToPixels(int32_t value, bool horizontal) const;
  // The parent's client region as the manager sees it, moved to (0, 0).
  HuxRegionStruct ParentArea() const;
  // Puts the side's edge (0 left, 1 top, 2 right, 3 bottom) of the region at
  // the position; without stretch the other edge follows, keeping the size.
  static void PlaceSide(HuxRegionStruct& region, int32_t side, int32_t position, int32_t width, int32_t height,
                        uint8_t stretch);

 private:
  int32_t Prepare();
};

class HuxAttachment : public HuxConstraint {
  HUX_DECLARE_CLASS();

 public:
  HuxWindowObject* reference = nullptr;  // borrowed; null: parent's area or the screen
  int16_t referenceNumber = -1;
  int32_t offset = -1;
  int32_t side;  // 0 left, 1 top, 2 right, 3 bottom
  uint8_t stretch = 0;
  uint8_t opposite = 0;

  HuxAttachment(HuxWindowObject* object, int32_t side);
  HuxAttachment(const HuxAttachment& source);
  HuxAttachment(const char* name, HuxObjectPersistence* persistence);
  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence);

  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxConstraint* Duplicate() const override;
  HuxObjectReadFunction GetReadFunction() const override;

  int32_t SetReference(HuxWindowObject* object);
  int32_t SetOffset(int32_t value);
  int32_t SetSide(int32_t value);
  uint8_t SetStretch(uint8_t value);
  uint8_t SetOpposite(uint8_t value);

 protected:
  bool ReadRecord(HuxFile& stream) override;
  void WriteRecord(HuxFile& stream) override;
  void RefreshNumbers() override;

 private:
  int32_t LayOut();
};

class HuxRelativeConstraint : public HuxConstraint {
  HUX_DECLARE_CLASS();

 public:
  int32_t offset = 0;  // percent of the parent's client width or height
  int32_t side;
  uint8_t stretch = 0;
  uint8_t opposite = 0;
  uint8_t centre = 0;

  HuxRelativeConstraint(HuxWindowObject* object, int32_t side);
  HuxRelativeConstraint(const HuxRelativeConstraint& source);
  HuxRelativeConstraint(const char* name, HuxObjectPersistence* persistence);
  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence);

  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxConstraint* Duplicate() const override;
  HuxObjectReadFunction GetReadFunction() const override;

  int32_t SetOffset(int32_t value);
  int32_t SetSide(int32_t value);
  uint8_t SetStretch(uint8_t value);
  uint8_t SetOpposite(uint8_t value);
  uint8_t SetCentre(uint8_t value);

 protected:
  bool ReadRecord(HuxFile& stream) override;
  void WriteRecord(HuxFile& stream) override;

 private:
  int32_t LayOut();
};

class HuxDimensionConstraint : public HuxConstraint {
  HUX_DECLARE_CLASS();

 public:
  int32_t minimum = 0;  // 0: no minimum
  int32_t maximum = 0;  // 0: no maximum
  int32_t dimension;    // 0 width, 1 height

  HuxDimensionConstraint(HuxWindowObject* object, int32_t dimension);
  HuxDimensionConstraint(const HuxDimensionConstraint& source);
  HuxDimensionConstraint(const char* name, HuxObjectPersistence* persistence);
  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence);

  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxConstraint* Duplicate() const override;
  HuxObjectReadFunction GetReadFunction() const override;

  int32_t SetMinimum(int32_t value);
  int32_t SetMaximum(int32_t value);
  int32_t SetDimension(int32_t value);

 protected:
  bool ReadRecord(HuxFile& stream) override;
  void WriteRecord(HuxFile& stream) override;

 private:
  int32_t LayOut();
};
