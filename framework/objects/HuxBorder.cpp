/*
 * Keeps the one frame width that all borders share and finds the system metric it comes from.
 * GetBorderWidth refreshes the width through ComputeBorderWidth, which asks FrameMetric about the
 * parent window and stores what MetricWidth answers; without a parent window the width stored last
 * is answered. SetBorderWidth stores first and then applies, so an overriding ApplyBorderWidth can
 * read the new value.
 */
#include "objects/HuxBorder.hpp"

#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr int16_t kDialogWindowClass = 22;
}  // namespace

HUX_DEFINE_UNRECORDED_DECORATION(HuxBorder, 1, "HuxBorder")

int32_t HuxBorder::borderWidth = 0;

HuxBorder::HuxBorder() : HuxDecoration(pinnedSettings, 0, 0, 0, 0) {
  numberID = HUX_NUMID_BORDER;
  SetStringID("HUX_NUMID_BORDER");
}

HuxWindowObject* HuxBorder::Duplicate() const { return new HuxBorder(*this); }

int32_t HuxBorder::SetBorderWidth(int32_t width) {
  const int32_t old = borderWidth;
  borderWidth = width > 0 ? width : 1;
  // ApplyBorderWidth answers 1 in this class, so the old width returns; only an override that
  // answers 0 makes the new one stay.
  const int32_t answer = ApplyBorderWidth();
  if (answer != 0) borderWidth = old;
  return answer;
}

int32_t HuxBorder::GetBorderWidth() {
  ComputeBorderWidth();
  return borderWidth;
}

int32_t HuxBorder::ComputeBorderWidth() {
  const Metric metric = FrameMetric();
  if (metric == Metric::kNone) return 1;
  borderWidth = MetricWidth(metric);
  return 0;
}

int32_t HuxBorder::ApplyBorderWidth() { return 1; }

HuxBorder::Metric HuxBorder::FrameMetric() const {
  auto* window = dynamic_cast<const HuxWindow*>(parent);
  if (window == nullptr) return Metric::kNone;
  // Tested before sizeable, so a sizeable dialog window still counts as a dialog frame.
  if (window->IsA(kDialogWindowClass)) return Metric::kDialogFrame;
  return window->sizeable ? Metric::kSizingFrame : Metric::kThinBorder;
}
