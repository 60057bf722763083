// The keyboard, mouse and caret devices and the help-tips device: identity,
// answers, what they ask of the system, and how a switched-off device keeps
// its input from the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxCursor.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxHelpTips.hpp"
#include "objects/HuxKeyboard.hpp"
#include "objects/HuxMouse.hpp"
#include "objects/HuxMouseImages.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

// A clean record, and the mouse image table gone again whatever a test left.
class InputDevices : public ::testing::Test {
 protected:
  // Opens a clean record for each test. The device objects are made in the tests themselves, so
  // they are gone before this scope ends.
  HuxHeadlessScope headless;
  HuxHeadlessDeviceCalls& calls = HuxHeadless::state.deviceCalls;
  // The table is static and outlives the mice, so without this the next test would start with the
  // old one. A destructor body runs before the members go, so cursors freed here are still counted
  // in this test's record.
  ~InputDevices() override { HuxMouse::FreeMouseImageTable(1); }
};

// Wraps a bare native message number in an event. The other native fields are zero, which is
// enough because the devices here are tested on the message number.
HuxEventStruct Message(uint32_t number) {
  HuxNativeMessage native{};
  native.message = number;
  return HuxEventStruct(1, &native);
}

// Counts by walking the links, so looking at the queue takes nothing off it.
int QueueLength(const HuxEventManager& manager) {
  int length = 0;
  for (HuxElement* e = manager.queue.first; e != nullptr; e = e->next) ++length;
  return length;
}

TEST_F(InputDevices, EachNamesItselfAndAnswersForItsBases) {
  struct Case {
    std::unique_ptr<HuxDevice> device;
    int16_t classID;
    const char* name;
    int32_t deviceType;
  };
  Case cases[] = {
      {std::make_unique<HuxKeyboard>(S_DEVICE_ON), 3002, "HuxKeyboard", 10},
      {std::make_unique<HuxMouse>(S_DEVICE_ON, -3202), 3003, "HuxMouse", 30},
      {std::make_unique<HuxCursor>(S_DEVICE_ON, -3100), 3001, "HuxCursor", 50},
      {std::make_unique<HuxHelpTips>(S_DEVICE_ON, 2), 3005, "HuxHelpTips", 71},
  };
  // All checks go through the base class reference, so they exercise the virtual answers and not
  // the concrete type's own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HuxDevice& device = *c.device;
    EXPECT_EQ(device.GetClassID(), c.classID);
    EXPECT_STREQ(device.GetClassName(), c.name);
    EXPECT_EQ(device.deviceType, c.deviceType);
    EXPECT_EQ(device.numberID, c.classID);
    EXPECT_STREQ(device.stringID, c.name);
    EXPECT_TRUE(device.IsA(c.classID));
    EXPECT_TRUE(device.IsA(3000));
    EXPECT_TRUE(device.IsA(0));
    // A number outside the line of bases, to show that IsA does not simply agree to everything.
    EXPECT_FALSE(device.IsA(3114));
    EXPECT_TRUE(device.IsAByName(device.GetClassName()));
    EXPECT_TRUE(device.IsAByName(HuxDevice::className));
    EXPECT_TRUE(device.IsAByName(HuxElement::className));
  }
}

TEST_F(InputDevices, StateRequestsAndOtherCodesAreAnswered) {
  HuxKeyboard keyboard(S_DEVICE_ON);
  HuxMouse mouse(S_DEVICE_ON, -3202);
  HuxCursor caret(S_DEVICE_ON, -3100);
  HuxDevice* devices[] = {&keyboard, &mouse, &caret};
  // Help tips are left out because they answer an unknown code with -2, while these three hand the
  // code back.
  for (HuxDevice* device : devices) {
    SCOPED_TRACE(device->GetClassName());
    HuxEventStruct off(S_DEVICE_OFF, 0);
    EXPECT_EQ(device->HandleEvent(off), S_DEVICE_OFF);
    // The same query is sent twice, once after off and once after on. Its answer comes from the
    // device's state, so the event needs no renewal.
    HuxEventStruct query(S_DEVICE_STATE, 0);
    EXPECT_EQ(device->HandleEvent(query), S_DEVICE_OFF);
    HuxEventStruct on(S_DEVICE_ON, 0);
    EXPECT_EQ(device->HandleEvent(on), S_DEVICE_ON);
    EXPECT_EQ(device->HandleEvent(query), S_DEVICE_ON);
    HuxEventStruct other(-17, 0);
    EXPECT_EQ(device->HandleEvent(other), -17);
  }
}

