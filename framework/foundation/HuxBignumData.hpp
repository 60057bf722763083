// The framework's exact decimal number: a sign and forty decimal digits in
// ten groups of four, thirty-two before the separator and eight after it.
// Its conversion letter "B" writes and reads it in the locale.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "foundation/HuxBignumMath.hpp"
#include "foundation/HuxFormatData.hpp"
#include "foundation/HuxFormatEngine.hpp"

// What an operation that cannot give the exact result sets in `error`.
constexpr int32_t HUX_BIGNUM_ERROR = 5;
// The longest stored record text.
constexpr int32_t HUX_BIGNUM_RECORD_LENGTH = 63;

class HuxBignumData : public HuxFormatData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxBignumData);

 public:
  int32_t sign = 0;  // 1 for a negative value; zero is never negative
  HuxBignumGroups groups = {};

  HuxBignumData();
  explicit HuxBignumData(int32_t value);
  explicit HuxBignumData(double value);
  // Parsed with the format list, "%B" when it is null or empty.
  HuxBignumData(const char* text, const char* format);
  HuxBignumData(const HuxBignumData& other);
  ~HuxBignumData() override;

  HuxData* Duplicate() const override;
  void Clear() override;
  // With "%B" when the format is null.
  int32_t GetFormattedText(char* buffer, size_t bufferSize, const char* format) override;
  virtual int32_t SetValue(int32_t value);
  // Rounded to eight decimal places; a NaN, an infinity or a value of more
  // than 32 integer digits gives 0 and error 5 (answered).
  virtual int32_t SetValue(double value);
  // An empty or null text clears the value. Otherwise error 5 when no line
  // of the list ("%B" when null or empty) matched, the value then kept;
  // else 0. Answers error.
  virtual int32_t SetFormattedText(const char* text, const char* format);
  virtual int32_t SetValue(const HuxBignumData& other);

  HuxBignumData& operator=(const HuxBignumData& other);
  HuxBignumData& operator=(int32_t value);
  HuxBignumData& operator=(double value);

  // greater when this value is greater than the other, less when smaller,
  // equal when they are equal.
  int32_t Compare(const HuxBignumData& other, int32_t greater, int32_t less, int32_t equal) const;

  // A result that does not fit sets error 5: a sum keeps the wrapped groups;
  // a product or quotient leaves the value unchanged.
  HuxBignumData& operator+=(const HuxBignumData& other);
  HuxBignumData& operator-=(const HuxBignumData& other);
  // Rounded half up on the ninth decimal place.
  HuxBignumData& operator*=(const HuxBignumData& other);
  // Truncated to eight decimal places. A divisor below 0.0001 in magnitude
  // is refused (error 5, value unchanged).
  HuxBignumData& operator/=(const HuxBignumData& other);
  // This value less the quotient times the divisor: the dividend's sign.
  HuxBignumData& operator%=(const HuxBignumData& other);
  // Prefix forms answer a copy of the result, postfix forms of the value before.
  HuxBignumData operator++();
  HuxBignumData operator--();
  HuxBignumData operator++(int);
  HuxBignumData operator--(int);

  HuxBignumData Absolute() const;
  // Cut to the integer part, one more in magnitude when any of the eight
  // decimal places was cut and the value is non-negative (ceiling) or
  // negative (floor).
  HuxBignumData Ceiling() const;
  HuxBignumData Floor() const;
  // Half up to that many decimal places; 8 or more change nothing, below
  // -30 give 0, negative places work left of the separator.
  HuxBignumData Round(int32_t places) const;
  HuxBignumData Truncate(int32_t places) const;
  // The integer part. One outside the 32-bit range is clamped to
  // INT32_MAX or INT32_MIN and sets error 5.
  int32_t ToLong();
  // The nearest double.
  double ToDouble() const;

 private:
  // Adds a signed magnitude inside one update.
  void Accumulate(const uint16_t* otherGroups, int32_t otherSign);
  // The quotient's magnitude, or false (error 5) when there is none.
  bool Quotient(const HuxBignumData& divisor, uint16_t* quotient);
  void MakeZeroNonNegative();

 protected:
  // The record: the value as text in the canonical locale; a text that
  // does not read whole is error 16.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

HuxBignumData operator+(const HuxBignumData& left, const HuxBignumData& right);
HuxBignumData operator+(const HuxBignumData& left, int32_t right);
HuxBignumData operator+(int32_t left, const HuxBignumData& right);
HuxBignumData operator+(const HuxBignumData& left, double right);
HuxBignumData operator+(double left, const HuxBignumData& right);
HuxBignumData operator-(const HuxBignumData& left, const HuxBignumData& right);
HuxBignumData operator-(const HuxBignumData& left, int32_t right);
HuxBignumData operator-(int32_t left, const HuxBignumData& right);
HuxBignumData operator-(const HuxBignumData& left, double right);
HuxBignumData operator-(double left, const HuxBignumData& right);
HuxBignumData operator*(const HuxBignumData& left, const HuxBignumData& right);
HuxBignumData operator*(const HuxBignumData& left, int32_t right);
HuxBignumData operator*(int32_t left, const HuxBignumData& right);
HuxBignumData operator*(const HuxBignumData& left, double right);
HuxBignumData operator*(double left, const HuxBignumData& right);
HuxBignumData operator/(const HuxBignumData& left, const HuxBignumData& right);
HuxBignumData operator/(const HuxBignumData& left, int32_t right);
HuxBignumData operator/(int32_t left, const HuxBignumData& right);
HuxBignumData operator/(const HuxBignumData& left, double right);
HuxBignumData operator/(double left, const HuxBignumData& right);
HuxBignumData operator%(const HuxBignumData& left, const HuxBignumData& right);
HuxBignumData operator%(const HuxBignumData& left, int32_t right);
HuxBignumData operator%(int32_t left, const HuxBignumData& right);
HuxBignumData operator%(const HuxBignumData& left, double right);
HuxBignumData operator%(double left, const HuxBignumData& right);

// Output and input "B" (then the real conversions); runs once.
void RegisterBignumConversions();
void FormatBignumConversion(va_list* arguments, HuxFormatOutput& output, char letter, int32_t flags,
                            int32_t width, int32_t precision);
int32_t ParseBignumConversion(va_list* arguments, const char** text, char letter, int32_t flags,
                              int32_t width, const char** format);
