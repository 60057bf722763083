// Reading and setting the text of the system's edit controls, their selection,
// and reading the clipboard, shared by every field whose native window is an
// "EDIT" control.
//
// Both read whole texts into std::string: an edit control's length is taken in
// full 32 bits (a multi-line text may pass 65,535 characters), and a clipboard
// block, which another program wrote, is scanned for its end only within the
// size its memory block really has.
#pragma once

#include <cstdint>
#include <string>

#include "platform/HuxWindows.hpp"

// The whole text of the control (WM_GETTEXTLENGTH, then WM_GETTEXT); empty
// without a window.
std::string HuxReadEditText(HWND control);

// Sets the control's whole text (WM_SETTEXT); null sets it empty.
void HuxSetEditText(HWND control, const char* text);

// Selects from start up to end (-1: the end of the text; start equal to end
// places the caret) and scrolls the caret into view.
void HuxSelectEditText(HWND control, int32_t start, int32_t end);

// The clipboard's CF_TEXT, converted from the local code set to ISO 8859-1
// through the current code set. The clipboard is opened on the owner window
// and closed again. False, with the text empty, when the clipboard holds no
// text or cannot be opened.
bool HuxReadClipboardText(HWND owner, std::string& isoText);

