// Event maps, palette maps and palette resolution of a window object.
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxInputConversion.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
// Ends an event map and is also the answer of a search without a match, so no row may use it as a
// logical event.
constexpr int32_t kNoMatch = 9999;
// The sum of 64, 32 and 1, which GetPaletteState sets for not selected, not disabled and a root
// with the focus. Neither focus bit (2 or 128) is in it, so rows that ask for one do not match.
constexpr uint16_t kPlainState = 97;

// Not given, system and inherit values of the palette members.
constexpr int8_t kMemberNotGiven = -1;
constexpr int8_t kMemberSystem = -2;
constexpr int8_t kMemberInherit = -3;
// The colour values are shifted by one against the others: -2 means "system" for a font but "not
// given" for a colour. A member must therefore be compared with its own row in kMembers.
constexpr int8_t kColorNotGiven = -2;
constexpr int8_t kColorSystem = -3;
constexpr int8_t kColorInherit = -4;

// The members in turn, each with the values that mean "not given",
// "system" and "inherit" for it.
struct Member {
  int8_t HuxPaletteStruct::*field;
  int8_t notGiven;
  int8_t system;
  int8_t inherit;
};
// The helpers below all walk this table. A palette member missing here would neither be filled
// from rows nor keep the search for values going.
constexpr Member kMembers[] = {
    {&HuxPaletteStruct::lineStyle, kMemberNotGiven, kMemberSystem, kMemberInherit},
    {&HuxPaletteStruct::fillPattern, kMemberNotGiven, kMemberSystem, kMemberInherit},
    {&HuxPaletteStruct::colorForeground, kColorNotGiven, kColorSystem, kColorInherit},
    {&HuxPaletteStruct::colorBackground, kColorNotGiven, kColorSystem, kColorInherit},
    {&HuxPaletteStruct::monoForeground, kColorNotGiven, kColorSystem, kColorInherit},
    {&HuxPaletteStruct::monoBackground, kColorNotGiven, kColorSystem, kColorInherit},
    {&HuxPaletteStruct::font, kMemberNotGiven, kMemberSystem, kMemberInherit},
};

// Members still not given take the row's; the literal colours never come
// from rows.
void FillNotGiven(HuxPaletteStruct& palette, const HuxPaletteStruct& row) {
  // Values already present are kept, so whichever row is applied first wins. A copied value may
  // itself be "system" or "inherit", which ResolvePalette deals with afterwards.
  for (const Member& m : kMembers)
    if (palette.*m.field == m.notGiven) palette.*m.field = row.*m.field;
}

bool AnyNotGiven(const HuxPaletteStruct& palette) {
  for (const Member& m : kMembers)
    if (palette.*m.field == m.notGiven) return true;
  return false;
}

bool AnySystem(const HuxPaletteStruct& palette) {
  for (const Member& m : kMembers)
    if (palette.*m.field == m.system) return true;
  return false;
}

// "Inherit" first blocks the object's later rows from filling the member; turning it into "not
// given" then lets the parent fill it. A font of -3 becomes -1, a colour of -4 becomes -2.
void InheritedToNotGiven(HuxPaletteStruct& palette) {
  for (const Member& m : kMembers)
    if (palette.*m.field == m.inherit) palette.*m.field = m.notGiven;
}

// One shared type bit is enough, but every state bit of the row must be present. A row state of 33
// matches state 97 (64+32+1) but not 96, and a row state of 0 matches any state.
bool RowMatches(const HuxPaletteMapStruct& row, uint16_t type, uint16_t state) {
  auto rowType = static_cast<uint16_t>(row.type);
  auto rowState = static_cast<uint16_t>(row.state);
  return (rowType & type) != 0 && (rowState & state) == rowState;
}

// The palette data's own rows, up to its end row.
const HuxPaletteStruct* SearchPaletteData(const HuxPaletteData& data, uint16_t type, uint16_t state) {
  // The last counted row is never tested, even if it is not marked as an end row: with a count of
  // 3, rows 0 and 1 are searched. The first match wins, so specific rows belong before general
  // ones.
  for (int32_t i = 0; i + 1 < data.count && !HuxPaletteData::IsEndRow(data.table[i]); ++i)
    if (RowMatches(data.table[i], type, state)) return &data.table[i].palette;
  return nullptr;
}

