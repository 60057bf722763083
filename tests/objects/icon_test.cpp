// The icon: its identity beside the button's, the pinned button settings,
// the system icons and their pictures, binding and letting go of icon data,
// the minimize-icon identity and its frame, drops of other icons, its size
// and its stored record (a system icon read back shared).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "button_test_support.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using buttontest::ButtonTest;
using objecttest::FakeHandle;
using objecttest::StoredObjects;

namespace {

using IconTest = ButtonTest;

// An icon data of the size whose pixels are all colour 1; it says when it
// goes.
class CountedIcon : public HuxIconData {
 public:
  // Fills side * side bytes, 256 for the default side of 16. The buffer is a local string that
  // dies with the constructor, so SetIcon has to keep its own copy of the pixels.
  CountedIcon(int* gone, int32_t side = 16) : HuxIconData(HuxIconStruct()), gone(gone) {
    std::string pixels(static_cast<size_t>(side * side), '\x01');
    SetIcon(side, side, reinterpret_cast<const uint8_t*>(pixels.data()));
  }
  // Counts through a pointer the test owns, so the counter must outlive the icon data. The tests
  // declare it before the icon for that reason.
  ~CountedIcon() override { ++*gone; }
  int* gone;
};

// Pixels lie row by row, so with a side of 32 the point (30, 16) is byte 16 * 32 + 30 = 542.
// Neither the point nor the number is checked: a number without a picture gives a null array.
uint8_t PixelAt(int32_t number, int32_t x, int32_t y) {
  return HuxIcon::SystemIconPixels(number)[y * HuxIcon::kSystemIconSize + x];
}

// Each comparison adds 1 or 0, so the result is the number of pixels of exactly that colour.
int CountOf(int32_t number, uint8_t color) {
  int count = 0;
  for (int32_t i = 0; i < HuxIcon::kSystemIconSize * HuxIcon::kSystemIconSize; ++i)
    count += HuxIcon::SystemIconPixels(number)[i] == color;
  return count;
}

// The icon written under the name, saved, and read back from the file.
std::unique_ptr<HuxIcon> ReadBack(StoredObjects& stored, HuxIcon& icon, const char* name) {
  // The name set here is the key the icon is read by later, and it replaces any name the caller's
  // icon had. Saving and reopening comes before the read, so the result is built from the file and
  // not from the object still in memory.
  icon.SetStringID(name);
  EXPECT_EQ(stored.Write(icon), 0);
  stored.SaveAndReopen();
  return std::unique_ptr<HuxIcon>(static_cast<HuxIcon*>(HuxIcon::Read(name, &stored.persistence())));
}

TEST_F(IconTest, IsAnIconAndAWindowObjectButNotAButton) {
  HuxIcon icon(1, 2);
  EXPECT_TRUE(icon.IsA(5));
  EXPECT_TRUE(icon.IsA(HuxWindowObject::classID));
  EXPECT_TRUE(icon.IsA(HuxElement::classID));
  // An icon carries button settings but does not pass for a button, so code that asks IsA for
  // HuxButton's class passes it by.
  EXPECT_FALSE(icon.IsA(HuxButton::classID));
  EXPECT_EQ(icon.GetClassID(), 5);
  EXPECT_STREQ(icon.GetClassName(), "HuxIcon");
}

TEST_F(IconTest, IsAFlatButtonThatActsOnADoubleClick) {
  HuxIcon icon(1, 2, "Files");
  EXPECT_EQ(icon.buttonType, HuxButton::kFlat);
  EXPECT_EQ(icon.depth, 0);
  EXPECT_EQ(icon.sendOnDoubleClick, 1);
  EXPECT_EQ(icon.iconType, 0);
  EXPECT_EQ(icon.iconData, nullptr);
  EXPECT_STREQ(icon.GetText(), "Files");
  EXPECT_EQ(icon.numberID, 0);
}

TEST_F(IconTest, PinsTheButtonSettingsItDoesNotUse) {
  HuxIcon icon(0, 0, "x");
  // The setters answer the value in force after the call, not the one asked for, so a refused
  // change shows as the pinned value.
  EXPECT_EQ(icon.SetRegionType(2), 0);
  EXPECT_EQ(icon.SetAllowDefault(1), 0);
  EXPECT_EQ(icon.SetAllowToggling(1), 0);
  EXPECT_EQ(icon.SetAutoRepeat(1), 0);
  // The icon refuses the bitmap and never takes it over, so the test has to keep and delete it.
  std::unique_ptr<HuxBitmapData> bitmap(buttontest::Bitmap(4, 4));
  EXPECT_EQ(icon.SetBitmapData(bitmap.get()), nullptr);
  EXPECT_EQ(icon.bitmapData, nullptr);
  EXPECT_EQ(icon.SetButtonType(HuxButton::k3D), HuxButton::kFlat);
  EXPECT_EQ(icon.SetDepth(2), 0);
  EXPECT_EQ(icon.SetHotKey('F', 0), 0);
  EXPECT_EQ(icon.hotKeyChar, 0);
  EXPECT_EQ(icon.hotKeyIndex, -1);
  // One sum covers five fields at once: it is zero when every one of them is still zero.
  EXPECT_EQ(icon.regionType + icon.allowDefault + icon.allowToggling + icon.autoRepeat + icon.depth, 0);
}

TEST_F(IconTest, TheFirstIconMakesTheFiveSystemIcons) {
  HuxIcon icon(0, 0);
  const char* names[] = {"APPLICATION", "ASTERISK", "EXCLAMATION", "HAND", "QUESTION"};
  // The position in names is also the icon's number, so the order matters and names needs an entry
  // for each of the kSystemIconCount icons.
  for (int32_t i = 0; i < HuxIcon::kSystemIconCount; ++i) {
    SCOPED_TRACE(names[i]);
    HuxIconData* system = HuxIcon::systemIcons[i];
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->numberID, i);
    EXPECT_STREQ(system->stringID, names[i]);
    // Not destroyable, so an icon that lets go of it leaves it alive for the others.
    EXPECT_EQ(system->destroyable, 0);
    EXPECT_EQ(system->image.width, 32);
    EXPECT_EQ(system->image.height, 32);
    EXPECT_EQ(system->image.staticArray, 1);
    EXPECT_EQ(system->image.staticHandle, 1);
    EXPECT_EQ(HuxIcon::FindSystemIcon(names[i]), system);
  }
  HuxIconData* first = HuxIcon::systemIcons[0];
  HuxIcon second(0, 0);
  EXPECT_EQ(HuxIcon::systemIcons[0], first) << "made once";
  EXPECT_EQ(HuxIcon::FindSystemIcon("STOP"), nullptr);
}

