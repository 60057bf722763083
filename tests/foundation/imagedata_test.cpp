// Pictures without a display: pixels shared, copied and stored. The native
// handles are covered by the headless display's tests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxMouseData.hpp"
#include "objects/HuxDisplay.hpp"
#include "value_storage_support.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <atomic>
#include <cstddef>

// The address sanitizer's allocation hooks (its interface header is not
// installed for every target).
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, size_t), void (*freeHook)(const volatile void*));
#endif

namespace {

using valuetest::I32s;
using valuetest::StoredValues;

// Built-in pixels: const, so that any write or free of them would fault.
const uint8_t kBuiltIn[6] = {1, 2, 3, 4, 5, 0xFF};

// Observer callback: the object pointer is the test's own int counter, handed over in AddObserver.
// Only notices of kind 2 are counted, so notices of other kinds never disturb the expected totals.
// The counter must outlive the picture's last notice.
int32_t CountNotice(void* object, int32_t kind) {
  if (kind == 2) ++*static_cast<int*>(object);
  return 0;
}

// The array as a string of one byte per pixel, row count times row width, so that EXPECT_EQ can
// compare and print it. A picture without an array gives an empty string, whatever size it still
// carries. The product is taken in 32 bits, so this suits only small, valid pictures.
std::string Pixels(const HuxImageStruct& image) {
  if (image.array == nullptr) return "";
  return std::string(reinterpret_cast<const char*>(image.array),
                     static_cast<size_t>(image.width * image.height));
}

// One of three adapters with the same member names, which let a single test body drive classes
// whose constructors, setters and record headers differ. Header gives the bytes that stand before
// the pixels in a stored record: two 32-bit numbers here, 8 bytes.
struct BitmapKind {
  using Data = HuxBitmapData;
  using Struct = HuxBitmapStruct;
  static constexpr int16_t id = 3112;
  static constexpr const char* name = "HuxBitmapData";
  // The borrowed flag ends up in staticArray: 1 keeps the caller's pointer, 0 makes the data
  // object copy the pixels.
  static Struct Make(int32_t w, int32_t h, const uint8_t* p, uint8_t borrowed) {
    return Struct(w, h, p, borrowed);
  }
  static int32_t Set(Data& d, int32_t w, int32_t h, const uint8_t* p) { return d.SetBitmap(w, h, p); }
  static int32_t Set(Data& d, const Struct& s) { return d.SetBitmap(s); }
  static std::string Header(int32_t w, int32_t h) { return I32s({w, h}); }
};

struct IconKind {
  using Data = HuxIconData;
  using Struct = HuxIconStruct;
  static constexpr int16_t id = 3113;
  static constexpr const char* name = "HuxIconData";
  static Struct Make(int32_t w, int32_t h, const uint8_t* p, uint8_t borrowed) {
    return Struct(w, h, p, borrowed);
  }
  static int32_t Set(Data& d, int32_t w, int32_t h, const uint8_t* p) { return d.SetIcon(w, h, p); }
  static int32_t Set(Data& d, const Struct& s) { return d.SetIcon(s); }
  static std::string Header(int32_t w, int32_t h) { return I32s({w, h}); }
};

// The mouse description puts the hot spot between the pixels and the flag. Make fixes it at 0, 0,
// and Header must repeat those two zeros, which makes the header 16 bytes long instead of 8.
struct MouseKind {
  using Data = HuxMouseData;
  using Struct = HuxMouseStruct;
  static constexpr int16_t id = 3114;
  static constexpr const char* name = "HuxMouseData";
  static Struct Make(int32_t w, int32_t h, const uint8_t* p, uint8_t borrowed) {
    return Struct(w, h, p, 0, 0, borrowed);
  }
  static int32_t Set(Data& d, int32_t w, int32_t h, const uint8_t* p) { return d.SetMouse(w, h, p); }
  static int32_t Set(Data& d, const Struct& s) { return d.SetMouse(s); }
  static std::string Header(int32_t w, int32_t h) { return I32s({w, h, 0, 0}); }
};

template <typename Kind>
class ImageData : public ::testing::Test {
 protected:
  using Data = typename Kind::Data;
  // A failed assertion here keeps the test body from running, so no test of this fixture goes on
  // with a display present.
  void SetUp() override { ASSERT_EQ(globalDisplay, nullptr); }

