// Arbitrary bytes as a template and its macros: the text up to the first zero
// byte is the template, the zero-separated texts after it are names and
// values in turn. The template is expanded by RunMacros, and every line of it
// is also given to the expression parser as a condition. Nothing may read or
// write outside its buffers or leak, and a template always yields a text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/HuxMacroLanguage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = bytes.find('\0', start);
    parts.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }

  HuxMacroLanguage language;
  for (size_t i = 1; i + 1 < parts.size(); i += 2)
    language.Add(new HuxMacro(parts[i].c_str(), parts[i + 1].c_str()));
  char* text = language.RunMacros(parts[0].c_str());
  if (text == nullptr) std::abort();
  std::free(text);

  size_t line = 0;
  while (line <= parts[0].size()) {
    size_t end = parts[0].find('\n', line);
    if (end == std::string::npos) end = parts[0].size();
    language.EvaluateCondition(parts[0].substr(line, end - line).c_str());
    line = end + 1;
  }
  return 0;
}
