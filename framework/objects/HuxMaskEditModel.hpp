// The few things mask editing asks of an edit control: its selection, its
// text, and the keys it is sent with Shift, Control and Alt up. On Windows
// this is the field's system "EDIT" control, each key simulated straight to
// its class procedure; the native tests use a fake control of their own.
#pragma once

#include <cstdint>
#include <string>

class HuxMaskEditModel {
 public:
  virtual ~HuxMaskEditModel() = default;
  // The selection's start and end (equal for a caret alone).
  virtual void GetSelection(int32_t& start, int32_t& end) = 0;
  // Selects from start to end and scrolls the caret into view.
  virtual void SetSelection(int32_t start, int32_t end) = 0;
  // The control's text, read into the field first.
  virtual std::string ReadText() = 0;
  // A character typed over the selection: it replaces the selection, or is
  // inserted at the caret when there is none.
  virtual void ReplaceSelection(char character) = 0;
  // Delete, then the character: the character at the caret is replaced.
  virtual void ReplaceAtCaret(char character) = 0;
  // The selection to the clipboard.
  virtual void CopySelection() = 0;
};
