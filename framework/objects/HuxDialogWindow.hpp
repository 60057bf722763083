// The window that runs modally: the caller builds (or reads) it, calls
// RunModal and gets back the code that ended it, usually the dialog result a
// button put (S_DLG_OK to S_DLG_HELP). A dialog is not destroyable, so it
// outlives its run: the caller reads its fields afterwards and deletes it,
// or runs it again.
//
// Escape that no object of the dialog takes presses its Cancel button (a
// button that sends S_DLG_CANCEL), as Return presses the default button;
// without one Escape does nothing.
//
// While it runs, the other top-level windows take no input (a modal window
// disables them when it is prepared); everything that is not a dialog event
// goes to the root window manager as in the main loop, so other windows
// still paint and system messages are handled. A quit that arrives during
// the run ends the dialog and is handed on to the loop outside, so the exit
// the user asked for is not lost.
//
// On Windows the dialog lives in a frame of the system's dialog class whose
// messages go to the frames' dispatcher (platform/HuxDialogWindow.cpp).
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxDialogWindow : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxDialogWindow);

 public:
  // Not destroyable, modal, not sizeable.
  HuxDialogWindow(int32_t left, int32_t top, int32_t width, int32_t height);
  HuxDialogWindow(const HuxDialogWindow& source);
  HuxDialogWindow& operator=(const HuxDialogWindow&) = delete;

  // Runs the dialog with the event manager's Get flags (0 waits for each
  // event). -1 for a destroyable dialog, which is not shown. Otherwise the
  // answer of the dialog's own event operation to an event from -2999 to
  // -2000 once it is not -3; -3 when the dialog's native window went (it was
  // closed) before any such answer; S_EXIT when a quit ended it; -3 as well
  // when no event can come any more although waiting was asked for.
  virtual int32_t RunModal(int32_t flags);

  // The dialog results are answered with their own code; every other event
  // is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // The window's, then Escape for the Cancel button.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // The first enabled button among the children, at any depth, that sends
  // S_DLG_CANCEL when pressed; null when there is none.
  HuxButton* FindCancelButton();
  HuxWindowObject* Duplicate() const override;

  // No drop or border, never disabled or noncurrent, its own colours,
  // region type inside, not sizeable, not temporary.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 0}, {HuxSetting::disabled, 0},
                   {HuxSetting::noncurrent, 0}, {HuxSetting::parentPalette, 0}, {HuxSetting::regionType, 0},
                   {HuxSetting::sizeable, 0}, {HuxSetting::temporary, 0})

  // Native half: framework/platform/HuxDialogWindow.cpp (the frame of the
  // system's dialog class and the client window inside it); headless as any
  // window's.
  HuxNativeHandle CreateOSWindow() override;
};
