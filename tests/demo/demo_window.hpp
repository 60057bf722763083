// The demonstration's data file: a window holding one object of every kind
// the framework places in a window, an MDI frame with two children, a
// free-standing pop-up menu and the help topic the window's fields name.
// The native generator writes it through the framework's persistence; the
// Windows demo reads it back through the same class table.
//
// Every object is named and has a user function, stored by name: "DemoHeard"
// for what an object hears, "DemoMessage" on the button that raises a
// message window, "DemoPopUp" on the button that shows the pop-up menu. The
// program reading the file puts its own functions under those names into its
// persistence before it reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HuxObjectPersistence;

namespace demo {

// The names of the file's top-level objects (a HuxWindow, a HuxMDIWindow
// and a HuxPopUpMenu) and of the user functions.
constexpr const char* kWindowName = "Demo";
constexpr const char* kFrameName = "DemoFrame";
constexpr const char* kPopUpName = "DemoPopUp";
constexpr const char* kHeard = "DemoHeard";
constexpr const char* kMessage = "DemoMessage";
constexpr const char* kPopUp = "DemoPopUp";
// The help topic of the window's fields, with the title its help shows.
constexpr const char* kHelpContext = "DEMO_FIELDS";
constexpr const char* kHelpTitle = "Demo fields";

// One object of the window: its name, the kind it shows, its class and
// whether it takes a user function (a prompt, a progress bar and a status
// bar refuse one: they never act).
struct Kind {
  const char* name;
  const char* kind;
  int16_t classID;
  bool hears = true;
};

// The window's objects, in the order they are added to it (the children of
// the bars, lists, table, tree, notebook and scrolled window are not listed).
const std::vector<Kind>& Kinds();
// The MDI children, in the order they are added to the frame.
const std::vector<std::string>& FrameChildren();

// Makes the persistence's class table the framework's ready table with the
// chart placeholder's row: every class the file holds.
void SetClasses(HuxObjectPersistence& persistence);

// Writes the file anew at the path; 0, or the step that failed (1 the
// storage, 2 an object, 3 the help topic, 4 the save).
int32_t Write(const std::string& path);

}  // namespace demo
