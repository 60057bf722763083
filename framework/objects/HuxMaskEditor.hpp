// Editing under an edit mask, over an edit control (HuxMaskEditModel):
// typing overwrites, the caret never rests on a literal position, erasing
// puts each position's delete-text character back instead of closing the
// gap, and cut, clear and paste follow the same rules. The mask, the delete
// text and the shown text have one character per position; positions are
// 0-based.
//
// The formatted string field's native half turns the control's messages
// into these calls (KeyDown, Character, Cut, Clear, Paste, Settle); what it
// does not take goes to the control as usual.
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxMaskEditModel.hpp"

class HuxMaskEditor {
 public:
  // Movement codes (the framework's logical events).
  static constexpr int32_t kSettle = 0;
  static constexpr int32_t kPrevious = 1052;
  static constexpr int32_t kNext = 1053;
  static constexpr int32_t kPreviousGroup = 1115;
  static constexpr int32_t kNextGroup = 1116;
  static constexpr int32_t kFirst = 1117;
  static constexpr int32_t kEnd = 1118;
  // The virtual keys KeyDown takes.
  static constexpr int32_t kKeyBack = 0x08;
  static constexpr int32_t kKeyEnd = 0x23;
  static constexpr int32_t kKeyHome = 0x24;
  static constexpr int32_t kKeyLeft = 0x25;
  static constexpr int32_t kKeyRight = 0x27;
  static constexpr int32_t kKeyDelete = 0x2E;

  // The texts are the field's; they outlive the editor.
  HuxMaskEditor(HuxMaskEditModel& model, const char* mask, const char* deleteText);

  // Moves the caret by the code, then settles it off the literals.
  void MoveCaret(int32_t code);
  // Backspace (kPrevious), Delete (kNext) or everything from the caret
  // (kEnd); a selection is erased whatever the code.
  void EraseRange(int32_t code);
  // Types over the character at the caret when the mask takes it there.
  void TypeCharacter(char character);
  void TypeText(const char* text);
  // Types the pasted characters while there is room: one try for each free
  // input position, a refused character counting as well.
  void Paste(const std::string& isoText);
  // Copies the selection, then erases it (or everything from the caret).
  void Cut();
  void Clear();

  // The key's edit; false for a key the control handles itself (Shift with
  // Left or Right extends the selection there).
  bool KeyDown(int32_t key, bool control, bool shift);
  // A printable ISO 8859-1 character is typed; false for the others.
  bool Character(unsigned char character);

  // Input positions that show their delete-text character or lie inside the
  // selection (which the first typed character blanks).
  int32_t FreeInputPositions();

 private:
  bool IsLiteral(int32_t position) const;
  int32_t Settled(int32_t position) const;
  void Overwrite(int32_t from, int32_t to);

  HuxMaskEditModel& model;
  const char* mask;
  const char* deleteText;
  int32_t maskLength;
  int32_t deleteLength;
};
