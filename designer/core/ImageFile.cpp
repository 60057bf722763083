/*
 * Wraps the read and write callbacks of the image formats in the handling of file and memory. A
 * read starts from a cleared structure, and an error from its callback releases the pixels. A
 * write checks the picture, opens the file, runs its callback, flushes and closes, then removes
 * the file if an error was left.
 */
#include "core/ImageFile.hpp"

#include <cstdlib>

#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxSystemCalls.hpp"

bool IsImageSize(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width * height <= maximumImagePixels;
}

int32_t ReadImageFile(const char* path, HuxImageStruct& image,
                      int32_t (*read)(HuxDiskFile& file, HuxImageStruct& image)) {
  HuxImageData::ClearImage(image);
  HuxDiskFile file(path, imageReadMode);
  int32_t answer = read(file, image);
  if (answer == 0) return 0;
  // The callback may fail before it has made any pixels; freeing null does nothing.
  std::free(image.array);
  HuxImageData::ClearImage(image);
  return answer;
}

bool MakeImagePixels(HuxImageStruct& image, int32_t width, int32_t height) {
  auto* pixels = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * static_cast<size_t>(height), 1));
  if (pixels == nullptr) return false;
  image.width = width;
  image.height = height;
  image.array = pixels;
  image.staticArray = 0;
  return true;
}

int32_t WriteImageFile(const char* path, const HuxImageStruct& image,
                       void (*write)(HuxDiskFile& file, const HuxImageStruct& image)) {
  // Checked before the open, since the write mode empties an existing file.
  if (image.array == nullptr || !IsImageSize(image.width, image.height)) return HUX_FILE_ERROR_WRITE;
  HuxDiskFile file(path, imageWriteMode);
  if (file.stream == nullptr) return file.error;
  write(file, image);
  // The bytes still buffered can fail too: flushed and closed here, where
  // the answer can say so.
  if (std::fflush(file.stream) != 0 && file.error == 0) file.error = HUX_FILE_ERROR_WRITE;
  // Closes even after an earlier error, so the stream is gone before the file is removed; the
  // first error is the one kept.
  if (HuxCloseStdioFile(file.stream) != 0 && file.error == 0) file.error = HUX_FILE_ERROR_WRITE;
  file.stream = nullptr;
  if (file.error != 0) RemoveFile(path);
  return file.error;
}
