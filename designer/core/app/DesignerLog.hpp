// The designer's test log, its one test seam: when the environment variable
// VORN_DESIGNER_LOG names a file, the designer appends lines to it, each
// flushed at once; without the variable nothing is written.
//   ready                    after the main window's first paint
//   window TITLE L T R B     a top-level window shows or moves
//   place PATH L T R B       a named object shown; PATH the names from the
//                            top-level window down joined by "~", unnamed
//                            ancestors left out
//                            (a pull-down menu's entries as it opens; a
//                            notebook's tabs by their texts; the
//                            selection's window and the property sheet as
//                            an object is selected; test mode's windows as
//                            they come; the code view as it opens)
//   command CODE             a command the main window handles
//   item PATH L T R B        a row of the object browser shown; PATH the
//                            names of its item and the items above it
//                            joined by "~" (its storage path without the
//                            leading "~"); all shown rows again whenever
//                            one of them comes, goes or moves
//   row ID L T R B           a row of the property sheet shown; ID its
//                            property ID, the place its value column (where
//                            a click starts editing the value); all shown
//                            rows of the page again whenever one of them
//                            comes, goes or moves
// Places are screen pixels, right and bottom exclusive.
#pragma once

#include <cstdint>

class HuxPropertyTable;
class HuxTreeList;
class HuxWindow;

namespace DesignerLog {
// Opens the named file for appending; nothing without the variable.
void Open();
void Close();
bool IsOpen();
// The window's place, each named object's inside it, then "ready".
void Ready(HuxWindow& window);
// The window's place and each named object's inside it.
void Shown(HuxWindow& window);
void WindowPlaced(HuxWindow& window);
void Command(int32_t code);
// The tree list's shown rows, when they differ from those last written.
void TreeRows(HuxTreeList& list);
// The page's shown rows, when they differ from those last written.
void PropertyRows(HuxPropertyTable& table);
}  // namespace DesignerLog
