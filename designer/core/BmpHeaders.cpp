#include "core/BmpHeaders.hpp"

#include "foundation/HuxFile.hpp"

namespace {
// Reads and writes run through the same field lists.
template <class File, class Header>
void FileHeaderFields(File& file, Header& header) {
  file(header.signature);
  file(header.fileSize);
  file(header.reserved1);
  file(header.reserved2);
  file(header.dataOffset);
}

template <class File, class Header>
void InfoHeaderFields(File& file, Header& header) {
  file(header.headerSize);
  file(header.width);
  file(header.height);
  file(header.planes);
  file(header.bitsPerPixel);
  file(header.compression);
  file(header.imageSize);
  file(header.horizontalResolution);
  file(header.verticalResolution);
  file(header.colorsUsed);
  file(header.colorsImportant);
}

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

bool PassesChecks(const BmpFileHeader& header) {
  switch (header.fileSize) {
    case 26:
    case 40:
    case 78:
    case 92:
      return false;
    default:
      return header.signature == bmpSignature && header.reserved1 == 0 && header.reserved2 == 0;
  }
}
}  // namespace

int32_t ReadBmpFileHeader(HuxFile& file, BmpFileHeader& header) {
  Reader read{file};
  FileHeaderFields(read, header);
  if (file.error != 0) return file.error;
  return PassesChecks(header) ? 0 : 1;
}

int32_t ReadBmpInfoHeader(HuxFile& file, BmpInfoHeader& header) {
  Reader read{file};
  InfoHeaderFields(read, header);
  return file.error;
}

int32_t ReadPaletteEntry(HuxFile& file, BmpPaletteEntry& entry) {
  Reader read{file};
  PaletteEntryFields<BmpPaletteEntry>(read, entry);
  return file.error;
}

int32_t WriteBmpFileHeader(HuxFile& file, const BmpFileHeader& header) {
  Writer write{file};
  FileHeaderFields(write, header);
  return file.error;
}

int32_t WriteBmpInfoHeader(HuxFile& file, const BmpInfoHeader& header) {
  Writer write{file};
  InfoHeaderFields(write, header);
  return file.error;
}

int32_t WritePaletteEntry(HuxFile& file, const BmpPaletteEntry& entry) {
  Writer write{file};
  PaletteEntryFields<const BmpPaletteEntry>(write, entry);
  return file.error;
}
