// The property lists the sheet builds for the designed button, window and
// window object, against the rows their classes must show: the common rows
// first (a class's own row of a common property ID in that row's place),
// then the class's own rows in their order. Each expected row names the
// lists it stands in: O the window object, B the button, W the window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/sheet/HuxPropertyList.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindows.hpp"

namespace {

// An ID has two entries where the window's row differs from the others: 507 is "OB" with editor
// 1008 and "W" with editor 4000. The letters of such a pair must not overlap, or one list would
// expect the row twice.
struct Expected {
  const char* lists;
  int16_t id;
  int16_t page;
  const char* label;
  int16_t editor;
};

// In merged order.
const Expected kRows[] = {
    {"OBW", 560, 90, "Derived class name", 13},
    {"OBW", 506, 90, "Accept drop", 1008},
    {"OB", 507, 90, "Copy draggable", 1008},
    {"W", 507, 90, "Copy draggable", 4000},
    {"OB", 508, 90, "Link draggable", 1008},
    {"W", 508, 90, "Link draggable", 4000},
    {"OB", 509, 90, "Move draggable", 1008},
    {"W", 509, 90, "Move draggable", 4000},
    {"OBW", 511, 90, "OSDraw", 1008},
    {"OB", 512, 90, "Parent draw border", 1008},
    {"W", 512, 90, "Parent draw border", 4000},
    {"OB", 514, 90, "Parent draw focus", 1008},
    {"W", 514, 90, "Parent draw focus", 4000},
    {"OBW", 513, 90, "Parent palette", 1008},
    {"O", 529, 90, "Support object", 1008},
    {"BW", 529, 90, "Support object", 4000},
    {"OBW", 559, 96, "StringID", 13},
    {"OB", 524, 96, "Text", 13},
    {"W", 524, 130, "Window Title", 13},
    {"OBW", 519, 96, "Help context", 1008},
    {"OBW", 517, 96, "Help object tip", 13},
    {"OBW", 518, 96, "Quick tip", 13},
    {"OB", 558, 96, "User function name", 13},
    {"W", 558, 96, "User function", 4000},
    {"OBW", 562, 96, "User object", 13},
    {"OBW", 561, 96, "User text", 13},
    {"OBW", 504, 96, "User flags", 1017},
    {"OBW", 505, 96, "User status", 1017},
    {"OBW", 520, 80, "Region type", 1008},
    {"OBW", 530, 80, "Coordinate type", 1008},
    {"OBW", 525, 80, "Left", 1017},
    {"OBW", 526, 80, "Top", 1017},
    {"OBW", 527, 80, "Width", 1017},
    {"OBW", 528, 80, "Height", 1017},
    {"OBW", 523, 95, "Text color", 1008},
    {"OBW", 521, 95, "Background color", 1008},
    {"OBW", 522, 95, "Font", 1008},
    {"OBW", 500, 95, "Bordered", 1008},
    {"OBW", 502, 95, "Disabled", 1008},
    {"OBW", 501, 95, "Noncurrent", 1008},
    {"OB", 515, 95, "Selected", 1008},
    {"W", 515, 95, "Selected", 4000},
    {"OBW", 503, 95, "Visible", 1008},
    // The button's own rows.
    {"B", 55, 120, "Allow default", 1008},
    {"B", 50, 120, "Allow toggling", 1008},
    {"B", 51, 120, "Auto repeat", 1008},
    {"B", 52, 120, "Auto size", 1008},
    {"B", 53, 120, "Bitmap name", 1008},
    {"B", 56, 120, "Depth", 1017},
    {"B", 57, 120, "Hot key char", 13},
    {"B", 58, 120, "Hot key index", 1017},
    {"B", 63, 120, "Hz justify", 1008},
    {"B", 61, 120, "Send message", 1008},
    {"B", 65, 120, "Send message text", 13},
    {"B", 59, 120, "Send on double-click", 1008},
    {"B", 60, 120, "Send on down-click", 1008},
    {"B", 54, 120, "Type", 1008},
    {"B", 62, 120, "Value", 1008},
    {"B", 64, 120, "Vt justify", 1008},
    // The window's own rows.
    {"W", 246, 130, "Default Button", 1008},
    {"W", 230, 130, "Destroyable", 1008},
    {"W", 241, 130, "Has border", 1008},
    {"W", 244, 130, "Has maximize button", 1008},
    {"W", 243, 130, "Has minimize button", 1008},
    {"W", 245, 130, "Has system menu", 1008},
    {"W", 242, 130, "Has title bar", 1008},
    {"W", 231, 130, "Locked", 1008},
    {"W", 232, 130, "Maximized", 1008},
    {"W", 238, 130, "Minimize icon", 1008},
    {"W", 233, 130, "Minimized", 1008},
    {"W", 239, 130, "Modal", 1008},
    {"W", 234, 130, "Moveable", 1008},
    {"W", 237, 130, "Selection type", 1008},
    {"W", 235, 130, "Sizeable", 1008},
    {"W", 236, 130, "Temporary", 1008},
    {"W", 240, 130, "Compare function name", 13},
};

// Turns a row into one string, such as "560 90 Derived class name 13", so that a failed comparison
// prints readable rows. A null label is replaced because appending a null pointer to a std::string
// is undefined.
std::string Line(int16_t id, int16_t page, const char* label, int16_t editor) {
  return std::to_string(id) + " " + std::to_string(page) + " " + (label != nullptr ? label : "(null)") + " " +
         std::to_string(editor);
}

// The rows as the class's pages are built from them: its tables merged in
// order.
std::vector<std::string> Merged(const PropertyDescriptor* const* tables) {
  // The list lives only for this call; the rows are copied out as strings, so nothing returned
  // points into it.
  HuxPropertyList list;
  // The array of tables ends with a null pointer, and a null array gives an empty result. The
  // tables must be merged in array order, since a later table's row can take the place of an
  // earlier one with the same ID.
  for (; tables != nullptr && *tables != nullptr; ++tables) list.Merge(*tables);
  std::vector<std::string> lines;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) {
    // The cast is unchecked and relies on Merge putting only property elements into the list; the
    // descriptor is read without a null check.
    const PropertyDescriptor& row = *static_cast<HuxPropertyElement*>(e)->descriptor;
    lines.push_back(Line(row.propertyID, row.page, row.label, row.editorType));
  }
  return lines;
}

