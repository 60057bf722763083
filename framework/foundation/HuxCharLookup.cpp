/*
 * Translates single bytes through a table that applies only between two bounds, and keeps that
 * table in a named stream. The stream holds the lower bound, the upper bound and then just the
 * entries between them, so Write and the reading constructor must agree on this order. Both
 * MapChar forms go through Map. Entries outside the bounds are never consulted.
 */
#include "foundation/HuxCharLookup.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "foundation/HuxStrings.hpp"

const int16_t HuxCharLookup::classID = 3122;
const char HuxCharLookup::className[] = "HuxCharLookup";

HuxCharLookup::HuxCharLookup(const uint8_t* source, uint8_t first, uint8_t last)
    : first(first), last(last) {
  // The count is taken as an int before 1 is added, so bounds 0 and 255 give 256 and do not wrap
  // to 0.
  if (source != nullptr && first <= last)
    std::memcpy(table + first, source + first, static_cast<size_t>(last - first) + 1);
}

HuxCharLookup::HuxCharLookup(const HuxCharLookup& other)
    : name(DuplicateString(other.name)), first(other.first), last(other.last) {
  if (first <= last)
    std::memcpy(table + first, other.table + first, static_cast<size_t>(last - first) + 1);
}

HuxCharLookup::HuxCharLookup(const char* /*ownerName*/, const char* lookupName,
                             HuxDataPersistence* persistence)
    : name(DuplicateString(lookupName)) {
  // After a failed read the stream is not opened: opening it would clear
  // the error that refuses the code set.
  if (persistence == nullptr || persistence->error != 0) return;
  HuxPersistenceLevel level(persistence, className, classID, 3);
  persistence->OpenObjectStream(name, HUX_FILE_READ);
  HuxFile* stream = persistence->GetCurrentStream();
  if (persistence->error == 0 && stream != nullptr && stream->error == 0) {
    uint8_t low = 0;
    uint8_t high = 0;
    stream->Read(low);
    stream->Read(high);
    // The bounds come from the file.
    if (stream->error == 0 && low > high) stream->error = HUX_FILE_ERROR_READ;
    // Here low is at most high, so the read covers 1 to 256 entries and stays inside the table:
    // bounds 65 and 90 read 26 bytes.
    if (stream->error == 0) {
      first = low;
      last = high;
      stream->Read(table + first, 1, last - first + 1);
    }
    // A read cut short may have filled some entries, so the whole table is zeroed. The error stays
    // on the stream for the caller to find.
    if (stream->error != 0) {
      std::memset(table, 0, sizeof table);
      first = 0;
      last = 255;
    }
  } else if (stream == nullptr) {
    // No stream of that name: this direction is the identity.
    persistence->error = 0;
  }
}

HuxCharLookup::~HuxCharLookup() { std::free(name); }

uint8_t HuxCharLookup::Map(uint8_t c) const {
  // An entry of 0 means unchanged, so no other byte can be mapped to 0.
  return c >= first && c <= last && table[c] != 0 ? table[c] : c;
}

// Only the low 8 bits of code count: 0x141 is mapped as 0x41.
int32_t HuxCharLookup::MapChar(int32_t code, char* out) const {
  *out = static_cast<char>(Map(static_cast<uint8_t>(code & 0xFF)));
  return 1;
}

int32_t HuxCharLookup::MapChar(const char* source, char* out) const {
  *out = static_cast<char>(Map(static_cast<uint8_t>(*source)));
  return 1;
}

int32_t HuxCharLookup::Write(HuxDataPersistence* persistence) {
  HuxPersistenceLevel level(persistence, className, classID, 3);
  if (persistence != nullptr) persistence->OpenObjectStream(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE);
  HuxFile* stream = level.Stream();
  if (stream != nullptr && stream->error == 0 && first <= last) {
    stream->Write(first);
    stream->Write(last);
    stream->Write(table + first, 1, last - first + 1);
  }
  return level.Leave();
}
