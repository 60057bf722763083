// Edit mode of a window object: the pointer's image by where it lies, the
// designer's requests, and the move-or-size loop run over scripted events
// with its outlines, its hand-over of other events and its endings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/region_test_support.hpp"
#include "foundation/HuxDevice.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using objecttest::FakeHandle;
using objecttest::RecordingDisplay;
using regiontest::Region;

namespace {

constexpr uint32_t kPressed = 0x1100;    // left button pressed
constexpr uint32_t kHeld = 0x0100;       // moved with the left button down
constexpr uint32_t kReleased = 0x1000;   // left button released
constexpr uint32_t kPaint = 0x000F;
constexpr uint32_t kKeyDown = 0x0100;
constexpr uint32_t kCaptureChanged = 0x0215;

// The mouse device: the pointer images it is sent.
class MouseRecorder : public HuxDevice {
 public:
  MouseRecorder() : HuxDevice(30, S_DEVICE_ON) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    images.push_back(event.type);
    return event.type;
  }
  void Poll() override {}
  std::vector<int32_t> images;
};

// A designed object of 40 by 20 pixels at 10, 10 and the requests it gets.
class Designed : public HuxWindowObject {
 public:
  Designed() : HuxWindowObject(0, 0, 1, 1) {
    region = Region(2, 10, 10, 49, 29);
    coordinateType = 2;
    editMode = 1;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    const int32_t* v = event.payload.values;
    if (event.type == S_SET_REGION)
      requests.push_back("region " + std::to_string(v[0]) + ":" + std::to_string(v[1]) + "," +
                         std::to_string(v[2]) + "," + std::to_string(v[3]) + "," + std::to_string(v[4]));
    if (event.type == D_EDIT || event.type == D_OBJECT_ACTION)
      requests.push_back((event.type == D_EDIT ? "edit " : "action ") + std::to_string(event.rawCode) +
                         (event.GetPayloadPointer() == this ? " self" : " other"));
    if (event.type == D_PLACE_OBJECT)
      requests.push_back("place " + std::to_string(event.rawCode) + " at " + std::to_string(v[0]) + ":" +
                         std::to_string(v[1]) + "," + std::to_string(v[2]));
    return HuxWindowObject::HandleEvent(event);
  }
  std::vector<std::string> requests;
};

// The root window manager: what reaches it is written among the drawing,
// so the order of outlines and hand-overs shows.
class Manager : public HuxWindowObject {
 public:
  explicit Manager(std::vector<std::string>& log) : HuxWindowObject(0, 0, 80, 25), log(log) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    log.push_back("manager " + std::to_string(event.type) + " " + std::to_string(event.message.message));
    return answer;
  }
  std::vector<std::string>& log;
  int32_t answer = 0;
};

HuxEventStruct Mouse(uint32_t raw, int32_t x, int32_t y) { return HuxEventStruct(30, raw, 2, x, y); }

HuxEventStruct Native(uint32_t message) {
  HuxNativeMessage native = {nullptr, message, 0, 0, 0, 0, 0};
  return HuxEventStruct(1, &native);
}

class WindowObjectEditing : public objecttest::ObjectTest {
 protected:
  WindowObjectEditing() : manager(32), mouse(new MouseRecorder) {
    manager.AddDevice(mouse, nullptr);
    mouse->images.clear();
    windowObjectEventManager = &manager;
  }
  // The press, with the events the loop will find queued after it.
  int32_t Press(int32_t x, int32_t y, std::vector<HuxEventStruct> then) {
    for (const HuxEventStruct& event : then) manager.Put(event, HUX_GET_NEWEST);
    HuxEventStruct press = Mouse(kPressed, x, y);
    return object.HandleEvent(press);
  }
  std::vector<std::string> Outlines(std::vector<std::string> boxes) {
    std::vector<std::string> lines;
    for (const std::string& box : boxes) lines.push_back("xor " + box + " fg 0");
    return lines;
  }
  RecordingDisplay display;
  HuxEventManager manager;
  MouseRecorder* mouse;  // owned by the manager
  Designed object;
  FakeHandle handle{object};
};

struct ZoneCase {
  const char* name;
  int32_t x, y;
  int32_t image;
};

const ZoneCase kZones[] = {
    {"NearRightAndBottom", 37, 17, -3212}, {"TopLeft", 3, 3, -3209}, {"Left", 3, 10, -3205},
    {"Inside", 4, 4, -3204},               {"Right", 36, 10, -3206}, {"Bottom", 20, 16, -3208},
    {"TopRight", 39, 0, -3210},            {"BottomLeft", 0, 19, -3211}, {"Top", 20, 0, -3207},
};

