// Writes a fixture document for the designer's screen tests and its
// document benchmark: the window "MAIN" by default, or with --windows N the
// N benchmark windows of ten children each.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fixture_documents.hpp"
#include "foundation/HuxI18n.hpp"

int main(int argc, char** argv) {
  const bool many = argc == 4 && std::strcmp(argv[1], "--windows") == 0;
  // A file name never starts with "-": a mistyped option writes nothing.
  if ((argc != 2 && !many) || argv[argc - 1][0] == '-') {
    std::fprintf(stderr, "usage: designer_fixtures [--windows N] FILE.vrn\n");
    return 2;
  }
  int32_t failed = 0;
  if (many) {
    char* end = nullptr;
    const long windows = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || windows < 1 || windows > fixtures::kMostWindows) {
      std::fprintf(stderr, "designer_fixtures: N is 1 to %d\n", static_cast<int>(fixtures::kMostWindows));
      return 2;
    }
    failed = fixtures::WriteWindowsDocument(argv[3], static_cast<int32_t>(windows));
  } else {
    failed = fixtures::WriteMainDocument(argv[1]);
  }
  if (failed != 0)
    std::fprintf(stderr, "designer_fixtures: writing %s failed at step %d\n", argv[argc - 1], static_cast<int>(failed));
  RunI18nHandlers(1);  // the texts started the internationalisation service
  return failed == 0 ? 0 : 1;
}
