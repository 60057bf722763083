// The image: loading from a BMP file (through the extension ".bmp"), what a
// failed load leaves, its palette on palette displays, its handles' lifetime,
// the flags and the wallpaper's rules, its pinned settings, its sizing and
// redrawing requests, tiling and centring, drawing, and its stored record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/bmp_test_support.hpp"
#include "objects/HuxImage.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using bmptest::BmpFields;
using objecttest::FakeHandle;
using objecttest::RecordingDisplay;
using objecttest::StoredObjects;

namespace {

// The fixture writes its BMP files into a temporary directory, and the tests load them through the
// image's constructor, SetPath, copying or a stored record. Results are read from the image's own
// fields, from the handle counts of the headless build, and from the text lines RecordingDisplay
// collects while something draws. Regions are compared as "left,top,right,bottom" strings with
// inclusive edges. The tiling, centring and palette arithmetic is called directly as static
// functions, so those tests need no file of their own.
std::string Box(const HuxRegionStruct& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// A directory of small BMP files: "tile.bmp" (4 bits, 30 x 30), "true.bmp"
// (24 bits, 5 x 3) and "wrong.bmp" (no BMP signature).
class ImageTest : public objecttest::ObjectTest {
 protected:
  ImageTest() {
    BmpFields tile;
    tile.bitsPerPixel = 4;
    tile.width = tile.height = 30;
    bmptest::WriteFile(Path("tile.bmp"), bmptest::Bytes(tile));
    BmpFields colours;
    colours.width = 5;
    colours.height = 3;
    bmptest::WriteFile(Path("true.bmp"), bmptest::Bytes(colours));
    BmpFields wrong;
    // A BMP begins with the letters BM, 0x4D42 as a little-endian word; this value differs by one.
    wrong.signature = 0x4D43;
    bmptest::WriteFile(Path("wrong.bmp"), bmptest::Bytes(wrong));
  }
  std::string Path(const std::string& name) const { return temp.Path(name); }
  // The string from Path lives until the constructor returns, so the image has to keep a copy of
  // the text. Tests rely on the place 1, 2, 3, 4 and the path number 7 given here.
  std::unique_ptr<HuxImage> Image(const std::string& name) {
    return std::make_unique<HuxImage>(1, 2, 3, 4, Path(name).c_str(), 7);
  }
#ifndef _WIN32
  // What the headless stand-in made and destroyed; natively only.
  const HuxHeadlessImageCounts& counts() const { return HuxHeadless::state.imageCounts; }
#endif

  // As a member it is ready before the constructor's body runs, which already writes files through
  // Path.
  filetest::TempDirectory temp;
};

TEST_F(ImageTest, LoadsABmpFileByItsPathWithTheExtensionMadeBmp) {
  struct Case {
    const char* name;
    int32_t width, height;
  };
  // A missing extension is added and a foreign one replaced, so "tile" and "tile.gif" both open
  // tile.bmp.
  const Case cases[] = {{"tile.bmp", 30, 30}, {"tile", 30, 30}, {"tile.gif", 30, 30}, {"true.bmp", 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto image = Image(c.name);
    EXPECT_EQ(image->error, 0);
    EXPECT_NE(image->osBitmap, nullptr);
    EXPECT_EQ(image->imageWidth, c.width);
    EXPECT_EQ(image->imageHeight, c.height);
    EXPECT_EQ(image->path, Path(c.name)) << "the path as given";
    EXPECT_EQ(image->pathID, 7);
    EXPECT_EQ(image->osDraw, 0);
    EXPECT_EQ(image->noncurrent, 1);
  }
}

TEST_F(ImageTest, APathThatLoadsNothingGivesError13AndNoSize) {
  for (const char* name : {"missing.bmp", "wrong.bmp", ""}) {
    SCOPED_TRACE(name);
    auto image = std::make_unique<HuxImage>(0, 0, 1, 1, *name ? Path(name).c_str() : "", 0);
    EXPECT_EQ(image->error, 13);
    EXPECT_EQ(image->osBitmap, nullptr);
    EXPECT_EQ(image->imageWidth, 0);
    EXPECT_EQ(image->imageHeight, 0);
  }
  // A null path fails like a missing file, and stays null instead of turning into an empty text.
  HuxImage unnamed(0, 0, 1, 1, nullptr, 0);
  EXPECT_EQ(unnamed.error, 13);
  EXPECT_EQ(unnamed.path, nullptr);
#ifndef _WIN32
  // The count covers the loop and the unnamed image together.
  EXPECT_EQ(counts().bitmapsMade, 0);
#endif
}

TEST_F(ImageTest, TheBitmapAndPaletteGoWithTheImage) {
  struct Case {
    const char* name;
    uint8_t paletteDevice;
    bool palette;
  };
  const Case cases[] = {
      {"tile.bmp", 1, true},   // 16 colours on a palette display
      {"true.bmp", 1, false},  // 24 bits have no colour table
      {"tile.bmp", 0, false},  // no palettes off a palette display
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.paletteDevice ? " on a palette display" : ""));
    // The counts below are expected to start from zero in each pass, so the surroundings are set
    // up anew inside the loop.
    objecttest::GlobalsScope globals;
    RecordingDisplay display;
    // Set before the image is made, because the palette is decided while the bitmap loads.
    display.paletteDevice = c.paletteDevice;
    {
      // The inner block ends the image's life before the destroy counts are read.
      auto image = Image(c.name);
      EXPECT_EQ(image->osPalette != nullptr, c.palette);
#ifndef _WIN32
      EXPECT_EQ(counts().bitmapsMade, 1);
#endif
    }
#ifndef _WIN32
    EXPECT_EQ(counts().bitmapsDestroyed, 1);
    // Comparing the two counts suits both kinds of case: one palette made and destroyed, or none
    // at all.
    EXPECT_EQ(counts().palettesDestroyed, counts().palettesMade);
    EXPECT_TRUE(HuxHeadless::state.liveImageHandles.empty());
    EXPECT_EQ(counts().strayDestroys, 0);
#endif
  }
}

// The first argument is the size of the colour table, the second whether the display has palettes.
// More than 256 entries gives no palette at all; 257 is not cut down to 256.
TEST_F(ImageTest, PaletteEntriesFollowTheColourTableOnPaletteDisplaysOnly) {
  EXPECT_EQ(HuxImage::PaletteEntries(16, 1), 16);
  EXPECT_EQ(HuxImage::PaletteEntries(256, 1), 256);
  EXPECT_EQ(HuxImage::PaletteEntries(0, 1), 0);
  EXPECT_EQ(HuxImage::PaletteEntries(257, 1), 0);
  EXPECT_EQ(HuxImage::PaletteEntries(16, 0), 0);
}

TEST_F(ImageTest, SetPathLoadsAgainAndRecordsError2WhenNothingLoads) {
  auto image = Image("tile.bmp");
  // A failed SetPath answers 2, where a failed construction leaves 13. The old bitmap is given up
  // even though nothing replaces it.
  EXPECT_EQ(image->SetPath(Path("missing.bmp").c_str()), 2);
  EXPECT_EQ(image->osBitmap, nullptr);
#ifndef _WIN32
  EXPECT_EQ(counts().bitmapsDestroyed, 1) << "the old bitmap went";
#endif
  EXPECT_EQ(image->path, Path("missing.bmp"));
  // The error 2 of the call before must not leak into this answer. The width of 5 below shows that
  // "true.gif" opened true.bmp.
  EXPECT_EQ(image->SetPath(Path("true.gif").c_str()), 0) << "the failure was the old path's";
  EXPECT_EQ(image->imageWidth, 5);
  EXPECT_NE(image->osBitmap, nullptr);
  EXPECT_EQ(image->SetPath(nullptr), 2);
  EXPECT_EQ(image->path, nullptr);
  // The call answers 11 and keeps the 7 set at construction.
  EXPECT_EQ(image->SetPathID(12), 11);
  EXPECT_EQ(image->pathID, 7) << "numeric identifiers change nothing";
}

// An image made over a path that loads nothing and given one that loads
// answers success, not the constructor's failure.
TEST_F(ImageTest, APathThatLoadsAfterAFailedConstructionAnswersSuccess) {
  auto image = Image("missing.bmp");
  ASSERT_EQ(image->error, 13);
  EXPECT_EQ(image->SetPath(Path("tile.bmp").c_str()), 0);
  // The stored 13 is cleared as well, not just the answer.
  EXPECT_EQ(image->error, 0);
  EXPECT_EQ(image->imageWidth, 30);
}

TEST_F(ImageTest, ACopyLoadsItsOwnBitmap) {
  auto image = Image("tile.bmp");
  image->SetScaled(1);
  image->SetTiled(1);
  image->SetAutoSize(1);
  // Duplicate hands over ownership, so the smart pointer holds the result and the cast pointer
  // below merely borrows it.
  std::unique_ptr<HuxWindowObject> copied(image->Duplicate());
  auto* copy = static_cast<HuxImage*>(copied.get());
  // These are pointers, so this compares addresses; the next line compares the text. Separate
  // buffers let either image go first.
  EXPECT_NE(copy->path, image->path);
  EXPECT_EQ(std::string(copy->path), image->path);
  EXPECT_EQ(copy->pathID, 7);
  // A sum of 3 stands for three flags of 1.
  EXPECT_EQ(copy->scaled + copy->tiled + copy->autoSize, 3);
  EXPECT_NE(copy->osBitmap, nullptr);
  EXPECT_NE(copy->osBitmap, image->osBitmap);
#ifndef _WIN32
  // The copy made a second bitmap instead of sharing the first handle, which would otherwise be
  // destroyed twice.
  EXPECT_EQ(counts().bitmapsMade, 2);
#endif

  HuxImage missing(0, 0, 1, 1, "missing", 0);
  // Cleared by hand, so a 13 in the copy can come from nothing but its own failed load.
  missing.error = 0;
  HuxImage missingCopy(missing);
  EXPECT_EQ(missingCopy.error, 13);
}

TEST_F(ImageTest, FlagsChangeOnlyWithoutANativeWindow) {
  auto image = Image("tile.bmp");
  {
    // While the handle exists the setters refuse and answer the old value 0. The same calls after
    // the block succeed, which shows that the handle was the reason.
    FakeHandle handle(*image);
    EXPECT_EQ(image->SetAutoSize(1), 0);
    EXPECT_EQ(image->SetScaled(1), 0);
    EXPECT_EQ(image->SetTiled(1), 0);
  }
  EXPECT_EQ(image->SetAutoSize(1), 1);
  EXPECT_EQ(image->SetScaled(1), 1);
  EXPECT_EQ(image->SetTiled(1), 1);
}

// The two fields move in opposite directions, and turning the wallpaper off must restore both.
TEST_F(ImageTest, AWallpaperIsASupportObjectWithoutAWindowOfItsOwn) {
  auto image = Image("tile.bmp");
  EXPECT_EQ(image->SetWallpaper(1), 1);
  EXPECT_EQ(image->supportObject, 1);
  EXPECT_EQ(image->ownOSWindow, 0);
  EXPECT_EQ(image->SetWallpaper(0), 0);
  EXPECT_EQ(image->supportObject, 0);
  EXPECT_EQ(image->ownOSWindow, 1);
}

TEST_F(ImageTest, SetWallpaperWithAParentChangesNothing) {
  HuxWindow window(0, 0, 10, 5);
  // release() passes the image to the window; from here on the test just borrows the pointer that
  // Add answers.
  HuxImage* image = static_cast<HuxImage*>(window.Add(Image("tile.bmp").release()));
  // Once the image has a parent the request is refused, so a wallpaper has to be declared before
  // it is added.
  EXPECT_EQ(image->SetWallpaper(1), 0);
  EXPECT_EQ(image->supportObject, 0);
  EXPECT_EQ(image->ownOSWindow, 1);
  EXPECT_EQ(window.first, image) << "still a child";
}

TEST_F(ImageTest, PinsTheSettingsItDoesNotUse) {
  auto image = Image("tile.bmp");
  EXPECT_EQ(image->SetAcceptDrop(1), 0);
  EXPECT_EQ(image->SetCopyDraggable(1), 0);
  EXPECT_EQ(image->SetLinkDraggable(1), 0);
  EXPECT_EQ(image->SetMoveDraggable(1), 0);
  EXPECT_EQ(image->SetFocus(1), 0);
  EXPECT_EQ(image->focus, 0);
  // Noncurrent is pinned to 1, unlike the flags above, which are pinned to 0.
  EXPECT_EQ(image->SetNoncurrent(0), 1);
  EXPECT_EQ(image->SetFont(3), -1);
  // 254 as a signed byte is -2, so the cast is needed for the two sides to compare equal.
  EXPECT_EQ(image->SetTextColor(4, 1), static_cast<int8_t>(254));
  EXPECT_EQ(image->SetHelpContext("topic"), nullptr);
  EXPECT_EQ(image->helpContext, nullptr);
  EXPECT_EQ(image->SetHelpObjectTip("tip"), nullptr);
  EXPECT_EQ(image->helpObjectTip, nullptr);
  EXPECT_EQ(image->acceptDrop + image->copyDraggable + image->linkDraggable + image->moveDraggable, 0);
}

TEST_F(ImageTest, AutoSizeMakesTheRegionTheBitmapsSize) {
  auto image = Image("tile.bmp");
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  EXPECT_EQ(image->HandleEvent(compute), S_COMPUTE_SIZE);
  EXPECT_EQ(Box(image->region), "1,2,3,5") << "cells, as made, without auto size";
  image->SetAutoSize(1);
  image->HandleEvent(compute);
  // The region changes from cells to pixels, coordinate type 2. Left is 1 * 8 = 8 and right 8 + 30
  // - 1 = 37; top is 2 * 20 = 40 and bottom 40 + 30 - 1 = 69.
  EXPECT_EQ(image->region.coordinateType, 2);
  EXPECT_EQ(Box(image->region), "8,40,37,69") << "30 x 30 pixels from the left and top (cells of 8 x 20)";
}

// An image that counts the redisplays it sends itself.
class CountingImage : public HuxImage {
 public:
  using HuxImage::HuxImage;
  // A redisplay the image sends itself arrives through this virtual method, so it can be counted
  // here before the normal handling goes on.
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_REDISPLAY) ++redisplays;
    return HuxImage::HandleEvent(event);
  }
  int redisplays = 0;
};