TEST_F(IconTest, TheSystemIconsShowWhatTheirNamesSay) {
  constexpr uint8_t kClear = HUX_TRANSPARENT_PIXEL;
  // A window: black frame two pixels wide, three at the bottom, white face.
  EXPECT_EQ(CountOf(0, kClear), 0);
  // The samples sit on both sides of each edge: the white face runs from (2, 2) to (29, 28), so
  // column 30 and row 29 are already frame.
  EXPECT_EQ(PixelAt(0, 1, 1), 0);
  EXPECT_EQ(PixelAt(0, 2, 2), 15);
  EXPECT_EQ(PixelAt(0, 29, 28), 15);
  EXPECT_EQ(PixelAt(0, 30, 16), 0);
  EXPECT_EQ(PixelAt(0, 16, 28), 15);
  EXPECT_EQ(PixelAt(0, 16, 29), 0);
  // Discs of their colours with a black outline, the corners clear, the
  // mark in white or black.
  struct Disc {
    int32_t number;
    uint8_t fill, mark;
  };
  // The numbers are palette indexes in the order number, fill, mark: the question disc, number 4,
  // is filled with 2 and marked with 15.
  for (const Disc& d : {Disc{1, 1, 15}, Disc{2, 14, 0}, Disc{4, 2, 15}}) {
    SCOPED_TRACE(d.number);
    EXPECT_EQ(PixelAt(d.number, 0, 0), kClear);
    EXPECT_EQ(PixelAt(d.number, 31, 31), kClear);
    EXPECT_EQ(PixelAt(d.number, 16, 0), 0) << "the outline";
    EXPECT_EQ(PixelAt(d.number, 0, 16), 0);
    EXPECT_EQ(PixelAt(d.number, 6, 16), d.fill);
    EXPECT_GT(CountOf(d.number, d.mark), 20) << "the mark";
  }
  // The hand: a red octagon with white letters and no outline.
  EXPECT_EQ(PixelAt(3, 0, 0), kClear);
  EXPECT_EQ(PixelAt(3, 4, 4), kClear);
  // Where the discs have their black outline at the middle of an edge, the octagon's own red
  // reaches the border.
  EXPECT_EQ(PixelAt(3, 16, 0), 4);
  EXPECT_EQ(PixelAt(3, 0, 16), 4);
  EXPECT_GT(CountOf(3, 15), 40);
  EXPECT_EQ(CountOf(3, 0), 0);
  // The numbers run from 0 to 4, so 5 is the first without a picture.
  EXPECT_EQ(HuxIcon::SystemIconPixels(5), nullptr);
}

