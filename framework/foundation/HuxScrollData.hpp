// The five numbers of a scrollable range, shared by scroll bars, sliders,
// spin controls and progress bars.
#pragma once

#include <cstdint>

#include "foundation/HuxData.hpp"

struct HuxScrollStruct {
  int32_t current = 0;
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t showing = 0;  // the visible amount: a native scroll bar's page size
  int32_t delta = 0;    // the step
};

class HuxScrollData : public HuxData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxScrollData);

 public:
  HuxScrollStruct scroll;

  // Note the order of the arguments; current is clamped to the range.
  HuxScrollData(int32_t minimum, int32_t maximum, int32_t current, int32_t delta, int32_t showing);
  explicit HuxScrollData(const HuxScrollStruct& values);
  // A fresh default name; the values copied and clamped.
  HuxScrollData(const HuxScrollData& other);
  ~HuxScrollData() override;

  HuxData* Duplicate() const override;
  // Minimum, maximum and current 0, showing and delta 1.
  void Clear() override;

  // Each stores through SetScroll and answers the value held afterwards.
  virtual int32_t SetCurrent(int32_t current);
  virtual int32_t SetDelta(int32_t delta);
  virtual int32_t SetMaximum(int32_t maximum);
  virtual int32_t SetMinimum(int32_t minimum);
  virtual int32_t SetShowing(int32_t showing);
  // Clamps current; tells the observers only when a value changes. Answers 0.
  virtual int32_t SetScroll(int32_t minimum, int32_t maximum, int32_t current, int32_t delta,
                            int32_t showing);
  virtual int32_t SetScroll(const HuxScrollStruct& values);
  // The same as SetDelta.
  virtual int32_t SetIncrement(int32_t delta);

 protected:
  // The values are taken as stored, not clamped.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
};
