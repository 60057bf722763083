#include "core/HuxMacroLanguage.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxMemoryFile.hpp"

HuxMacroLanguage::HuxMacroLanguage() : parser(new HuxExpressionParser(this)) {}

HuxMacroLanguage::~HuxMacroLanguage() { delete parser; }

char* HuxMacroLanguage::RunMacros(const char* templateText) {
  if (templateText == nullptr) return nullptr;
  size_t size = std::strlen(templateText);
  if (size > static_cast<size_t>(INT32_MAX)) return nullptr;
  HuxMemoryFile a;
  HuxMemoryFile b;
  a.WriteData(templateText, static_cast<int32_t>(size));
  ExpandRepeat(&a, &b);
  a.Reset();
  ExpandMacros(&b, &a);
  b.Reset();
  ExpandConditionals(&a, &b);
  // A pass whose output did not fit would hand on a cut text as if whole.
  if (a.error != 0 || b.error != 0) return nullptr;
  // The answer takes B's own buffer, with room for the terminating NUL.
  size_t length = static_cast<size_t>(b.length);
  char* text = static_cast<char*>(std::realloc(b.buffer, length + 1));
  if (text == nullptr) return nullptr;
  text[length] = 0;
  b.buffer = nullptr;
  b.capacity = b.length = b.position = 0;
  return text;
}

bool HuxMacroLanguage::EvaluateCondition(const char* text) {
  HuxSymbol* result = parser->Evaluate(text);
  bool answer = result != nullptr && result->numberID == HUX_SYMBOL_BOOLEAN &&
                *static_cast<const uint8_t*>(result->GetValue()) == 1;
  delete result;
  return answer;
}
