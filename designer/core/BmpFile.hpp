// Windows bitmap files, the pictures' exchange format. The reader takes
// uncompressed 1-bit and 4-bit files, bottom-up, and maps each colour of the
// file onto the nearest standard colour; the writer writes 4-bit files with
// the 16 standard colours. Rows are padded to a multiple of 4 bytes.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

// Answers of ReadBmp besides 0 and the file's errors (16 for a file too
// short for what its headers describe).
constexpr int32_t bmpErrorFileHeader = 12;  // unopened, short or not a BMP file
constexpr int32_t bmpErrorInfoHeader = 13;  // short, or a kind of file not read here
constexpr int32_t bmpErrorSize = 14;        // no picture of a size the files hold

// Fills the structure with a new pixel array that the caller owns; on any
// failure the structure is left empty.
int32_t ReadBmp(const char* path, HuxImageStruct& image);
// 0 or the file's error; a file that could not be written whole is removed.
// A picture without pixels or of a size the reader refuses answers 17 and
// touches no file. Transparent pixels are written as colour 15.
int32_t WriteBmp(const char* path, const HuxImageStruct& image);
