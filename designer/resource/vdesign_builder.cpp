// Writes the designer's resource file at the path given; the build runs it
// on the build machine and puts the file beside the designer.
#include <cstdio>

#include "ResourceWindows.hpp"
#include "foundation/HuxI18n.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vdesign_builder FILE.vrn\n");
    return 2;
  }
  const int32_t failed = vresource::WriteResourceFile(argv[1]);
  if (failed != 0)
    std::fprintf(stderr, "vdesign_builder: writing %s failed at step %d\n", argv[1], static_cast<int>(failed));
  RunI18nHandlers(1);  // the texts started the internationalisation service
  return failed == 0 ? 0 : 1;
}
