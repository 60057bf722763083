// The scope every headless test holds: it starts from a clean record and no
// global display, and puts back what was there, whatever the test changed.
#include <gtest/gtest.h>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

// Two times that differ in every field, one for the outer scope and one for the inner. The record
// keeps the pointer, and the checks compare addresses, so these live at namespace scope and
// outlast every scope that points at them.
const HuxLocalTimeStruct kFixed{2024, 2, 29, 13, 5, 9, 25};
const HuxLocalTimeStruct kOther{1999, 12, 31, 23, 59, 59, 99};

// Every part of the record and the display's state set to something a
// clean start does not have.
void Dirty(HuxDisplay* display, const HuxLocalTimeStruct* time, int32_t answer, int32_t cell) {
  HuxHeadlessState& state = HuxHeadless::state;
  // Counters go up by one here, so ExpectDirty's ones hold only if Dirty ran once on a clean
  // record.
  SoundBeep();
  HuxHeadlessReportMessage("Error", 1, "Disk full");
  state.reportAnswer = answer;
  state.fixedLocalTime = time;
  ++state.imageCounts.bitmapsMade;
  ++state.imageCounts.strayDestroys;
  // The state's own address serves as a handy unique key; nothing is ever drawn or destroyed
  // through it.
  state.liveImageHandles.insert(&state);
  ++state.penBrushMade;
  HuxHeadlessQueueModalAnswer(answer, {{"NAME", "Ada"}}, "C:\\a.vrn");
  state.modalWindows.push_back({"Clear", "HuxDialogWindow", ""});
  globalDisplay = display;
  // The last two arguments give the version as major times 100 plus minor: 1 and a cell of 8 make
  // 108, which ExpectDirty checks as 100 + cell.
  HuxSetPlatformState(HuxMakePlatformState(nullptr, 1, 1, cell));
  HuxDisplay::cellWidth = cell;
  HuxDisplay::miniDenominatorY = cell;
}

void ExpectDirty(const HuxDisplay* display, const HuxLocalTimeStruct* time, int32_t answer, int32_t cell) {
  const HuxHeadlessState& state = HuxHeadless::state;
  EXPECT_EQ(state.beepCount, 1);
  ASSERT_EQ(state.reports.size(), 1u);
  EXPECT_EQ(state.reports[0].text, "Disk full");
  EXPECT_EQ(state.reportAnswer, answer);
  EXPECT_EQ(state.fixedLocalTime, time);
  EXPECT_EQ(state.imageCounts.bitmapsMade, 1);
  EXPECT_EQ(state.imageCounts.strayDestroys, 1);
  EXPECT_EQ(state.liveImageHandles.size(), 1u);
  EXPECT_EQ(state.penBrushMade, 1);
  ASSERT_EQ(state.modalAnswers.size(), 1u);
  EXPECT_EQ(state.modalAnswers[0].answer, answer);
  EXPECT_EQ(state.modalAnswers[0].path, "C:\\a.vrn");
  EXPECT_EQ(state.modalWindows.size(), 1u);
  EXPECT_EQ(globalDisplay, display);
  EXPECT_EQ(HuxGetPlatformState().version, 100 + cell);
  EXPECT_EQ(HuxDisplay::cellWidth, cell);
  EXPECT_EQ(HuxDisplay::miniDenominatorY, cell);
}

TEST(HeadlessScope, StartsCleanAndPutsTheEarlierStateBack) {
  // Both displays come before the scopes, so they are still alive whenever a scope puts a pointer
  // to one of them back into globalDisplay.
  HuxDisplay outerDisplay, innerDisplay;
  HuxHeadlessScope outer;
  Dirty(&outerDisplay, &kFixed, S_DLG_CANCEL, 8);
  {
    HuxHeadlessScope inner;
    const HuxHeadlessState& state = HuxHeadless::state;
    EXPECT_EQ(state.beepCount, 0);
    EXPECT_TRUE(state.reports.empty());
    EXPECT_EQ(state.reportAnswer, S_DLG_OK);
    EXPECT_EQ(state.fixedLocalTime, nullptr);
    EXPECT_EQ(state.imageCounts.bitmapsMade, 0);
    EXPECT_EQ(state.imageCounts.strayDestroys, 0);
    EXPECT_TRUE(state.liveImageHandles.empty());
    EXPECT_EQ(state.penBrushMade, 0);
    EXPECT_TRUE(state.modalAnswers.empty()) << "the answers queued outside are not this test's";
    EXPECT_TRUE(state.modalWindows.empty());
    EXPECT_EQ(globalDisplay, nullptr);
    // The clean start's platform, unlike the 108 that the outer Dirty left behind.
    EXPECT_EQ(HuxGetPlatformState().kind, 3);
    EXPECT_EQ(HuxGetPlatformState().version, 1000);
    // The metrics stay: a test sets those it converts with.
    EXPECT_EQ(HuxDisplay::cellWidth, 8);

    Dirty(&innerDisplay, &kOther, -2999, 12);
    ExpectDirty(&innerDisplay, &kOther, -2999, 12);
  }
  // The inner scope's end has to undo its own changes. Cell width was carried in as 8 and changed
  // to 12 inside, so finding 8 here shows that the metrics are restored on leaving although they
  // are not cleared on entry.
  ExpectDirty(&outerDisplay, &kFixed, S_DLG_CANCEL, 8);
}

}  // namespace
