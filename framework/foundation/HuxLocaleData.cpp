/*
 * Moves a locale record between its packed form in memory and a data stream, and owns the memory
 * behind it. ReadLocaleRecord and WriteLocaleRecord mirror each other field by field, so a change
 * to the order or width of a field has to be made in both. Errors gather in the stream while
 * reading goes on; once the object carries an error, FinishReading puts the built-in record in
 * place of whatever was read. Constructors and Clear take their values through SetLocale, which
 * makes a deep copy, so two objects do not share texts or eras.
 */
#include "foundation/HuxLocaleData.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleCheck.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxLocaleData, HuxI18nData, 3108, "HuxLocaleData", 0)

namespace {
// The smallest stored era: two u16, two u32 and two empty strings.
constexpr int32_t smallestEra = 2 + 2 + 4 + 4 + 2 + 2;

// The texts in the order of the stored record: timeOutputFormat follows
// dateTimeOutputFormat there.
const size_t storedTextOrder[HUX_LOCALE_TEXT_COUNT] = {
    HUX_LOCALE_LEFT_PARENTHESIS,    HUX_LOCALE_RIGHT_PARENTHESIS,   HUX_LOCALE_INTEGER_INPUT_FORMAT,
    HUX_LOCALE_INTEGER_OUTPUT_FORMAT, HUX_LOCALE_REAL_INPUT_FORMAT, HUX_LOCALE_REAL_OUTPUT_FORMAT,
    HUX_LOCALE_TIME_INPUT_FORMATS,  HUX_LOCALE_TIME_FORMAT,         HUX_LOCALE_DATE_INPUT_FORMATS,
    HUX_LOCALE_DATE_OUTPUT_FORMAT,  HUX_LOCALE_DATE_TIME_INPUT_FORMATS,
    HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, HUX_LOCALE_TIME_OUTPUT_FORMAT, HUX_LOCALE_DIGITS,
    HUX_LOCALE_ALTERNATE_DIGITS,
};

// The fields are unaligned: numbers go through locals.
int32_t ReadInt(HuxFile* stream) {
  // Starts at 0 so that a read that stores nothing still gives a defined value. The failure itself
  // is not reported here: the caller looks at stream->error after a run of reads.
  int32_t value = 0;
  stream->Read(value);
  return value;
}

// A fixed-size text is read with its field as the limit: one that does not
// fit with its terminator fails the read (error 16).
void ReadField(HuxFile* stream, char* field, int32_t size) {
  // After an error no further text is read, so the first error code survives. A negative answer
  // has to be turned into a stream error here, because the callers test only stream->error.
  if (stream->error == 0 && stream->Read(field, size) < 0) stream->error = HUX_FILE_ERROR_READ;
}

void WriteField(HuxFile* stream, const char* field, size_t size) {
  // The zero fill supplies the terminator: at most 15 characters are copied, so the last byte
  // stays 0. Copying ends at the field's end even when the field has no terminator; "USD " in its
  // 5-byte field gives length 4.
  char text[16] = {};
  size_t length = 0;
  while (length < size && length < sizeof text - 1 && field[length] != 0) ++length;
  std::memcpy(text, field, length);
  stream->Write(text);
}

bool ReadEras(HuxFile* stream, HuxLocaleStruct& record, int32_t count) {
  // The count comes from the file: it must fit in what the stream still holds.
  int32_t left = stream->GetLength() - stream->Tell();
  // Dividing avoids the overflow that count * smallestEra could have, and it bounds the allocation
  // below by the real size of the data. An era takes at least 16 bytes, so with 40 bytes left 40 /
  // 16 = 2 and a count of 3 is refused.
  if (count < 0 || count > left / smallestEra) return false;
  if (count == 0) return true;
  // Zeroed memory matters because the loop may stop early: eraCount covers the whole array, and
  // the rows not reached then hold empty texts and zeros. It comes from the C heap because
  // FreeLocaleRecord releases it with free.
  auto* eras = static_cast<HuxEraStruct*>(std::calloc(static_cast<size_t>(count), sizeof(HuxEraStruct)));
  if (eras == nullptr) return false;
  // The array is attached before it is filled, so that after a failed read the record still owns
  // it and FreeLocaleRecord can release it.
  record.eras = eras;
  record.eraCount = count;
  for (int32_t i = 0; i < count && stream->error == 0; ++i) {
    HuxEraStruct& era = eras[i];
    uint16_t direction = 0;
    uint16_t startYear = 0;
    uint32_t firstDay = 0;
    uint32_t lastDay = 0;
    stream->Read(direction);
    stream->Read(startYear);
    stream->Read(firstDay);
    stream->Read(lastDay);
    era.direction = direction;
    era.startYear = startYear;
    // The days travel as unsigned 32-bit values and the cast brings the sign back: the -1 that
    // ends the built-in "AD" era is written as 4294967295 and becomes -1 again.
    era.firstDay = static_cast<int32_t>(firstDay);
    era.lastDay = static_cast<int32_t>(lastDay);
    ReadField(stream, era.name, sizeof era.name);
    ReadField(stream, era.format, sizeof era.format);
  }
  return stream->error == 0;
}

// Reads the record in stored order; false when the stream fails or the
// record holds what the formatters cannot use.
bool ReadLocaleRecord(HuxFile* stream, HuxLocaleStruct& record) {
  ReadField(stream, record.decimalSeparator, sizeof record.decimalSeparator);
  ReadField(stream, record.monDecimalSeparator, sizeof record.monDecimalSeparator);
  ReadField(stream, record.thousandsSeparator, sizeof record.thousandsSeparator);
  ReadField(stream, record.monThousandsSeparator, sizeof record.monThousandsSeparator);
  ReadField(stream, record.currencySymbol, sizeof record.currencySymbol);
  // The ten bytes are taken raw, with no terminator looked for. CheckLocaleRecord at the end
  // decides whether the groupings can be used.
  stream->Read(record.grouping, 1, sizeof record.grouping);
  stream->Read(record.monGrouping, 1, sizeof record.monGrouping);
  ReadField(stream, record.intCurrencySymbol, sizeof record.intCurrencySymbol);
  record.posCurrencyPrecedes = ReadInt(stream);
  record.negCurrencyPrecedes = ReadInt(stream);
  record.fracDigits = ReadInt(stream);
  record.intFracDigits = ReadInt(stream);
  ReadField(stream, record.positiveSign, sizeof record.positiveSign);
  record.posSignPosition = ReadInt(stream);
  record.posSeparateBySpace = ReadInt(stream);
  ReadField(stream, record.negativeSign, sizeof record.negativeSign);
  record.negSignPosition = ReadInt(stream);
  record.negSeparateBySpace = ReadInt(stream);
  for (size_t text : storedTextOrder) {
    char* value = nullptr;
    // The record becomes the owner of the text that was read. After an error null goes in for each
    // remaining text, so FreeLocaleRecord meets nothing that it must not free.
    if (stream->error == 0) stream->Read(&value);
    SetLocaleText(record, text, value);
  }
  ReadField(stream, record.timeSeparator, sizeof record.timeSeparator);
  ReadField(stream, record.dateSeparator, sizeof record.dateSeparator);
  uint32_t cutover = 0;
  uint16_t gap = 0;
  stream->Read(cutover);
  stream->Read(gap);
  record.calendarCutover = static_cast<int32_t>(cutover);
  record.calendarGap = gap;
  int32_t count = ReadInt(stream);
  // The count means something only when everything before it was read, so the error is tested
  // before it sizes an allocation.
  if (stream->error != 0) return false;
  // The order counts: the check looks at the era formats too, so it runs only on a complete era
  // array. It may also replace single texts, which needs them to be owned already.
  return ReadEras(stream, record, count) && CheckLocaleRecord(record);
}

void WriteLocaleRecord(HuxFile* stream, const HuxLocaleStruct& record) {
  WriteField(stream, record.decimalSeparator, sizeof record.decimalSeparator);
  WriteField(stream, record.monDecimalSeparator, sizeof record.monDecimalSeparator);
  WriteField(stream, record.thousandsSeparator, sizeof record.thousandsSeparator);
  WriteField(stream, record.monThousandsSeparator, sizeof record.monThousandsSeparator);
  WriteField(stream, record.currencySymbol, sizeof record.currencySymbol);
  stream->Write(record.grouping, 1, sizeof record.grouping);
  stream->Write(record.monGrouping, 1, sizeof record.monGrouping);
  WriteField(stream, record.intCurrencySymbol, sizeof record.intCurrencySymbol);
  // The braces make an aligned temporary of exactly four bytes, which also selects the overload.
  // If the field were ever widened, the narrowing would stop the build instead of changing the
  // stored layout.
  stream->Write(int32_t{record.posCurrencyPrecedes});
  stream->Write(int32_t{record.negCurrencyPrecedes});
  stream->Write(int32_t{record.fracDigits});
  stream->Write(int32_t{record.intFracDigits});
  WriteField(stream, record.positiveSign, sizeof record.positiveSign);
  stream->Write(int32_t{record.posSignPosition});
  stream->Write(int32_t{record.posSeparateBySpace});
  WriteField(stream, record.negativeSign, sizeof record.negativeSign);
  stream->Write(int32_t{record.negSignPosition});
  stream->Write(int32_t{record.negSeparateBySpace});
  for (size_t text : storedTextOrder) stream->Write(static_cast<const char*>(GetLocaleText(record, text)));
  WriteField(stream, record.timeSeparator, sizeof record.timeSeparator);
  WriteField(stream, record.dateSeparator, sizeof record.dateSeparator);
  stream->Write(static_cast<uint32_t>(record.calendarCutover));
  stream->Write(uint16_t{record.calendarGap});
  // A null array or a negative count is written as 0, so the stored count equals the number of
  // rows that follow it, as ReadEras expects.
  int32_t count = record.eras != nullptr && record.eraCount > 0 ? record.eraCount : 0;
  stream->Write(count);
  for (int32_t i = 0; i < count; ++i) {
    const HuxEraStruct& era = record.eras[i];
    stream->Write(uint16_t{era.direction});
    stream->Write(uint16_t{era.startYear});
    stream->Write(static_cast<uint32_t>(era.firstDay));
    stream->Write(static_cast<uint32_t>(era.lastDay));
    WriteField(stream, era.name, sizeof era.name);
    WriteField(stream, era.format, sizeof era.format);
  }
}
}  // namespace