TEST_F(IconTest, TakesIconDataAndLetsGoOfTheOldOne) {
  int firstGone = 0, secondGone = 0;
  auto* first = new CountedIcon(&firstGone);
  auto* second = new CountedIcon(&secondGone);
  {
    HuxIcon icon(0, 0, "x", first);
    EXPECT_EQ(icon.iconData, first);
    EXPECT_EQ(first->CountObservers(), 1);
    // Replacing the data takes the icon off the first one's observers. That leaves it with none,
    // and being destroyable it is deleted at once.
    EXPECT_EQ(icon.SetIconData(second), 0);
    EXPECT_EQ(firstGone, 1) << "destroyable and unobserved";
    // Setting the data it already has must not release it first: the icon is its only observer, so
    // the release would delete the very object being set.
    EXPECT_EQ(icon.SetIconData(second), 0);
    EXPECT_EQ(secondGone, 0) << "the same data stays";
    EXPECT_EQ(second->CountObservers(), 1);
  }
  EXPECT_EQ(secondGone, 1) << "it goes with the icon";
}

TEST_F(IconTest, SelectSystemIconTakesTheClassWideIconUnobserved) {
  int gone = 0;
  HuxIcon icon(0, 0, "x", new CountedIcon(&gone));
  EXPECT_EQ(icon.SelectSystemIcon(3), HuxIcon::systemIcons[3]);
  EXPECT_EQ(gone, 1);
  // System icons are held without being observed, so their observer count says nothing about how
  // many icons show them.
  EXPECT_EQ(HuxIcon::systemIcons[3]->CountObservers(), 0);
  // The answer is the icon data in force after the call, so a number out of range, above or below,
  // returns the icon chosen before.
  EXPECT_EQ(icon.SelectSystemIcon(7), HuxIcon::systemIcons[3]) << "an unknown number changes nothing";
  EXPECT_EQ(icon.SelectSystemIcon(-1), HuxIcon::systemIcons[3]);
  // On an icon this clears the icon data, as it has no bitmap of its own.
  EXPECT_EQ(icon.ClearBitmapData(), 0);
  EXPECT_EQ(icon.iconData, nullptr);
  EXPECT_NE(HuxIcon::systemIcons[3], nullptr) << "a system icon is never deleted by an icon";
}

