// What the BMP and XPM files share: the largest picture they read and
// write, the start and the failure of a read, and the end of a write.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

class HuxDiskFile;

// Readers open with read and raw bytes; writers with read and write, create
// (an existing file is emptied) and raw bytes.
constexpr uint16_t imageReadMode = 0x21;
constexpr uint16_t imageWriteMode = 0x26;

// 4096 x 4096 pixels. Far more than the editor's pictures need, and small
// enough that a picture's array and its rows are counted in 32 bits.
constexpr int64_t maximumImagePixels = 16777216;

// Whether width x height is a picture the files hold: both at least 1 and
// their product, taken in 64 bits, at most maximumImagePixels.
bool IsImageSize(int64_t width, int64_t height);

// Reads the file at path with read (the file opened for reading, its error
// still to be looked at) into a picture that starts empty; when read
// answers an error, the pixels made go and the picture is empty again. What
// the structure held before belongs to the caller.
int32_t ReadImageFile(const char* path, HuxImageStruct& image,
                      int32_t (*read)(HuxDiskFile& file, HuxImageStruct& image));
// A new array of width x height zero bytes for the picture (a size that
// IsImageSize accepts); false, the picture left empty, when there is no memory.
bool MakeImagePixels(HuxImageStruct& image, int32_t width, int32_t height);

// Writes the file at path with write, which leaves its failures in the
// file's error. A picture that would not read back (no pixels, or a size
// that IsImageSize refuses) answers 17 and touches no file. The file is
// flushed and closed here, and when anything failed on the way the
// half-written file is removed. Answers the file's error (17 for a failed
// flush or close).
int32_t WriteImageFile(const char* path, const HuxImageStruct& image,
                       void (*write)(HuxDiskFile& file, const HuxImageStruct& image));
