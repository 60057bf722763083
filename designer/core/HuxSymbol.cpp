/*
 * Stores the values behind the symbol kinds and hands them out as untyped pointers, so a reader
 * must check numberID before casting. The pointers lead to memory that belongs to the symbol and
 * must not be used after it is deleted.
 */
#include "core/HuxSymbol.hpp"

#include <cstdlib>

#include "foundation/HuxStrings.hpp"

HuxSymbol::HuxSymbol(const char* name, int16_t kind) {
  SetStringID(name);
  numberID = kind;
}

const char* HuxSymbol::GetText() {
  return numberID == HUX_SYMBOL_STRING ? static_cast<const char*>(GetValue()) : nullptr;
}

HuxStringSymbol::HuxStringSymbol(const char* text) : HuxSymbol(text, HUX_SYMBOL_STRING) {}

void* HuxStringSymbol::GetValue() { return stringID; }

// Value and name are one here, so this also renames the symbol; the index of a table would not
// follow.
void HuxStringSymbol::SetValue(const void* text) { SetStringID(static_cast<const char*>(text)); }

HuxBoolSymbol::HuxBoolSymbol(uint8_t value) : HuxSymbol(nullptr, HUX_SYMBOL_BOOLEAN), value(value) {}

void* HuxBoolSymbol::GetValue() { return &value; }

void HuxBoolSymbol::SetValue(const void* byte) {
  value = byte != nullptr ? *static_cast<const uint8_t*>(byte) : 0;
}

HuxMacro::HuxMacro(const char* name, const char* value)
    : HuxSymbol(name, HUX_SYMBOL_STRING), value(DuplicateString(value)) {}

HuxMacro::~HuxMacro() { std::free(value); }

void* HuxMacro::GetValue() { return value; }

void HuxMacro::SetValue(const void* text) {
  char* copy = DuplicateString(static_cast<const char*>(text));  // text may be our own value
  std::free(value);
  value = copy;
}
