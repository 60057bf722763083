// The main window's command dispatch: one table of the codes its menus,
// tool bar and palette send, and the window-wide commands. Commands whose
// work comes with later parts of the designer answer their code and note
// the call (DesignerPending.hpp).
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/app/DesignerPending.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxData.hpp"
#include "objects/HuxWindowManager.hpp"

const DesignerControl::Command DesignerControl::commands[] = {
    {D_TEST_MODE, D_TEST_MODE, &DesignerControl::TestMode},
    {D_GENERATE_CODE, D_GENERATE_CODE, &DesignerControl::GenerateCode},
    {D_APPLICATION_DATA, D_APPLICATION_DATA, &DesignerControl::EditApplicationData},
    {D_UNDO, D_UNDO, &DesignerControl::Undo},
    {D_PASTE, D_PASTE, &DesignerControl::Paste},
    {D_COPY, D_COPY, &DesignerControl::CopyOrCut},
    {D_CUT, D_CUT, &DesignerControl::CopyOrCut},
    {D_TAB_ORDER, D_TAB_ORDER, &DesignerControl::TabOrder},
    {D_MINIMIZE_ALL_WINDOWS, D_MINIMIZE_ALL_WINDOWS, &DesignerControl::MinimizeAll},
    {D_RESTORE_ALL_WINDOWS, D_RESTORE_ALL_WINDOWS, &DesignerControl::RestoreAll},
    {D_CLOSE_ALL_WINDOWS, D_CLOSE_ALL_WINDOWS, &DesignerControl::CloseAll},
    {D_ACTIVATE_WINDOW, D_ACTIVATE_WINDOW, &DesignerControl::ActivateWindow},
    {D_NEW_DIALOG_WINDOW, D_NEW_WINDOW, &DesignerControl::NewWindow},
    {D_CHANGE_PASSWORD, D_CHANGE_PASSWORD, &DesignerControl::ChangePassword},
    {D_FILE_OPEN_RECENT, D_FILE_OPEN_RECENT, &DesignerControl::FileCommand},
    {D_FILE_NEW, D_FILE_NEW, &DesignerControl::FileCommand},
    {D_FILE_OPEN, D_FILE_OPEN, &DesignerControl::FileCommand},
    {D_FILE_SAVE_AS, D_FILE_SAVE_AS, &DesignerControl::FileSaveAs},
    {D_FILE_SAVE, D_FILE_SAVE, &DesignerControl::FileSave},
    {D_FILE_CLOSE, D_FILE_CLOSE, &DesignerControl::FileClose},
    {D_NEW_IMAGE, D_NEW_IMAGE, &DesignerControl::LaterCommand},
    {D_DESTROY_DATA, D_DESTROY_DATA, &DesignerControl::DestroyData},
    {D_NEW_HELP_CONTEXT, D_NEW_HELP_CONTEXT, &DesignerControl::NewHelpContext},
    {D_REMOVE_CHANGE, D_REMOVE_CHANGE, &DesignerControl::RemoveChange},
    {D_ADD_CHANGE, D_ADD_CHANGE, &DesignerControl::AddChange},
    {D_DELETE, D_DELETE, &DesignerControl::Delete},
    {D_PALETTE_CHOICE, D_PALETTE_CHOICE, &DesignerControl::PaletteChoice},
    {S_POINTER_ENTERED, S_POINTER_ENTERED, &DesignerControl::PointerEntered},
    {S_QUERY_EXIT, S_QUERY_CLOSE, &DesignerControl::QueryClose},
};

const DesignerControl::Command* DesignerControl::FindCommand(int32_t code) {
  for (const Command& command : commands)
    if (code >= command.first && code <= command.last) return &command;
  return nullptr;
}

int32_t DesignerControl::HandleEvent(HuxEventStruct& event) {
  const Command* command = FindCommand(event.type);
  if (command == nullptr) {
    const int32_t answer = HuxWindow::HandleEvent(event);
    if (event.type == S_MOVED || event.type == S_SIZED) DesignerLog::WindowPlaced(*this);
    return answer;
  }
  // The designer's own commands; the pointer and the closing query are none.
  if (event.type >= -4999 && event.type <= -4500) DesignerLog::Command(event.type);
  return (this->*command->handler)(event);
}

