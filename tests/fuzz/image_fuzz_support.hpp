// What the image file targets share: the bytes go into a file of a private
// directory and are read; a read either succeeds with a whole picture or
// fails with the picture empty, and what was read writes and reads back the
// same. Nothing may read or write past a buffer or leak.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "core/ImageFile.hpp"
#include "foundation/HuxImageData.hpp"

namespace imagefuzz {

using Reader = int32_t (*)(const char*, HuxImageStruct&);
using Writer = int32_t (*)(const char*, const HuxImageStruct&);

// Made at the first call; a plain array, so that it outlives every handler
// that runs at exit.
inline std::string Directory() {
  static char directory[] = "/tmp/vorn_image_fuzz_XXXXXX";
  static bool made = mkdtemp(directory) != nullptr;
  if (!made) std::abort();
  return directory;
}

inline void RemoveDirectory() {
  std::remove((Directory() + "/in").c_str());
  std::remove((Directory() + "/out").c_str());
  rmdir(Directory().c_str());
}

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// transparentAs: the colour a written transparent pixel reads back as.
inline void ReadBytes(const uint8_t* data, size_t size, Reader read, Writer write, uint8_t transparentAs) {
  std::string in = Directory() + "/in";
  std::FILE* file = std::fopen(in.c_str(), "wb");
  Check(file != nullptr);
  Check(size == 0 || std::fwrite(data, 1, size, file) == size);
  Check(std::fclose(file) == 0);

  HuxImageStruct image;
  int32_t answer = read(in.c_str(), image);
  if (answer != 0) {
    Check(image.array == nullptr && image.width == 0 && image.height == 0);
    return;
  }
  Check(image.array != nullptr && IsImageSize(image.width, image.height));
  size_t count = static_cast<size_t>(image.width) * image.height;
  for (size_t i = 0; i < count; ++i)
    if (image.array[i] == HUX_TRANSPARENT_PIXEL) image.array[i] = transparentAs;
    else Check(image.array[i] < 16);

  std::string out = Directory() + "/out";
  Check(write(out.c_str(), image) == 0);
  HuxImageStruct again;
  Check(read(out.c_str(), again) == 0);
  Check(again.width == image.width && again.height == image.height &&
        std::memcmp(again.array, image.array, count) == 0);
  std::free(again.array);
  std::free(image.array);
}

}  // namespace imagefuzz
