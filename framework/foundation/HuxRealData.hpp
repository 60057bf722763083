// The framework's double-precision value: change notification, arithmetic,
// text in the current locale's conventions and a stored record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxFormatData.hpp"

class HuxRealData : public HuxFormatData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxRealData);

 public:
  double value = 0;

  HuxRealData();
  explicit HuxRealData(double value);
  // Read with the format, or the locale's real input formats when it is
  // null or empty; error 5 (and 0) when no line matches.
  HuxRealData(const char* text, const char* format);
  HuxRealData(const HuxRealData& other);
  ~HuxRealData() override;

  HuxData* Duplicate() const override;
  void Clear() override;
  // The locale's real output format when the format is null.
  int32_t GetFormattedText(char* buffer, size_t bufferSize, const char* format) override;
  virtual int32_t SetValue(double newValue);
  // A null or empty text clears the value; otherwise error 5 and the value
  // kept when no line of the list (the locale's when null or empty) reads
  // the text. Answers the error.
  virtual int32_t SetFormattedText(const char* text, const char* formatList);
  virtual int32_t SetValue(const HuxRealData& other);

  // A zero divisor sets error 5 and keeps the value.
  HuxRealData& operator=(double newValue);
  HuxRealData& operator+=(double operand);
  HuxRealData& operator-=(double operand);
  HuxRealData& operator*=(double operand);
  HuxRealData& operator/=(double operand);
  HuxRealData operator++();
  HuxRealData operator--();
  HuxRealData operator++(int);
  HuxRealData operator--(int);

 protected:
  // The record is a text: the value with 17 significant digits in the
  // canonical locale, so that it reads back exactly in any locale.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

// The longest record text.
constexpr size_t HUX_REAL_RECORD_LENGTH = 31;
