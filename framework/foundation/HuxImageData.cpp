/*
 * Holds, copies, reads and writes the pixels of a picture struct, counting one byte for each
 * pixel. The staticArray flag decides ownership: nonzero means a borrowed array that is not freed
 * here, zero a malloc block that ReleaseArray frees. Sizes pass through PixelCount before bytes
 * are copied or stored. A record is width, height, the extra fields and then the pixels, an order
 * that ReadImage and WriteImage must share.
 */
#include "foundation/HuxImageData.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

// Its level is shared with the picture's class, whose type 0 it keeps.
HUX_DEFINE_PERSISTENT_BASE(HuxImageData, HuxData, 3115, "HuxImageData", 3)

namespace {

// A new owned copy of the pixels; null for none (or no memory).
uint8_t* CopyPixels(const uint8_t* pixels, int32_t count) {
  // The -1 of PixelCount stops here, before the cast to size_t could make it huge.
  if (pixels == nullptr || count <= 0) return nullptr;
  auto* copy = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(count)));
  if (copy != nullptr) std::memcpy(copy, pixels, static_cast<size_t>(count));
  return copy;
}

}  // namespace

HuxImageData::HuxImageData() = default;

HuxImageData::HuxImageData(const HuxImageData& other) : HuxData(other) {}

HuxImageData::~HuxImageData() = default;

int32_t HuxImageData::PixelCount(int32_t width, int32_t height) {
  if (width < 0 || height < 0) return -1;
  // Multiplied in 64 bits so that overflow shows: 50000 by 50000 gives 2500000000, above
  // INT32_MAX, and answers -1.
  int64_t count = static_cast<int64_t>(width) * height;
  return count > INT32_MAX ? -1 : static_cast<int32_t>(count);
}

// Drops the pointer without freeing it, so an owned array must go through ReleaseArray first.
int32_t HuxImageData::ClearImage(HuxImageStruct& image) {
  image.width = 0;
  image.height = 0;
  image.array = nullptr;
  image.staticArray = 0;
  return 0;
}

void HuxImageData::ReleaseArray(HuxImageStruct& image) {
  if (image.array != nullptr && image.staticArray == 0) std::free(image.array);
  image.array = nullptr;
}

int32_t HuxImageData::SetImage(HuxImageStruct& image, const HuxImageStruct& source) {
  if (&image == &source) return 0;
  if (source.staticArray != 0) {
    // The source's array may be the one held: then it is borrowed now.
    if (source.array != image.array) ReleaseArray(image);
    image.width = source.width;
    image.height = source.height;
    image.array = source.array;
    image.staticArray = 1;
    return 0;
  }
  if (source.array != nullptr && source.array == image.array && image.staticArray == 0) {
    image.width = source.width;
    image.height = source.height;
    return 0;
  }
  // A borrowed array is forgotten, never freed; should the source hand it
  // over as an owned one, it is copied below.
  if (image.staticArray != 0) image.array = nullptr;
  // With the flag still set, the call below would borrow the source's pixels instead of copying
  // them.
  image.staticArray = 0;
  return SetImage(image, source.width, source.height, source.array);
}

int32_t HuxImageData::SetImage(HuxImageStruct& image, int32_t width, int32_t height,
                               const uint8_t* pixels) {
  int32_t count = PixelCount(width, height);
  // A borrowing struct goes on borrowing: it takes the new pointer uncopied, and the caller must
  // keep those pixels alive.
  if (image.staticArray != 0 && pixels != nullptr && count >= 0) {
    image.width = width;
    image.height = height;
    // Borrowed pixels are only ever read.
    image.array = const_cast<uint8_t*>(pixels);
    return 0;
  }
  // The held block is kept at its old length, so it must already have room for the new size.
  if (pixels != nullptr && pixels == image.array && count >= 0) {
    image.width = width;
    image.height = height;
    return 0;
  }
  // Copied before the old array is released, since the pixels may lie inside it.
  uint8_t* copy = CopyPixels(pixels, count);
  ReleaseArray(image);
  // An impossible size or a failed allocation leaves an empty 0 by 0 picture. The answer is still
  // 0, so only the struct shows it.
  if (count < 0 || (pixels != nullptr && count > 0 && copy == nullptr)) {
    image.width = 0;
    image.height = 0;
    return 0;
  }
  image.width = width;
  image.height = height;
  image.array = copy;
  return 0;
}

void HuxImageData::RecordSize(const HuxImageStruct& image, int32_t& width, int32_t& height) {
  // A size without pixels is recorded as 0 by 0; a 32 by 32 picture with a null array would
  // otherwise announce 1024 bytes that never follow.
  bool stored = image.array != nullptr && PixelCount(image.width, image.height) >= 0;
  width = stored ? image.width : 0;
  height = stored ? image.height : 0;
}

void HuxImageData::WritePixels(HuxFile* stream, const HuxImageStruct& image) {
  int32_t width;
  int32_t height;
  RecordSize(image, width, height);
  int32_t count = PixelCount(width, height);
  if (count > 0) stream->Write(image.array, 1, count);
}

bool HuxImageData::ReadPixels(HuxFile* stream, HuxImageStruct& image, int32_t width,
                              int32_t height) {
  int32_t count = PixelCount(width, height);
  int32_t left = stream->GetLength() - stream->Tell();
  // Checked before allocating, so a damaged size cannot ask for more than the stream holds: 32 by
  // 32 with 1000 bytes left is refused.
  if (stream->error != 0 || count < 0 || left < 0 || count > left) {
    if (stream->error == 0) stream->error = HUX_FILE_ERROR_READ;
    return false;
  }
  uint8_t* pixels = nullptr;
  if (count > 0) {
    pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(count)));
    if (pixels == nullptr) {
      stream->error = HUX_FILE_ERROR_READ;
      return false;
    }
    if (stream->Read(pixels, 1, count) != count || stream->error != 0) {
      std::free(pixels);
      if (stream->error == 0) stream->error = HUX_FILE_ERROR_READ;
      return false;
    }
  }
  // The old picture is given up only once the new pixels are complete; a failed read leaves it as
  // it was.
  ReleaseArray(image);
  image.width = width;
  image.height = height;
  image.array = pixels;
  image.staticArray = 0;
  return true;
}

bool HuxImageData::ReadImage(HuxFile& stream, HuxImageStruct& image, int32_t* fields,
                             int32_t fieldCount) {
  int32_t width = 0;
  int32_t height = 0;
  stream.Read(width);
  stream.Read(height);
  // The extra fields are overwritten before the pixels are checked, so they may have changed even
  // when the answer is false.
  for (int32_t i = 0; i < fieldCount; ++i) stream.Read(fields[i]);
  return ReadPixels(&stream, image, width, height);
}

void HuxImageData::WriteImage(HuxFile& stream, const HuxImageStruct& image, const int32_t* fields,
                              int32_t fieldCount) {
  int32_t width;
  int32_t height;
  RecordSize(image, width, height);
  stream.Write(width);
  stream.Write(height);
  for (int32_t i = 0; i < fieldCount; ++i) stream.Write(fields[i]);
  WritePixels(&stream, image);
}
