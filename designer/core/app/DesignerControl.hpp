// The designer's main window: a framework window read from "vdesign.vrn"
// whose menus, tool bar and object palette send the designer's commands
// (DesignerEvents.hpp) to it. It owns the open document, the backup and
// undo store and the clipboard, keeps the selection, and dispatches every
// command through one table (DesignerCommands.cpp). There is one, reached
// through designerControl; it keeps HuxWindow's class identity and record
// and is never written.
//
// Files: DesignerControl.cpp (construction, destruction, title, command
// states), DesignerCommands.cpp (the dispatch and the window-wide
// commands), DesignerClosing.cpp (the closing query, closing all designed
// windows), DesignerBackup.cpp (the backup and undo copies, derived names,
// object paths), DesignerSelection.cpp (selection, palette choice, time
// stamps), DesignerPlacing.cpp (new objects and windows), DesignerClipboard.cpp
// (copy, cut, paste), DesignerDeleting.cpp (delete), DesignerWindowList.cpp
// (the Window menu's list), DesignerDocuments.cpp (the configuration file and
// the document operations), DesignerHelpContexts.cpp (a new help context).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "objects/HuxWindow.hpp"

class HuxBrowser;
class HuxData;
class HuxStorage;
struct HuxPositionStruct;
class HuxDesignerPersistence;
class HuxDesignerStorage;
class HuxObjectPersistence;
class HuxPropertySheet;

class DesignerControl : public HuxWindow {
 public:
  static constexpr size_t kTypeSize = 64;
  static constexpr size_t kHelpTextSize = 128;
  static constexpr size_t kPathSize = 1024;
  static constexpr size_t kTitleSize = 256;  // 255 characters and the zero

  char paletteType[kTypeSize];          // class name chosen in the object palette; empty for none
  char previousPaletteType[kTypeSize];  // the type before the last swap
  char savedHelpText[kHelpTextSize];    // help-bar text kept by the swap
  HuxWindowObject* clipboard;           // owned
  HuxBrowser* browser;                  // the window manager's
  HuxPropertySheet* propertySheet;      // the window manager's
  HuxData* currentData;
  HuxWindowObject* selection;
  HuxDesignerStorage* documentStorage;  // owned; null: no document is open
  HuxDesignerStorage* backupStorage;    // owned; null when "backup.vrn" could not be made
  HuxDesignerPersistence* documentPersistence;  // owned
  HuxDesignerPersistence* backupPersistence;    // owned
  char documentDirectory[kPathSize];
  char documentFileName[kPathSize];
  char configPath[kPathSize];  // "vdesign.cfg" in the directory current at start-up
  int32_t changeCount;
  uint8_t testMode;
  uint8_t configUsable;
  HuxWindowObject* helpObjectString;  // the child "HELP_OBJECT_STRING"

  // Reads the window of that name through the persistence and prepares it:
  // placed on the screen's right, the selection palette, the backup store,
  // the title, the help bar, the configuration file and the command states.
  DesignerControl(const char* resourceName, HuxObjectPersistence* persistence);
  DesignerControl(const DesignerControl&) = delete;
  DesignerControl& operator=(const DesignerControl&) = delete;
  // Clears designerControl; the document, the backup store, the clipboard
  // and the selection palette go, then the window with its children. The
  // browser, the sheet and the designed windows are the window manager's.
  ~DesignerControl() override;

  // The command dispatch; codes it does not know go to HuxWindow's.
  int32_t HandleEvent(HuxEventStruct& event) override;

  // "Vorn Designer - " and the path, or "<no file>" for null; at most 255
  // characters, a longer path is cut.
  void UpdateTitle(const char* path);
  // Closes every designed window, asking for each changed one whether to
  // save it; answers the last answer, -2998 (Yes) when nothing was asked.
  int32_t CloseAllWindows();

  // Disables (1) or enables (0) the named children that exist.
  void SetOptionsDisabled(const char* const* names, size_t count, uint8_t flag);

  // The backup and undo copies in "backup.vrn"; nothing, or null, without it.
  void StoreBackup(HuxWindowObject* object);
  void StoreUndo(HuxWindowObject* object);
  HuxWindowObject* ReadBackup(const char* path);
  HuxWindowObject* ReadUndo(const char* path);
  // Binds a derived class name to the object's class in the open document.
  bool RegisterDerivedName(HuxWindowObject* object, const char* derivedName);
  // The object's full path (full) or its parent's, as it answers
  // D_GET_PATH or D_GET_PARENT_PATH, in a shared buffer of kPathSize bytes
  // valid until the next call; empty for an object that does not answer.
  const char* GetObjectPath(HuxWindowObject* object, bool full);
  // The same for a data object, in a second shared buffer.
  const char* GetDataPath(HuxData* data, bool full);
  // The designed object open for editing at the full storage path
  // ("~HuxDialogWindow~A~OK"): in a designed top-level window of that class
  // directory and name, or in a container standing in for one; null when
  // none is open. The class directory is part of the match.
  HuxWindowObject* FindOpenObject(const char* path);
  // Month, day, hour, minute, second and millisecond of now, as decimal
  // numbers without separators, in a shared buffer valid until the next call.
  static const char* MakeTimeStamp();

