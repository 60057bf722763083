// Arbitrary bytes as a BMP file: read, and what was read written and read
// back the same.
#include <cstdlib>

#include "core/BmpFile.hpp"
#include "image_fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(imagefuzz::RemoveDirectory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  imagefuzz::ReadBytes(data, size, ReadBmp, WriteBmp, 15);
  return 0;
}
