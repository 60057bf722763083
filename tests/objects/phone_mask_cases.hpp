// The telephone-mask cases, one table for the fake edit control natively and
// for the real control under Wine with real input. Each case starts on the
// empty field that has just gained the focus (auto clear off), its text data
// limited to the mask's length, the clipboard holding kClipboard. A paste
// puts its text on the clipboard first.
#pragma once

#include <cstdint>
#include <vector>

namespace masktest {

// Supplies the telephone-mask cases as plain data: the steps to play on a masked field, then the
// text, selection and clipboard expected after the last step. Small builder functions make the
// steps, each filling in just the members its operation uses. Positions are indexes from 0 into
// the 14 characters shown, so 14 is the place after the last one, and a case with equal start and
// end expects a caret without a selection.
constexpr const char* kPhoneMask = "LNNNLLNNNLNNNN";
// Lines up with the mask character by character: L is a literal and N an input position, shown as
// a dot while blank. The input positions are 1 to 3, 6 to 8 and 10 to 13, which is why carets in
// the cases jump from 3 to 6 and from 8 to 10.
constexpr const char* kPhoneBlank = "(...) ...-....";
// Also the expected content for cases that name no other, so a step that touches the clipboard by
// mistake shows up.
constexpr const char* kClipboard = "keep";

// These are the Windows virtual-key codes, written out so that the header needs no platform
// header.
constexpr int32_t kBack = 0x08, kEnd = 0x23, kHome = 0x24, kLeft = 0x25, kRight = 0x27, kDelete = 0x2E;

enum class Op { Type, Key, Select, Paste, Cut, Clear };

// The builders below fill this by position, so a change in the order of the members changes what
// they mean.
struct Step {
  Op op;
  const char* text = nullptr;  // Type and Paste
  int32_t key = 0;             // Key
  bool control = false;
  bool shift = false;
  // The end is excluded: Select(2, 8) covers indexes 2 to 7.
  int32_t start = 0, end = 0;  // Select
};

inline Step Type(const char* text) { return {Op::Type, text}; }
inline Step Key(int32_t key) { return {Op::Key, nullptr, key}; }
inline Step ControlKey(int32_t key) { return {Op::Key, nullptr, key, true}; }
inline Step ShiftKey(int32_t key) { return {Op::Key, nullptr, key, false, true}; }
inline Step Select(int32_t start, int32_t end) { return {Op::Select, nullptr, 0, false, false, start, end}; }
inline Step Paste(const char* text) { return {Op::Paste, text}; }
inline Step Cut() { return {Op::Cut}; }
inline Step Clear() { return {Op::Clear}; }

struct PhoneCase {
  const char* name;
  std::vector<Step> steps;
  const char* shown;
  int32_t start, end;
  const char* clipboard = kClipboard;
};

// Typing 9 over Select(2, 8) in the full number first blanks the digits at 2, 3, 6 and 7 and keeps
// the literals between them, then puts 9 at 2 and the caret at 3: (09.) ..5-6789. A refused x
// stops after the blanking, with 2 to 8 still selected.
inline std::vector<PhoneCase> PhoneCases() {
  const char* full = "(012) 345-6789";
  // A paste is cut to the number of blank positions before its characters are checked. After seven
  // digits there is room for three, so of ab789 only a, b and 7 are tried; both letters are
  // refused, 7 lands at 11 and the caret goes to 12. Selecting 1 to 4 in a full number frees three
  // places, so of 9876 the 6 is dropped.
  return {
      {"focus settles on the first input position", {}, kPhoneBlank, 1, 1},
      {"ten digits skip the literals", {Type("0123456789")}, full, 14, 14},
      {"an eleventh digit is refused", {Type("01234567890")}, full, 14, 14},
      {"a letter in a digit position changes nothing", {Type("a")}, kPhoneBlank, 1, 1},
      {"backspace steps back over literals and blanks", {Type("123"), Key(kBack)}, "(12.) ...-....", 3, 3},
      {"backspace on the first input position", {Key(kBack)}, kPhoneBlank, 1, 1},
      {"delete blanks the next typed characters, the caret stays",
       {Type("0123456789"), Key(kHome), Key(kDelete), Key(kDelete)}, "(..2) 345-6789", 1, 1},
      {"delete with nothing typed after the caret", {Type("12"), Key(kDelete)}, "(12.) ...-....", 3, 3},
      {"control delete blanks to the end",
       {Type("0123456789"), Key(kHome), Key(kRight), Key(kRight), Key(kRight), ControlKey(kDelete)},
       "(012) ...-....", 6, 6},
      {"right steps over literals", {Key(kRight), Key(kRight), Key(kRight)}, kPhoneBlank, 6, 6},
      {"left steps back over literals", {Key(kRight), Key(kRight), Key(kRight), Key(kLeft)}, kPhoneBlank, 3, 3},
      {"control right goes to the next group", {ControlKey(kRight), ControlKey(kRight)}, kPhoneBlank, 10, 10},
      {"control left goes to the group's start",
       {ControlKey(kRight), ControlKey(kRight), Key(kRight), ControlKey(kLeft)}, kPhoneBlank, 10, 10},
      {"control left from a group's start", {ControlKey(kRight), ControlKey(kRight), ControlKey(kLeft)},
       kPhoneBlank, 6, 6},
      {"end goes after the last position", {Key(kEnd)}, kPhoneBlank, 14, 14},
      {"home goes to the first input position", {Key(kEnd), Key(kHome)}, kPhoneBlank, 1, 1},
      {"a digit over a selection across literals", {Type("0123456789"), Select(2, 8), Type("9")},
       "(09.) ..5-6789", 3, 3},
      {"a refused character leaves the selection blanked and selected",
       {Type("0123456789"), Select(2, 8), Type("x")}, "(0..) ..5-6789", 2, 8},
      {"shift left extends the selection", {Type("012345"), ShiftKey(kLeft), ShiftKey(kLeft)}, "(012) 345-....",
       8, 10},
      {"shift right extends the selection", {Key(kHome), ShiftKey(kRight), ShiftKey(kRight)}, kPhoneBlank, 1, 3},
      {"seven pasted digits skip the literals", {Paste("1234567")}, "(123) 456-7...", 11, 11, "1234567"},
      {"pasted letters are refused and count against the room", {Type("0123456"), Paste("ab789")},
       "(012) 345-67..", 12, 12, "ab789"},
      {"a paste into a full field finds no room", {Type("0123456789"), Key(kHome), Paste("5")}, full, 1, 1, "5"},
      {"a paste over a selection has its room", {Type("0123456789"), Select(1, 4), Paste("9876")},
       "(987) 345-6789", 6, 6, "9876"},
      {"cut copies the selection and blanks it", {Type("0123456789"), Select(1, 4), Cut()}, "(...) 345-6789", 1,
       1, "012"},
      {"cut without a selection copies nothing and blanks to the end",
       {Type("0123456789"), Key(kHome), Key(kRight), Key(kRight), Key(kRight), Cut()}, "(012) ...-....", 6, 6},
      {"clear blanks the selection", {Type("0123456789"), Select(6, 9), Clear()}, "(012) ...-6789", 6, 6},
  };
}

}  // namespace masktest
