/*
 * Places a frame, measures its client area and shifts the right and bottom edges by the difference
 * until the sizes agree or another placing changes nothing.
 */
#include "objects/HuxClientFit.hpp"

bool HuxFitClientSize(HuxRegionStruct& frame, HuxClientSize wanted,
                      const std::function<void(const HuxRegionStruct&)>& place,
                      const std::function<HuxClientSize()>& measure) {
  place(frame);
  HuxClientSize measured = measure();
  for (int32_t tries = 0; measured != wanted && tries < HUX_CLIENT_FIT_TRIES; ++tries) {
    // Wanted 300 and measured 284 moves the edge out by 16; a surplus moves it in.
    frame.right += wanted.width - measured.width;
    frame.bottom += wanted.height - measured.height;
    place(frame);
    HuxClientSize again = measure();
    if (again == measured) return false;
    measured = again;
  }
  return measured == wanted;
}
