#include "core/BmpHeaders.hpp"

#include "foundation/HuxFile.hpp"

namespace {
template <class Entry, class File>
void PaletteEntryFields(File& file, Entry& entry) {
  file(entry.blue);
  file(entry.green);
  file(entry.red);
  file(entry.reserved);
}

struct Reader {
  HuxFile& file;
  template <class T>
  void operator()(T& value) { file.Read(value); }
};

struct Writer {
  HuxFile& file;
  template <class T>
  void operator()(const T& value) { file.Write(value); }
};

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
  Reader read{file};
  PaletteEntryFields<BmpPaletteEntry>(read, entry);
  return file.error;
}

int32_t WritePaletteEntry(HuxFile& file, const BmpPaletteEntry& entry) {
  Writer write{file};
  PaletteEntryFields<const BmpPaletteEntry>(write, entry);
  return file.error;
}
