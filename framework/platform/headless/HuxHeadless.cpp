// The headless stand-in's record, and the scope that gives each test a clean one.
#include "platform/headless/HuxHeadless.hpp"

#include <utility>

#include "objects/HuxDisplay.hpp"

// Holds the one record the headless sources write to and tests read. Modal questions are logged
// here and paired with scripted answers in the order they were queued. A scope swaps in a fresh
// record and puts the old one back at its end, so scopes may nest as long as the inner one ends
// first.
HuxHeadlessState HuxHeadless::state;

int32_t HuxHeadlessReportMessage(const char* title, int32_t buttons, const char* text) {
  HuxHeadless::state.reports.push_back({title != nullptr ? title : "", buttons, text != nullptr ? text : ""});
  return HuxHeadless::state.reportAnswer;
}

void HuxHeadlessQueueModalAnswer(int32_t answer, std::vector<std::pair<std::string, std::string>> texts,
                                 std::string path) {
  HuxHeadless::state.modalAnswers.push_back({answer, std::move(texts), std::move(path)});
}

bool HuxHeadlessAskModal(const char* title, const char* className, HuxHeadlessModalAnswer& entry) {
  HuxHeadlessState& state = HuxHeadless::state;
  // Logged before the queue is checked, so an unanswered question shows up too. The message stays
  // empty here; a message window fills it in afterwards through the last entry.
  state.modalWindows.push_back({title != nullptr ? title : "", className != nullptr ? className : "", std::string()});
  if (state.modalAnswers.empty()) return false;
  entry = std::move(state.modalAnswers.front());
  state.modalAnswers.pop_front();
  return true;
}

namespace {
// The position in this list is also the position in savedMetrics_, so saving and restoring must
// walk the same order.
int32_t* const displayMetrics[] = {
    &HuxDisplay::cellWidth,      &HuxDisplay::cellHeight,       &HuxDisplay::pixelsPerInchX,
    &HuxDisplay::pixelsPerInchY, &HuxDisplay::miniNumeratorX,   &HuxDisplay::miniDenominatorX,
    &HuxDisplay::miniNumeratorY, &HuxDisplay::miniDenominatorY,
};
}  // namespace

HuxHeadlessScope::HuxHeadlessScope()
    : savedState_(std::exchange(HuxHeadless::state, HuxHeadlessState())),
      savedDisplay_(std::exchange(globalDisplay, nullptr)),
      savedPlatform_(HuxSetPlatformState(HuxReadPlatformState())) {
  // A metric added to the list without raising metricCount fails to compile instead of leaking its
  // value into the next test.
  static_assert(sizeof displayMetrics / sizeof displayMetrics[0] == metricCount, "every metric is saved");
  for (int i = 0; i < metricCount; ++i) savedMetrics_[i] = *displayMetrics[i];
}

HuxHeadlessScope::~HuxHeadlessScope() {
  HuxHeadless::state = std::move(savedState_);
  globalDisplay = savedDisplay_;
  HuxSetPlatformState(savedPlatform_);
  for (int i = 0; i < metricCount; ++i) *displayMetrics[i] = savedMetrics_[i];
}