void DesignerControl::EachDesignedWindow(const std::function<void(HuxWindowObject*)>& visit) {
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  if (manager == nullptr) return;
  for (HuxWindowObject* window : manager->Children())
    if (window != this && window->SendSelf(D_IS_DESIGNER_OBJECT) == 0) visit(window);
}

bool DesignerControl::IsMinimizedOrMaximized(HuxWindowObject* window) {
  auto* asWindow = dynamic_cast<HuxWindow*>(window);
  return asWindow != nullptr && (asWindow->minimized || asWindow->maximized);
}

int32_t DesignerControl::LaterCommand(HuxEventStruct& event) {
  DesignerPending::Record("command " + std::to_string(event.type));
  return event.type;
}

int32_t DesignerControl::TestMode(HuxEventStruct& event) {
  RunTestMode();
  return event.type;
}

// The main window's Undo is the sheet's.
int32_t DesignerControl::Undo(HuxEventStruct& event) {
  if (propertySheet != nullptr) propertySheet->SendSelf(P_UNDO);
  return event.type;
}

int32_t DesignerControl::NewWindow(HuxEventStruct& event) {
  if (documentStorage != nullptr) CreateNewWindow(event.type);
  return event.type;
}

// Minimize all: every designed window; restore all: those minimized or
// maximized.
int32_t DesignerControl::MinimizeAll(HuxEventStruct& event) {
  EachDesignedWindow([](HuxWindowObject* window) { window->SendSelf(S_MINIMIZE); });
  return event.type;
}

int32_t DesignerControl::RestoreAll(HuxEventStruct& event) {
  EachDesignedWindow([](HuxWindowObject* window) {
    if (IsMinimizedOrMaximized(window)) window->SendSelf(S_RESTORE);
  });
  return event.type;
}

int32_t DesignerControl::CloseAll(HuxEventStruct&) { return CloseAllWindows(); }

// New, open and open recent close the open document first; a refusal of
// its save question ends the command.
int32_t DesignerControl::FileCommand(HuxEventStruct& event) {
  if (documentStorage != nullptr && SendSelf(D_FILE_CLOSE) == -1) return event.type;
  if (event.type == D_FILE_NEW) {
    OpenFile(nullptr, 0);
  } else if (event.type == D_FILE_OPEN) {
    OpenFile(nullptr, 1);
  } else {
    auto* entry = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
    if (entry == nullptr || entry->userText == nullptr) return event.type;
    // A copy: opening rebuilds the recent entries, this one among them.
    const std::string path = entry->userText;
    const int32_t answer = OpenFile(path.c_str(), 1);
    if (answer != 0 && answer != 4) UpdateMRUList(path.c_str(), false);
  }
  return event.type;
}

int32_t DesignerControl::FileSave(HuxEventStruct& event) {
  SaveFile(true);
  return event.type;
}

int32_t DesignerControl::FileSaveAs(HuxEventStruct& event) {
  SaveFileAs();
  return event.type;
}

int32_t DesignerControl::FileClose(HuxEventStruct& event) { return CloseFile() != 0 ? -1 : event.type; }

// The carried data object goes; the main window forgets it when it was the
// current one, so that nothing reaches it afterwards.
int32_t DesignerControl::DestroyData(HuxEventStruct& event) {
  auto* data = static_cast<HuxData*>(event.GetPayloadPointer());
  if (data == currentData) currentData = nullptr;
  delete data;
  return event.type;
}

int32_t DesignerControl::RemoveChange(HuxEventStruct& event) {
  --changeCount;
  return event.type;
}

int32_t DesignerControl::AddChange(HuxEventStruct& event) {
  ++changeCount;
  return event.type;
}

// The help bar becomes the help-tips devices' help bar again.
int32_t DesignerControl::PointerEntered(HuxEventStruct& event) {
  OfferHelpBar();
  return HuxWindow::HandleEvent(event);
}
