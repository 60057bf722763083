// The choice lists that several property tables share, under the names the
// tables refer to them by. A list ends with a null text; noChoices starts
// with its end, for a choice row the edited object fills when the row's
// editor is prepared.
#pragma once

#include "core/sheet/PropertyTypes.hpp"

inline constexpr PropertyChoice noChoices[] = {{nullptr, 0}};

inline constexpr PropertyChoice trueFalseChoices[] = {{"False", 0}, {"True", 1}, {nullptr, 0}};

inline constexpr PropertyChoice hzJustifyChoices[] = {{"Left", 0}, {"Right", 1}, {"Center", 2}, {nullptr, 0}};

inline constexpr PropertyChoice vtJustifyChoices[] = {{"Top", 0}, {"Bottom", 1}, {"Center", 2}, {nullptr, 0}};

inline constexpr PropertyChoice regionTypeChoices[] = {
    {"Inside", 0}, {"Available", 2}, {"Outside", 1}, {nullptr, 0}};

inline constexpr PropertyChoice coordinateTypeChoices[] = {{"Cell", 0}, {"Minicell", 1}, {"Pixel", 2}, {nullptr, 0}};

inline constexpr PropertyChoice colorChoices[] = {
    {"<default>", -3},   {"Black", 0},       {"Blue", 1},        {"Green", 2},       {"Cyan", 3},
    {"Red", 4},          {"Magenta", 5},     {"Brown", 6},       {"Dark gray", 8},   {"Light gray", 7},
    {"Light blue", 9},   {"Light green", 10}, {"Light cyan", 11}, {"Light red", 12}, {"Light magenta", 13},
    {"Yellow", 14},      {"White", 15},      {nullptr, 0}};

inline constexpr PropertyChoice fontChoices[] = {{"<default>", -2}, {"Small", 0},  {"Dialog", 1}, {"Application", 2},
                                                 {"System", 3},     {"Fixed", 4}, {nullptr, 0}};

inline constexpr PropertyChoice imageTypeChoices[] = {{"Bitmap", 1}, {"Icon", 2}, {nullptr, 0}};
