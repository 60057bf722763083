// The small window the designer shows while it opens or saves a document:
// a locked, modal window with a title and one line of text, centred, in
// front of the others and drawn at once. It goes when the object does, so
// that no way out of an operation leaves it on the screen.
#pragma once

class HuxWindow;

class DesignerProgressWindow {
 public:
  DesignerProgressWindow(const char* title, const char* prompt);
  DesignerProgressWindow(const DesignerProgressWindow&) = delete;
  DesignerProgressWindow& operator=(const DesignerProgressWindow&) = delete;
  // Unlocked, taken out of the window manager and deleted.
  ~DesignerProgressWindow();

 private:
  HuxWindow* window;
};