HuxLocaleData::HuxLocaleData() { Clear(); }

HuxLocaleData::HuxLocaleData(const HuxLocaleStruct& source) { SetLocale(source); }

// The record is not copied by the initializer list: it starts empty and SetLocale fills it. A
// bitwise copy would leave both objects freeing the same texts.
HuxLocaleData::HuxLocaleData(const HuxLocaleData& other) : HuxI18nData(other) { SetLocale(other.record); }

void HuxLocaleData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  // A record that was read completely but refused by the checks leaves the stream without an
  // error, so one is set here. An error that the stream already has is kept.
  if (!ReadLocaleRecord(&stream, record) && stream.error == 0) stream.error = HUX_FILE_ERROR_READ;
}

// Nothing half read is ever used: a refused record is the built-in one.
void HuxLocaleData::FinishReading(HuxDataPersistence*) {
  // CopyLocaleRecord first frees the texts and eras that were read before the failure, then takes
  // copies of the "US" ones.
  if (error != 0) CopyLocaleRecord(record, usLocaleRecord);
}

HuxLocaleData::~HuxLocaleData() { FreeLocaleRecord(record); }

HuxData* HuxLocaleData::Duplicate() const { return new HuxLocaleData(*this); }

void HuxLocaleData::WriteRecord(HuxFile& stream, HuxDataPersistence&) { WriteLocaleRecord(&stream, record); }

void HuxLocaleData::Clear() {
  // Without a canonical locale the record stays as it is. When this object is the canonical locale
  // itself, source and target are the same record and CopyLocaleRecord returns before freeing
  // anything.
  if (canonicalLocale != nullptr) SetLocale(canonicalLocale->record);
  SetError(0);
}

int32_t HuxLocaleData::SetLocale(const HuxLocaleStruct& source) {
  BeginUpdate();
  bool copied = CopyLocaleRecord(record, source);
  // The update is closed whether or not the copy succeeded, so that it stays paired with
  // BeginUpdate; the outcome is kept in a local until then.
  EndUpdate(1);
  return copied ? 0 : -1;
}
