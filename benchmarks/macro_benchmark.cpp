// Times the template macro language on a template shaped like code
// generation's: a $REPEAT block over every window name with references and
// two conditionals per window (one looks its own macro up, one compares),
// then one reference per window to a macro of its own, and one such macro per
// window in the table. Expands it for 1,000 and 10,000 windows, several times
// each, and prints the median, the time per window and the ratio of the two
// sizes (10 times the work should take at most 12 times the time).
// Usage: macro_benchmark [RUNS]   (default 9)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/HuxMacroLanguage.hpp"

namespace {
using Clock = std::chrono::steady_clock;

const char blockText[] =
    "// generated\n"
    "$REPEAT WINDOWS\n"
    "class $(WINDOWS) : public $(WINDOW_CLASS) {\n"
    "$ifdef TITLE_$(WINDOWS)\n"
    "  static const char* title;\n"
    "$endif\n"
    "  void Build();\n"
    "$if $(WINDOWS) == Window0\n"
    "  // the first window\n"
    "$endif\n"
    "};\n"
    "$ENDREPEAT\n";

std::string WindowName(int i) { return "Window" + std::to_string(i); }

struct Input {
  std::string names;         // the WINDOWS value
  std::string templateText;
};

Input MakeInput(int windows) {
  Input input;
  input.templateText = blockText;
  for (int i = 0; i < windows; ++i) {
    input.names += WindowName(i) + (i + 1 < windows ? ", " : "");
    input.templateText += "const char* " + WindowName(i) + "::title = \"$(TITLE_" + WindowName(i) + ")\";\n";
  }
  input.templateText += "// end\n";
  return input;
}

// One expansion with a fresh table: seconds, and the number of lines made.
double ExpandOnce(const Input& input, int windows, size_t* lines) {
  auto start = Clock::now();
  HuxMacroLanguage language;
  language.Add(new HuxMacro("WINDOW_CLASS", "HuxWindow"));
  language.Add(new HuxMacro("WINDOWS", input.names.c_str()));
  for (int i = 0; i < windows; ++i) {
    std::string name = "TITLE_" + WindowName(i);
    std::string title = "Window number " + std::to_string(i);
    language.Add(new HuxMacro(name.c_str(), title.c_str()));
  }
  char* text = language.RunMacros(input.templateText.c_str());
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (text == nullptr) {
    std::fprintf(stderr, "macro_benchmark: no text\n");
    std::exit(1);
  }
  *lines = static_cast<size_t>(std::count(text, text + std::strlen(text), '\n'));
  std::free(text);
  return seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 9;
  if (runs < 1) runs = 1;
  const int sizes[] = {1000, 10000};
  double medians[2];
  std::printf("windows  lines    median s  per window us  (%d runs)\n", runs);
  for (int s = 0; s < 2; ++s) {
    std::vector<double> times;
    size_t lines = 0;
    Input input = MakeInput(sizes[s]);
    for (int r = 0; r < runs; ++r) times.push_back(ExpandOnce(input, sizes[s], &lines));
    size_t expected = 3 + 5 * static_cast<size_t>(sizes[s]);
    if (lines != expected) {
      std::fprintf(stderr, "macro_benchmark: %zu lines, expected %zu\n", lines, expected);
      return 1;
    }
    medians[s] = Median(times);
    std::printf("%7d  %6zu  %9.4f  %13.2f\n", sizes[s], lines, medians[s], medians[s] / sizes[s] * 1e6);
  }
  std::printf("ratio 10,000 / 1,000: %.2f\n", medians[1] / medians[0]);
  return 0;
}