TEST_F(IconTest, TypeOneMakesTheMinimizeIcon) {
  HuxIcon icon(0, 0, "x", static_cast<HuxIconData*>(nullptr), 1);
  EXPECT_EQ(icon.iconType, 1);
  EXPECT_EQ(icon.numberID, HUX_NUMID_MIN_ICON);
  EXPECT_STREQ(icon.stringID, "HUX_NUMID_MIN_ICON");
  EXPECT_EQ(icon.supportObject, 1);
  EXPECT_EQ(icon.ownOSWindow, 0);

  HuxIcon plain(0, 0);
  {
    // The fake handle lives only inside this block. The type is refused while it exists and
    // accepted afterwards, and the number still being 0 in between shows that the refused call
    // changed nothing.
    FakeHandle handle(plain);
    EXPECT_EQ(plain.SetIconType(1), 0) << "not with a native window";
  }
  EXPECT_EQ(plain.numberID, 0);
  EXPECT_EQ(plain.SetIconType(1), 1);
  EXPECT_EQ(plain.numberID, HUX_NUMID_MIN_ICON);
}

TEST_F(IconTest, SupportObjectChangesOnlyWithoutAParent) {
  HuxWindow window(0, 0, 10, 5);
  auto* icon = static_cast<HuxIcon*>(window.Add(new HuxIcon(0, 0)));
  EXPECT_EQ(icon->SetSupportObject(1), 0);
  HuxIcon alone(0, 0);
  EXPECT_EQ(alone.SetSupportObject(1), 1);
  EXPECT_EQ(alone.SetSupportObject(0), 0);
}

TEST_F(IconTest, ACopySharesFixedIconDataAndCopiesDestroyableOnes) {
  int gone = 0;
  HuxIcon source(0, 0, "x", new CountedIcon(&gone), 1);
  std::unique_ptr<HuxWindowObject> copied(source.Duplicate());
  auto* copy = static_cast<HuxIcon*>(copied.get());
  // The source's data is destroyable, so the duplicate gets an object of its own with the same
  // picture.
  EXPECT_NE(copy->iconData, source.iconData);
  EXPECT_EQ(copy->iconData->image.width, 16);
  EXPECT_EQ(copy->numberID, HUX_NUMID_MIN_ICON);
  EXPECT_EQ(copy->iconType, 1);
  // The source lets go of its counted data here. The second duplicate then shares the system icon
  // by pointer, which is possible because no icon deletes it.
  source.SelectSystemIcon(2);
  std::unique_ptr<HuxWindowObject> second(source.Duplicate());
  EXPECT_EQ(static_cast<HuxIcon*>(second.get())->iconData, HuxIcon::systemIcons[2]);
}

TEST_F(IconTest, FindMinimizeIconAnswersOnlyAnIconOfTheReservedNumber) {
  HuxWindow window(0, 0, 20, 10);
  EXPECT_EQ(window.FindMinimizeIcon(), nullptr);
  auto* icon = static_cast<HuxIcon*>(window.Add(new HuxIcon(0, 0, "min", static_cast<HuxIconData*>(nullptr), 1)));
  EXPECT_EQ(window.FindMinimizeIcon(), icon);

  HuxWindow other(0, 0, 20, 10);
  // A plain window object with the reserved number and the support flag, added ahead of a real
  // minimize icon. The search stops at the first child with the number and answers null when that
  // is no icon, rather than going on to the later one.
  auto* impostor = new HuxWindowObject(0, 0, 1, 1);
  impostor->numberID = HUX_NUMID_MIN_ICON;
  impostor->supportObject = 1;
  other.Add(impostor);
  other.Add(new HuxIcon(0, 0, "later", static_cast<HuxIconData*>(nullptr), 1));
  EXPECT_EQ(other.FindMinimizeIcon(), nullptr) << "the first of the number is not an icon";
}

