// What a value must be to reach a generated source: the checks that keep a
// pair from changing what the sources say or where they are written.
#pragma once

#include <string>
#include <string_view>

class DesignerApplicationData;

namespace HuxCodeValues {

// The text that ends the raw string literals the templates put file and
// window names in: R"(...)".
constexpr std::string_view rawLiteralEnd = ")\"";

// A C++ identifier: a letter or "_", then letters, digits and "_".
bool IsIdentifier(std::string_view text);
// The words of the text, split at blanks, commas, tabs and line ends,
// joined by single blanks.
std::string JoinWords(std::string_view text);
// The name of the first pair whose value cannot go into the sources; empty
// when every value can. WINDOWS is looked at as its words joined by blanks.
std::string FindRefusedPair(const DesignerApplicationData& data);

}  // namespace HuxCodeValues
