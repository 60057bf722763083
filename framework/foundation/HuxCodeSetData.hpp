// A code set: the conversion of the framework's ISO 8859-1 texts to and from
// the system's local code set, one lookup for each direction, and the
// directory separator as the framework sees it. Without a lookup a direction
// copies texts unchanged; the code set "ISO8859-1" is the identity.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxI18nData.hpp"

class HuxCharLookup;

// The static result buffers: at most 255 characters and the terminator.
constexpr size_t HUX_CODESET_BUFFER_SIZE = 256;

class HuxCodeSetData : public HuxI18nData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxCodeSetData);

 public:
  // The local separator converted to ISO 8859-1 through this code set.
  char directorySeparator[2] = {};
  HuxCharLookup* isoToLocal = nullptr;  // owned; may be null
  HuxCharLookup* localToIso = nullptr;  // owned; may be null

  // Lookups over the two 256-byte tables (null: all zero), covering 0 to 255.
  HuxCodeSetData(const uint8_t* isoToLocalTable = nullptr, const uint8_t* localToIsoTable = nullptr);
  HuxCodeSetData(const HuxCodeSetData& other);
  ~HuxCodeSetData() override;

  HuxData* Duplicate() const override;
  void Clear() override;

  // Converts the text and answers where the result lies; null for a null
  // text. With allocate set, a new malloc() array the caller frees; else the
  // caller's buffer of bufferSize bytes, which must hold the whole result
  // (otherwise null and the buffer emptied); with no buffer either, the
  // static buffer of this direction, which takes the first 255 characters.
  char* IsoToLocal(const char* text, char* buffer, size_t bufferSize, uint8_t allocate) const;
  char* LocalToIso(const char* text, char* buffer, size_t bufferSize, uint8_t allocate) const;
  // One character and a terminator into a two-byte buffer; answers it.
  char* IsoToLocal(char character, char* buffer) const;
  // One character at source into out (no terminator); answers the source
  // bytes used.
  int32_t LocalToIso(const char* source, char* out) const;

  // The local separator converted through localToIso.
  void SetDirectorySeparator();

 protected:
  // The two lookups, as streams beside the code set's own (empty) record.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

// The current code set. The identity "ISO8859-1" is made by the service and
// registers ReleaseCodeSet with the handler list; one from the data manager
// is owned by it.
void EnsureDefaultCodeSet(const char* name);
// 0 when found, 1 otherwise (a named code set that is missing also sets the
// current code set's error to 1).
int32_t LoadCodeSet(const char* name);
void ReleaseCodeSet(uint8_t flag);