// Either output pointer may be null; the colour value is returned as well. The fixed plain state
// means that selection and focus do not affect the answer.
int8_t ResolvedColors(HuxWindowObject* object, uint16_t type, int8_t HuxPaletteStruct::*colorField,
                      int8_t HuxPaletteStruct::*monoField, int8_t* color, int8_t* monochrome) {
  HuxPaletteStruct palette = object->ResolvePalette(type, kPlainState);
  if (color != nullptr) *color = palette.*colorField;
  if (monochrome != nullptr) *monochrome = palette.*monoField;
  return palette.*colorField;
}
}  // namespace

// Modifiers must match exactly: raw code 0x1100 gives 1003 without modifiers and 1012 with 0x800,
// but nothing with any other combination.
const HuxEventMapStruct HuxWindowObject::eventMap[] = {
    {1006, HUX_MOUSE_DEVICE, 0x2200, 0},      {1012, HUX_MOUSE_DEVICE, 0x1100, 0x800}, {1003, HUX_MOUSE_DEVICE, 0x1100, 0},
    {1010, HUX_KEYBOARD_DEVICE, 0x1B, 0x200}, {1007, HUX_MOUSE_DEVICE, 0x200, 0},      {1004, HUX_MOUSE_DEVICE, 0x100, 0},
    {1008, HUX_MOUSE_DEVICE, 0x2000, 0},      {1005, HUX_MOUSE_DEVICE, 0x1000, 0},     {1009, HUX_KEYBOARD_DEVICE, 0x70, 0x200},
    {1001, HUX_MOUSE_DEVICE, 0, 0},           {kNoMatch, 0, 0, 0},
};

// Searched from the top, so the -1 row must stay last before the end row: as 0xFFFF it matches any
// type bit, and it makes every member inherited. Type 16, which has no row of its own, is thus
// left to the parent.
const HuxPaletteMapStruct HuxWindowObject::paletteMap[] = {
    {8, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 1)},        {4, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 1)},
    {2, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 1)},        {64, 0, HuxPaletteRow(0, 0, -3, -3, 2, 0, 1)},
    {32, 0, HuxPaletteRow(0, 0, -3, -3, 2, 0, 1)},       {1, 0, HuxPaletteRow(0, 0, 0, 0, 0, 0, 1)},
    {128, 0, HuxPaletteRow(0, 0, -3, 0, 2, 0, 1)},       {-1, 0, HuxPaletteRow(-3, -3, -4, -4, -4, -4, -3)},
    {0, 0, HuxPaletteStruct()},
};

// A key event is converted once, by the first object that sees it; a mouse
// event again by every object it passes through. Events made as input
// (types 10 and 30) carry their codes already; native messages get theirs.
// The pointer of a native mouse message in the object's coordinates,
// relative to its outermost native window; on the screen (pixels) while it
// has none. Headless windows lie at the screen's origin.
HuxPositionStruct HuxWindowObject::MousePosition(const HuxEventStruct& event) {
  HuxPositionStruct position;
  position.coordinateType = 2;
  HuxMouseScreenPosition(event.message, position.column, position.line);
  if (osHandle == nullptr) return position;
  HuxPositionStruct outer;
  if (OSPointerPosition(event, outer)) position = outer;
  return FromOSPosition(this, position);
}

uint8_t HuxWindowObject::ConvertInput(HuxEventStruct& event) {
  int32_t category = ClassifyEvent(event, 0);
  if (category == HUX_KEYBOARD_DEVICE) {
    if (event.routeObject != nullptr) return 0;
    if (event.type == 1) HuxFillKeyEvent(event, HuxInputKeyStates(false));
  } else if (category == HUX_MOUSE_DEVICE) {
    // Only the same object skips a mouse event, because the position depends on the object and has
    // to be worked out again for the next one.
    if (event.routeObject == this) return 0;
    if (event.type == 1) {
      HuxConvertedInput mouse =
          HuxConvertMouse(event.message.message, event.message.wParam, HuxInputKeyStates(true));
      event.rawCode = mouse.rawCode;
      event.modifiers = mouse.modifiers;
      HuxPositionStruct position = MousePosition(event);
      // Mouse payload order is coordinate type, column, line, with the position in pixels.
      event.payload.values[0] = position.coordinateType;
      event.payload.values[1] = position.column;
      event.payload.values[2] = position.line;
    }
  } else {
    return 0;
  }
  // Events made as input are marked too, though nothing in them is converted. The mark is what
  // keeps a key event from being converted twice.
  event.routeObject = this;
  return 1;
}

