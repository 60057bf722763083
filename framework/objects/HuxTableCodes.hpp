// The logical codes a table and its records map their keys to and answer,
// and the requests they send each other; one list for both.
#pragma once

#include <cstdint>

namespace HuxTableCodes {
constexpr int32_t kNoMatch = 9999;
constexpr int32_t kEnter = 1002;
constexpr int32_t kPress = 1003;
constexpr int32_t kUp = 1050;
constexpr int32_t kDown = 1051;
constexpr int32_t kLeft = 1052;
constexpr int32_t kRight = 1053;
constexpr int32_t kPreviousField = 1054;
constexpr int32_t kNextField = 1055;
constexpr int32_t kFirstRow = 1056;
constexpr int32_t kLastRow = 1057;
constexpr int32_t kPageUp = 1058;
constexpr int32_t kPageDown = 1059;
constexpr int32_t kHome = 1117;
constexpr int32_t kEnd = 1118;
constexpr int32_t kHorizontalCheck = -305;  // bring the current field into view
}  // namespace HuxTableCodes
