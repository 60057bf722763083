// The Windows half of the border: the frame widths are the system's.
#include "objects/HuxBorder.hpp"
#include "platform/HuxWindows.hpp"

int32_t HuxBorder::MetricWidth(Metric metric) {
  switch (metric) {
    case Metric::kDialogFrame: return GetSystemMetrics(SM_CXDLGFRAME);
    case Metric::kSizingFrame: return GetSystemMetrics(SM_CXFRAME);
    case Metric::kThinBorder: return GetSystemMetrics(SM_CXBORDER);
    case Metric::kNone: break;
  }
  return borderWidth;
}
