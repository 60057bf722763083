/*
 * Turns a typed password into one line of text for storing and checks a typed text against such a
 * line. MakeEntry draws a salt, derives a digest and writes the parts one after another. Matches
 * has Parse take the line apart, derives a digest again with the stored salt and count, and
 * compares the two. The readers advance one shared text pointer, so they must run in the order of
 * the parts.
 */
#include "core/documents/DesignerPassword.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxStringData.hpp"
#include "foundation/HuxSystemCrypto.hpp"
#include "objects/HuxString.hpp"

namespace {
const char kScheme[] = "PBKDF2-SHA256$";

// A salted entry taken apart.
struct SaltedEntry {
  uint32_t iterations = 0;
  uint8_t salt[DesignerPassword::kSaltSize] = {};
  uint8_t digest[DesignerPassword::kDigestSize] = {};
};

void AppendHex(std::string& text, const uint8_t* bytes, size_t size) {
  static const char digits[] = "0123456789abcdef";
  for (size_t i = 0; i < size; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 0x0F];
  }
}

// Upper-case digits are refused, as AppendHex writes lower case only.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Exactly size bytes of hexadecimal at text, followed by the end character.
bool ReadHex(const char*& text, uint8_t* bytes, size_t size, char end) {
  for (size_t i = 0; i < size; ++i) {
    const int high = HexDigit(text[2 * i]);
    // After a bad first digit the second is not looked at, so a text that ends early is not read
    // past its terminator.
    const int low = high < 0 ? -1 : HexDigit(text[2 * i + 1]);
    if (low < 0) return false;
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  text += 2 * size;
  // A "$" is stepped over for the next reader; for the end of the text the pointer stays, and
  // anything trailing makes the entry invalid.
  if (*text != end) return false;
  if (end != '\0') ++text;
  return true;
}

// The decimal count up to the "$", without leading zeros, 1 to the maximum.
bool ReadCount(const char*& text, uint32_t& count) {
  if (*text < '1' || *text > '9') return false;
  uint64_t value = 0;
  while (*text >= '0' && *text <= '9') {
    value = value * 10 + static_cast<uint64_t>(*text++ - '0');
    // Checked after each digit: the value is at most 10000000 before the next one and so at most
    // 100000009 after it, which cannot overflow however long the number is.
    if (value > DesignerPassword::kMaximumIterations) return false;
  }
  if (*text++ != '$') return false;
  count = static_cast<uint32_t>(value);
  return true;
}

bool Parse(const char* entry, SaltedEntry& parsed) {
  if (entry[0] != DesignerPassword::kTag) return false;
  const char* text = entry + 1;
  if (std::strncmp(text, kScheme, sizeof kScheme - 1) != 0) return false;
  text += sizeof kScheme - 1;
  return ReadCount(text, parsed.iterations) && ReadHex(text, parsed.salt, sizeof parsed.salt, '$') &&
         ReadHex(text, parsed.digest, sizeof parsed.digest, '\0');
}

// Every character of the typed text is compared with the stored one at the
// same place (cycled when the stored text is shorter), so the time depends
// on the typed length only, never on the stored text or the first
// difference.
bool SamePlainText(const char* stored, const char* typed) {
  const size_t storedLength = std::strlen(stored), typedLength = std::strlen(typed);
  // The length has to count by itself: stored "ab" and typed "abab" agree at every cycled place.
  // The stored text must not be empty, or the remainder below would divide by zero; Matches sees
  // to that.
  volatile uint8_t difference = storedLength == typedLength ? 0 : 1;
  for (size_t i = 0; i < typedLength; ++i)
    difference = difference | static_cast<uint8_t>(typed[i] ^ stored[i % storedLength]);
  return difference == 0;
}
}  // namespace

bool DesignerPassword::MakeEntry(const char* typed, std::string& entry) {
  return MakeEntry(typed, kIterations, entry);
}

bool DesignerPassword::MakeEntry(const char* typed, uint32_t iterations, std::string& entry) {
  entry.clear();
  if (typed == nullptr || typed[0] == '\0') return true;
  SaltedEntry made;
  made.iterations = iterations;
  // The limits are those of ReadCount, so Parse accepts the count written here. The salt must be
  // filled before the derivation uses it.
  if (iterations < 1 || iterations > kMaximumIterations || !HuxRandomBytes(made.salt, sizeof made.salt) ||
      !HuxDerivePasswordKey(typed, std::strlen(typed), made.salt, sizeof made.salt, iterations, made.digest,
                            sizeof made.digest))
    return false;
  // With 120000 iterations the entry has 1 + 14 + 6 + 1 + 32 + 1 + 64 = 119 characters.
  entry += kTag;
  entry += kScheme;
  entry += std::to_string(iterations);
  entry += '$';
  AppendHex(entry, made.salt, sizeof made.salt);
  entry += '$';
  AppendHex(entry, made.digest, sizeof made.digest);
  return true;
}

bool DesignerPassword::IsSalted(const char* entry) { return entry != nullptr && entry[0] == kTag; }

bool DesignerPassword::Matches(const char* entry, const char* typed) {
  if (entry == nullptr || typed == nullptr || entry[0] == '\0') return false;
  if (!IsSalted(entry)) return SamePlainText(entry, typed);
  SaltedEntry stored;
  if (!Parse(entry, stored)) return false;
  uint8_t digest[kDigestSize];
  const bool derived = HuxDerivePasswordKey(typed, std::strlen(typed), stored.salt, sizeof stored.salt,
                                            stored.iterations, digest, sizeof digest);
  // A failed derivation skips the comparison, as the digest may then hold no defined bytes.
  const bool same = derived && HuxSameBytes(digest, stored.digest, sizeof digest);
  HuxWipeBytes(digest, sizeof digest);
  return same;
}

void DesignerPassword::WipeField(HuxWindowObject* field) {
  if (field == nullptr) return;
  // Through the field first, so that its native control is emptied too.
  field->SetText("");
  auto* string = dynamic_cast<HuxString*>(field);
  HuxStringData* data = string != nullptr ? string->stringData : nullptr;
  // The whole buffer is wiped, not the text's length: that is zero by now, while older characters
  // may still stand behind the terminator.
  if (data != nullptr && data->text != nullptr && data->staticData == 0 && data->bufferSize > 0)
    HuxWipeBytes(data->text, static_cast<size_t>(data->bufferSize));
}
