// The base of every value that is written as text and read back from text
// through the engines: the value hands itself to FormatText and
// ParseFormattedText as a data-object argument ("Z"). Formats are lists of
// alternatives separated by newlines: output uses the first line, input
// tries the lines in order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxData.hpp"

// The longest format line; a longer one is not used.
constexpr size_t HUX_FORMAT_LINE_MAXIMUM = 63;

class HuxFormatData : public HuxData {
  HUX_DECLARE_PERSISTENT_BASE(HuxFormatData);

 public:
  HuxFormatData() = default;
  HuxFormatData(const HuxFormatData& other) = default;

  // The value as text in a buffer of bufferSize bytes, by the format (the
  // class's default when null); answers its length, or 0 when it does not
  // fit.
  virtual int32_t GetFormattedText(char* buffer, size_t bufferSize, const char* format) = 0;

  // Writes the value by the first line of the list into a buffer of
  // bufferSize bytes. A line without "%" is copied; a line with one gets "Z"
  // after its first "%" and goes to FormatText with this object. The line
  // must then hold exactly that one conversion, its letter one of
  // conversions (null: any), no %n and no "*": the format may come from a
  // file. Answers the length, or 0 with the buffer emptied when the result
  // does not fit whole, the line is longer than 63 characters or is refused.
  int32_t FormatValue(char* buffer, size_t bufferSize, const char* formatList,
                      const char* conversions = nullptr);
  // Reads the value from the text by the lines of the list in order, while
  // the engine answers 0 and the line is not empty; lines without "%",
  // longer than 63 characters or refused as for FormatValue are passed over.
  // Answers the first non-zero answer of ParseFormattedText, else 0.
  int32_t ParseValue(const char* text, const char* formatList, const char* conversions = nullptr);
  // True when a value may take the list as its own default format: its first
  // line holds a "%", and every line that holds one passes the check of
  // FormatValue (output) or ParseValue (input) with those conversions.
  static bool AcceptsFormatList(const char* formatList, const char* conversions, bool input);

  // Copies the first line of the list into a destination of destinationSize
  // bytes and answers the text after its newline, or null when there is
  // none. A null or empty list gives an empty destination and null; a line
  // that does not fit whole also leaves the destination empty.
  static const char* ExtractFormatLine(char* destination, size_t destinationSize, const char* formatList);
};
