// The headless half of the border: the frame widths of a plain Windows
// screen.
#include "objects/HuxBorder.hpp"

int32_t HuxBorder::MetricWidth(Metric metric) {
  switch (metric) {
    case Metric::kDialogFrame: return 3;
    case Metric::kSizingFrame: return 4;
    case Metric::kThinBorder: return 1;
    case Metric::kNone: break;
  }
  return borderWidth;
}
