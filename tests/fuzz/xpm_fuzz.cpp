// Arbitrary bytes as an XPM file: read through the scanner, and what was
// read written and read back the same.
#include <cstdlib>

#include "core/XpmFile.hpp"
#include "foundation/HuxI18n.hpp"
#include "image_fuzz_support.hpp"

// The locale the format engines start, released at the end like the program's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitializeI18n(nullptr);
  std::atexit([] {
    RunI18nHandlers(1);
    imagefuzz::RemoveDirectory();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  imagefuzz::ReadBytes(data, size, ReadXpm, WriteXpm, 0);
  return 0;
}