TEST_F(ImageTest, ASizedImageIsRedrawnWhenScaledOrAnUntiledWallpaper) {
  struct Case {
    const char* what;
    uint8_t scaled, tiled, wallpaper;
    int redisplays;
  };
  // The rule is scaled, or wallpaper and not tiled. A scaled wallpaper meets both halves and is
  // still redrawn once, not twice.
  const Case cases[] = {
      {"plain", 0, 0, 0, 0},           {"scaled", 1, 0, 0, 1},          {"tiled", 0, 1, 0, 0},
      {"centred wallpaper", 0, 0, 1, 1}, {"tiled wallpaper", 0, 1, 1, 0}, {"scaled wallpaper", 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountingImage image(0, 0, 1, 1, Path("tile.bmp").c_str(), 0);
    image.SetScaled(c.scaled);
    image.SetTiled(c.tiled);
    // The image has no parent here, so the wallpaper flag takes effect.
    image.SetWallpaper(c.wallpaper);
    HuxEventStruct sized(S_SIZED, 0);
    EXPECT_EQ(image.HandleEvent(sized), S_SIZED);
    EXPECT_EQ(image.redisplays, c.redisplays);
  }
}

TEST_F(ImageTest, A30By30TileIn100By70MakesFourColumnsAndThreeRows) {
  std::vector<std::string> pieces;
  // The pieces come row by row from the left. Column starts are 0, 30, 60 and 90, and the last
  // piece stops at the area's edge 99, 10 pixels wide; the last row starts at 60 and is cut at 69
  // likewise.
  HuxImage::EachTile(HuxPixelRegion(0, 0, 99, 69), 30, 30,
                     [&](const HuxRegionStruct& piece) { pieces.push_back(Box(piece)); });
  const std::vector<std::string> expected = {
      "0,0,29,29",   "30,0,59,29",   "60,0,89,29",   "90,0,99,29",   // the last column cut
      "0,30,29,59",  "30,30,59,59",  "60,30,89,59",  "90,30,99,59",  //
      "0,60,29,69",  "30,60,59,69",  "60,60,89,69",  "90,60,99,69",  // the last row cut
  };
  EXPECT_EQ(pieces, expected);
}

TEST_F(ImageTest, TilesStartAtTheAreasCornerAndNeverForAnEmptyBitmap) {
  std::vector<std::string> pieces;
  auto record = [&](const HuxRegionStruct& piece) { pieces.push_back(Box(piece)); };
  // The area is 10 wide but 4 high, so a single tile starts at its corner and is cut to 4 rows.
  HuxImage::EachTile(HuxPixelRegion(5, 7, 14, 10), 10, 10, record);
  EXPECT_EQ(pieces, std::vector<std::string>{"5,7,14,10"});
  pieces.clear();
  // A tile size of 0 would never advance across the area, so either zero dimension yields no
  // pieces.
  HuxImage::EachTile(HuxPixelRegion(0, 0, 99, 99), 0, 10, record);
  HuxImage::EachTile(HuxPixelRegion(0, 0, 99, 99), 10, 0, record);
  // With inclusive edges, a right edge of -1 from a left of 0 is an area without pixels.
  HuxImage::EachTile(HuxPixelRegion(0, 0, -1, -1), 10, 10, record);
  EXPECT_TRUE(pieces.empty());
}

TEST_F(ImageTest, ACentredBitmapHasFourStripsAroundIt) {
  HuxImage::Centring c = HuxImage::Centre(HuxPixelRegion(0, 0, 99, 69), 30, 30);
  EXPECT_EQ(Box(c.box), "35,20,64,49");  // (100 - 30 + 1) / 2, (70 - 30 + 1) / 2
  // The top and bottom strips take the full width and the side strips just the box's rows, so the
  // four never overlap each other or the bitmap.
  EXPECT_EQ(Box(c.strips[0]), "0,0,99,19");
  EXPECT_EQ(Box(c.strips[1]), "0,50,99,69");
  EXPECT_EQ(Box(c.strips[2]), "0,20,34,49");
  EXPECT_EQ(Box(c.strips[3]), "65,20,99,49");
  HuxImage::Centring offset = HuxImage::Centre(HuxPixelRegion(10, 10, 19, 19), 10, 10);
  EXPECT_EQ(Box(offset.box), "10,10,19,19") << "a bitmap that fills the area leaves empty strips";
  // An empty strip is one whose end lies before its start: here top 10 and bottom 9.
  EXPECT_GT(offset.strips[0].top, offset.strips[0].bottom);
  EXPECT_GT(offset.strips[3].left, offset.strips[3].right);
}

TEST_F(ImageTest, DrawingWithoutABitmapDrawsTheBackgroundAndAnswersMinusOne) {
  RecordingDisplay display;
  HuxImage image(0, 0, 2, 1, "missing", 0);
  // The image was made in cells; the type is switched first so that the pixel region set next is
  // taken as it stands.
  image.SetCoordinateType(2);
  image.region = HuxPixelRegion(0, 0, 15, 19);
  HuxEventStruct redisplay(S_REDISPLAY, 0);
  EXPECT_EQ(image.Draw(redisplay, S_REDISPLAY), -1);
  ASSERT_EQ(display.drawn.size(), 1u);
  // rfind with position 0 tests how the line begins, so whatever follows the fill flag is left
  // open.
  EXPECT_EQ(display.drawn[0].rfind("rect 0,0,15,19 w0 fill1", 0), 0u) << display.drawn[0];
  // The level is back at 0, so the path without a bitmap also closes the drawing it opened.
  EXPECT_EQ(display.drawLevel, 0);
}

TEST_F(ImageTest, AWallpaperDrawsTheWindowsBackgroundAroundTheCentredBitmap) {
  RecordingDisplay display;
  HuxWindow window(0, 0, 100, 70);
  window.SetCoordinateType(2);
  window.region = HuxPixelRegion(0, 0, 99, 69);
  auto image = Image("tile.bmp");
  // This must come before Add, since SetWallpaper refuses an image that has a parent.
  image->SetWallpaper(1);
  window.Add(image.release());
  HuxEventStruct redisplay(S_REDISPLAY, 0);
  EXPECT_EQ(window.Draw(redisplay, S_REDISPLAY), S_REDISPLAY) << "the image drew the window";
  std::vector<std::string> boxes;
  // Each line is cut at " w", which keeps the shape and its box and drops the line width and fill.
  for (const std::string& line : display.drawn) boxes.push_back(line.substr(0, line.find(" w")));
  // These are the four strips that Centre gives for 30 by 30 in 100 by 70. The bitmap itself
  // leaves no line in the record.
  EXPECT_EQ(boxes, (std::vector<std::string>{"rect 0,0,99,19", "rect 0,50,99,69", "rect 0,20,34,49",
                                             "rect 65,20,99,49"}));
  EXPECT_EQ(display.drawLevel, 0);
}

TEST_F(ImageTest, AnImageInEditModeDrawsADottedFrame) {
  RecordingDisplay display;
  auto image = Image("tile.bmp");
  image->SetCoordinateType(2);
  image->region = HuxPixelRegion(0, 0, 23, 79);
  image->SetEditMode(1);
  HuxEventStruct redisplay(S_REDISPLAY, 0);
  EXPECT_EQ(image->Draw(redisplay, S_REDISPLAY), S_REDISPLAY);
  // An assertion that stops the test, because the next line reads the first element.
  ASSERT_FALSE(display.drawn.empty());
  EXPECT_EQ(display.drawn[0].rfind("rect 0,0,23,79 w1 fill0", 0), 0u) << display.drawn[0];
}

TEST_F(ImageTest, TheRecordKeepsPathNumberAndFlags) {
  StoredObjects stored;
  // A name of 300 characters plus the extension; it must come back whole from the record although
  // no such file loads.
  std::string longName = Path(std::string(300, 'p') + ".bmp");
  struct Case {
    std::string path;
    uint8_t autoSize, scaled, tiled, wallpaper;
    int32_t error;
  };
  const Case cases[] = {
      {Path("tile.bmp"), 1, 0, 1, 0, 0},
      {Path("true.gif"), 0, 1, 0, 1, 0},
      {Path("missing.bmp"), 0, 0, 0, 0, 13},
      {longName, 0, 0, 0, 0, 13},  // longer than any buffer of a path
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 40));
    // The number changes with the case, so a record read for the wrong image would show.
    HuxImage image(1, 2, 3, 4, c.path.c_str(), 40 + index);
    image.SetAutoSize(c.autoSize);
    image.SetScaled(c.scaled);
    image.SetTiled(c.tiled);
    image.SetWallpaper(c.wallpaper);
    // The stored image carries no error, so the 13 expected on the copy has to come from its own
    // load during Read.
    image.error = 0;
    std::string name = "image" + std::to_string(index++);
    image.SetStringID(name.c_str());
    ASSERT_EQ(stored.Write(image), 0);
    std::unique_ptr<HuxElement> read(HuxImage::Read(name.c_str(), &stored.persistence()));
    // The dynamic cast also proves that Read made an image and not merely some element.
    auto* copy = dynamic_cast<HuxImage*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->path, c.path);
    EXPECT_EQ(copy->pathID, image.pathID);
    EXPECT_EQ(copy->autoSize, c.autoSize);
    EXPECT_EQ(copy->scaled, c.scaled);
    EXPECT_EQ(copy->tiled, c.tiled);
    EXPECT_EQ(copy->wallpaper, c.wallpaper);
    // A wallpaper must come back without a window of its own, so the flags that depend on it are
    // checked along with it.
    EXPECT_EQ(copy->ownOSWindow, c.wallpaper ? 0 : 1);
    EXPECT_EQ(copy->supportObject, c.wallpaper);
    EXPECT_EQ(copy->osDraw, 0);
    EXPECT_EQ(copy->error, c.error);
    // A bitmap is present exactly when the load reported no error.
    EXPECT_EQ(copy->osBitmap != nullptr, c.error == 0);
  }
}

TEST_F(ImageTest, AnEmptyPathReadsBackNull) {
  StoredObjects stored;
  HuxImage image(1, 2, 3, 4, nullptr, 3);
  image.SetStringID("blank");
  ASSERT_EQ(stored.Write(image), 0);
  std::unique_ptr<HuxElement> read(HuxImage::Read("blank", &stored.persistence()));
  auto* blank = static_cast<HuxImage*>(read.get());
  // The absent path must not come back as an empty text, while the number beside it survives.
  EXPECT_EQ(blank->path, nullptr);
  EXPECT_EQ(blank->pathID, 3);
  EXPECT_EQ(blank->error, 13);
}

}  // namespace
