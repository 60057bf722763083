// A saved document's window objects, one line each, in the order of the
// file: the storage path, the class, the region in its own unit and the
// object's text, separated by tabs:
//   ~HuxWindow~MAIN~OK<TAB>HuxButton<TAB>cell 6 4 15 4<TAB>OK
// The class is the one the object is stored under; a derived class name is
// followed by the class the document's class map leads it to, in
// parentheses ("MyButton (HuxButton)"). A region is "cell", "minicell",
// "pixel", "point" or "twip" and left, top, right and bottom (right and
// bottom inclusive). Tabs, line breaks and backslashes of a text are
// written "\t", "\n", "\r" and "\\".
//
// Every class directory of the root whose name the designer's object table
// holds is listed; each top-level object in it is read through the
// framework's own reader of its class (a derived name resolved through the
// class map), then its children, depth first. Other directories (the
// application data, the class map) are not window objects.
#pragma once

#include <cstdint>
#include <string>

namespace lister {

// 0 listed; 1 the file could not be opened (out is left empty).
int32_t ListDocument(const std::string& path, std::string& out);

}  // namespace lister
