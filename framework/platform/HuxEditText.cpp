// Edit-control texts and selections, and clipboard texts read whole and
// within their real bounds.
#include "platform/HuxEditText.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxI18n.hpp"

// Moves text between edit controls, the clipboard and strings, sizing each copy by what the source
// reports. Control texts travel by window messages, while clipboard text is copied out of its
// locked block and converted to ISO where a code set is current. A null control or an empty text
// reads as an empty string.
std::string HuxReadEditText(HWND control) {
  std::string text;
  if (control == nullptr) return text;
  LRESULT length = SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return text;
  // WM_GETTEXT copies at most its count less one characters and a NUL.
  text.resize(static_cast<size_t>(length) + 1);
  LRESULT copied = SendMessageA(control, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                reinterpret_cast<LPARAM>(&text[0]));
  // Cuts off the room for the NUL, and gives an empty string if the count copied is outside the
  // length first reported.
  text.resize(copied > 0 && copied <= length ? static_cast<size_t>(copied) : 0);
  return text;
}

void HuxSetEditText(HWND control, const char* text) {
  SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

void HuxSelectEditText(HWND control, int32_t start, int32_t end) {
  // A start of 0 with an end of -1 selects the whole text.
  SendMessageA(control, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
  SendMessageA(control, EM_SCROLLCARET, 0, 0);
}

namespace {

// The first NUL of the block, or its size when it has none.
size_t BoundedTextLength(const char* block, size_t blockSize) {
  if (block == nullptr) return 0;
  const void* end = std::memchr(block, 0, blockSize);
  return end == nullptr ? blockSize : static_cast<size_t>(static_cast<const char*>(end) - block);
}

}  // namespace

bool HuxReadClipboardText(HWND owner, std::string& isoText) {
  isoText.clear();
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(owner)) return false;
  bool found = false;
  HANDLE data = GetClipboardData(CF_TEXT);
  if (data != nullptr) {
    const char* block = static_cast<const char*>(GlobalLock(data));
    if (block != nullptr) {
      // Copied before the unlock, since the block belongs to the clipboard and its pointer is
      // valid only while locked.
      std::string local(block, BoundedTextLength(block, GlobalSize(data)));
      GlobalUnlock(data);
      found = true;
      // The converted text is freed here after copying. With no code set or no result, the local
      // text is handed on unconverted and still counts as found.
      char* converted =
          currentCodeSet != nullptr ? currentCodeSet->LocalToIso(local.c_str(), nullptr, 0, 1) : nullptr;
      if (converted != nullptr) {
        isoText = converted;
        std::free(converted);
      } else {
        isoText = local;
      }
    }
  }
  CloseClipboard();
  return found;
}