// Filters kRows without reordering, so the table's order is the expected order. For 'W', ID 524
// yields "524 130 Window Title 13" at the spot where 'O' and 'B' get "524 96 Text 13". The letter
// must not be the null character: strchr would find it at the end of each string and select every
// row.
std::vector<std::string> ExpectedFor(char list) {
  std::vector<std::string> lines;
  for (const Expected& row : kRows)
    if (std::strchr(row.lists, list) != nullptr) lines.push_back(Line(row.id, row.page, row.label, row.editor));
  return lines;
}

TEST(PropertyListsGolden, EachClassShowsTheRowsOfItsTablesInMergedOrder) {
  // Ties a class's tables to the letter that marks its rows in kRows. Covering a further class
  // takes a new letter in those rows as well as an entry here.
  struct Case {
    const char* name;
    char list;
    const PropertyDescriptor* const* tables;
  };
  // The window object goes first because its list holds just the common rows; a wrong common row
  // then shows up there before the button's or the window's own rows come into play.
  for (const Case& c : {Case{"DesignerWindowObject", 'O', DesignerWindowObjectRow::tables},
                        Case{"DesignerButton", 'B', DesignerButtonRow::tables},
                        Case{"DesignerWindow", 'W', DesignerWindowRow::tables}}) {
    // Names the class in a failure message, since the three comparisons share one line.
    SCOPED_TRACE(c.name);
    // Comparing whole vectors checks the number of rows and their order along with their contents,
    // so a missing, extra or moved row fails too.
    EXPECT_EQ(Merged(c.tables), ExpectedFor(c.list));
  }
}

}  // namespace