  // 2 x 3 matches the six bytes of kBuiltIn exactly; any other size here would have to stay within
  // them.
  static std::unique_ptr<Data> Borrowing() {
    return std::make_unique<Data>(Kind::Make(2, 3, kBuiltIn, 1));
  }
  // The vector must hold at least six bytes. As the flag is 0, the picture gets its own copy and
  // the test may change or drop the vector afterwards.
  static std::unique_ptr<Data> Owning(std::vector<uint8_t>& pixels) {
    return std::make_unique<Data>(Kind::Make(2, 3, pixels.data(), 0));
  }
};

using Kinds = ::testing::Types<BitmapKind, IconKind, MouseKind>;
// Each TYPED_TEST below runs once for each kind. The fixture is a dependent base there, which is
// why its helpers are reached through this->.
TYPED_TEST_SUITE(ImageData, Kinds);

TYPED_TEST(ImageData, IdentityAnswersForTheWholeLine) {
  auto data = this->Borrowing();
  EXPECT_EQ(data->GetClassID(), TypeParam::id);
  EXPECT_STREQ(data->GetClassName(), TypeParam::name);
  // Besides its own identifier, each kind must answer to the same three others. The braces keep
  // the whole list int16_t, without which its type could not be deduced.
  for (int16_t id : {TypeParam::id, int16_t{3115}, int16_t{3100}, int16_t{0}}) EXPECT_TRUE(data->IsA(id));
  EXPECT_EQ(data->GetReadFunction(), &TypeParam::Data::Read);
}

TYPED_TEST(ImageData, BorrowedArrayIsSharedOwnedOneCopied) {
  auto borrowing = this->Borrowing();
  EXPECT_EQ(borrowing->image.array, kBuiltIn);
  EXPECT_EQ(borrowing->image.staticArray, 1);
  borrowing.reset();  // leaves the built-in pixels alone
  EXPECT_EQ(kBuiltIn[5], 0xFF);

  std::vector<uint8_t> pixels = {9, 8, 7, 6, 5, 4};
  auto owning = this->Owning(pixels);
  EXPECT_NE(owning->image.array, pixels.data());
  EXPECT_EQ(owning->image.staticArray, 0);
  // Changing the source after construction tells a real copy from a shared pointer: the picture
  // must still begin with 9.
  pixels[0] = 0;
  EXPECT_EQ(Pixels(owning->image), std::string("\x09\x08\x07\x06\x05\x04"));
}

TYPED_TEST(ImageData, SetterOnABorrowingPictureBorrowsAgain) {
  auto data = this->Borrowing();
  // Static because the picture keeps this very pointer. The setter with loose arguments has no
  // borrowed flag, so the picture's present state decides, and a borrowing one borrows again.
  static const uint8_t other[4] = {7, 7, 7, 7};
  int notices = 0;
  data->AddObserver(&notices, CountNotice, 3);
  EXPECT_EQ(TypeParam::Set(*data, 2, 2, other), 0);
  EXPECT_EQ(data->image.array, other);
  EXPECT_EQ(data->image.width, 2);
  EXPECT_EQ(data->image.height, 2);
  // Array, width and height change together, yet observers hear of it once.
  EXPECT_EQ(notices, 1);
}

TYPED_TEST(ImageData, SettingThePixelsHeldCopiesAndFreesNothing) {
  std::vector<uint8_t> pixels = {1, 1, 2, 2, 3, 3};
  auto data = this->Owning(pixels);
  // The picture's own array is passed back to it. A setter that freed the old pixels before
  // copying the new ones would read freed memory. 3 x 2 needs the same six bytes as 2 x 3, so only
  // the size has to change.
  uint8_t* held = data->image.array;
  TypeParam::Set(*data, 3, 2, held);
  EXPECT_EQ(data->image.array, held);
  EXPECT_EQ(data->image.width, 3);
  TypeParam::Set(*data, TypeParam::Make(2, 3, held, 0));
  EXPECT_EQ(data->image.array, held);
  EXPECT_EQ(Pixels(data->image), std::string("\x01\x01\x02\x02\x03\x03"));
}

TYPED_TEST(ImageData, BorrowedArrayHandedOverAsOwnedIsCopiedNotTaken) {
  auto data = this->Borrowing();
  // The pointer is the one already held, but the flag now says owned. Keeping it as in the test
  // above would make the destructor free a constant array, so here a copy is required.
  TypeParam::Set(*data, TypeParam::Make(2, 3, kBuiltIn, 0));
  EXPECT_NE(data->image.array, kBuiltIn);
  EXPECT_EQ(data->image.staticArray, 0);
  EXPECT_EQ(Pixels(data->image), std::string(reinterpret_cast<const char*>(kBuiltIn), 6));
  data.reset();  // frees the copy only
}

TYPED_TEST(ImageData, SizeThatCannotBeAPictureLeavesItEmpty) {
  std::vector<uint8_t> pixels(6, 1);
  auto data = this->Owning(pixels);
  // None of these has a usable product: -2 x 3 is -6, 0x10000 x 0x10000 is 2^32 and wraps to 0 in
  // 32 bits, and INT32_MAX x 2 wraps to -2. A check of the 32-bit product against zero alone would
  // let the third pass as an empty picture with a huge size.
  for (auto size : {std::pair<int32_t, int32_t>{-2, 3}, {3, -1}, {0x10000, 0x10000}, {INT32_MAX, 2}}) {
    // Filled again in each round, so that every bad size has pixels to drop and the empty result
    // cannot be left over from the round before.
    TypeParam::Set(*data, 2, 3, pixels.data());
    TypeParam::Set(*data, size.first, size.second, pixels.data());
    EXPECT_EQ(data->image.array, nullptr);
    EXPECT_EQ(data->image.width, 0);
    EXPECT_EQ(data->image.height, 0);
  }
}

TYPED_TEST(ImageData, CopiesShareBorrowedAndCopyOwnedArrays) {
  auto borrowing = this->Borrowing();
  borrowing->SetNumberID(12);
  std::unique_ptr<HuxData> shared(borrowing->Duplicate());
  auto* sharedImage = static_cast<typename TypeParam::Data*>(shared.get());
  EXPECT_EQ(sharedImage->image.array, kBuiltIn);
  EXPECT_EQ(sharedImage->numberID, 12);
  // The number goes along with a duplicate, the string identifier does not.
  EXPECT_STRNE(sharedImage->stringID, borrowing->stringID);

  std::vector<uint8_t> pixels = {4, 4, 4, 5, 5, 5};
  auto owning = this->Owning(pixels);
  typename TypeParam::Data copy(*owning);
  EXPECT_NE(copy.image.array, owning->image.array);
  EXPECT_EQ(copy.image.staticArray, 0);
  // The source goes first, so a copy that shared its array would now read freed memory.
  owning.reset();
  EXPECT_EQ(Pixels(copy.image), std::string("\x04\x04\x04\x05\x05\x05"));
}

TYPED_TEST(ImageData, ClearKeepsTheSizeAndTellsOnce) {
  std::vector<uint8_t> pixels(6, 3);
  auto data = this->Owning(pixels);
  // Set by hand, so that the 0 below shows that Clear resets the error.
  data->error = 16;
  int notices = 0;
  data->AddObserver(&notices, CountNotice, 3);
  data->Clear();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(data->error, 0);
  EXPECT_EQ(data->image.width, 2);
  EXPECT_EQ(data->image.height, 3);
  EXPECT_EQ(data->image.array, nullptr);
}

// ---------------------------------------------------------------- records

TYPED_TEST(ImageData, RecordRoundTripGivesAnOwnedArray) {
  // The record is checked both while the storage is still open for writing and after it has been
  // saved and opened again.
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "unsaved");
    StoredValues stored;
    auto data = this->Borrowing();
    data->SetStringID("pic");
    ASSERT_EQ(stored.Write(*data), 0);
    if (save) stored.SaveAndReopen();
    // The exact record: the header, then the raw pixels with nothing between or after. That is 8 +
    // 6 = 14 bytes for bitmaps and icons, 16 + 6 = 22 for mice.
    std::string want = TypeParam::Header(2, 3) + std::string(reinterpret_cast<const char*>(kBuiltIn), 6);
    EXPECT_EQ(stored.Bytes(std::string("~") + TypeParam::name + "~pic~objectData"), want);
    auto read = stored.template Read<typename TypeParam::Data>("pic");
    EXPECT_EQ(read->error, 0);
    EXPECT_STREQ(read->stringID, "pic");
    EXPECT_EQ(read->numberID, 0);
    EXPECT_EQ(read->image.width, 2);
    EXPECT_EQ(read->image.height, 3);
    EXPECT_NE(read->image.array, kBuiltIn);
    // Pixels read from a record belong to the picture, even though the one written had borrowed
    // them.
    EXPECT_EQ(read->image.staticArray, 0);
    EXPECT_EQ(read->image.staticHandle, 0);
    EXPECT_EQ(Pixels(read->image), std::string(reinterpret_cast<const char*>(kBuiltIn), 6));
  }
}

