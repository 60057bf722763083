// The display's tables and the arithmetic of its primitives, the same on
// every platform: the colour table and the font table with the checks every
// lookup makes (indexes come from palettes, which come from files), the
// sine and cosine tables, ellipse points and line ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t HUX_COLOR_COUNT = 127;
constexpr int32_t HUX_FONT_COUNT = 10;
constexpr int32_t HUX_STANDARD_COLOR_COUNT = 17;
// A colour index standing for the palette's own literal colour.
constexpr int32_t HUX_LITERAL_COLOR = -3;
constexpr uint32_t HUX_FREE_COLOR = 0xFFFFFFFF;
// The high byte of an entry that names a position of the logical palette.
constexpr uint32_t HUX_PALETTE_INDEX = 0x01000000;

constexpr uint32_t HuxRGB(uint32_t red, uint32_t green, uint32_t blue) {
  return red | green << 8 | blue << 16;
}

// The colours of entries 0 to 16 before the system maps them to the ones
// it shows. Entries 0 to 15 are the sixteen standard colours that image
// pixels index; the image files take their palettes from here too.
inline constexpr uint32_t huxStandardColors[HUX_STANDARD_COLOR_COUNT] = {
    HuxRGB(0, 0, 0),       HuxRGB(0, 0, 128),     HuxRGB(0, 128, 0),     HuxRGB(0, 128, 128),
    HuxRGB(128, 0, 0),     HuxRGB(128, 0, 128),   HuxRGB(128, 128, 0),   HuxRGB(192, 192, 192),
    HuxRGB(128, 128, 128), HuxRGB(0, 0, 255),     HuxRGB(0, 255, 0),     HuxRGB(0, 255, 255),
    HuxRGB(255, 0, 0),     HuxRGB(255, 0, 255),   HuxRGB(255, 255, 0),   HuxRGB(255, 255, 255),
    HuxRGB(224, 224, 224),
};

// sin and cos of 0, 5, ..., 360 degrees times 10000, computed in single
// precision and truncated toward zero (cos 60 is 4999, cos 120 -5000).
extern const int32_t huxSineTable[73];
extern const int32_t huxCosineTable[73];

// Entries are COLORREFs (0x00BBGGRR), HUX_FREE_COLOR, or on a palette
// device the logical palette's position (HUX_PALETTE_INDEX | position).
class HuxColorTable {
 public:
  uint32_t entries[HUX_COLOR_COUNT];
  // The logical palette's colours by position, as the last rebuild made them.
  std::vector<uint32_t> paletteColors;

  HuxColorTable() { Clear(); }
  void Clear();

  // Sets an entry, or with a negative index the first free one from 32;
  // answers the index, or -2 when none is free or the index lies past the
  // table (nothing changes then). The caller rebuilds the palette.
  int32_t Define(int32_t index, uint32_t color);
  // Marks an entry free; an index outside the table changes nothing.
  void Free(int32_t index);

  // The entry of an index; an index outside the table gives entry 0.
  uint32_t Entry(int32_t index) const;
  // As Entry, with -3 giving the literal colour.
  uint32_t ColorOf(int32_t index, uint32_t literal) const;
  // As a device context's text or background colour: a literal of all
  // ones stands for entry 0.
  uint32_t ContextColorOf(int32_t index, uint32_t literal) const;

  // Makes the logical palette's colours from the used entries in index
  // order; on a palette device every used entry then names its position,
  // otherwise every used entry is a plain COLORREF again.
  void Rebuild(bool paletteDevice);
};

// Font handles; the table records which entries own the font they hold,
// so that a handle two entries share, or a stock font, is never deleted.
class HuxFontTable {
 public:
  using DeleteFunction = void (*)(void* font);

  void* handles[HUX_FONT_COUNT] = {};
  bool owned[HUX_FONT_COUNT] = {};

  static bool IsIndex(int32_t index) { return index >= 0 && index < HUX_FONT_COUNT; }
  void Set(int32_t index, void* handle, bool owns);
  // The first empty entry, or -1.
  int32_t FirstFree() const;
  // Empties an entry; a font it owns is deleted, and every other entry that
  // held the same handle is emptied with it.
  void Free(int32_t index, DeleteFunction destroy);
  void FreeAll(DeleteFunction destroy);
  // The handle of a font index: -2, and any index outside the table, give entry 1.
  void* Handle(int32_t index) const;
};

// Line style, fill pattern and draw mode as indexes of their two-entry
// tables: -2 and any value outside give 0.
int32_t HuxTableIndex(int32_t value);

// Brings ellipse angles in degrees to 0..360 as the ellipse is drawn: a
// negative start is raised by whole turns together with the end, a start
// past 360 taken modulo 360; the end is raised to 0 or more and taken
// modulo 360 when past 360.
void HuxNormalizeEllipseAngles(int32_t& start, int32_t& end);
// The point of the box's ellipse at an angle of 0..360 (whole 5-degree steps).
void HuxEllipsePoint(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t angle,
                     int32_t& x, int32_t& y);
// Extends a line's end by one pixel along the line, so that the system,
// which stops short of the end, draws the end point too.
void HuxExtendLine(int32_t x1, int32_t y1, int32_t& x2, int32_t& y2);

// The text a hot key is shown with: every '&' doubled and '&' put before
// the hot-key character.
std::string HuxMarkHotKey(const char* text, int32_t length, int32_t hotKeyIndex);
