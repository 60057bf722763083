// The image: its path and flags, the load at construction, copy and read,
// its events and its stored record. The drawing is in HuxImageDraw.cpp; the
// native bitmap is the platform half's.
#include "objects/HuxImage.hpp"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxBmpFormat.hpp"
#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStrings.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxImage, HuxWindowObject, 20, "HuxImage", 2)

namespace {
constexpr int32_t kNotLoaded = 13;
constexpr int32_t kPathNotLoaded = 2;
constexpr int32_t kNoNumericIDs = 11;
constexpr uint16_t kReadRawBytes = HUX_FILE_READ | HUX_FILE_BINARY;
constexpr int32_t kMostPaletteEntries = 256;

// These values are written into the stored record by WriteRecord and tested in ReadRecord, so
// changing one would misread images stored earlier.
enum FlagBits : uint16_t { kAutoSize = 1, kScaled = 2, kTiled = 4, kWallpaper = 8 };
}  // namespace

HuxImage::HuxImage(int32_t left, int32_t top, int32_t width, int32_t height, const char* text, int32_t id)
    : HuxWindowObject(left, top, width, height), path(DuplicateString(text)), pathID(id) {
  osDraw = 0;
  noncurrent = 1;
  Load(kNotLoaded);
}

HuxImage::HuxImage(const HuxImage& source)
    : HuxWindowObject(source),
      path(DuplicateString(source.path)),
      pathID(source.pathID),
      autoSize(source.autoSize),
      scaled(source.scaled),
      tiled(source.tiled),
      wallpaper(source.wallpaper) {
  // The native handles are not copied but start null, because each image deletes its own in the
  // destructor. The copy therefore makes its bitmap afresh from the duplicated path.
  Load(kNotLoaded);
}

HuxImage::~HuxImage() {
  DestroyOSImage();
  std::free(path);
}

HuxWindowObject* HuxImage::Duplicate() const { return new HuxImage(*this); }

void HuxImage::Load(int32_t failure) {
  if (!LoadBitmapResource() && !LoadBitmapFile()) SetError(failure);
}

bool HuxImage::LoadBitmapFile() {
  if (path == nullptr || *path == '\0') return false;
  // Room for the name and any extension it gets.
  std::vector<char> name(std::strlen(path) + 8);
  // The + 1 takes the terminating zero along. A path without an extension grows by four
  // characters, which the eight spare bytes cover.
  std::memcpy(name.data(), path, std::strlen(path) + 1);
  if (!ChangeExtension(name.data(), name.size(), ".bmp")) return false;
  HuxDiskFile file(name.data(), kReadRawBytes);
  HuxBmpImage bitmap;
  if (file.stream == nullptr || !HuxReadBmpImage(file, bitmap)) return false;
  MakeOSImage(bitmap);
  // MakeOSImage returns nothing, so the handle tells whether it worked. The sizes are set only
  // after that.
  if (osBitmap == nullptr) return false;
  imageWidth = bitmap.info.width;
  // A BMP stored top row first has a negative height, so -48 becomes 48 pixels.
  imageHeight = bitmap.info.height < 0 ? -bitmap.info.height : bitmap.info.height;
  return true;
}

int32_t HuxImage::SetPath(const char* text) {
  // Copied before the old path is freed, because text may point into that very path.
  char* copy = DuplicateString(text);
  std::free(path);
  path = copy;
  DestroyOSImage();
  // The failure of an earlier load is the old path's: a new path that loads
  // answers success.
  if (error == kNotLoaded || error == kPathNotLoaded) error = 0;
  Load(kPathNotLoaded);
  return error;
}

int32_t HuxImage::SetPathID(int32_t) { return kNoNumericIDs; }

int32_t HuxImage::PaletteEntries(int32_t colorEntries, uint8_t paletteDevice) {
  if (!paletteDevice || colorEntries > kMostPaletteEntries) return 0;
  return colorEntries;
}

int32_t HuxImage::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case 1:
      return HandleOSEvent(event);
    case S_SIZED:
      // A stretched or centred bitmap depends on the region's size, so all of it must be drawn
      // again. Other images stay anchored at the top-left corner.
      if (scaled || (wallpaper && !tiled)) SendSelf(S_REDISPLAY);
      return event.type;
    case S_COMPUTE_SIZE: {
      // The base class answers first, because the autoSize step then replaces the right and bottom
      // edges.
      int32_t answer = HuxWindowObject::HandleEvent(event);
      if (autoSize) {
        ConvertRegion(region, 2);
        // Region edges are inclusive, hence the - 1: from left 10 a bitmap 64 pixels wide ends at
        // 73.
        region.right = region.left + imageWidth - 1;
        region.bottom = region.top + imageHeight - 1;
      }
      return answer;
    }
    default:
      return HuxWindowObject::HandleEvent(event);
  }
}

HuxNativeHandle HuxImage::CreateOSWindow() {
  if (!wallpaper) return HuxWindowObject::CreateOSWindow();
  osHandle = parent != nullptr ? parent->GetOSHandle(0) : nullptr;
  return osHandle;
}

uint8_t HuxImage::SetAutoSize(uint8_t flag) { return SetNativeSetting(autoSize, flag); }

uint8_t HuxImage::SetScaled(uint8_t flag) { return SetNativeSetting(scaled, flag); }

uint8_t HuxImage::SetTiled(uint8_t flag) { return SetNativeSetting(tiled, flag); }

uint8_t HuxImage::SetWallpaper(uint8_t flag) {
  // Made 0 or 1 so that the comparison with the stored flag holds: 5 counts as 1.
  flag = flag ? 1 : 0;
  if (parent != nullptr || flag == wallpaper) return wallpaper;
  wallpaper = flag;
  supportObject = flag;
  SetOwnOSWindow(!flag);
  return wallpaper;
}

void HuxImage::WriteRecord(HuxFile& stream, HuxObjectPersistence&) {
  // The order path, number, flags must match ReadRecord. A null path goes out as an empty text,
  // for which ReadRecord assigns no path.
  stream.Write(path != nullptr ? path : "");
  stream.Write(pathID);
  // An image with autoSize and tiled set, for example, stores 1 | 4 = 5.
  uint16_t flags = static_cast<uint16_t>((autoSize ? kAutoSize : 0) | (scaled ? kScaled : 0) |
                                         (tiled ? kTiled : 0) | (wallpaper ? kWallpaper : 0));
  stream.Write(flags);
}

// The path is read whole whatever its length; a record that cannot be read
// whole loads nothing.
void HuxImage::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  std::string text;
  // The values are read into locals first, so a record that fails halfway changes none of the
  // image's fields.
  int32_t id = -1;
  uint16_t flags = 0;
  if (!HuxRecordReader(stream).Text(text).Read(id).Read(flags).Finish(*this)) return;
  if (!text.empty()) path = DuplicateString(text.c_str());
  pathID = id;
  autoSize = flags & kAutoSize ? 1 : 0;
  scaled = flags & kScaled ? 1 : 0;
  tiled = flags & kTiled ? 1 : 0;
  wallpaper = flags & kWallpaper ? 1 : 0;
  if (wallpaper) ownOSWindow = 0;
  // Comes last because loading needs the path just read.
  Load(kNotLoaded);
}

void HuxImage::FinishReading(HuxObjectPersistence*) { osDraw = 0; }