TEST_F(IconTest, DroppingAnIconGivesItsIconDataAndText) {
  int gone = 0;
  HuxIcon dragged(0, 0, "dragged", new CountedIcon(&gone));
  HuxIcon target(5, 0, "target");
  target.SetAcceptDrop(1);
  // The drop handler takes its source from this global pointer and not from the event, so it has
  // to be set before each drop.
  huxPointerObjects.dragObject = &dragged;
  for (int32_t code : {S_DROP_COPY, S_DROP_MOVE, S_DROP_DEFAULT}) {
    SCOPED_TRACE(code);
    // Emptied on every round, so each of the three codes has to bring the data over by itself.
    target.ClearBitmapData();
    HuxEventStruct drop(code, 0);
    EXPECT_EQ(target.HandleDragDrop(drop), code);
    EXPECT_EQ(target.iconData, dragged.iconData) << "the same icon data object";
    EXPECT_STREQ(target.GetText(), "dragged");
  }
  // Dragged and target both observe the one object, so it stays alive until the second of them
  // lets go.
  EXPECT_EQ(dragged.iconData->CountObservers(), 2);

  HuxIcon refusing(0, 0, "refusing");
  HuxEventStruct drop(S_DROP_COPY, 0);
  // The answer alone does not tell whether anything was taken: an icon that accepts no drops still
  // returns the code, while a disabled one returns -1.
  EXPECT_EQ(refusing.HandleDragDrop(drop), S_DROP_COPY);
  EXPECT_EQ(refusing.iconData, nullptr) << "it does not accept drops";
  refusing.SetAcceptDrop(1);
  refusing.SetDisabled(1);
  EXPECT_EQ(refusing.HandleDragDrop(drop), -1);
  huxPointerObjects.dragObject = &target;
  EXPECT_EQ(target.HandleDragDrop(drop), S_DROP_COPY) << "onto itself";
  // The pointer is shared by the whole program and target is a local, so it must not stay set
  // after the test.
  huxPointerObjects.dragObject = nullptr;
}

TEST_F(IconTest, SizesItselfToThePictureWithTheTitleBelow) {
  objecttest::RecordingDisplay display;
  HuxRegionStruct title = display.GetTextSize("Hi", -1);
  // The width expected below is the picture's, which holds only while the title is narrower than
  // 32 pixels.
  ASSERT_LT(title.right, 32);
  int gone = 0;
  HuxIcon icon(0, 0, "Hi", new CountedIcon(&gone, 32));
  icon.SetCoordinateType(2);
  // Only left and top matter here, as the size is worked out anew from them.
  icon.region = buttontest::Pixels(8, 40, 0, 0);
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  EXPECT_EQ(icon.HandleEvent(compute), S_COMPUTE_SIZE);
  EXPECT_EQ(icon.region.coordinateType, 2);
  // As wide as the picture (the title is narrower), the picture, a gap of 4
  // and the title high, from where it was. (Without a window to measure on,
  // a real display measures nothing: the picture alone then.)
  int32_t bottom = title.bottom > 0 ? 40 + 32 + 4 + title.bottom - 1 : 40 + 32 - 1;
  EXPECT_EQ(buttontest::Text(icon.region), "8,40,39," + std::to_string(bottom));
  HuxIcon bare(0, 0);
  bare.HandleEvent(compute);
  // A size of zero from 0 ends at -1, as the edges are inclusive.
  EXPECT_EQ(buttontest::Text(bare.region), "0,0,-1,-1") << "nothing to show";
}

