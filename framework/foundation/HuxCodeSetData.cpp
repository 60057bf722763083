/*
 * Translates texts and single characters between the two encodings by asking one of two owned
 * lookups. Whole texts of both directions go through Convert, which picks the destination and then
 * walks the source with that direction's step function; single characters go straight to MapChar.
 * The directory separator is derived from localToIso, so it has to be set again whenever that
 * lookup changes.
 */
#include "foundation/HuxCodeSetData.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxCharLookup.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxTextConversion.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxCodeSetData, HuxI18nData, 3121, "HuxCodeSetData", 0)

namespace {

// Shared by all code sets: a result left here lasts until the next conversion into the static
// buffer of the same direction. With one array per direction, a result of one can be the source of
// the other.
char isoToLocalBuffer[HUX_CODESET_BUFFER_SIZE];
char localToIsoBuffer[HUX_CODESET_BUFFER_SIZE];

HuxCharLookup* NewLookup(const uint8_t* table, const char* name) {
  auto* lookup = new HuxCharLookup(table, 0, 255);
  lookup->name = DuplicateString(name);
  return lookup;
}

// One conversion step: writes one character at out and answers the source
// bytes it used.
using Step = int32_t (*)(const HuxCharLookup* lookup, const char* source, char* out);

int32_t IsoStep(const HuxCharLookup* lookup, const char* source, char* out) {
  // The cast keeps the code within the lookup's 0 to 255: where char is signed, byte 0xE9 would
  // otherwise arrive as -23 instead of 233.
  lookup->MapChar(static_cast<uint8_t>(*source), out);
  return 1;
}

int32_t LocalStep(const HuxCharLookup* lookup, const char* source, char* out) {
  return lookup->MapChar(source, out);
}

char* Convert(const HuxCharLookup* lookup, Step step, const char* text, char* buffer,
              size_t bufferSize, uint8_t allocate, char* staticBuffer) {
  if (text == nullptr) return nullptr;
  size_t length = std::strlen(text);
  char* out;
  size_t room;
  if (allocate != 0) {
    // Each step writes one byte and uses at least one, so the result is never longer than the
    // source.
    out = static_cast<char*>(std::malloc(length + 1));
    if (out == nullptr) return nullptr;
    room = length;
  } else if (buffer != nullptr) {
    // A caller's buffer takes the whole result or nothing.
    if (bufferSize == 0) return nullptr;
    // Measured on the source: a 10-byte text needs 11 bytes here, even if local characters of
    // several bytes would make the result shorter.
    if (length + 1 > bufferSize) {
      buffer[0] = 0;
      return nullptr;
    }
    out = buffer;
    room = length;
  } else {
    out = staticBuffer;
    room = HUX_CODESET_BUFFER_SIZE - 1;
  }
  size_t written = 0;
  const char* source = text;
  const char* end = text + length;
  // Only IsoStep qualifies, since its result depends on a single byte, while LocalStep may use
  // several. Up to 256 bytes, filling the map would take at least as many MapChar calls as the
  // text itself.
  if (lookup != nullptr && step == IsoStep && length > 256) {
    // A byte a time: a long text maps through a table asked once per byte
    // value rather than once per byte.
    char map[256];
    for (int32_t code = 0; code < 256; ++code) lookup->MapChar(code, &map[code]);
    while (source < end && written < room) out[written++] = map[static_cast<uint8_t>(*source++)];
    out[written] = 0;
    return out;
  }
  while (source < end && written < room) {
    if (lookup == nullptr) {
      out[written++] = *source++;
      continue;
    }
    // With one byte left, an answer of 2 moves source by 1, and so does an answer of 0.
    int32_t used = step(lookup, source, out + written);
    ++written;
    // Never stands still, never steps past the terminator.
    source += used < 1 ? 1 : used > end - source ? end - source : used;
  }
  out[written] = 0;
  return out;
}

}  // namespace

HuxCodeSetData::HuxCodeSetData(const uint8_t* isoToLocalTable, const uint8_t* localToIsoTable)
    : isoToLocal(NewLookup(isoToLocalTable, "isoToLocal")),
      localToIso(NewLookup(localToIsoTable, "localToIso")) {
  SetDirectorySeparator();
}

// The destructor deletes both lookups, so a copy needs its own; shared ones would be deleted
// twice.
HuxCodeSetData::HuxCodeSetData(const HuxCodeSetData& other)
    : HuxI18nData(other),
      isoToLocal(other.isoToLocal != nullptr ? new HuxCharLookup(*other.isoToLocal) : nullptr),
      localToIso(other.localToIso != nullptr ? new HuxCharLookup(*other.localToIso) : nullptr) {
  std::memcpy(directorySeparator, other.directorySeparator, sizeof directorySeparator);
}

// The two lookups lie beside the record, in the code set's directory.
void HuxCodeSetData::ReadRecord(HuxFile&, HuxDataPersistence& persistence) {
  isoToLocal = new HuxCharLookup(stringID, "isoToLocal", &persistence);
  localToIso = new HuxCharLookup(stringID, "localToIso", &persistence);
}

// The separator is not part of the record; it is worked out from the localToIso that ReadRecord
// sets.
void HuxCodeSetData::FinishReading(HuxDataPersistence*) { SetDirectorySeparator(); }

HuxCodeSetData::~HuxCodeSetData() {
  delete isoToLocal;
  delete localToIso;
}

HuxData* HuxCodeSetData::Duplicate() const { return new HuxCodeSetData(*this); }

void HuxCodeSetData::WriteRecord(HuxFile&, HuxDataPersistence& persistence) {
  if (isoToLocal != nullptr) isoToLocal->Write(&persistence);
  if (localToIso != nullptr) localToIso->Write(&persistence);
}

void HuxCodeSetData::Clear() {}

char* HuxCodeSetData::IsoToLocal(const char* text, char* buffer, size_t bufferSize,
                                 uint8_t allocate) const {
  return Convert(isoToLocal, IsoStep, text, buffer, bufferSize, allocate, isoToLocalBuffer);
}

char* HuxCodeSetData::LocalToIso(const char* text, char* buffer, size_t bufferSize,
                                 uint8_t allocate) const {
  return Convert(localToIso, LocalStep, text, buffer, bufferSize, allocate, localToIsoBuffer);
}

char* HuxCodeSetData::IsoToLocal(char character, char* buffer) const {
  if (buffer == nullptr) return nullptr;
  if (isoToLocal != nullptr)
    isoToLocal->MapChar(static_cast<uint8_t>(character), buffer);
  else
    buffer[0] = character;
  buffer[1] = 0;
  return buffer;
}

int32_t HuxCodeSetData::LocalToIso(const char* source, char* out) const {
  if (source == nullptr || out == nullptr) return 0;
  if (localToIso == nullptr) {
    *out = *source;
    return 1;
  }
  return localToIso->MapChar(source, out);
}

void HuxCodeSetData::SetDirectorySeparator() {
  const char* local = LocalDirectorySeparator();
  directorySeparator[0] = local != nullptr ? local[0] : 0;
  // Set before the conversion, so that a lookup reading beyond the first byte meets the
  // terminator.
  directorySeparator[1] = 0;
  // Converted in place, one character at a time.
  if (directorySeparator[0] != 0) {
    char converted = directorySeparator[0];
    // The result goes to a separate variable so that MapChar does not write over the byte it is
    // reading.
    LocalToIso(directorySeparator, &converted);
    directorySeparator[0] = converted;
  }
}
