// The MDI window: its pinned settings and the two kinds' own answers, the
// top-level window it is to its objects, its palette, the styles of its
// native windows and its stored part in the interface.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects_test_support.hpp"
#include "views_test_support.hpp"

namespace {

using objecttest::FakeHandle;
using objecttest::ObjectTest;
using objecttest::StoredObjects;

// The fixture is empty because these cases need only what ObjectTest sets up. The style table
// further down has a fixture of its own, since TEST_P takes its rows through WithParamInterface.
class MDIWindowTest : public ObjectTest {};

TEST_F(MDIWindowTest, PinsItsSettings) {
  for (int32_t type : {HuxMDIWindow::kParent, HuxMDIWindow::kChild}) {
    HuxMDIWindow window(0, 0, 40, 20, type);
    // A setter answers the value now in force, not the one asked for, so 0 after passing 1 shows
    // that the request was turned down.
    EXPECT_EQ(window.SetBordered(1), 0) << type;
    EXPECT_EQ(window.SetDisabled(1), 0);
    EXPECT_EQ(window.SetNoncurrent(1), 0);
    EXPECT_EQ(window.SetParentPalette(1), 0);
    EXPECT_EQ(window.SetRegionType(2), 0);
    EXPECT_EQ(window.SetTemporary(1), 0);
    // The answer alone could hide a stored value, so the field is read as well: the 2 asked for
    // above must not be in it.
    EXPECT_EQ(window.regionType, 0);
  }
}

TEST_F(MDIWindowTest, AParentTakesNoDropAndKeepsSingleSelection) {
  HuxMDIWindow frame(0, 0, 40, 20, HuxMDIWindow::kParent);
  EXPECT_EQ(frame.SetAcceptDrop(1), 0);
  EXPECT_EQ(frame.SetSelectionType(1), 0);
  EXPECT_EQ(frame.selectionType, 0);
}

TEST_F(MDIWindowTest, AChildStoresTheDropAlwaysAndTheSelectionWithoutNativeWindow) {
  HuxMDIWindow child(0, 0, 40, 20, HuxMDIWindow::kChild);
  // Type 2 is taken while the child has no native window, and it is the value the refused call
  // below has to answer.
  EXPECT_EQ(child.SetSelectionType(2), 2);
  {
    // Gives the child a native handle until the block ends. The two settings part ways here: the
    // drop setting still changes, the selection type no longer does.
    FakeHandle handle(child);
    EXPECT_EQ(child.SetAcceptDrop(1), 1);
    EXPECT_EQ(child.SetSelectionType(1), 2) << "fixed once the native window exists";
  }
}

TEST_F(MDIWindowTest, EveryMDIWindowIsItsOwnRoot) {
  auto* frame = new HuxMDIWindow(0, 0, 80, 40, HuxMDIWindow::kParent);
  HuxWindow top(0, 0, 100, 50);
  top.Add(frame);
  auto* child = new HuxMDIWindow(0, 0, 40, 20, HuxMDIWindow::kChild);
  frame->Add(child);
  auto* field = new HuxWindowObject(1, 1, 5, 1);
  child->Add(field);
  // The nesting is top, frame, child, field. A climb to the outermost parent would answer top for
  // all three, so these checks show that it stops at the nearest MDI window, which for field is
  // child and not frame.
  EXPECT_EQ(frame->GetRootWindow(), frame);
  EXPECT_EQ(child->GetRootWindow(), child);
  EXPECT_EQ(field->GetRootWindow(), child);
}

TEST_F(MDIWindowTest, ItsBackgroundIsTheSystemColourOfItsKind) {
  HuxMDIWindow frame(0, 0, 40, 20, HuxMDIWindow::kParent);
  const HuxPaletteStruct* background = frame.MapPalette(2, 97);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->colorForeground, -3);
  EXPECT_EQ(background->colorBackground, -3);
  EXPECT_EQ(background->monoForeground, 0);
  EXPECT_EQ(background->monoBackground, 2);
  EXPECT_EQ(background->font, 1);
  HuxWindow plain(0, 0, 40, 20);
  // Compares pointers, not contents: for type 8 both windows must hand out the very same palette
  // entry.
  EXPECT_EQ(frame.MapPalette(8, 97), plain.MapPalette(8, 97)) << "other types as any window's";
}

TEST_F(MDIWindowTest, StoresOnlyTheLowFourBitsOfItsType) {
  StoredObjects stored;
  // 17 is 0x11, so its low four bits hold 1 and the bit above them is extra. Only 17 & 0x0F = 1
  // may reach the record and the window read from it.
  HuxMDIWindow written(0, 0, 40, 20, 17);
  auto read = viewstest::WriteAndReadBack(stored, written, "HuxMDIWindow~mdi");
  ASSERT_NE(read, nullptr);
  // Looks at the raw record too, since a read that masked the value would hide a wrong write.
  auto bytes = stored.Bytes("~HuxMDIWindow~mdi~objectData");
  ASSERT_TRUE(bytes.has_value());
  // The type is the record's last field, a two-byte word with the low byte first, so 1 is stored
  // as 01 00. The length 2 is given because the string would otherwise end before the zero byte.
  EXPECT_TRUE(objecttest::EndsWith(*bytes, std::string("\x01\x00", 2)));
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->mdiType, 1);
  std::unique_ptr<HuxWindowObject> copy(read->Duplicate());
  EXPECT_EQ(static_cast<HuxMDIWindow*>(copy.get())->mdiType, 1);
}

