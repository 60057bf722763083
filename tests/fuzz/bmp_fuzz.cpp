// Arbitrary bytes as a BMP file: read by the image editor, and what was
// read written and read back the same; and read by the framework's reader
// of the bitmaps it shows, which keeps to what its checked headers allow.
#include <cstdlib>

#include "core/BmpFile.hpp"
#include "foundation/HuxBmpFormat.hpp"
#include "foundation/HuxMemoryFile.hpp"
#include "image_fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(imagefuzz::RemoveDirectory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  imagefuzz::ReadBytes(data, size, ReadBmp, WriteBmp, 15);
  HuxMemoryFile file;
  file.WriteData(data, static_cast<int32_t>(size));
  HuxBmpImage image;
  if (HuxReadBmpImage(file, image) &&
      image.bits.size() + image.header.size() > static_cast<size_t>(file.GetLength()))
    std::abort();  // more than the file holds
  return 0;
}
