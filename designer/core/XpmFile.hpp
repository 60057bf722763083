// X PixMap files of up to 16 colours. The writer writes the 16 standard
// colours with one character per pixel ("0" to "9", "A" to "F"); the reader
// recognises the standard colours by their exact values. A colour is
// written and read "#" then blue, green and red, two hexadecimal digits
// each: files written here read back with their colours, while other
// programs see them with red and blue exchanged.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

// The most colour strings a file may announce.
constexpr int32_t maximumXpmColors = 65536;

// Fills the structure with a new pixel array that the caller owns. 0, or the
// file's error (16 for a file that does not hold the picture its header
// announces); on any failure the structure is left empty. Pixel characters
// of no recognised colour read as transparent.
int32_t ReadXpm(const char* path, HuxImageStruct& image);
// 0 or the file's error; a file that could not be written whole is removed.
// A picture without pixels or of a size the reader refuses answers 17 and
// touches no file. Transparent pixels are written as colour 0, other values
// outside 0-15 by their low four bits, as in BMP files.
int32_t WriteXpm(const char* path, const HuxImageStruct& image);
