/*
 * Turns a reserved negative numberID into its name by using it as an index into a fixed table.
 */
#include "objects/HuxSupportObjectIDs.hpp"

namespace {
// Entry i names numberID -(i + 1); the null holds the place of -10, so -11 stays at index 10.
const char* const kNames[] = {
    "HUX_NUMID_BORDER",         "HUX_NUMID_MAXIMIZE",        "HUX_NUMID_MINIMIZE",  "HUX_NUMID_SYSTEM",
    "HUX_NUMID_TITLE",          "HUX_HORIZONTAL_SCROLL",     "HUX_VERTICAL_SCROLL", "HUX_CORNER_SCROLL",
    "HUX_NUMID_GEOMETRY",       nullptr,                     "HUX_NUMID_PULL_DOWN_MENU",
    "HUX_NUMID_SYSTEM_BUTTON_MENU", "HUX_NUMID_MIN_ICON",    "HUX_COLUMN_HEADER",   "HUX_ROW_HEADER",
    "HUX_CORNER_HEADER",
};
}  // namespace

const char* SupportObjectName(int16_t numberID) {
  int index = -numberID - 1;
  if (index < 0 || index >= static_cast<int>(sizeof kNames / sizeof kNames[0])) return nullptr;
  return kNames[index];
}
