// Writes the demonstration's data file at the path given: the build hands it
// to the Windows demonstration program, which reads it back.
#include <cstdio>

#include "demo_window.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: demo_generator FILE.vrn\n");
    return 2;
  }
  const int32_t failed = demo::Write(argv[1]);
  if (failed != 0)
    std::fprintf(stderr, "demo_generator: writing %s failed at step %d\n", argv[1], static_cast<int>(failed));
  return failed == 0 ? 0 : 1;
}