#ifndef _WIN32
TEST_F(IconTest, TheMinimizeIconSharesItsWindowsFrameAndMakesItsNativeIcon) {
  int gone = 0;
  // Held by a plain pointer because the test deletes the window itself, to see the icon and its
  // data go with it.
  auto* window = new HuxWindow(0, 0, 20, 10);
  auto* icon = new HuxIcon(0, 0, "", new CountedIcon(&gone), 1);
  window->Add(icon);
  window->SendSelf(S_MAKE_NATIVE_WINDOW);
  EXPECT_NE(window->GetOSHandle(2), nullptr);
  // The icon borrows the window's frame handle without owning a native window, so its pointer has
  // to be cleared when the window releases its own.
  EXPECT_EQ(icon->osHandle, window->GetOSHandle(2));
  EXPECT_EQ(icon->ownOSWindow, 0);
  window->SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_EQ(icon->osHandle, nullptr);
  delete window;
  EXPECT_EQ(gone, 1);
  EXPECT_TRUE(HuxHeadless::state.windowCounts.liveWindows.empty());
}
#endif

TEST_F(IconTest, AnIconStoredWithHandReadsBackSharingTheSystemIcon) {
  StoredObjects stored;
  HuxIcon icon(1, 2, "Stop");
  icon.SelectSystemIcon(3);
  std::unique_ptr<HuxIcon> copy = ReadBack(stored, icon, "stop");
  EXPECT_EQ(copy->error, 0);
  // Comparing the pointers is the point: an equal picture in a new object would fail.
  EXPECT_EQ(copy->iconData, HuxIcon::systemIcons[3]) << "shared, not a copy";
  EXPECT_STREQ(copy->GetText(), "Stop");
  EXPECT_EQ(copy->buttonType, HuxButton::kFlat);
}

TEST_F(IconTest, AnIconWithItsOwnDataReadsBackANewCopy) {
  StoredObjects stored;
  int gone = 0;
  auto* data = new CountedIcon(&gone, 8);
  data->SetStringID("picture");
  HuxIcon icon(1, 2, "Own", data);
  std::unique_ptr<HuxIcon> copy = ReadBack(stored, icon, "own");
  EXPECT_EQ(copy->error, 0);
  ASSERT_NE(copy->iconData, nullptr);
  // The original data is still alive here, so a different pointer proves that reading made a new
  // object.
  EXPECT_NE(copy->iconData, data);
  EXPECT_STREQ(copy->iconData->stringID, "picture");
  EXPECT_EQ(copy->iconData->image.width, 8);
  // The last of the 8 * 8 pixels, so the picture came back to its end.
  EXPECT_EQ(copy->iconData->image.array[63], 1);
  EXPECT_EQ(copy->iconData->CountObservers(), 1);
}

TEST_F(IconTest, AnIconDataNameLongerThanAnyBufferReadsBackWhole) {
  StoredObjects stored;
  int gone = 0;
  auto* data = new CountedIcon(&gone, 4);
  const std::string name(100, 'n');
  data->SetStringID(name.c_str());
  HuxIcon icon(1, 2, "Long", data);
  std::unique_ptr<HuxIcon> copy = ReadBack(stored, icon, "long");
  EXPECT_EQ(copy->error, 0);
  ASSERT_NE(copy->iconData, nullptr);
  // Compared as a string, so all 100 characters have to return; a name cut to a fixed length would
  // fail.
  EXPECT_EQ(copy->iconData->stringID, name);
  EXPECT_EQ(copy->iconData->image.width, 4);
}

TEST_F(IconTest, ATypeOneIconReadBackIsTheMinimizeIconWhateverWasStored) {
  StoredObjects stored;
  HuxIcon icon(1, 2, "min", static_cast<HuxIconData*>(nullptr), 1);
  // ReadBack also replaces the string name with "renamed", so both identities differ from the
  // minimize icon's when the icon is written. Reading has to set them again from the type alone.
  icon.numberID = 12;
  std::unique_ptr<HuxIcon> copy = ReadBack(stored, icon, "renamed");
  EXPECT_EQ(copy->iconType, 1);
  EXPECT_EQ(copy->numberID, HUX_NUMID_MIN_ICON);
  EXPECT_STREQ(copy->stringID, "HUX_NUMID_MIN_ICON");
  EXPECT_EQ(copy->supportObject, 1);
}

}  // namespace
