// The headers of a BMP file as the image editor reads them (the framework's
// field lists, HuxBmpFormat.hpp, with the editor's own checks of the file
// header) and its colour-table entries. Every function answers the file's
// error code; ReadBmpFileHeader answers 1 when a header it read fails its
// checks.
#pragma once

#include <cstdint>

#include "core/ImageColors.hpp"
#include "foundation/HuxBmpFormat.hpp"

class HuxFile;

// The checks: the signature, reserved fields 0, and a file size other than
// 26, 40, 78 and 92.
int32_t ReadBmpFileHeader(HuxFile& file, HuxBmpFileHeader& header);
int32_t ReadPaletteEntry(HuxFile& file, BmpPaletteEntry& entry);
int32_t WritePaletteEntry(HuxFile& file, const BmpPaletteEntry& entry);
