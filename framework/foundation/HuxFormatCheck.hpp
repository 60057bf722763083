// Texts read from a data file that are later used as printf-style formats
// must consume the arguments their caller passes exactly as the built-in text
// does; otherwise a translated message could read the wrong argument type or
// write through %n.
#pragma once

// True when the candidate holds the same conversions as the reference, in the
// same order and spelled the same (flags, width, precision, length and
// conversion letter), and neither holds %n. "%%" is plain text. A null text
// counts as the empty one.
bool SameFormatConversions(const char* candidate, const char* reference);

// For a format given from outside to the framework's engines (a document's
// field format, a format line of a value type): true when it holds exactly
// count conversions, each with its letter in allowedLetters (null: any
// letter), none of them %n, and, for output, none with a "*" width or
// precision, which would take an argument of its own. Only "%%" is plain
// text; any other "%" starts a conversion, and one that the format ends
// inside is refused. input selects the grammar of ParseFormattedText (where
// "*" suppresses the store and the scan set of "[" is passed over), else that
// of FormatText.
bool FormatMatchesConversions(const char* format, const char* allowedLetters, int count, bool input);