TEST_F(MDIWindowTest, ACutRecordIsAnError) {
  StoredObjects stored;
  HuxMDIWindow written(0, 0, 40, 20, 1);
  auto read = viewstest::WriteAndReadBack(stored, written, "HuxMDIWindow~mdi", 1);
  // A failed read still gives an object. The failure shows in its error field, so a caller must
  // look there and not only at the pointer.
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  // The written type was 1, so 0 shows that nothing of the damaged field was kept.
  EXPECT_EQ(read->mdiType, 0) << "the plain default";
}

// ---------------------------------------------------------------- styles

constexpr uint32_t kFrame = HUX_WS_CLIPCHILDREN | HUX_WS_CLIPSIBLINGS;
constexpr uint32_t kClient = HUX_WS_CHILD | HUX_WS_VISIBLE;
// Doubles as a marker in a row's supports list: the loop in the test sets ownOSWindow for this
// number alone, and such an object must add no style bit.
constexpr int16_t kOwnWindow = 0;  // a support object with a native window of its own

// One row of the table. The fields from supports to maximized describe the window to build and the
// last three what HuxComputeMDIStyles must answer for it.
struct StyleCase {
  const char* name;
  std::vector<int16_t> supports;
  bool child;
  uint8_t sizeable;
  uint8_t bordered;
  uint8_t maximized;
  uint32_t frameStyle;
  uint32_t clientStyle;
  uint32_t extendedStyle;
};

// A missing title makes a frame pop up, but not a child. A border object gives a thick frame if
// the window is sizeable, else a plain border: {BORDER, TITLE} with sizeable 0 gives kFrame,
// BORDER and CAPTION. The bordered flag counts in the rows with neither border nor title, as a
// plain border on a frame and a client edge on a child.
const StyleCase kStyleCases[] = {
    {"a frame without a title pops up", {}, false, 1, 0, 0, kFrame | HUX_WS_POPUP, kClient, 0},
    {"every decoration of a sizeable frame",
     {HUX_NUMID_BORDER, HUX_NUMID_MAXIMIZE, HUX_NUMID_MINIMIZE, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE}, false, 1, 0, 0,
     kFrame | HUX_WS_THICKFRAME | HUX_WS_MAXIMIZEBOX | HUX_WS_MINIMIZEBOX | HUX_WS_SYSMENU | HUX_WS_CAPTION, kClient,
     0},
    {"a border that cannot size is plain", {HUX_NUMID_BORDER, HUX_NUMID_TITLE}, false, 0, 0, 0,
     kFrame | HUX_WS_BORDER | HUX_WS_CAPTION, kClient, 0},
    {"scroll bars go to the client", {HUX_VERTICAL_SCROLL, HUX_HORIZONTAL_SCROLL, HUX_NUMID_TITLE}, false, 1, 0, 0,
     kFrame | HUX_WS_CAPTION, kClient | HUX_WS_VSCROLL | HUX_WS_HSCROLL, 0},
    {"a bordered child without a border gets a client edge", {HUX_NUMID_SYSTEM}, true, 0, 1, 0,
     kFrame | HUX_WS_SYSMENU, kClient, HUX_WS_EX_CLIENTEDGE},
    {"a caption holds a border already", {HUX_NUMID_TITLE}, true, 0, 1, 0, kFrame | HUX_WS_CAPTION, kClient, 0},
    {"a bordered frame without a border gets a plain one", {}, false, 1, 1, 0,
     kFrame | HUX_WS_POPUP | HUX_WS_BORDER, kClient, 0},
    {"a bordered child with a border gets no second one", {HUX_NUMID_BORDER, HUX_NUMID_TITLE}, true, 1, 1, 0,
     kFrame | HUX_WS_THICKFRAME | HUX_WS_CAPTION, kClient, 0},
    {"a child without a title does not pop up", {}, true, 1, 0, 0, kFrame, kClient, 0},
    {"a maximized child", {HUX_NUMID_TITLE}, true, 1, 0, 1, kFrame | HUX_WS_CAPTION | HUX_WS_MAXIMIZE, kClient, 0},
    {"a support object with its own window adds nothing", {kOwnWindow}, false, 1, 0, 0, kFrame | HUX_WS_POPUP,
     kClient, 0},
};

class MDIStyles : public ObjectTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(MDIStyles, FollowTheSupportObjects) {
  const StyleCase& c = GetParam();
  // The generated test name carries only the row's index, so the trace is what names the row in a
  // failure.
  SCOPED_TRACE(c.name);
  HuxMDIWindow frame(0, 0, 80, 40, HuxMDIWindow::kParent);
  HuxMDIWindow* window = &frame;
  if (c.child) {
    window = new HuxMDIWindow(0, 0, 40, 20, HuxMDIWindow::kChild);
    frame.Add(window);
  }
  window->sizeable = c.sizeable;
  window->bordered = c.bordered;  // pinned off through the setter; a read window may have it
  window->maximized = c.maximized;
  for (int16_t number : c.supports) {
    auto* support = new HuxWindowObject(0, 0, 1, 1);
    support->supportObject = 1;
    support->numberID = number;
    support->ownOSWindow = number == kOwnWindow;
    window->Add(support);
  }
  // No native window is made here: the styles come from the fields and the support objects alone,
  // so the cases need no headless handles and run on every platform.
  const HuxFrameStyles styles = HuxComputeMDIStyles(*window);
  EXPECT_TRUE(styles.frameNeeded);
  EXPECT_EQ(styles.frameStyle, c.frameStyle);
  EXPECT_EQ(styles.clientStyle, c.clientStyle);
  EXPECT_EQ(styles.extendedStyle, c.extendedStyle);
}

INSTANTIATE_TEST_SUITE_P(Cases, MDIStyles, ::testing::ValuesIn(kStyleCases));

}  // namespace
