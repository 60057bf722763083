// The root of all top-level windows: a window the size of the screen whose
// children are the program's top-level windows, front window first; the
// current child is the one that holds the focus. Top-level windows keep a
// null parent: the window manager links them into its list itself.
//
// It routes every event the main loop gets, closes windows by the closing
// protocol (owned windows first, temporary windows in front after them, the
// main window only when the exit query allows it), answers the exit query
// with its exit function, carries out the application requests and answers
// -3 once no window is left.
//
// The main window is the one whose native window the program stored in the
// window manager's osHandle (the window manager has no native window of its
// own). Closing it asks the exit query once and posts the system's quit;
// the quit that comes back then ends the loop without asking again. A quit
// that comes from anywhere else asks the exit query.
//
// Files: HuxWindowManager.cpp (construction, finds, focus, geometry and
// colours), HuxWindowManagerEvents.cpp (routing, closing,
// adding and removing), HuxWindowManagerRequests.cpp (the application
// requests).
#pragma once

#include <cstdint>

#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindow.hpp"

// Events of the window manager.
constexpr int32_t S_CONTINUE = -7;            // wakes the main loop: no window left
constexpr int32_t S_CLOSE_TEMPORARY = -18;    // closes a temporary window only
constexpr int32_t S_I18N_CHANGED = -3511;     // objects load their texts again
// Application requests; the event's text is the request's argument and is
// freed by the window manager.
constexpr int32_t A_OPEN_DOCUMENT = -3600;
constexpr int32_t A_PRINT_DOCUMENT = -3601;
constexpr int32_t A_OPEN_WINDOW = -3602;      // text: a "~" path in the storage
constexpr int32_t A_CLOSE_WINDOW = -3603;     // text: a window's name
constexpr int32_t A_RESET_I18N = -3620;       // text: an internationalisation name
constexpr int32_t A_MINIMIZE_WINDOWS = -3630;
constexpr int32_t A_RESTORE_WINDOWS = -3631;
constexpr int32_t A_SHOW_HELP_TOPIC = -3640;  // text: a help topic

// The system's quit message (WM_QUIT).
constexpr uint32_t HUX_QUIT_MESSAGE = 0x0012;

// The application's answer to the exit query: 0 lets the program end.
using HuxExitFunction = int32_t (*)(HuxDisplay* display, HuxEventManager* events, HuxWindowObject* manager);

// The object persistence windows are opened from by name (A_OPEN_WINDOW);
// null while the program has set none. The application deletes it at exit.
extern HuxObjectPersistence* defaultObjectPersistence;

class HuxWindowManager : public HuxWindow {
  HUX_DECLARE_CLASS();

 public:
  HuxExitFunction exitFunction;
  // The shared record of HuxPointerObjects.hpp under the window manager's
  // names, so the window objects and the window manager see one record.
  HuxWindowObject*& dragObject = huxPointerObjects.dragObject;
  HuxWindowObject*& pointerObject = huxPointerObjects.pointerObject;
  HuxWindowObject*& helpObject = huxPointerObjects.helpObject;

  // Takes the display, event manager and root window manager globals when
  // they are not set yet, spans the screen and shows the normal pointer.
  explicit HuxWindowManager(HuxExitFunction exit = nullptr);
  HuxWindowManager(const HuxWindowManager&) = delete;
  HuxWindowManager& operator=(const HuxWindowManager&) = delete;
  // Every top-level window is taken out, front first, and deleted when
  // destroyable; the globals it took are cleared.
  ~HuxWindowManager() override;

  HuxExitFunction SetExitFunction(HuxExitFunction function);
  // Centres a window object on the screen, cut to the screen's size.
  void CenterWindow(HuxWindowObject* window);
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);
  static const HuxPaletteMapStruct paletteMap[];

  int32_t HandleEvent(HuxEventStruct& event) override;
  // The top-level windows in order; the window manager itself never matches.
  HuxWindowObject* FindByNumberID(int16_t id) override;
  // A plain name is searched in depth; a "~" path names a top-level window
  // first and then what lies inside it.
  HuxWindowObject* FindByStringID(const char* name) override;
  // The whole screen in pixels.
  HuxRegionStruct GetClientRegion(HuxWindowObject* asking, int32_t mode = 0) override;
  HuxWindowObject* Duplicate() const override;
  HuxWindowObject* GetFocusObject() override;
  // The screen's window: no drop, no border, drawn by the system at once,
  // its own colours, all the space available.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::automaticUpdate, 1},
                   {HuxSetting::bordered, 0}, {HuxSetting::osDraw, 1}, {HuxSetting::parentPalette, 0},
                   {HuxSetting::regionType, 2}, {HuxSetting::plainHotKeys, 0}, {HuxSetting::selectionType, 0},
                   {HuxSetting::temporary, 0})
  // The top-level window taking the focus comes to the front; never refuses.
  HuxWindowObject* NotifyFocus(HuxWindowObject* window, uint8_t gaining) override;
  // Every type: an unset literal foreground becomes the window text colour,
  // an unset literal background the button face.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // A system message: the quit asks the exit query (S_EXIT when allowed, 0
  // when refused) unless the closing protocol posted it; keys during a
  // drag end it (Escape) or refresh its feedback; the rest is dispatched.
  // A modal loop hands the quit it gets here as well (PassToWindowManager);
  // on the S_EXIT answer it ends and calls ResumeExit rather than drop it.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // The quit is posted again as agreed, so the loop outside the modal one
  // that took it ends as well, without a second exit query.
  void ResumeExit();
  // A top-level window without a native window goes before the position
  // (the front without one) and gets its native window; answers it.
  HuxWindowObject* Add(HuxWindowObject* window, HuxWindowObject* position = nullptr) override;
  // Owned windows go first (deleted when destroyable), then the window is
  // unlinked (never deleted here); the pointer records inside it are
  // cleared; with no window left S_CONTINUE is queued at the back.
  HuxWindowObject* Subtract(HuxWindowObject* window) override;
  // The application requests and A_SHOW_HELP_TOPIC; the code, or -1 for a
  // code that is none of them. The event's text is freed.
  virtual int32_t HandleApplicationEvent(HuxEventStruct& event);

 private:
  bool IsMainWindow(const HuxWindowObject& window) const;
  // Whether the element is one of the top-level windows.
  bool HoldsWindow(const HuxElement* element) const;
  int32_t Close(HuxEventStruct& event);
  // Takes the window out and deletes it when destroyable.
  void Remove(HuxWindowObject& window);
  void OpenWindow(const char* path);
  void CloseWindowsNamed(const char* name);
  // Set while the quit the closing protocol posted is on its way back.
  uint8_t quitAgreed = 0;

 public:
  // Native half: framework/platform/HuxWindowManager.cpp; headless
  // framework/platform/headless/HuxWindowManager.cpp.
  // Posts the system's quit message; headless it is queued at the back as
  // a type-1 event.
  static void PostQuit();
  // A key while something is dragged: the pointer is put where it is, so
  // the drag feedback follows the new modifier state.
  static void RefreshPointer();
  // The dispatch step of a system message that is not the quit and no
  // key during a drag: the pointer-leave timer, key translation for
  // windows that are not the framework's, then the window's procedure.
  int32_t DispatchOSEvent(HuxEventStruct& event);
};
