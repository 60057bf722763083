/*
 * Keeps a colour table and a font table whose lookups tolerate indexes out of range, and does the
 * integer arithmetic behind ellipses, line ends and hot-key text. Define and Free change single
 * colour entries; Rebuild then packs the used ones into paletteColors, and on a palette device the
 * entries name positions in that list until the next rebuild. Fonts carry an ownership flag beside
 * each handle, which decides whether freeing an entry deletes it. The remaining functions hold no
 * state and work from their arguments and the constant tables.
 */
#include "objects/HuxDisplayTables.hpp"

#include <cstdint>
#include <cstring>

// Held as numbers: the compilers of the two builds round and their
// libraries compute sinf and cosf differently.
const int32_t huxSineTable[73] = {
    0,     871,   1736,  2588,  3420,  4226,  5000,  5735,  6427,  7071,  7660,  8191,  8660,
    9063,  9396,  9659,  9848,  9961,  10000, 9961,  9848,  9659,  9396,  9063,  8660,  8191,
    7660,  7071,  6427,  5735,  5000,  4226,  3420,  2588,  1736,  871,   0,     -871,  -1736,
    -2588, -3420, -4226, -4999, -5735, -6427, -7071, -7660, -8191, -8660, -9063, -9396, -9659,
    -9848, -9961, -10000, -9961, -9848, -9659, -9396, -9063, -8660, -8191, -7660, -7071, -6427,
    -5735, -5000, -4226, -3420, -2588, -1736, -871,  0,
};
// Entry 12 (60 degrees) is 4999 while the sine table's entry 6 (30 degrees) is 5000, so neither
// table can be derived from the other by shifting it.
const int32_t huxCosineTable[73] = {
    10000, 9961,  9848,  9659,  9396,  9063,  8660,  8191,  7660,  7071,  6427,  5735,  4999,
    4226,  3420,  2588,  1736,  871,   0,     -871,  -1736, -2588, -3420, -4226, -5000, -5735,
    -6427, -7071, -7660, -8191, -8660, -9063, -9396, -9659, -9848, -9961, -10000, -9961, -9848,
    -9659, -9396, -9063, -8660, -8191, -7660, -7071, -6427, -5735, -4999, -4226, -3420, -2588,
    -1736, -871,  0,     871,   1736,  2588,  3420,  4226,  4999,  5735,  6427,  7071,  7660,
    8191,  8660,  9063,  9396,  9659,  9848,  9961,  10000,
};

namespace {
bool IsColorIndex(int32_t index) { return index >= 0 && index < HUX_COLOR_COUNT; }
}  // namespace

void HuxColorTable::Clear() {
  for (uint32_t& entry : entries) entry = HUX_FREE_COLOR;
  paletteColors.clear();
}

int32_t HuxColorTable::Define(int32_t index, uint32_t color) {
  if (index >= HUX_COLOR_COUNT) return -2;
  if (index < 0) {
    index = 32;
    while (index < HUX_COLOR_COUNT && entries[index] != HUX_FREE_COLOR) ++index;
    if (index == HUX_COLOR_COUNT) return -2;
  }
  // Dropping the high byte keeps a defined colour from reading as HUX_FREE_COLOR or as a palette
  // position: 0xFFFFFFFF is stored as 0x00FFFFFF.
  entries[index] = color & 0x00FFFFFF;
  return index;
}

void HuxColorTable::Free(int32_t index) {
  if (IsColorIndex(index)) entries[index] = HUX_FREE_COLOR;
}

uint32_t HuxColorTable::Entry(int32_t index) const { return entries[IsColorIndex(index) ? index : 0]; }

uint32_t HuxColorTable::ColorOf(int32_t index, uint32_t literal) const {
  return index == HUX_LITERAL_COLOR ? literal : Entry(index);
}

uint32_t HuxColorTable::ContextColorOf(int32_t index, uint32_t literal) const {
  uint32_t color = ColorOf(index, literal);
  // Only a literal is replaced here; an ordinary index that reaches a free entry still answers
  // HUX_FREE_COLOR.
  return index == HUX_LITERAL_COLOR && color == HUX_FREE_COLOR ? entries[0] : color;
}

void HuxColorTable::Rebuild(bool paletteDevice) {
  std::vector<uint32_t> colors;
  for (uint32_t& entry : entries) {
    if (entry == HUX_FREE_COLOR) continue;
    uint32_t color = entry;
    // After a rebuild for a palette device the entry holds only a position, so its colour is read
    // back from the old paletteColors. That list must stay intact until the swap after the loop. A
    // position past its end gives black.
    if ((entry & 0xFF000000) == HUX_PALETTE_INDEX) {
      uint32_t position = entry & 0xFFFF;
      color = position < paletteColors.size() ? paletteColors[position] : 0;
    }
    // The size before the push is the position this colour is about to take: with entries 0 and 2
    // used and 1 free, they get positions 0 and 1.
    entry = paletteDevice ? HUX_PALETTE_INDEX | static_cast<uint32_t>(colors.size()) : color;
    colors.push_back(color);
  }
  paletteColors.swap(colors);
}

