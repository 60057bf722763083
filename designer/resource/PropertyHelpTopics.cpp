// The help topics of the property sheet's rows: one per attribute key of
// the tables that have topics, titled by the row's label. The keys come
// from the tables themselves, so a row added to a table gets its topic
// once its key has a text here.
#include <cstring>
#include <set>
#include <string>

#include "ResourceWindows.hpp"
#include "core/sheet/PropertyTypes.hpp"
#include "editors/DesignerHelpTables.hpp"

namespace vresource {

namespace {

// Pairs an attribute key with the help text shown for it. The entries only supply texts: they
// neither create topics nor set their order. PropertyHelpTopics walks the property tables, and for
// each key it takes from them TextOf searches the array of these pairs. An entry whose key stands
// in none of those tables is therefore never used, and moving entries about changes nothing as
// long as their keys differ.
struct KeyText {
  // Compared byte for byte with a row's attributeKey, so case and underscores count: "SIZE_LEFT"
  // matches, "Size_Left" would not. It must not be null, since TextOf hands it straight to strcmp.
  const char* key;
  // One string, even where the source spreads it over several literals: the compiler joins
  // adjacent literals with nothing between them, so a piece that continues on the next line has to
  // carry its own blank at the end. A backslash meant for the reader is doubled, as in the text of
  // QUICK_TIP, where \\n comes out as a backslash and an n and not as a line break.
  const char* text;
};

// Common settings, the window's and the button's, then the application
// data's and the help context's.
const KeyText kKeyTexts[] = {
    {"DERIVED_NAME",
     "The name of a class of your own, derived from the object's framework class, that the generated application "
     "makes in its place. A name bound to another class is refused. <none> clears it."},
    {"ACCEPT_DROP", "True when the object accepts objects dropped on it."},
    {"COPY_DRAGGABLE", "True when the object can be dragged to make a copy of it."},
    {"LINK_DRAGGABLE", "True when the object can be dragged to make a link to it."},
    {"MOVE_DRAGGABLE", "True when the object can be dragged to another place."},
    {"OS_DRAW", "True when the system draws the object; False when the framework draws it."},
    {"PARENT_DRAW_BORDER", "True when the window that holds the object draws the object's border."},
    {"PARENT_DRAW_FOCUS", "True when the window that holds the object draws the mark of the focus around it."},
    {"PARENT_PALETTE", "True when the object takes its colours and font from the window that holds it."},
    {"SUPPORT_OBJECT", "True when the object belongs to its window's frame rather than to its contents."},
    {"STRING_ID",
     "The object's name: it names the object's entry in the data file and the object in the generated code. It "
     "must be new among the objects beside it and may not hold a ~."},
    {"TEXT", "The text the object shows. <none> or an empty text removes it."},
    {"HELP_CONTEXT_ID",
     "The help topic shown when help is asked for on this object. The list holds the help contexts of the open "
     "data file."},
    {"HELP_BAR_TIP", "The text shown in the help bar while the pointer is over the object."},
    {"QUICK_TIP",
     "The tip that pops up beside the pointer when it rests on the object. Type \\n where a new line is to start."},
    {"USER_FUNCTION",
     "The name of the function of your application that is called when the object acts. It must be a C++ "
     "identifier of at most 63 characters; <none> clears it."},
    {"USER_OBJECT",
     "The name of an object of your application that the object carries. It must be a C++ identifier of at "
     "most 63 characters; <none> clears it."},
    {"USER_TEXT", "A text of your own that the object carries for the application; the framework does not use it."},
    {"USER_FLAGS", "A number of your own from 0 to 65535 that the object carries for the application."},
    {"USER_STATUS", "A second number of your own from 0 to 65535 that the object carries for the application."},
    {"REGION_TYPE",
     "Where the region lies: inside the window's client area, outside it on the frame, or across all the room "
     "left free."},
    {"COORDINATE_TYPE",
     "The unit of Left, Top, Width and Height: cells of the system font, tenths of a cell, or pixels. Choosing "
     "another unit shows the same region in it."},
    {"SIZE_LEFT", "The distance of the object's left edge from the left of the area that holds it."},
    {"SIZE_TOP", "The distance of the object's top edge from the top of the area that holds it."},
    {"SIZE_WIDTH", "The object's width."},
    {"SIZE_HEIGHT", "The object's height."},
    {"TEXT_COLOR", "The colour of the object's text; <default> takes the system's colour."},
    {"BACKGROUND_COLOR", "The colour behind the object's text; <default> takes the system's colour."},
    {"FONT", "The font of the object's text; <default> takes the font the object would have without a choice."},
    {"BORDERED", "True when the object is drawn with a border."},
    {"DISABLED",
     "True when the object takes no input and is shown greyed. An object inside a disabled window is disabled "
     "too, whatever this row says."},
    {"NONCURRENT", "True when the object can never become the current object: the Tab key passes it by."},
    {"SELECTED", "True when the object starts selected, as a chosen check box or list entry is."},
    {"VISIBLE", "True when the object is shown. An object inside a hidden window stays hidden too."},

    {"DEFAULT_BUTTON", "The button the Enter key presses when the window has no other use for it."},
    {"DESTROYABLE", "True when the window is deleted when it is closed; False keeps it to be opened again."},
    {"WIN_BORDER_OBJ", "True when the window has a border by which it can be sized."},
    {"WIN_MAX_OBJ", "True when the window's title bar has a maximize button."},
    {"WIN_MIN_OBJ", "True when the window's title bar has a minimize button."},
    {"WIN_SYSMENU_OBJ", "True when the window's title bar has the system menu."},
    {"WIN_TITLE_OBJ", "True when the window has a title bar that shows the window title."},
    {"LOCKED", "True when the window keeps the focus: no other window can be made current while it is open."},
    {"MAXIMIZED", "True when the window opens maximized."},
    {"MIN_ICON", "The icon the window shows while it is minimized. The list holds the icons of the open data file."},
    {"MINIMIZED", "True when the window opens minimized."},
    {"MODAL", "True when the window runs modally: the other windows take no input until it is closed."},
    {"MOVEABLE", "True when the window can be moved by its title bar."},
    {"SELECTION_TYPE",
     "How many of the window's entries can be selected at once: one, many one by one, or a range with Shift and "
     "Ctrl."},
    {"SIZEABLE", "True when the window can be sized by its border."},
    {"TEMPORARY", "True when the window closes by itself as soon as another window becomes current."},
    {"COMPARE_FUNCTION",
     "The name of the function of your application that orders the window's entries. It must be a C++ "
     "identifier of at most 63 characters; <none> clears it."},

    {"ALLOW_DEFAULT", "True when the button may become the default button, the one the Enter key presses."},
    {"ALLOW_TOGGLING", "True when each press selects or deselects the button, as a check box does."},
    {"AUTO_REPEAT", "True when the button acts again and again while it is held down."},
    {"BUTTON_AUTO_SIZE", "True when the button takes the size of its text and picture."},
    {"BUTTON_BITMAP",
     "The picture the button shows. The list holds the bitmaps of the open data file; <none> removes the "
     "picture."},
    {"DEPTH", "How deep the button's 3-D edge is, in pixels."},
    {"BUTTON_HOT_KEY_CHAR", "The letter that, typed with Alt, presses the button."},
    {"BUTTON_HOT_KEY_INDEX", "Which character of the button's text is underlined as its hot key; -1 for none."},
    {"BUTTON_HZ_JUSTIFY", "Where the button's text and picture stand across the button: left, right or centre."},
    {"SEND_MESSAGE", "True when a press of the button sends the event chosen in Value to its window."},
    {"SEND_MESSAGE_TEXT", "The text that goes with the event the button sends."},
    {"BUTTON_DOUBLE_CLICK", "True when the button acts on a double click rather than a single one."},
    {"DOWN_CLICK", "True when the button acts as soon as it is pressed down, not when it is released."},
    {"BUTTON_TYPE", "The kind of button: the system's push button, a radio button, a check box, 3-D, flat or a "
                    "tool-bar button."},
    {"BUTTON_VALUE", "The event the button sends when it acts; <none> sends none."},
    {"BUTTON_VT_JUSTIFY", "Where the button's text and picture stand up and down the button: top, bottom or centre."},
    {"APP_BASENAME",
     "The name of the generated source files, without extension; a name as in C++. <none> clears it."},
    {"APP_DATAFILES", "The data file the generated application reads its windows from."},
    {"APP_DIRECTORY", "The directory the generated source files are written to, as typed."},
    {"APP_HELPOBJECT", "The name of the generated application's help object; <none> for none."},
    {"APP_INCLUDES", "Further header files the generated sources include, separated by blanks."},
    {"APP_PERSIST_NAME", "The name of the generated application's persistence object; a name as in C++."},
    {"APP_WINDOWS",
     "The windows the generated application opens when it starts, separated by blanks, commas, tabs or line "
     "ends."},
    {"HELP_DATA_CONTEXT", "The name of the help context: objects name it to show its help."},
    {"HELP_DATA_TEXT", "The help text shown for the context; the button opens it for editing."},
    {"HELP_DATA_TITLE", "The title shown above the help text."},
};

// Finds the text for a key by a linear search from the top of the array. The key must not be null;
// PropertyHelpTopics tests for that before it calls. The pointer returned is to a string literal,
// so it stays valid for the whole run and the caller must not free it.
const char* TextOf(const char* key) {
  // The first match ends the search, so if a key were entered twice the later text would never be
  // seen. Scanning the whole array for each key is affordable because the topics are built just
  // once.
  for (const KeyText& entry : kKeyTexts)
    if (std::strcmp(entry.key, key) == 0) return entry.text;
  // A key without an entry gives an empty string and not null, so the result can always be read as
  // a C string. The row still gets its topic, with its title and an empty text.
  return "";
}

}  // namespace

// Returns the one list that all callers share, by constant reference: nobody copies it by calling,
// and nobody may change it or delete it. The reference stays good until the program's static
// objects are destroyed.
const std::vector<HelpTopic>& PropertyHelpTopics() {
  // The lambda runs on the first call only; later calls skip it and get the finished list. The
  // language makes this initialization safe when several threads arrive at once, and repeats it on
  // the next call if it ends in an exception. The property tables must be complete before the
  // first call, as rows changed afterwards would not appear.
  static const std::vector<HelpTopic> topics = [] {
    std::vector<HelpTopic> made;
    // Holds the keys that already have a topic, across all tables and not just the current one. It
    // stores std::string so that equal keys compare equal by their characters, even when two
    // tables point to different copies of them.
    std::set<std::string> seen;
    // Two end marks steer the loops: a null pointer closes the list of tables, and a row with
    // editorType -1 closes each table. Without either one the walk would run past the end. The
    // order of the tests matters too: null and empty keys are ruled out before insert, which could
    // not build a string from null. Its second member is true only for a new key, so if two tables
    // both have a "TEXT" row, the earlier one makes the topic and gives it its label, and the
    // later one is skipped. A row without a label uses its key as the title.
    for (const PropertyDescriptor* const* table = helpTopicTables; *table != nullptr; ++table)
      for (const PropertyDescriptor* row = *table; row->editorType != -1; ++row)
        if (row->attributeKey != nullptr && row->attributeKey[0] != '\0' && seen.insert(row->attributeKey).second)
          made.push_back({row->attributeKey, row->label != nullptr ? row->label : row->attributeKey,
                          TextOf(row->attributeKey)});
    // The topics stand in the order of the tables, and within a table in the order of its rows,
    // each key at the place where it first occurred.
    return made;
  }();
  return topics;
}

}  // namespace vresource
