// Native handles of pictures, made and destroyed by the headless display's
// counted stand-ins: made once, kept until the pixels change, released
// with the picture, and never destroyed while borrowed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxMouseData.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

const uint8_t kOpaque[4] = {1, 2, 3, 4};
const uint8_t kHoled[4] = {1, 0xFF, 3, 4};

int32_t CountNotice(void* object, int32_t kind) {
  if (kind == 2) ++*static_cast<int*>(object);
  return 0;
}

class ImageHandles : public ::testing::Test {
 protected:
  HuxDisplay display;
  // After the display: the global display is put back before it goes.
  HuxHeadlessScope headless;

  void SetUp() override { globalDisplay = &display; }
  void TearDown() override {
    EXPECT_EQ(counts().strayDestroys, 0);
    EXPECT_TRUE(HuxHeadless::state.liveImageHandles.empty()) << "a native handle was never destroyed";
  }
  const HuxHeadlessImageCounts& counts() const { return HuxHeadless::state.imageCounts; }
};

TEST_F(ImageHandles, MaskOnlyForTransparentPixels) {
  HuxBitmapData opaque(HuxBitmapStruct(2, 2, kOpaque, 1));
  HuxBitmapData holed(HuxBitmapStruct(2, 2, kHoled, 1));
  display.ConvertBitmapToOS(opaque.image);
  display.ConvertBitmapToOS(holed.image);
  EXPECT_NE(opaque.image.bitmapHandle, nullptr);
  EXPECT_EQ(opaque.image.maskHandle, nullptr);
  EXPECT_NE(holed.image.maskHandle, nullptr);
  EXPECT_EQ(counts().bitmapsMade, 2);
  EXPECT_EQ(counts().masksMade, 1);
}

TEST_F(ImageHandles, HandlesStayUntilThePixelsChange) {
  auto bitmap = std::make_unique<HuxBitmapData>(HuxBitmapStruct(2, 2, kHoled, 0));
  display.ConvertBitmapToOS(bitmap->image);
  HuxNativeHandle made = bitmap->image.bitmapHandle;
  int notices = 0;
  bitmap->AddObserver(&notices, CountNotice, 3);
  bitmap->NotifyChanged(nullptr);
  bitmap->BeginUpdate();
  bitmap->EndUpdate(1);
  EXPECT_EQ(bitmap->image.bitmapHandle, made);
  EXPECT_EQ(counts().bitmapsDestroyed, 0);

  bitmap->SetBitmap(2, 2, kOpaque);  // the old bitmap and mask go first
  EXPECT_EQ(bitmap->image.bitmapHandle, nullptr);
  EXPECT_EQ(bitmap->image.maskHandle, nullptr);
  EXPECT_EQ(counts().bitmapsDestroyed, 1);
  EXPECT_EQ(counts().masksDestroyed, 1);
  display.ConvertBitmapToOS(bitmap->image);
  bitmap.reset();
  EXPECT_EQ(counts().bitmapsMade, 2);
  EXPECT_EQ(counts().bitmapsDestroyed, 2);
  EXPECT_EQ(counts().arraysFreed, 1);  // the last copy; the picture freed the one it replaced
}

TEST_F(ImageHandles, EveryKindReleasesItsHandleAndArrayWithThePicture) {
  auto icon = std::make_unique<HuxIconData>(HuxIconStruct(2, 2, kOpaque, 0));
  auto mouse = std::make_unique<HuxMouseData>(HuxMouseStruct(2, 2, kOpaque, 1, 1, 0));
  display.ConvertIconToOS(icon->image);
  display.ConvertMouseToOS(mouse->image);
  EXPECT_NE(icon->image.iconHandle, nullptr);
  EXPECT_NE(mouse->image.cursorHandle, nullptr);
  HuxNativeHandle cursor = mouse->image.cursorHandle;
  mouse->SetHotSpot(0, 0);  // the cursor made stays as it was
  EXPECT_EQ(mouse->image.cursorHandle, cursor);
  icon.reset();
  mouse.reset();
  EXPECT_EQ(counts().iconsDestroyed, 1);
  EXPECT_EQ(counts().cursorsDestroyed, 1);
  EXPECT_EQ(counts().arraysFreed, 2);
}

TEST_F(ImageHandles, ClearReleasesThroughTheDisplayAndTellsOnce) {
  HuxIconData icon(HuxIconStruct(2, 2, kOpaque, 0));
  display.ConvertIconToOS(icon.image);
  int notices = 0;
  icon.AddObserver(&notices, CountNotice, 3);
  icon.Clear();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(icon.image.iconHandle, nullptr);
  EXPECT_EQ(icon.image.array, nullptr);
  EXPECT_EQ(icon.image.width, 2);
  EXPECT_EQ(counts().iconsDestroyed, 1);
  EXPECT_EQ(counts().arraysFreed, 1);
}