  // Selection and its colours.
  void SelectObject(HuxWindowObject* object);
  void SelectData(HuxData* data);
  void HighlightSelection();
  void RemoveHighlight();
  void SwapPaletteSelection();
  void UpdatePasteOptions();
  // A new object for the code: for D_PASTE a copy of the clipboard object
  // under a new name, for D_PLACE_OBJECT one of the palette's type made by
  // the document's read function; null otherwise.
  HuxWindowObject* MakeNewObject(int32_t code);
  // Places a new object of the palette's type (or the clipboard copy) at the
  // position in the selection.
  void PlaceObject(const HuxPositionStruct& position, int32_t code);
  // A new designed top-level window of the kind the code names
  // (D_NEW_DIALOG_WINDOW to D_NEW_WINDOW).
  void CreateNewWindow(int32_t code);
  // Test mode: the document's windows run as plain framework windows until
  // End Test, the last of them closed, or S_EXIT.
  void RunTestMode();
  // Deletes the stored object at the path, with its open window.
  void DeleteObject(const char* path);

  // The window list of the Window menu.
  void AddWindowListEntry(HuxWindowObject* window);
  void RemoveWindowListEntry(HuxWindowObject* window);
  // The entry of the old window now names (and opens) the new one.
  void RenameWindowListEntry(HuxWindowObject* old, HuxWindowObject* replacement);

  // The document operations: results 0 done, 1 cancelled, 3 nothing to do,
  // 4 refused, 11 not opened, 17 no document open.
  int32_t OpenFile(const char* path, int32_t mode);
  int32_t CloseFile();
  int32_t SaveFile(bool storeWindows);
  int32_t SaveFileAs();
  void UpdateMRUList(const char* path, bool add);
  // True when the storage may be opened: it has no password, or the
  // developer typed it. The storage is left in "~ApplicationData".
  bool CheckPassword(HuxStorage* storage);
  // Gives the document's storage the signature stamp of "vdesign.vrn", which
  // its next save writes as the file's first 64 bytes.
  void WriteSignatureStamp();

 private:
  // One row of the dispatch: the codes from first to last go to the handler.
  struct Command {
    int32_t first;
    int32_t last;
    int32_t (DesignerControl::*handler)(HuxEventStruct& event);
  };
  static const Command commands[];
  static const Command* FindCommand(int32_t code);

  void Place();
  void MakeSelectionPalette();
  void OpenBackupStore();
  void PrepareConfigFile();

  void StoreCopy(const char* root, HuxWindowObject* object);

  // Deleting: the browser's item of the path taken out and deleted; a
  // top-level window closed for good; the selection and the sheet's object
  // let go when they lie at or below the path.
  void RemoveBrowserItem(const char* path);
  void CloseDeletedWindow(HuxWindowObject* window);
  void ReleaseObjectsBelow(const char* path);
  HuxWindowObject* ReadCopy(const char* root, const char* path);

  // The commands, by the rows of the table.
  int32_t LaterCommand(HuxEventStruct& event);
  int32_t TestMode(HuxEventStruct& event);
  // DesignerGenerateCommand.cpp.
  int32_t GenerateCode(HuxEventStruct& event);
  int32_t Paste(HuxEventStruct& event);
  int32_t CopyOrCut(HuxEventStruct& event);
  int32_t Delete(HuxEventStruct& event);
  int32_t TabOrder(HuxEventStruct& event);
  int32_t ActivateWindow(HuxEventStruct& event);
  int32_t Undo(HuxEventStruct& event);
  int32_t MinimizeAll(HuxEventStruct& event);
  int32_t RestoreAll(HuxEventStruct& event);
  int32_t CloseAll(HuxEventStruct& event);
  int32_t NewWindow(HuxEventStruct& event);
  int32_t NewHelpContext(HuxEventStruct& event);  // DesignerHelpContexts.cpp
  int32_t FileCommand(HuxEventStruct& event);
  int32_t FileSave(HuxEventStruct& event);
  int32_t FileSaveAs(HuxEventStruct& event);
  int32_t FileClose(HuxEventStruct& event);
  int32_t ChangePassword(HuxEventStruct& event);
  int32_t EditApplicationData(HuxEventStruct& event);
  int32_t DestroyData(HuxEventStruct& event);
  int32_t RemoveChange(HuxEventStruct& event);
  int32_t AddChange(HuxEventStruct& event);
  int32_t PaletteChoice(HuxEventStruct& event);
  int32_t PointerEntered(HuxEventStruct& event);
  int32_t QueryClose(HuxEventStruct& event);
  // A window shown minimized or maximized, which S_RESTORE brings back.
  static bool IsMinimizedOrMaximized(HuxWindowObject* window);
  // The designed top-level windows (those answering D_IS_DESIGNER_OBJECT
  // with 0), from the front, the next taken before the visit.
  void EachDesignedWindow(const std::function<void(HuxWindowObject*)>& visit);
  // S_TIP_TEXT carrying the help bar, to the help-tips devices.
  void OfferHelpBar();
};
