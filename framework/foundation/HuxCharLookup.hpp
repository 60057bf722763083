// One direction of a code set: a 256-entry byte table. A byte c from first
// to last whose entry is not 0 becomes that entry; every other byte stays
// itself, so an all-zero table is the identity.
#pragma once

#include <cstdint>

class HuxDataPersistence;

class HuxCharLookup {
 public:
  static const int16_t classID;
  static const char className[];

  char* name = nullptr;  // also the name of its stream ("isoToLocal", "localToIso")
  uint8_t first = 0;
  uint8_t last = 255;
  uint8_t table[256] = {};

  // Entries first to last are copied from the table when one is given.
  HuxCharLookup(const uint8_t* table, uint8_t first, uint8_t last);
  HuxCharLookup(const HuxCharLookup& other);
  HuxCharLookup& operator=(const HuxCharLookup&) = delete;
  // Reads the stream of the name in the current directory of the
  // persistence. A missing stream reads as the identity; a damaged one
  // (first above last, cut short) reads as the identity and leaves error 16
  // on the stream, so the code set around it is refused.
  HuxCharLookup(const char* ownerName, const char* name, HuxDataPersistence* persistence);
  virtual ~HuxCharLookup();

  // Both write exactly one byte and answer 1: bytes written, source bytes used.
  virtual int32_t MapChar(int32_t code, char* out) const;
  virtual int32_t MapChar(const char* source, char* out) const;
  virtual int32_t Write(HuxDataPersistence* persistence);

  uint8_t Map(uint8_t c) const;
};
