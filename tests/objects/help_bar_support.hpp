// A help bar for the help-tips tests: a field whose text is kept, every text
// it was given recorded ("(none)" for null).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/HuxWindowObject.hpp"

namespace objecttest {

class HelpBar : public HuxWindowObject {
 public:
  HelpBar() : HuxWindowObject(1, 10, 20, 1) {}
  const char* GetText() override { return hasText ? text.c_str() : nullptr; }
  int32_t SetText(const char* newText) override {
    hasText = newText != nullptr;
    text = hasText ? newText : "";
    shown.push_back(hasText ? text : "(none)");
    return 0;
  }
  bool hasText = false;
  std::string text;
  std::vector<std::string> shown;
};

}  // namespace objecttest