class WindowObjectPointerImage : public WindowObjectEditing, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(WindowObjectPointerImage, PointerMovesShowTheEdgeAPressWouldMove) {
  const ZoneCase& c = GetParam();
  HuxEventStruct moved = Mouse(0, c.x, c.y);
  EXPECT_EQ(object.HandleEvent(moved), 1001);
  EXPECT_EQ(mouse->images, std::vector<int32_t>{c.image});
  EXPECT_TRUE(object.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Places, WindowObjectPointerImage, ::testing::ValuesIn(kZones),
                         [](const auto& info) { return std::string(info.param.name); });

// The loop runs over queued events only headless: on Windows the event
// manager waits for the system's input.
#ifndef _WIN32
// The right edge follows the pointer; the outline is drawn, redrawn as one
// exclusive-or pair per change and removed at the end.
TEST_F(WindowObjectEditing, PressOnTheRightEdgeSizesTheObject) {
  EXPECT_EQ(Press(38, 10, {Mouse(kHeld, 48, 12), Mouse(kHeld, 53, 30), Mouse(kReleased, 53, 10)}), 1003);
  EXPECT_EQ(mouse->images, std::vector<int32_t>{-3206});
  EXPECT_EQ(display.drawn, Outlines({"0,0,39,19 over -", "0,0,49,19 over 0,0,39,19", "0,0,54,19 over 0,0,49,19",
                                     "- over 0,0,54,19"}));
  EXPECT_EQ(object.requests, (std::vector<std::string>{"region 2:10,10,64,29", "edit 18 self",
                                                       "place 4352 at 2:38,10"}));
  EXPECT_EQ(object.region, Region(2, 10, 10, 64, 29));
  EXPECT_EQ(object.focus, 1) << "a pressed object takes the focus";
}

struct TrackCase {
  const char* name;
  int32_t coordinateType;
  int32_t pressX, pressY;
  std::vector<HuxEventStruct> then;
  std::vector<std::string> requests;
};

const TrackCase kTracks[] = {
    // Cells of 8 by 20: 17 pixels are two cells.
    {"MoveSnapsToCells", 0, 20, 10, {Mouse(kHeld, 37, 12), Mouse(kReleased, 37, 12)},
     {"region 2:26,10,65,29", "edit 18 self", "place 4352 at 2:20,10"}},
    {"TopLeftCorner", 2, 1, 1, {Mouse(kReleased, -4, 6)},
     {"region 2:5,15,49,29", "edit 18 self", "place 4352 at 2:1,1"}},
    // Across the opposite edge the outline stays at the last one with a width.
    {"StopsAtTheOppositeEdge", 2, 38, 10, {Mouse(kHeld, 5, 10), Mouse(kHeld, -10, 10), Mouse(kReleased, -10, 10)},
     {"region 2:10,10,16,29", "edit 18 self", "place 4352 at 2:38,10"}},
    {"ReleaseWhereItStartedChangesNothing", 2, 20, 10, {Mouse(kHeld, 30, 10), Mouse(kReleased, 20, 10)},
     {"edit 18 self", "place 4352 at 2:20,10"}},
    // A lost capture ends the loop with the outline last drawn.
    {"LostCaptureKeepsTheLastOutline", 2, 38, 10, {Mouse(kHeld, 48, 10), Native(kCaptureChanged)},
     {"region 2:10,10,59,29", "edit 18 self", "place 4352 at 2:38,10"}},
    // Headless nothing waits for input: an empty queue ends the loop.
    {"NoMoreEvents", 2, 38, 10, {Mouse(kHeld, 48, 10)},
     {"region 2:10,10,59,29", "edit 18 self", "place 4352 at 2:38,10"}},
};

class WindowObjectTracking : public WindowObjectEditing, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(WindowObjectTracking, TheRegionFollowsTheLastOutline) {
  const TrackCase& c = GetParam();
  object.coordinateType = c.coordinateType;
  EXPECT_EQ(Press(c.pressX, c.pressY, c.then), 1003);
  EXPECT_EQ(object.requests, c.requests);
  ASSERT_GE(display.drawn.size(), 2u);
  EXPECT_EQ(display.drawn.front(), "xor 0,0,39,19 over - fg 0");
  EXPECT_EQ(display.drawn.back().substr(0, 11), "xor - over ") << "the outline is removed";
  HuxEventStruct left;
  EXPECT_NE(manager.Get(left, HUX_GET_NO_WAIT), 0) << "the loop took every event up to its end";
}

INSTANTIATE_TEST_SUITE_P(Drags, WindowObjectTracking, ::testing::ValuesIn(kTracks),
                         [](const auto& info) { return std::string(info.param.name); });

// A paint while the outline shows: the outline goes, the window manager
// paints, the outline comes back; other events only go to the manager. A
// release that moves the outline removes the one on the screen, which is
// not the one it ends with: that one was never drawn.
TEST_F(WindowObjectEditing, PaintingDuringTheLoopRemovesAndRestoresTheOutline) {
  Manager root(display.drawn);
  rootWindowManager = &root;
  Press(20, 10, {Native(kPaint), Mouse(kHeld, 22, 10), Native(kKeyDown), Mouse(kReleased, 25, 10)});
  EXPECT_EQ(display.drawn,
            (std::vector<std::string>{"xor 0,0,39,19 over - fg 0", "xor - over 0,0,39,19 fg 0", "manager 1 15",
                                      "xor 0,0,39,19 over - fg 0", "xor 2,0,41,19 over 0,0,39,19 fg 0",
                                      "manager 1 256", "xor - over 2,0,41,19 fg 0"}));
  EXPECT_EQ(object.region, Region(2, 15, 10, 54, 29));
}

// An exit answered while the loop runs ends it and reaches the caller; the
// object still takes the outline it had.
TEST_F(WindowObjectEditing, ExitAnsweredDuringTheLoopIsPassedOn) {
  for (int32_t ending : {S_EXIT, -3}) {
    std::vector<std::string> log;
    Manager root(log);
    root.answer = ending;
    rootWindowManager = &root;
    object.requests.clear();
    object.region = Region(2, 10, 10, 49, 29);
    EXPECT_EQ(Press(38, 10, {Mouse(kHeld, 48, 10), Native(kKeyDown), Mouse(kReleased, 60, 10)}), ending);
    EXPECT_EQ(object.requests, (std::vector<std::string>{"region 2:10,10,59,29", "edit 18 self",
                                                         "place 4352 at 2:38,10"}));
    HuxEventStruct left;
    ASSERT_EQ(manager.Get(left, HUX_GET_NO_WAIT), 0) << "the release stays queued";
    EXPECT_EQ(left.rawCode, kReleased);
    rootWindowManager = nullptr;
  }
}

#endif

TEST_F(WindowObjectEditing, WithoutAnEventManagerOrDisplayThereIsNoLoop) {
  windowObjectEventManager = nullptr;
  HuxEventStruct press = Mouse(kPressed, 38, 10);
  EXPECT_EQ(object.TrackMoveSize(press), 30);
  windowObjectEventManager = &manager;
  globalDisplay = nullptr;
  EXPECT_EQ(object.TrackMoveSize(press), 30);
  EXPECT_TRUE(display.drawn.empty());
  EXPECT_EQ(object.region, Region(2, 10, 10, 49, 29));
}

// The other edit-mode rows and what each answers.
struct RowCase {
  const char* name;
  uint32_t rawCode;
  uint32_t modifiers;
  int32_t answer;
  std::vector<std::string> requests;
};

const RowCase kRows[] = {
    {"SecondaryPressPlaces", 0x2200, 0, 1006, {"place 8704 at 2:5,6"}},
    {"DoubleClickIsTheAction", 0x1100, 0x800, 1012, {"action 18 self"}},
    // Unmapped input belongs to the native window's class procedure,
    // which a scripted event does not reach.
    {"CtrlPressGoesToTheClassProcedure", 0x1100, 4, -2, {}},
};

class WindowObjectEditRows : public WindowObjectEditing, public ::testing::WithParamInterface<RowCase> {};

TEST_P(WindowObjectEditRows, RequestsAndAnswers) {
  const RowCase& c = GetParam();
  HuxEventStruct event = Mouse(c.rawCode, 5, 6);
  event.modifiers = c.modifiers;
  EXPECT_EQ(object.HandleEvent(event), c.answer);
  EXPECT_EQ(object.requests, c.requests);
  EXPECT_TRUE(display.drawn.empty()) << "no loop";
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowObjectEditRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowObjectEditing, ModalLoopsHandEventsToTheWindowManager) {
  HuxEventStruct paint = Native(kPaint);
  HuxEventStruct request(S_REDISPLAY, 0);
  EXPECT_EQ(HuxWindowObject::PassToWindowManager(paint), -2) << "dispatched to its window, no answer";
  EXPECT_EQ(HuxWindowObject::PassToWindowManager(request), -2);
  std::vector<std::string> log;
  Manager root(log);
  root.answer = 77;
  rootWindowManager = &root;
  EXPECT_EQ(HuxWindowObject::PassToWindowManager(request), 77);
  EXPECT_EQ(log, std::vector<std::string>{"manager -17 0"});
  rootWindowManager = nullptr;
}

}  // namespace