// A built-in picture: static pixels, handles shared by every window object
// while its owner keeps staticHandle set.
TEST_F(ImageHandles, BorrowedHandlesAndArraysAreNeverReleased) {
  auto builtIn = std::make_unique<HuxBitmapData>(HuxBitmapStruct(2, 2, kHoled, 1));
  builtIn->image.staticHandle = 1;
  builtIn->destroyable = 0;
  display.ConvertBitmapToOS(builtIn->image);
  HuxNativeHandle shared = builtIn->image.bitmapHandle;

  auto copy = std::make_unique<HuxBitmapData>(*builtIn);  // handles come along
  EXPECT_EQ(copy->image.bitmapHandle, shared);
  EXPECT_EQ(copy->image.maskHandle, builtIn->image.maskHandle);
  EXPECT_EQ(copy->image.staticHandle, 1);
  EXPECT_EQ(copy->image.array, kHoled);
  copy->SetBitmap(2, 2, kOpaque);  // borrows the new pixels, keeps the handles alive
  EXPECT_EQ(copy->image.bitmapHandle, nullptr);
  copy.reset();
  EXPECT_EQ(builtIn->image.bitmapHandle, shared);
  EXPECT_EQ(counts().bitmapsDestroyed, 0);
  EXPECT_EQ(counts().arraysFreed, 0);

  // Shut-down: the owner clears staticHandle and deletes the picture.
  builtIn->image.staticHandle = 0;
  builtIn.reset();
  EXPECT_EQ(counts().bitmapsDestroyed, 1);
  EXPECT_EQ(counts().masksDestroyed, 1);
  EXPECT_EQ(counts().arraysFreed, 0);
}

TEST_F(ImageHandles, BorrowedIconHandleIsCopiedButNotMouseCursors) {
  HuxIconData icon(HuxIconStruct(2, 2, kOpaque, 1));
  display.ConvertIconToOS(icon.image);
  HuxIconStruct shared = icon.image;
  shared.staticHandle = 1;
  HuxIconData borrowing(HuxIconStruct(2, 2, kOpaque, 1));
  borrowing.SetIcon(shared);
  EXPECT_EQ(borrowing.image.iconHandle, icon.image.iconHandle);

  HuxMouseData mouse(HuxMouseStruct(2, 2, kOpaque, 0, 0, 1));
  display.ConvertMouseToOS(mouse.image);
  mouse.image.staticHandle = 1;
  HuxMouseData copy(mouse);
  EXPECT_EQ(copy.image.staticHandle, 1);
  EXPECT_EQ(copy.image.cursorHandle, nullptr);  // the mouse hooks copy nothing
  mouse.image.staticHandle = 0;
}

TEST_F(ImageHandles, DisplayLeavesBorrowedArraysAlone) {
  HuxBitmapStruct borrowed(2, 2, kOpaque, 1);
  EXPECT_EQ(display.DestroyBitmapArray(borrowed), 0);
  EXPECT_EQ(borrowed.array, nullptr);
  HuxMouseStruct mouse(2, 2, kOpaque, 0, 0, 1);
  display.DestroyMouseArray(mouse);
  EXPECT_EQ(mouse.array, nullptr);
  EXPECT_EQ(counts().arraysFreed, 0);
}

// Drawing converts a picture that has no native image yet, and only then;
// reading back needs a native image.
TEST_F(ImageHandles, DrawingConvertsOnceAndReadingBackNeedsAHandle) {
  HuxBitmapData bitmap(HuxBitmapStruct(2, 2, kHoled, 1));
  HuxIconData icon(HuxIconStruct(2, 2, kOpaque, 1));
  EXPECT_EQ(display.ConvertBitmapFromOS(bitmap.image), 11);
  EXPECT_EQ(display.ConvertIconFromOS(icon.image), 11);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(display.DrawBitmap(1, 1, bitmap.image), 0);
    EXPECT_EQ(display.DrawIcon(1, 1, icon.image), 0);
  }
  EXPECT_EQ(counts().bitmapsMade, 1);
  EXPECT_EQ(counts().masksMade, 1);
  EXPECT_EQ(counts().iconsMade, 1);
  EXPECT_EQ(display.ConvertBitmapFromOS(bitmap.image), 0);
  EXPECT_EQ(display.ConvertIconFromOS(icon.image), 0);
  EXPECT_EQ(bitmap.image.array, kHoled);
}

}  // namespace
