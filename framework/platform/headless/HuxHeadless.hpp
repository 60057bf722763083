// What the headless stand-in records in place of sounds, message boxes and
// native images, and what tests set to steer it. Every test that reads or
// sets any of it holds a HuxHeadlessScope for its whole length.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxImageData.hpp"
#include "foundation/HuxLocalClock.hpp"
#include "foundation/HuxRegion.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/headless/HuxHeadlessWindows.hpp"

class HuxDisplay;

struct HuxHeadlessReport {
  std::string title;
  int32_t buttons;
  std::string text;
};

// What the headless display's image operations did. Each conversion makes
// fake native handles (never null, never dereferenced) and counts them;
// each destroy counts and clears.
struct HuxHeadlessImageCounts {
  int bitmapsMade = 0;
  int masksMade = 0;
  int iconsMade = 0;
  int cursorsMade = 0;
  int bitmapsDestroyed = 0;
  int masksDestroyed = 0;
  int iconsDestroyed = 0;
  int cursorsDestroyed = 0;
  int palettesMade = 0;
  int palettesDestroyed = 0;
  int arraysFreed = 0;
  // Destroys of handles the display never made or had destroyed already.
  int strayDestroys = 0;
};

// What the input devices asked of the system.
struct HuxHeadlessDeviceCalls {
  // The pointer's display count: visible at 0 or above, as the system keeps it.
  int32_t pointerCount = 0;
  int caretShows = 0;
  int caretHides = 0;
  int32_t pointerX = 0;
  int32_t pointerY = 0;
  HuxNativeHandle pointer = nullptr;  // the cursor last made the one shown
  int pointerSets = 0;
  uint32_t caretBlinkTime = 530;
  // Timers: how many were started (the last one's identifier), the last
  // one's period, and how many stops were asked.
  uint32_t timersStarted = 0;
  uint32_t timerDelay = 0;
  int timersStopped = 0;
  // Tip windows shown and hidden, and where the last one was shown.
  int tipWindowsShown = 0;
  int tipWindowsHidden = 0;
  HuxRegionStruct tipWindowRegion;
};

// A scripted answer to the next modal question. A modal dialog or message
// window takes it when its window is made: each named child (a stringID, or
// a path of them joined by "~") gets its text, and the answer is put into
// the window objects' queue, so that the run ends with it as if a button
// had sent it; S_CLOSE closes the window instead, as the user would. A file
// dialog takes it when run: S_DLG_OK chooses the path, any other answer
// cancels.
struct HuxHeadlessModalAnswer {
  int32_t answer = S_DLG_OK;
  std::vector<std::pair<std::string, std::string>> texts;
  std::string path;
};

// A modal question that was asked: the window's title text and its class,
// and a message window's message.
struct HuxHeadlessModalWindow {
  std::string title;
  std::string className;
  std::string message;
};

// All of it in one record, so that a scope starts and ends it whole; what
// the stand-in comes to record later belongs here too.
struct HuxHeadlessState {
  int beepCount = 0;
  std::vector<HuxHeadlessReport> reports;
  // The dialog result a recorded report answers.
  int32_t reportAnswer = S_DLG_OK;
  // When set, the local clock answers this time instead of the system's.
  const HuxLocalTimeStruct* fixedLocalTime = nullptr;
  HuxHeadlessImageCounts imageCounts;
  // Handles the display made and has not destroyed yet.
  std::set<HuxNativeHandle> liveImageHandles;
  // Pens and brushes the pen and brush cache made and deleted.
  int penBrushMade = 0;
  int penBrushDeleted = 0;
  // Fonts the display made, and deletes of fonts it had not made or had
  // deleted already.
  int fontsMade = 0;
  std::set<void*> liveFonts;
  int strayFontDeletes = 0;
  HuxHeadlessWindowCounts windowCounts;
  HuxHeadlessDeviceCalls deviceCalls;
  // The answers still to be taken, the next first; with none queued a
  // modal window runs as it would without them.
  std::deque<HuxHeadlessModalAnswer> modalAnswers;
  // Every modal window made and every file dialog run, in order.
  std::vector<HuxHeadlessModalWindow> modalWindows;
};

namespace HuxHeadless {
extern HuxHeadlessState state;
}  // namespace HuxHeadless

// A new fake image handle, counted in made and kept among the live ones;
// and its destroy, counted in destroyed unless the handle is borrowed. The
// field is cleared in either case.
HuxNativeHandle HuxHeadlessMakeImageHandle(int& made);
void HuxHeadlessDestroyImageHandle(HuxNativeHandle& handle, uint8_t borrowed, int& destroyed);

// Records a message report and answers HuxHeadless::state.reportAnswer.
int32_t HuxHeadlessReportMessage(const char* title, int32_t buttons, const char* text);

// Queues an answer for the next modal question after those queued already.
void HuxHeadlessQueueModalAnswer(int32_t answer, std::vector<std::pair<std::string, std::string>> texts = {},
                                 std::string path = {});
// Notes a modal question asked (null texts as empty ones) and takes the
// next answer into the entry; false, the entry untouched, when none is
// queued.
bool HuxHeadlessAskModal(const char* title, const char* className, HuxHeadlessModalAnswer& entry);

// Starts a test from a clean record, no global display and the fixed
// platform record, keeping the display's class-wide metrics as they are;
// when it ends it puts all four back as they were, whatever the test left
// behind.
class HuxHeadlessScope {
 public:
  HuxHeadlessScope();
  ~HuxHeadlessScope();
  HuxHeadlessScope(const HuxHeadlessScope&) = delete;
  HuxHeadlessScope& operator=(const HuxHeadlessScope&) = delete;

 private:
  static constexpr int metricCount = 8;
  HuxHeadlessState savedState_;
  HuxDisplay* savedDisplay_;
  HuxPlatformState savedPlatform_;
  int32_t savedMetrics_[metricCount];
};