TYPED_TEST(ImageData, PictureWithoutPixelsIsStoredEmpty) {
  StoredValues stored;
  std::vector<uint8_t> pixels(6, 3);
  auto data = this->Owning(pixels);
  data->SetStringID("gone");
  data->Clear();  // 2 x 3 without pixels
  ASSERT_EQ(stored.Write(*data), 0);
  // The size is written as 0 x 0, not as the 2 x 3 still held. A header promising six pixels that
  // do not follow would be read back as a damaged record.
  EXPECT_EQ(stored.Bytes(std::string("~") + TypeParam::name + "~gone~objectData"),
            TypeParam::Header(0, 0));
  auto read = stored.template Read<typename TypeParam::Data>("gone");
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->image.width, 0);
  EXPECT_EQ(read->image.array, nullptr);
}

TYPED_TEST(ImageData, DamagedRecordsLeaveAnEmptyPictureAndAnError) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string six(6, '\x02');
  // The cases fail at different points: negative sides, products that leave the 32-bit range, a
  // product that fits (40000 x 40000 is 1,600,000,000) but far exceeds the six bytes present, one
  // pixel too few, and a header that ends after 6 bytes.
  const Case cases[] = {
      {"negative width", TypeParam::Header(-1, 3) + six},
      {"negative height", TypeParam::Header(2, -6) + six},
      {"size overflows", TypeParam::Header(0x10000, 0x10000) + six},
      {"size past 2 GiB", TypeParam::Header(INT32_MAX, 2) + six},
      {"more pixels than bytes", TypeParam::Header(40000, 40000) + six},
      {"pixels cut short", TypeParam::Header(2, 3) + six.substr(0, 5)},
      {"header cut short", TypeParam::Header(2, 3).substr(0, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoredValues stored;
    stored.WriteRecord(TypeParam::name, TypeParam::id, 0, "bad", c.bytes);
    auto read = stored.template Read<typename TypeParam::Data>("bad");
    EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
    // The size goes back to zero along with the array, so no reader of the picture can trust a
    // width that has no pixels behind it.
    EXPECT_EQ(read->image.width, 0);
    EXPECT_EQ(read->image.height, 0);
    EXPECT_EQ(read->image.array, nullptr);
  }
}

#if defined(__SANITIZE_ADDRESS__)
// The largest block allocated while watching.
std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};
// Runs inside every allocation of the process, so it must not allocate itself. It keeps the
// largest single request, not a total.
void OnMalloc(const volatile void*, size_t size) {
  if (watching && size > largest) largest = size;
}
void OnFree(const volatile void*) {}
#endif

