// The stored form of a document's password, the text of the string object
// "PASSWORD" in its "~ApplicationData".
//
// A salted entry is one line of text that starts with a control character no
// typed password holds:
//   "\x01" "PBKDF2-SHA256$" iterations "$" salt "$" digest
// iterations in decimal, the 16-byte random salt and the 32-byte digest
// (PBKDF2-HMAC-SHA-256 of the typed text) in lower-case hexadecimal. Any
// other text that is not empty is a plain entry, as older documents hold
// it; the empty text means no password.
//
// Both kinds are compared in a time that does not depend on where the typed
// text differs. Nothing here keeps a typed text: the callers hand it in and
// wipe it afterwards (WipeField for a dialog's field).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class HuxWindowObject;

class DesignerPassword {
 public:
  // The count new entries get: one check takes 0.13 to 0.25 s under Wine
  // on the development machine, slow enough against guessing, quick enough
  // for opening a document.
  static constexpr uint32_t kIterations = 120000;
  // A salted entry asking for more is damaged (or made to stall the
  // designer): it matches nothing.
  static constexpr uint32_t kMaximumIterations = 10000000;
  static constexpr size_t kSaltSize = 16;
  static constexpr size_t kDigestSize = 32;
  static constexpr char kTag = '\x01';

  // The entry for a newly typed text: the salted form with a new random
  // salt and kIterations, or the empty text for an empty one. False (the
  // entry empty) when the system's generator or derivation failed.
  static bool MakeEntry(const char* typed, std::string& entry);
  // The same with the count given (tests keep it small).
  static bool MakeEntry(const char* typed, uint32_t iterations, std::string& entry);

  // Whether the entry is in the salted form (well formed or not).
  static bool IsSalted(const char* entry);
  // Whether the typed text opens a document holding the entry; never for an
  // empty entry or a damaged salted one.
  static bool Matches(const char* entry, const char* typed);

  // Empties the field's text, in its native control too, and wipes the
  // bytes of the text's buffer; nothing for a null field.
  static void WipeField(HuxWindowObject* field);
};
