/*
 * Turns keys, typed characters and clipboard actions into small edits of the control that keep
 * characters at their mask positions. KeyDown and Character pick the action, MoveCaret, EraseRange
 * and TypeCharacter carry it out, and Cut, Clear and Paste are built on those. The editor keeps no
 * caret or text of its own: an action starts by asking the model for the selection, so one call
 * continues from where the last left the caret.
 */
#include "objects/HuxMaskEditor.hpp"

#include <cstring>

#include "objects/HuxMaskRules.hpp"

namespace {
int32_t LengthOf(const char* text) { return text != nullptr ? static_cast<int32_t>(std::strlen(text)) : 0; }
}  // namespace

HuxMaskEditor::HuxMaskEditor(HuxMaskEditModel& editModel, const char* editMask, const char* blanks)
    : model(editModel),
      mask(editMask != nullptr ? editMask : ""),
      deleteText(blanks != nullptr ? blanks : ""),
      maskLength(LengthOf(mask)),
      deleteLength(LengthOf(deleteText)) {}

bool HuxMaskEditor::IsLiteral(int32_t position) const { return HuxIsMaskLiteral(mask, position); }

// Forward past literals; a mask that ends in literals leaves the caret after
// its last input position.
int32_t HuxMaskEditor::Settled(int32_t p) const {
  while (p < maskLength && IsLiteral(p)) ++p;
  // With mask "NNLL" a caret at 2 runs forward to 4 and comes back to 2; a mask of literals alone
  // ends at 0.
  if (p == maskLength)
    while (p > 0 && IsLiteral(p - 1)) --p;
  return p;
}

void HuxMaskEditor::MoveCaret(int32_t code) {
  int32_t start = 0, end = 0;
  model.GetSelection(start, end);
  // A selection collapses to its start before the move. kSettle has no case below, so it only
  // settles.
  int32_t p = start;
  switch (code) {
    case kPrevious:
      if (p > 0) --p;
      while (p > 0 && IsLiteral(p)) --p;
      break;
    case kNext:
      if (p < maskLength) ++p;
      while (p < maskLength && IsLiteral(p)) ++p;
      break;
    case kPreviousGroup:
      // With mask "NNLNN", from 4 this stops at 3, the start of the second group; from 3 it
      // crosses the literal at 2 and ends at 0.
      if (p > 0) --p;
      while (p > 0 && IsLiteral(p)) --p;
      while (p > 0 && !IsLiteral(p - 1)) --p;
      break;
    case kNextGroup:
      while (p < maskLength && !IsLiteral(p)) ++p;
      while (p < maskLength && IsLiteral(p)) ++p;
      break;
    case kFirst:
      p = 0;
      while (p < maskLength && IsLiteral(p)) ++p;
      break;
    case kEnd:
      p = maskLength;
      break;
    default:
      break;
  }
  p = Settled(p);
  model.SetSelection(p, p);
}

// Each position gets its delete-text character back; the control never
// grows past the delete text.
void HuxMaskEditor::Overwrite(int32_t from, int32_t to) {
  for (int32_t i = from; i < to && i < deleteLength; ++i) {
    // One character is selected and replaced at a time, so the text keeps its length; literals in
    // the range are rewritten too.
    model.SetSelection(i, i + 1);
    model.ReplaceSelection(deleteText[i]);
  }
}

void HuxMaskEditor::EraseRange(int32_t code) {
  int32_t start = 0, end = 0;
  model.GetSelection(start, end);
  int32_t caret = start;
  int32_t from = start, to = start;
  if (start != end) {
    to = end;
  } else if (code == kPrevious) {
    if (start > 0) {
      from = start - 1;
      while (from > 0 && IsLiteral(from)) --from;
      caret = from;
    }
  } else if (code == kNext) {
    // Delete looks ahead for the next entered character and leaves the caret in place: with mask
    // "NNLNN", delete text "__-__" and "1_-4_" shown, Delete at 1 blanks the 4 at position 3.
    std::string shown = model.ReadText();
    auto shownLength = static_cast<int32_t>(shown.size());
    int32_t q = start;
    while (q < maskLength &&
           (IsLiteral(q) || q >= shownLength || q >= deleteLength || shown[q] == deleteText[q]))
      ++q;
    if (q < maskLength && q < shownLength && q < deleteLength) {
      from = q;
      to = q + 1;
    }
  } else if (code == kEnd) {
    to = deleteLength;
  }
  Overwrite(from, to);
  model.SetSelection(caret, caret);
  MoveCaret(kSettle);
}

void HuxMaskEditor::TypeCharacter(char character) {
  int32_t start = 0, end = 0;
  model.GetSelection(start, end);
  bool selection = start != end;
  int32_t position = start;
  if (selection) {
    EraseRange(kNext);
    MoveCaret(kSettle);
    int32_t ignored = 0;
    // Settling may have moved the caret off a literal where the selection began, so the position
    // is read again.
    model.GetSelection(position, ignored);
  }
  char stored = HuxCheckMaskCharacter(mask, deleteText, character, position);
  if (stored == 0) {
    if (selection) model.SetSelection(start, end);
    return;
  }
  model.ReplaceAtCaret(stored);
  MoveCaret(kSettle);
}

void HuxMaskEditor::TypeText(const char* text) {
  for (const char* c = text; c != nullptr && *c != 0; ++c) TypeCharacter(*c);
}

int32_t HuxMaskEditor::FreeInputPositions() {
  std::string shown = model.ReadText();
  int32_t start = 0, end = 0;
  model.GetSelection(start, end);
  int32_t count = 0;
  for (int32_t j = 0; j < maskLength && j < deleteLength; ++j) {
    if (IsLiteral(j)) continue;
    bool selected = j >= start && j < end;
    bool blank = j >= static_cast<int32_t>(shown.size()) || shown[j] == deleteText[j];
    if (selected || blank) ++count;
  }
  return count;
}

void HuxMaskEditor::Paste(const std::string& isoText) {
  // Counted once before typing, since the first character blanks the selection. With two free
  // positions, "1a2" tries the 1 and the a and drops the 2.
  int32_t room = FreeInputPositions();
  for (size_t i = 0; i < isoText.size() && isoText[i] != 0 && room > 0; ++i, --room) TypeCharacter(isoText[i]);
}

void HuxMaskEditor::Cut() {
  model.CopySelection();
  EraseRange(kEnd);
}

void HuxMaskEditor::Clear() { EraseRange(kEnd); }

bool HuxMaskEditor::KeyDown(int32_t key, bool control, bool shift) {
  if (shift && (key == kKeyLeft || key == kKeyRight)) return false;
  switch (key) {
    case kKeyBack:
      EraseRange(kPrevious);
      return true;
    case kKeyEnd:
      MoveCaret(kEnd);
      return true;
    case kKeyHome:
      MoveCaret(kFirst);
      return true;
    case kKeyLeft:
      MoveCaret(control ? kPreviousGroup : kPrevious);
      return true;
    case kKeyRight:
      MoveCaret(control ? kNextGroup : kNext);
      return true;
    case kKeyDelete:
      EraseRange(control ? kEnd : kNext);
      return true;
    default:
      return false;
  }
}

bool HuxMaskEditor::Character(unsigned char character) {
  if (!((character >= 32 && character <= 126) || character >= 160)) return false;
  TypeCharacter(static_cast<char>(character));
  // True even when the mask refuses the character, so that the control does not insert it by
  // itself.
  return true;
}