TYPED_TEST(ImageData, SizeFromTheFileIsCheckedBeforeAnyAllocation) {
#if defined(__SANITIZE_ADDRESS__)
  // Each kind's test body has its own static, so the hooks are installed once per kind. Several
  // installed hooks do no harm, as they store the same maximum.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  ASSERT_TRUE(installed);
  StoredValues stored;
  stored.WriteRecord(TypeParam::name, TypeParam::id, 0, "big",
                     TypeParam::Header(40000, 40000) + std::string(64, '\x01'));
  // Reset only after the record is written, so that the storage's own blocks do not count; only
  // the read is watched.
  largest = 0;
  watching = true;
  auto read = stored.template Read<typename TypeParam::Data>("big");
  watching = false;
  EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
  // The header asks for 1,600,000,000 bytes while 64 follow. Staying under 1 MiB (1,048,576)
  // proves that the size was compared with the bytes at hand before any array was requested.
  EXPECT_LT(largest.load(), size_t{1} << 20);
#else
  GTEST_SKIP() << "allocations are watched through the address sanitizer";
#endif
}

TYPED_TEST(ImageData, MissingRecordIsTheOpenError) {
  StoredValues stored;
  auto read = stored.template Read<typename TypeParam::Data>("nothing");
  EXPECT_EQ(read->error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(read->image.array, nullptr);
  // Without any persistence to read from, the answer is the same open error as for a name that is
  // not stored; the read error is kept for records that exist but are damaged.
  typename TypeParam::Data orphan("x", nullptr);
  EXPECT_EQ(orphan.error, HUX_FILE_ERROR_OPEN);
}

// ---------------------------------------------------------------- per class

TEST(ImageDataFlags, StaticHandleIsTakenByBitmapsAndMiceOnly) {
  HuxBitmapStruct bitmap(2, 3, kBuiltIn, 1);
  bitmap.staticHandle = 1;
  // Never used as a handle: any value other than null will do to show that it is dropped.
  bitmap.bitmapHandle = reinterpret_cast<HuxNativeHandle>(0x40);
  HuxBitmapData bitmapData(bitmap);
  EXPECT_EQ(bitmapData.image.staticHandle, 1);
  EXPECT_EQ(bitmapData.image.bitmapHandle, nullptr);  // the handles are not taken

  HuxIconStruct icon(2, 3, kBuiltIn, 1);
  icon.staticHandle = 1;
  HuxIconData iconData(icon);
  EXPECT_EQ(iconData.image.staticHandle, 0);

  HuxMouseStruct mouse(2, 3, kBuiltIn, 1, 2, 1);
  mouse.staticHandle = 1;
  HuxMouseData mouseData(mouse);
  EXPECT_EQ(mouseData.image.staticHandle, 1);
  // The cast picks the constructor that takes only the image part. Through it the flag is lost,
  // although the same bitmap kept it above.
  HuxBitmapData fromImagePart(static_cast<const HuxImageStruct&>(bitmap));
  EXPECT_EQ(fromImagePart.image.staticHandle, 0);
}

TEST(MouseData, HotSpotTravelsWithTheDescriptionAndTheCopy) {
  // After the pixels come hot spot x = 1, y = 2 and then the borrowed flag 1.
  HuxMouseStruct described(2, 3, kBuiltIn, 1, 2, 1);
  HuxMouseData fromImage(static_cast<const HuxImageStruct&>(described));
  EXPECT_EQ(fromImage.image.hotSpotX, 0);
  HuxMouseData mouse(HuxMouseStruct(2, 3, kBuiltIn, 1, 2, 1));
  EXPECT_EQ(mouse.image.hotSpotX, 1);
  EXPECT_EQ(mouse.image.hotSpotY, 2);
  int notices = 0;
  mouse.AddObserver(&notices, CountNotice, 3);
  // Moving the hot spot sends no notice of kind 2, unlike setting the picture below.
  EXPECT_EQ(mouse.SetHotSpot(5, 6), 0);
  EXPECT_EQ(notices, 0);
  HuxMouseData copy(mouse);
  EXPECT_EQ(copy.image.hotSpotX, 5);
  EXPECT_EQ(copy.image.hotSpotY, 6);
  mouse.SetMouse(HuxMouseStruct(2, 3, kBuiltIn, 9, 9, 1));  // the hot spot is not taken
  EXPECT_EQ(mouse.image.hotSpotX, 5);
  EXPECT_EQ(notices, 1);
}

TEST(MouseData, RecordCarriesTheHotSpotBeforeThePixels) {
  StoredValues stored;
  HuxMouseData mouse(HuxMouseStruct(2, 3, kBuiltIn, 1, 2, 1));
  mouse.SetStringID("arrow");
  ASSERT_EQ(stored.Write(mouse), 0);
  stored.SaveAndReopen();
  auto bytes = stored.Bytes("~HuxMouseData~arrow~objectData");
  ASSERT_TRUE(bytes.has_value());
  // Four 32-bit numbers, width, height, hot spot x and y, take the first 16 bytes; the six pixels
  // bring the record to 22.
  EXPECT_EQ(bytes->substr(0, 16), I32s({2, 3, 1, 2}));
  EXPECT_EQ(bytes->size(), 22u);
  auto read = stored.Read<HuxMouseData>("arrow");
  EXPECT_EQ(read->image.hotSpotX, 1);
  EXPECT_EQ(read->image.hotSpotY, 2);
}

}  // namespace