// Input of each kind before a device that is off or on: whether one poll
// takes it off the queue.
TEST_F(InputDevices, ASwitchedOffDeviceDropsOnlyItsOwnInput) {
  struct Case {
    const char* what;
    int32_t deviceType;
    int32_t state;
    HuxEventStruct event;
    bool dropped;
  };
  // Input comes in two shapes, an event with the device's own type number or a native message, and
  // both must be recognised. The remaining rows guard the other side: foreign input and requests
  // pass an off device, and an on device drops nothing.
  const Case cases[] = {
      {"key event, keyboard off", 10, S_DEVICE_OFF, HuxEventStruct(10, 'A'), true},
      {"key message, keyboard off", 10, S_DEVICE_OFF, Message(HUX_MESSAGE_KEY_DOWN), true},
      {"system key message, keyboard off", 10, S_DEVICE_OFF, Message(HUX_MESSAGE_SYSTEM_KEY_UP), true},
      {"mouse event, keyboard off", 10, S_DEVICE_OFF, HuxEventStruct(30, 1), false},
      {"close request, keyboard off", 10, S_DEVICE_OFF, HuxEventStruct(S_CLOSE, 0), false},
      {"key event, keyboard on", 10, S_DEVICE_ON, HuxEventStruct(10, 'A'), false},
      {"mouse event, mouse off", 30, S_DEVICE_OFF, HuxEventStruct(30, 1), true},
      {"pointer move, mouse off", 30, S_DEVICE_OFF, Message(HUX_MESSAGE_FIRST_MOUSE), true},
      {"frame click, mouse off", 30, S_DEVICE_OFF, Message(HUX_MESSAGE_FIRST_NONCLIENT_MOUSE + 1), true},
      {"key message, mouse off", 30, S_DEVICE_OFF, Message(HUX_MESSAGE_KEY_DOWN), false},
      {"paint message, mouse off", 30, S_DEVICE_OFF, Message(0x000F), false},
      {"mouse event, mouse on", 30, S_DEVICE_ON, HuxEventStruct(30, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new manager for each row, so nothing kept by an earlier row can be counted. The device is
    // not added to it; Poll is called directly and still works on this queue.
    HuxEventManager manager(8);
    std::unique_ptr<HuxDevice> device;
    if (c.deviceType == 10)
      device = std::make_unique<HuxKeyboard>(c.state);
    else
      device = std::make_unique<HuxMouse>(c.state, -3200);
    // Checked first, because an event that was never queued would make every dropped row pass.
    ASSERT_TRUE(manager.Put(c.event, HUX_GET_NEWEST));
    device->Poll();
    EXPECT_EQ(QueueLength(manager), c.dropped ? 0 : 1);
  }
}

TEST_F(InputDevices, OnePollDropsOneEventAndAnEmptyQueueIsLeftAlone) {
  HuxEventManager manager(8);
  HuxKeyboard keyboard(S_DEVICE_OFF);
  keyboard.Poll();  // nothing queued: answers at once
  EXPECT_EQ(QueueLength(manager), 0);
  manager.Put(HuxEventStruct(10, 'A'), HUX_GET_NEWEST);
  manager.Put(HuxEventStruct(10, 'B'), HUX_GET_NEWEST);
  // A poll takes the oldest event: A goes and B stays, as the read below confirms.
  keyboard.Poll();
  ASSERT_EQ(QueueLength(manager), 1);
  HuxEventStruct left;
  ASSERT_EQ(manager.Get(left, HUX_GET_QUEUE_ONLY), 0);
  EXPECT_EQ(left.rawCode, static_cast<uint32_t>('B'));
}

// Through the event manager's Get: the key never comes out, the request
// behind it does.
TEST_F(InputDevices, KeysBeforeAnOffKeyboardNeverReachGet) {
  HuxEventManager* manager = new HuxEventManager(8);
  std::unique_ptr<HuxEventManager> owner(manager);
  // The keyboard is attached this time, so its poll is reached from inside Get and not called by
  // the test.
  manager->AddDevice(new HuxKeyboard(S_DEVICE_OFF), nullptr);
  manager->Put(Message(HUX_MESSAGE_KEY_DOWN), HUX_GET_NEWEST);
  manager->Put(HuxEventStruct(S_CLOSE, 0), HUX_GET_NEWEST);
  HuxEventStruct event;
  // The key message was queued ahead of the close request, yet the first event handed out is the
  // request.
  ASSERT_EQ(manager->Get(event, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(event.type, S_CLOSE);
  // With the key dropped and the request taken, an empty queue answers -2 at once.
  EXPECT_EQ(manager->Get(event, HUX_GET_NO_WAIT), -2);
}

// The pointer is shown while there were as many on requests as off ones.
TEST_F(InputDevices, MousePointerFollowsTheSystemsDisplayCount) {
  struct Case {
    const char* what;
    std::vector<int32_t> requests;
    bool visible;
  };
  const Case cases[] = {
      {"off", {S_DEVICE_OFF}, false},
      {"off twice, on once", {S_DEVICE_OFF, S_DEVICE_OFF, S_DEVICE_ON}, false},
      {"off twice, on twice", {S_DEVICE_OFF, S_DEVICE_OFF, S_DEVICE_ON, S_DEVICE_ON}, true},
      {"off, on", {S_DEVICE_OFF, S_DEVICE_ON}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Zero is the count of a visible pointer. Each off takes one away and each on adds one: off
    // twice and on once gives -1, hidden, and a second on brings it back to 0, shown.
    calls.pointerCount = 0;
    // Making a mouse that is on must leave the count alone. One extra on would lift the first
    // row's -1 to 0 and show the pointer.
    HuxMouse mouse(S_DEVICE_ON, -3202);
    for (int32_t request : c.requests) {
      HuxEventStruct event(request, 0);
      mouse.HandleEvent(event);
    }
    EXPECT_EQ(calls.pointerCount >= 0, c.visible);
  }
}

TEST_F(InputDevices, MousePositionMovesThePointer) {
  HuxMouse mouse(S_DEVICE_ON, -3202);
  // The last two arguments are the position, x then y.
  HuxEventStruct move(S_DEVICE_POSITION, 0u, 0, 120, 45);
  EXPECT_EQ(mouse.HandleEvent(move), S_DEVICE_POSITION);
  EXPECT_EQ(calls.pointerX, 120);
  EXPECT_EQ(calls.pointerY, 45);
}

// The headless system cursor of an IDC_ identifier is that number.
HuxNativeHandle SystemCursor(int32_t identifier) {
  return reinterpret_cast<HuxNativeHandle>(static_cast<uintptr_t>(identifier));
}

TEST_F(InputDevices, MouseImageCodesSelectTheirRowsPointer) {
  struct Case {
    int32_t code;
    int32_t systemCursor;
  };
  // Some codes share a system cursor, such as -3205 and -3206 with 32644. The pointer alone cannot
  // tell these apart, so the loop checks imageCode as well.
  const Case cases[] = {
      {-3200, 32512}, {-3221, 32512}, {-3201, 32513}, {-3202, 32514}, {-3204, 32646},
      {-3205, 32644}, {-3206, 32644}, {-3207, 32645}, {-3208, 32645}, {-3209, 32642},
      {-3210, 32643}, {-3211, 32643}, {-3212, 32642}, {-3203, 32515},
  };
  // No display is made here: these rows take the system's cursors, so the display has nothing to
  // convert for them.
  HuxMouse mouse(S_DEVICE_ON, -3202);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HuxEventStruct select(c.code, 0);
    EXPECT_EQ(mouse.HandleEvent(select), c.code);
    EXPECT_EQ(mouse.imageCode, c.code);
    EXPECT_EQ(calls.pointer, SystemCursor(c.systemCursor));
  }
}

TEST_F(InputDevices, CodesWithoutARowLeaveThePointer) {
  HuxMouse mouse(S_DEVICE_ON, -3202);
  HuxEventStruct wait(-3201, 0);
  // Puts a known pointer in place, so that the loop can tell a pointer left alone from one that
  // was set again.
  mouse.HandleEvent(wait);
  const int sets = calls.pointerSets;
  for (int32_t code : {-3214, -3217, -3220, -3299}) {
    SCOPED_TRACE(code);
    HuxEventStruct select(code, 0);
    EXPECT_EQ(mouse.HandleEvent(select), code);
    // The code is stored even when no picture belongs to it, so imageCode and the pointer on
    // screen can differ.
    EXPECT_EQ(mouse.imageCode, code);
    EXPECT_EQ(calls.pointerSets, sets);
    EXPECT_EQ(calls.pointer, SystemCursor(32513));
  }
  // SetImage only stores.
  EXPECT_EQ(mouse.SetImage(-3200), -3200);
  // -3200 does have a row of its own, so an unchanged count shows that SetImage stores the code
  // without touching the pointer; selecting through HandleEvent does both.
  EXPECT_EQ(calls.pointerSets, sets);
}

TEST_F(InputDevices, DrawnImagesBecomeTheDisplaysCursors) {
  // Must exist before the mouse, whose constructor fills the table and has the drawn rows turned
  // into cursors on the way.
  HuxDisplay display;
  HuxMouse mouse(S_DEVICE_ON, -3202);
  // Of the table's 19 rows, 14 use a system cursor, which leaves five for the display to make.
  EXPECT_EQ(HuxHeadless::state.imageCounts.cursorsMade, 5);
  for (int32_t code : {-3213, -3215, -3216, -3218, -3219}) {
    SCOPED_TRACE(code);
    HuxMouseData* row = HuxMouse::FindMouseImage(code);
    ASSERT_NE(row, nullptr);
    // Zero marks a cursor that the row owns, so freeing the table destroys it. Rows with a system
    // cursor hold 1 and only borrow theirs.
    EXPECT_EQ(row->image.staticHandle, 0);
    ASSERT_NE(row->image.cursorHandle, nullptr);
    HuxEventStruct select(code, 0);
    mouse.HandleEvent(select);
    EXPECT_EQ(calls.pointer, row->image.cursorHandle);
  }
  // The program's end frees the table and the cursors the display made.
  RunI18nHandlers(1);
  EXPECT_EQ(HuxMouse::mouseImageTable, nullptr);
  EXPECT_EQ(HuxHeadless::state.imageCounts.cursorsDestroyed, 5);
  // Five destroyed and none stray means that no borrowed system cursor was handed to the display
  // for destruction.
  EXPECT_EQ(HuxHeadless::state.imageCounts.strayDestroys, 0);
}

// The edges are exclusive: one past the last column and one past the last line.
struct HuxMouseImageLayerCheck {
  int32_t right;
  int32_t bottom;
};

// How far each layer of a row reaches.
std::vector<HuxMouseImageLayerCheck> LayersOf(const HuxMouseImageRow& row) {
  std::vector<HuxMouseImageLayerCheck> reach;
  for (const HuxMouseLayer& layer : row.layers) {
    // A row need not use all its layers; an unused one has no lines and must be skipped before its
    // text is measured.
    if (layer.lines == nullptr) continue;
    // Lines may differ in length, so the longest decides. A layer at x 2 with a longest line of 5
    // covers columns 2 to 6 and reaches 7, which still fits a width of 7.
    int32_t widest = 0;
    for (int32_t line = 0; line < layer.lineCount; ++line)
      widest = std::max(widest, static_cast<int32_t>(std::strlen(layer.lines[line])));
    reach.push_back({layer.x + widest, layer.y + layer.lineCount});
  }
  return reach;
}

// Copy and link marks change the drag pointer's picture.
TEST_F(InputDevices, PointerPicturesDifferWhereTheirUsesDo) {
  const HuxMouseImageRow* rows = HuxMouseImageRows();
  auto pixelsOf = [&](int32_t code) {
    for (int i = 0; i < HuxMouseImageRowCount; ++i)
      if (rows[i].code == code) return HuxMouseImagePixels(rows[i]);
    return std::vector<uint8_t>();
  };
  std::vector<uint8_t> move = pixelsOf(-3215), copy = pixelsOf(-3216);
  std::vector<uint8_t> link = pixelsOf(-3218), linkCopy = pixelsOf(-3219);
  // Vectors of unequal size always compare as different, so equal sizes are required first; then a
  // difference can only lie in the pixels.
  ASSERT_EQ(move.size(), copy.size());
  EXPECT_NE(move, copy);
  ASSERT_EQ(link.size(), linkCopy.size());
  EXPECT_NE(link, linkCopy);
  // The bottom corners' pictures are the top corners' (never shown: their
  // rows show the system's cursors).
  EXPECT_EQ(pixelsOf(-3211), pixelsOf(-3209));
  EXPECT_EQ(pixelsOf(-3212), pixelsOf(-3210));
  // Left and right corners differ, so the two matches above are not just one picture used for
  // everything.
  EXPECT_NE(pixelsOf(-3209), pixelsOf(-3210));
  // The arrow's tip is the same black pixel in each.
  for (const auto* pixels : {&move, &copy, &link, &linkCopy}) EXPECT_EQ((*pixels)[0], 0);
}

TEST_F(InputDevices, TheImageTableHoldsEveryRowInOrder) {
  // Needed for its side effect: the constructor fills the shared table that the loop reads.
  HuxMouse mouse(S_DEVICE_ON, -3202);
  const HuxMouseImageRow* rows = HuxMouseImageRows();
  // An assertion that stops the test, since the loop and the end check below index the table by
  // this count.
  ASSERT_EQ(HuxMouseImageRowCount, 19);
  for (int i = 0; i < HuxMouseImageRowCount; ++i) {
    const HuxMouseImageRow& row = rows[i];
    SCOPED_TRACE(row.code);
    HuxMouseData* data = HuxMouse::mouseImageTable[i];
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->numberID, row.code);
    EXPECT_EQ(data->image.width, row.width);
    EXPECT_EQ(data->image.height, row.height);
    EXPECT_EQ(data->image.hotSpotX, row.hotSpotX);
    EXPECT_EQ(data->image.hotSpotY, row.hotSpotY);
    // A row that names a system cursor borrows it, and the mark keeps the picture from destroying
    // what it does not own.
    EXPECT_EQ(data->image.staticHandle, row.systemCursor != 0 ? 1 : 0);
    // Hot spots count from zero, so the last valid one is the size less one.
    EXPECT_LT(row.hotSpotX, row.width);
    EXPECT_LT(row.hotSpotY, row.height);
    // A drawn picture's layers lie inside its size, and it shows something.
    ASSERT_TRUE(row.Drawn());
    for (const HuxMouseImageLayerCheck& check : LayersOf(row)) {
      EXPECT_LE(check.right, row.width);
      EXPECT_LE(check.bottom, row.height);
    }
    int shown = 0;
    // Each comparison adds 0 or 1, so this counts the visible pixels over the whole width times
    // height array.
    for (int32_t p = 0; p < row.width * row.height; ++p) shown += data->image.array[p] != HUX_TRANSPARENT_PIXEL;
    EXPECT_GT(shown, 0);
  }
  // A null entry follows the last row, so the table can be walked without knowing the row count.
  EXPECT_EQ(HuxMouse::mouseImageTable[HuxMouseImageRowCount], nullptr);
}

TEST_F(InputDevices, MiceShareOneTableThatOutlivesThem) {
  // Declared outside the block, so the address can be compared after both mice are gone.
  HuxMouseData** table;
  {
    HuxMouse first(S_DEVICE_ON, -3202);
    table = HuxMouse::mouseImageTable;
    ASSERT_NE(table, nullptr);
    // State and image differ from the first mouse's, and still the table is reused and not built
    // again.
    HuxMouse second(S_DEVICE_OFF, -3200);
    EXPECT_EQ(HuxMouse::mouseImageTable, table);
  }
  EXPECT_EQ(HuxMouse::mouseImageTable, table);
  HuxMouse::FreeMouseImageTable(2);  // the low bit clear: kept
  EXPECT_EQ(HuxMouse::mouseImageTable, table);
  HuxMouse::FreeMouseImageTable(1);
  EXPECT_EQ(HuxMouse::mouseImageTable, nullptr);
  // Freeing twice must do no harm, as the fixture's destructor frees once more after every test.
  HuxMouse::FreeMouseImageTable(1);  // nothing left to free
}

TEST_F(InputDevices, CaretShowsHidesAndKeepsItsImage) {
  // Set before the caret is made, because its constructor takes over the system's blink time.
  calls.caretBlinkTime = 400;
  HuxCursor caret(S_DEVICE_ON, -3100);
  EXPECT_EQ(HuxCursor::caretBlinkTime, 400);
  HuxEventStruct off(S_DEVICE_OFF, 0), on(S_DEVICE_ON, 0), image(-3101, 0);
  caret.HandleEvent(off);
  caret.HandleEvent(on);
  caret.HandleEvent(off);
  // Two offs and one on were sent. The caret was made with its state on, yet that adds no show of
  // its own.
  EXPECT_EQ(calls.caretHides, 2);
  EXPECT_EQ(calls.caretShows, 1);
  EXPECT_EQ(caret.HandleEvent(image), -3101);
  EXPECT_EQ(caret.imageCode, -3101);
  for (int32_t i : caret.reserved) EXPECT_EQ(i, 0);

  // Static, so it works without a caret object. It updates both the class's copy and the system's
  // setting, and the two are checked separately.
  EXPECT_EQ(HuxCursor::SetCaretBlinkRate(250), 250);
  EXPECT_EQ(HuxCursor::caretBlinkTime, 250);
  EXPECT_EQ(calls.caretBlinkTime, 250u);
}

TEST_F(InputDevices, CaretPollLeavesInput) {
  HuxEventManager manager(4);
  HuxCursor caret(S_DEVICE_OFF, -3100);
  manager.Put(HuxEventStruct(10, 'A'), HUX_GET_NEWEST);
  // An off caret has no input of its own to hold back, so unlike an off keyboard it leaves the key
  // in the queue.
  caret.Poll();
  EXPECT_EQ(QueueLength(manager), 1);
}

TEST_F(InputDevices, HelpTipsStartsFromItsSettings) {
  HuxHelpTips tips(S_DEVICE_ON, 2);
  EXPECT_EQ(tips.state, S_DEVICE_ON);
  EXPECT_EQ(tips.tipStyle, 2);
  // Nothing is running or shown yet: the delay starts with events, not with construction.
  EXPECT_EQ(tips.timerID, 0u);
  EXPECT_EQ(tips.tipVisible, 0);
  EXPECT_EQ(tips.tipRecent, 0);
  EXPECT_EQ(tips.helpObjectText, nullptr);
  EXPECT_EQ(tips.tipWindow, nullptr);
  EXPECT_EQ(tips.tipRegion.right, 0);
  EXPECT_EQ(tips.SetTipStyle(1), 1);
  EXPECT_EQ(tips.tipStyle, 1);
  EXPECT_EQ(HuxHelpTips::SetTipDelay(20), 20);
  EXPECT_EQ(HuxHelpTips::tipDelay, 20);
  EXPECT_EQ(HuxHelpTips::SetTipContinueTime(70), 70);
  EXPECT_EQ(HuxHelpTips::tipContinueTime, 70);
  // Both delays are static and outlive the object, so they are set to 50 and later tests do not
  // meet the 20 and 70 used here.
  HuxHelpTips::SetTipDelay(50);
  HuxHelpTips::SetTipContinueTime(50);
}

TEST_F(InputDevices, HelpTipsAnswersItsCodesAndNoOthers) {
  HuxHelpTips tips(S_DEVICE_ON, 2);
  struct Case {
    int32_t code;
    int32_t answer;
  };
  // The rows run in order on one object, so each S_DEVICE_STATE row reports what the row before it
  // set. An unknown code gives -2, and so does S_DEVICE_POSITION, which the mouse does accept.
  const Case cases[] = {
      {S_POINTER_ENTERED, S_POINTER_ENTERED}, {S_POINTER_LEFT, S_POINTER_LEFT},
      {S_TIP_TEXT, S_TIP_TEXT},               {S_HELP_OBJECT_TIP, S_HELP_OBJECT_TIP},
      {S_DEVICE_ADDED, S_DEVICE_ADDED},       {S_DEVICE_REMOVED, S_DEVICE_REMOVED},
      {S_DEVICE_OFF, S_DEVICE_OFF},           {S_DEVICE_STATE, S_DEVICE_OFF},
      {S_DEVICE_ON, S_DEVICE_ON},             {S_DEVICE_STATE, S_DEVICE_ON},
      {-17, -2},                              {S_DEVICE_POSITION, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HuxEventStruct event(c.code, 0);
    EXPECT_EQ(tips.HandleEvent(event), c.answer);
  }
  // Leaving an object hides the tip and stops the delay.
  tips.tipVisible = 1;
  // A made-up timer number; any nonzero value will do to show that leaving clears it.
  tips.timerID = 7;
  HuxEventStruct left(S_POINTER_LEFT, 0);
  tips.HandleEvent(left);
  EXPECT_EQ(tips.tipVisible, 0);
  EXPECT_EQ(tips.timerID, 0u);
}

TEST_F(InputDevices, HelpTipsColoursFollowThePlatform) {
  struct Case {
    const char* what;
    uint32_t platformId, major, minor;
    int8_t foreground, background;
  };
  // The platform number alone does not decide: both NT rows have 2, and the major version, 4 or 3,
  // separates them. Minor 51 does not lift 3.51 into the newer group.
  const Case cases[] = {
      {"Windows 95", 1, 4, 0, -3, -3},
      {"Windows NT 4.0", 2, 4, 0, -3, -3},
      {"Windows NT 3.51", 2, 3, 51, 0, 14},
      {"Win32s 1.30", 0, 1, 30, 0, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the tips are made and added, so the whole start-up sees this row's platform. The
    // fixture's scope puts the earlier platform back after the test.
    HuxSetPlatformState(HuxMakePlatformState(nullptr, c.platformId, c.major, c.minor));
    HuxHelpTips tips(S_DEVICE_ON, 2);
    HuxEventStruct added(S_DEVICE_ADDED, 0);
    // The palette is checked after this event, the point at which the device joins a manager.
    tips.HandleEvent(added);
    EXPECT_EQ(tips.tipPalette.colorForeground, c.foreground);
    EXPECT_EQ(tips.tipPalette.colorBackground, c.background);
    // The monochrome pair, font and line style are the same on every platform; only the colour
    // pair varies.
    EXPECT_EQ(tips.tipPalette.monoForeground, 0);
    EXPECT_EQ(tips.tipPalette.monoBackground, 2);
    EXPECT_EQ(tips.tipPalette.font, 0);
    EXPECT_EQ(tips.tipPalette.lineStyle, 0);
  }
}

}  // namespace
