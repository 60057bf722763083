// A fake one-line edit control for the mask editing tests: its text, its
// selection (an anchor and a caret, as the system control keeps them), a
// length limit, a clipboard, and the keys the system control handles itself
// (Shift with Left or Right extends the selection).
#pragma once

#include <algorithm>
#include <string>

#include "objects/HuxMaskEditModel.hpp"

namespace masktest {

class FakeEditControl : public HuxMaskEditModel {
 public:
  std::string text;
  int32_t anchor = 0;
  int32_t caret = 0;
  size_t limit = 0;  // 0 for none
  std::string clipboard;
  int reads = 0;

  explicit FakeEditControl(std::string shown) : text(std::move(shown)) {}

  void GetSelection(int32_t& start, int32_t& end) override {
    start = std::min(anchor, caret);
    end = std::max(anchor, caret);
  }
  void SetSelection(int32_t start, int32_t end) override {
    anchor = Clamp(start);
    caret = Clamp(end);
  }
  std::string ReadText() override {
    ++reads;
    return text;
  }
  void ReplaceSelection(char character) override {
    RemoveSelection();
    if (limit != 0 && text.size() >= limit) return;
    text.insert(static_cast<size_t>(caret), 1, character);
    anchor = ++caret;
  }
  void ReplaceAtCaret(char character) override {
    if (anchor == caret && static_cast<size_t>(caret) < text.size()) text.erase(static_cast<size_t>(caret), 1);
    ReplaceSelection(character);
  }
  void CopySelection() override {
    int32_t start = 0, end = 0;
    GetSelection(start, end);
    if (start != end) clipboard = text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
  }

  // The control's own handling of a key the field lets through.
  void KeyDown(int32_t key, bool shift) {
    if (!shift) return;
    if (key == 0x25) caret = Clamp(caret - 1);
    if (key == 0x27) caret = Clamp(caret + 1);
  }

 private:
  int32_t Clamp(int32_t position) const {
    return std::max(0, std::min(position, static_cast<int32_t>(text.size())));
  }
  void RemoveSelection() {
    int32_t start = 0, end = 0;
    GetSelection(start, end);
    text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    anchor = caret = start;
  }
};

}  // namespace masktest
