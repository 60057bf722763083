// The framework's 32-bit integer value: change notification, arithmetic,
// text in the current locale's conventions and a stored record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxFormatData.hpp"

class HuxIntegerData : public HuxFormatData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxIntegerData);

 public:
  int32_t value = 0;

  HuxIntegerData();
  explicit HuxIntegerData(int32_t value);
  // Read with the format, or the locale's integer input formats when it is
  // null or empty; error 5 (and 0) when no line matches.
  HuxIntegerData(const char* text, const char* format);
  HuxIntegerData(const HuxIntegerData& other);
  ~HuxIntegerData() override;

  HuxData* Duplicate() const override;
  void Clear() override;
  // The locale's integer output format when the format is null.
  int32_t GetFormattedText(char* buffer, size_t bufferSize, const char* format) override;
  virtual int32_t SetValue(int32_t newValue);
  // A null or empty text clears the value; otherwise error 5 and the value
  // kept when no line of the list (the locale's when null or empty) reads
  // the text. Answers the error.
  virtual int32_t SetFormattedText(const char* text, const char* formatList);
  virtual int32_t SetValue(const HuxIntegerData& other);

  // Arithmetic wraps at 32 bits (the most negative value divided by -1
  // stays itself). A zero divisor sets error 5 and keeps the value.
  HuxIntegerData& operator=(int32_t newValue);
  HuxIntegerData& operator+=(int32_t operand);
  HuxIntegerData& operator-=(int32_t operand);
  HuxIntegerData& operator*=(int32_t operand);
  HuxIntegerData& operator/=(int32_t operand);
  HuxIntegerData& operator%=(int32_t operand);
  HuxIntegerData operator++();
  HuxIntegerData operator--();
  HuxIntegerData operator++(int);
  HuxIntegerData operator--(int);

 protected:
  // The record: the value as an int32_t.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

// The error of an integer or real divided by zero.
constexpr int32_t HUX_NUMBER_ERROR_DIVISION = 5;
