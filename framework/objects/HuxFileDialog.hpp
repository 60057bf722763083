// The dialog for choosing a file: it holds a directory, a file name and a
// filter (the pattern offered, such as *.vrn) and joins the first two into a
// path. Running it shows the system's open or save dialog, not a window of
// the framework's: the file dialog never has a native window of its own.
//
// Each text holds at most 255 characters; a longer one given to a setter is
// cut. A choice is taken only whole: a directory or name that would not fit
// leaves all three texts as they were, as a cancel does, so a later path
// is never a cut one. The texts stay between runs, so a second run starts
// where the last successful one ended.
//
// It keeps the dialog's identity on the stored side: it writes and reads as
// a dialog window, and the program never stores one. Its message table
// ("HuxFileDialog") is loaded for the class when the first one is made and
// stays until the internationalisation handlers release it at exit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxClassMessages.hpp"
#include "objects/HuxDialogWindow.hpp"

// The size of each of the three texts: 255 characters and the terminator.
constexpr size_t HUX_FILE_DIALOG_TEXT_SIZE = 256;

// The directory of a full path whose file name begins at the offset: a
// drive's root keeps its separator (C:\file.vrn gives C:\), any other
// directory loses the one before the name (C:\work\file.vrn gives C:\work);
// before offset 2 there is no directory. Written into the buffer of size
// bytes only when it fits whole; false (the buffer untouched) when it does
// not, or when the offset lies past the length.
bool HuxCutDirectory(const char* path, size_t length, size_t offset, char* buffer, size_t size);

class HuxFileDialog : public HuxDialogWindow {
  HUX_DECLARE_CLASS();

 public:
  char directory[HUX_FILE_DIALOG_TEXT_SIZE] = {};
  char fileName[HUX_FILE_DIALOG_TEXT_SIZE] = {};
  char filter[HUX_FILE_DIALOG_TEXT_SIZE] = {};

  // "HuxFileDialog": 14 "File New", 15 "File Open", 16 "File Save".
  static HuxClassMessageTable messages;
  // Loads the table once for the class; registered with the handlers.
  static void LoadFileDialogLanguage();
  // A non-zero flag lets the table go.
  static void ReleaseFileDialogLanguage(uint8_t flag);

  // The three texts empty; modal.
  HuxFileDialog(int32_t left, int32_t top, int32_t width, int32_t height);
  // The dialog's copy with the source's three texts.
  HuxFileDialog(const HuxFileDialog& source);
  HuxFileDialog& operator=(const HuxFileDialog&) = delete;

  // A file dialog is always modal.
  HUX_PIN_SETTINGS(HuxDialogWindow, {HuxSetting::modal, 1})
  // Copy at most 255 characters of the text; a null text changes nothing.
  virtual void SetDirectory(const char* text);
  virtual void SetFileName(const char* text);
  virtual void SetFilter(const char* text);

  // The directory, the current code set's directory separator unless the
  // directory ends with it, then the file name; an empty directory gives the
  // file name alone. A path that does not fit in size bytes with its
  // terminator is refused, not cut: the answer is null and the buffer is
  // left empty (when size is not 0). Otherwise answers the buffer.
  char* GetFullPath(char* buffer, size_t size) const;

  // Takes what the system's dialog answered: the full path of length
  // characters whose file name begins at the offset, and the name without
  // its directory. S_DLG_OK with directory and file name set from it;
  // S_DLG_CANCEL with all three texts unchanged when either does not fit or
  // the offset lies past the path.
  int32_t TakeChoice(const char* path, size_t length, size_t offset, const char* title);

  // No native window of its own: no handle, nothing made, nothing moved.
  HuxNativeHandle GetOSHandle(int32_t kind) override;
  HuxNativeHandle CreateOSWindow() override;
  int32_t ApplyRegion() override;

  // Native half: framework/platform/HuxFileDialog.cpp. In place of the
  // dialog's modal loop: mode 0 the system's open dialog titled "New", 1 the
  // open dialog, any other the save dialog, over the window manager's first
  // window; S_DLG_OK with the choice taken, else S_DLG_CANCEL with the texts
  // unchanged. Headless there is no system to ask: always S_DLG_CANCEL.
  int32_t RunModal(int32_t mode) override;
};