void HuxFontTable::Set(int32_t index, void* handle, bool owns) {
  handles[index] = handle;
  owned[index] = owns && handle != nullptr;
}

int32_t HuxFontTable::FirstFree() const {
  for (int32_t i = 0; i < HUX_FONT_COUNT; ++i)
    if (handles[i] == nullptr) return i;
  return -1;
}

void HuxFontTable::Free(int32_t index, DeleteFunction destroy) {
  void* handle = handles[index];
  if (handle != nullptr && owned[index]) {
    destroy(handle);
    // Every sharer is emptied along with the owner, so no entry keeps a deleted handle and FreeAll
    // cannot delete the same one again.
    for (int32_t i = 0; i < HUX_FONT_COUNT; ++i)
      if (handles[i] == handle) Set(i, nullptr, false);
  }
  Set(index, nullptr, false);
}

void HuxFontTable::FreeAll(DeleteFunction destroy) {
  for (int32_t i = 0; i < HUX_FONT_COUNT; ++i) Free(i, destroy);
}

void* HuxFontTable::Handle(int32_t index) const { return handles[IsIndex(index) ? index : 1]; }

int32_t HuxTableIndex(int32_t value) { return value == 1 ? 1 : 0; }

void HuxNormalizeEllipseAngles(int32_t& start, int32_t& end) {
  if (start < 0) {
    // Rounds up to whole turns: -90 gives 449 / 360 = 1 turn and becomes 270, while -361 needs 2
    // and becomes 359.
    int32_t turns = (-start + 359) / 360;
    start += turns * 360;
    end += turns * 360;
  }
  // 360 itself is kept, so a full ellipse from 0 to 360 does not collapse to 0 to 0.
  if (start > 360) start %= 360;
  if (end < 0) end += (-end + 359) / 360 * 360;
  if (end > 360) end %= 360;
}

void HuxEllipsePoint(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t angle,
                     int32_t& x, int32_t& y) {
  // In 64 bits: the doubled centre times 5000 overflows 32 bits past 429496.
  int64_t cx2 = (static_cast<int64_t>(left) + right) * 5000;
  int64_t cy2 = (static_cast<int64_t>(top) + bottom) * 5000;
  // Whole division picks the table entry at or below the angle: 47 gives 9, the entry for 45
  // degrees. 360 gives 72, the last one.
  int32_t step = angle / 5;
  x = static_cast<int32_t>((cx2 + static_cast<int64_t>(huxCosineTable[step]) * 100) / 10000);
  y = static_cast<int32_t>((cy2 - static_cast<int64_t>(huxSineTable[step]) * 100) / 10000);
}

void HuxExtendLine(int32_t x1, int32_t y1, int32_t& x2, int32_t& y2) {
  if (x1 == x2) {
    y2 = y2 > y1 ? y2 + 1 : y2 - 1;
    return;
  }
  if (y1 == y2) {
    x2 = x1 < x2 ? x2 + 1 : x2 - 1;
    return;
  }
  int64_t dx = static_cast<int64_t>(x2) - x1;
  int64_t dy = static_cast<int64_t>(y2) - y1;
  // Slope in thousandths; dx cannot be zero after the vertical case above.
  int64_t slope = dy * 1000 / dx;
  // The longer axis grows by one pixel and the other follows the slope. From (0,0) to (10,5) the
  // slope is 500, dx becomes 11 and the end (11,5). An exact diagonal has slope 1000 or -1000 and
  // takes the other branch, where the slope is therefore never zero when divided by.
  if (slope >= -999 && slope <= 999) {
    dx += dx > 0 ? 1 : -1;
    x2 = static_cast<int32_t>(x1 + dx);
    y2 = static_cast<int32_t>(y1 + slope * dx / 1000);
  } else {
    dy += dy > 0 ? 1 : -1;
    x2 = static_cast<int32_t>(x1 + dy * 1000 / slope);
    y2 = static_cast<int32_t>(y1 + dy);
  }
}

std::string HuxMarkHotKey(const char* text, int32_t length, int32_t hotKeyIndex) {
  std::string marked;
  for (int32_t i = 0; i < length; ++i) {
    // The marker goes in before the character is copied and doubled, so "a&b" with index 2 gives
    // "a&&&b". An index outside the text adds no marker.
    if (i == hotKeyIndex) marked += '&';
    marked += text[i];
    if (text[i] == '&') marked += '&';
  }
  return marked;
}
