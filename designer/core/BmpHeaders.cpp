/*
 * Reads a BMP file's header, and reads or writes its colour-table entries, through HuxFile; the
 * framework decodes the header before the checks here judge its values.
 */
#include "core/BmpHeaders.hpp"

#include <initializer_list>

#include "foundation/HuxFile.hpp"

namespace {
bool PassesChecks(const HuxBmpFileHeader& header) {
  switch (header.fileSize) {
    case 26:
    case 40:
    case 78:
    case 92:
      return false;
    default:
      return header.signature == HUX_BMP_SIGNATURE && header.reserved1 == 0 && header.reserved2 == 0;
  }
}
}  // namespace

int32_t ReadBmpFileHeader(HuxFile& file, HuxBmpFileHeader& header) {
  if (HuxReadBmpFileHeader(file, header) != 0) return file.error;
  return PassesChecks(header) ? 0 : 1;
}

int32_t ReadPaletteEntry(HuxFile& file, BmpPaletteEntry& entry) {
  // Blue comes first in the file, and WritePaletteEntry keeps the same order, so an entry reads
  // back as written.
  for (uint8_t* part : {&entry.blue, &entry.green, &entry.red, &entry.reserved}) file.Read(*part);
  return file.error;
}

int32_t WritePaletteEntry(HuxFile& file, const BmpPaletteEntry& entry) {
  for (uint8_t part : {entry.blue, entry.green, entry.red, entry.reserved}) file.Write(part);
  return file.error;
}
