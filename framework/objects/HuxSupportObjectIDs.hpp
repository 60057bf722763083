// The reserved numberIDs and names of a window's support objects: each
// support object is made with its pair, and a window finds it by it.
#pragma once

#include <cstdint>

constexpr int16_t HUX_NUMID_BORDER = -1;
constexpr int16_t HUX_NUMID_MAXIMIZE = -2;
constexpr int16_t HUX_NUMID_MINIMIZE = -3;
constexpr int16_t HUX_NUMID_SYSTEM = -4;
constexpr int16_t HUX_NUMID_TITLE = -5;
constexpr int16_t HUX_HORIZONTAL_SCROLL = -6;
constexpr int16_t HUX_VERTICAL_SCROLL = -7;
constexpr int16_t HUX_CORNER_SCROLL = -8;
constexpr int16_t HUX_NUMID_GEOMETRY = -9;
constexpr int16_t HUX_NUMID_PULL_DOWN_MENU = -11;
constexpr int16_t HUX_NUMID_SYSTEM_BUTTON_MENU = -12;
constexpr int16_t HUX_NUMID_MIN_ICON = -13;
constexpr int16_t HUX_COLUMN_HEADER = -14;
constexpr int16_t HUX_ROW_HEADER = -15;
constexpr int16_t HUX_CORNER_HEADER = -16;

// The name of a reserved numberID ("HUX_NUMID_BORDER" for -1, ...); null
// for any other number.
const char* SupportObjectName(int16_t numberID);
