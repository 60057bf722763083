// The documents the designer's screen tests and its document benchmark
// open, written as the designer stores its designed windows: each window
// through the designer persistence (the designer's class tables and the
// document's class map) into a designer storage, which is then saved.
#pragma once

#include <cstdint>
#include <string>

namespace fixtures {

// A window "MAIN" with a border and the title "Main", holding the prompt
// "NAME_PROMPT" ("Name:"), the string field "NAME" ("Vorn") and the buttons
// "OK" and "CANCEL".
constexpr const char* kMainWindow = "MAIN";
constexpr const char* kMainTitle = "Main";

// The benchmark's windows: "W00000" on, each with kChildren children.
constexpr int32_t kChildren = 10;
constexpr int32_t kMostWindows = 99999;
std::string WindowName(int32_t index);

// 0 written; 1 the storage could not be made, 2 a window could not be
// written, 3 the save failed. A file of the name is replaced.
int32_t WriteMainDocument(const std::string& path);
// Windows 1 to kMostWindows.
int32_t WriteWindowsDocument(const std::string& path, int32_t windows);

}  // namespace fixtures
