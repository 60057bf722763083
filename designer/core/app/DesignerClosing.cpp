// Closing: the designer's closing query (the main window closed, or the
// program asked to end) and closing every designed window, each changed one
// asked about first.
#include <cstdio>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/ui/YesToAllDialog.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr int32_t kYesToAll = YesToAllDialog::kYesToAll;
constexpr size_t kQuestionSize = 512;

// The save question about one window; its title goes in as an argument.
int32_t AskToSave(HuxWindowObject* window) {
  const char* title = window->GetText();
  char question[kQuestionSize];
  std::snprintf(question, sizeof question, "Window \"%s\" has been changed.\r\nWould you like to save it?",
                title != nullptr ? title : "");
  YesToAllDialog dialog(question);
  return dialog.RunModal(0);
}
}  // namespace

// 0 lets the program end. The designed windows closed first stay closed
// even when the document's save question is cancelled.
int32_t DesignerControl::QueryClose(HuxEventStruct& event) {
  const int32_t answer = SendSelf(D_CLOSE_ALL_WINDOWS);
  if (documentStorage == nullptr) return 0;
  // A document that could not be saved keeps the program running.
  if (answer == kYesToAll) return SaveFile(false) == 0 ? 0 : event.type;
  return SendSelf(D_FILE_CLOSE) == -1 ? event.type : 0;
}

int32_t DesignerControl::CloseAllWindows() {
  if (propertySheet != nullptr) propertySheet->Reset();
  SelectObject(nullptr);
  SelectData(nullptr);
  int32_t answer = S_DLG_YES;
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  EachDesignedWindow([&](HuxWindowObject* window) {
    if (window->SendSelf(D_QUERY_CHANGED) == 0) {
      if (IsMinimizedOrMaximized(window)) window->SendSelf(S_RESTORE);
      if (answer != kYesToAll) answer = AskToSave(window);
      window->SendSelf(answer == S_DLG_YES || answer == kYesToAll ? D_STORE : D_REVERT);
    }
    RemoveWindowListEntry(window);
    manager->Subtract(window);
    delete window;
  });
  return answer;
}
