// The named values of the template language. A symbol's stringID is its name
// and its numberID its kind; GetValue answers a pointer to the value.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"

constexpr int16_t HUX_SYMBOL_BOOLEAN = 1;
constexpr int16_t HUX_SYMBOL_STRING = 2;

class HuxSymbol : public HuxElement {
 public:
  HuxSymbol(const char* name, int16_t kind);
  HuxSymbol(const HuxSymbol&) = delete;

  virtual void* GetValue() = 0;
  virtual void SetValue(const void* value) = 0;

  // The value of a string symbol as text (null when it has none); null for
  // every other kind, whose value is not a text.
  const char* GetText();
};

// An operand of an expression: its value is its name.
class HuxStringSymbol : public HuxSymbol {
 public:
  explicit HuxStringSymbol(const char* text);
  void* GetValue() override;
  void SetValue(const void* text) override;
};

// The result of an operator; unnamed.
class HuxBoolSymbol : public HuxSymbol {
 public:
  uint8_t value;

  explicit HuxBoolSymbol(uint8_t value = 0);
  void* GetValue() override;               // the address of value
  void SetValue(const void* byte) override;  // the byte it points to (0 for null)
};

// A macro of a template: a name and an owned copy of its text (may be null).
class HuxMacro : public HuxSymbol {
 public:
  char* value;

  HuxMacro(const char* name, const char* value);
  ~HuxMacro() override;
  void* GetValue() override;
  void SetValue(const void* text) override;
};