int32_t HuxWindowObject::SearchEventMap(const HuxEventMapStruct* map, HuxEventStruct& event) {
  if (event.routeObject != this) ConvertInput(event);
  // Types outside 0 to 99 are taken as logical already and pass through, so an event of type 1002
  // comes back as 1002 without a search.
  if (event.type < 0 || event.type >= 100) return event.type;
  int32_t device = ClassifyEvent(event, 0);
  for (const HuxEventMapStruct* row = map; row->logicalEvent != kNoMatch; ++row)
    if (row->rawCode == event.rawCode && row->deviceType == device && row->modifiers == event.modifiers)
      return row->logicalEvent;
  return kNoMatch;
}

// An unmatched event keeps its type, so callers never see kNoMatch: a native message without a row
// comes back as 1.
int32_t HuxWindowObject::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  int32_t logical = object->SearchEventMap(eventMap, event);
  return logical != kNoMatch ? logical : event.type;
}

const HuxPaletteStruct* HuxWindowObject::SearchPaletteMap(const HuxPaletteMapStruct* map, uint16_t type,
                                                          uint16_t state) {
  for (const HuxPaletteMapStruct* row = map; row->type != 0; ++row)
    if (RowMatches(*row, type, state)) return &row->palette;
  return nullptr;
}

const HuxPaletteStruct* HuxWindowObject::MapPalette(uint16_t type, uint16_t state) {
  return SearchPaletteMap(paletteMap, type, state);
}

// Climbs from the object towards the window manager until each member has a value. Text type 8
// without palette data ends at once, as the class row gives every member; type 16 inherits them
// all and moves on to the parent.
HuxPaletteStruct HuxWindowObject::ResolvePalette(uint16_t type, uint16_t state) {
  HuxPaletteStruct palette;  // every member not given, no literal colours
  for (HuxWindowObject* current = this; current != nullptr;) {
    // The object's own data goes first because FillNotGiven does not overwrite; the class map only
    // fills the gaps.
    if (current->paletteData != nullptr)
      if (const HuxPaletteStruct* row = SearchPaletteData(*current->paletteData, type, state))
        FillNotGiven(palette, *row);
    // With parentPalette set the class map is skipped, so gaps in the object's own data are filled
    // by its parent.
    if (!current->parentPalette && AnyNotGiven(palette))
      if (const HuxPaletteStruct* row = current->MapPalette(type, state)) FillNotGiven(palette, *row);
    // The handle tested is that of the object asked, not of the ancestor reached. Without one,
    // "system" values stay in the result.
    if (osHandle != nullptr && AnySystem(palette)) current->MapSystemColors(palette, type, state);
    InheritedToNotGiven(palette);
    // Stopping at the window manager is needed for the loop to end, since the next line would
    // choose it again. Members still open there are returned as "not given".
    if (!AnyNotGiven(palette) || current == rootWindowManager) break;
    current = current->parent != nullptr ? current->parent : rootWindowManager;
  }
  return palette;
}

// One bit of each pair is set, so a palette row can ask for a condition or its opposite. With an
// active root, the focus, not selected and enabled, the state is 1+2+64+32 = 99.
uint16_t HuxWindowObject::GetPaletteState() {
  uint16_t state = GetRootWindow()->focus ? 1 : 4;
  state |= focus ? 2 : 128;
  state |= selected ? 8 : 64;
  state |= IsDisabled(this, 1) ? 16 : 32;
  return state;
}

// Resolves the palette of the object passed in, not of this one.
int8_t HuxWindowObject::GetBackgroundColor(HuxWindowObject* object, int8_t* color, int8_t* monochrome) {
  return ResolvedColors(object, 2, &HuxPaletteStruct::colorBackground, &HuxPaletteStruct::monoBackground, color,
                        monochrome);
}

int8_t HuxWindowObject::GetTextColor(HuxWindowObject* object, int8_t* color, int8_t* monochrome) {
  return ResolvedColors(object, 8, &HuxPaletteStruct::colorForeground, &HuxPaletteStruct::monoForeground, color,
                        monochrome);
}
