// A first framework program: its window comes from hello.vrn (found beside
// the program), and the button "Greet" answers with a message window that
// greets the name typed into the field. It ends when the window is closed.
#include "hello.hpp"
#include "objects/HuxFramework.hpp"

namespace {

HuxWindow* mainWindow = nullptr;

// "Greet": the button's user function, called with its action and as the
// focus comes (S_OBJECT_ENTERED) and goes (S_OBJECT_LEAVING).
int32_t Greet(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  if (code != HuxButton::kAction) return 0;
  HuxWindowObject* name = mainWindow->FindByStringID(hello::kName);
  const char* text = name != nullptr && name->GetText() != nullptr ? name->GetText() : "";
  HuxMessageWindow message("Greeting", 1, 1, 1, "Hello, %s!", text);  // asterisk, OK
  message.RunModal(0);
  return 0;
}

}  // namespace

int32_t HuxApplication::Main() {
  BeginApplicationMain(this);
  HuxStorage storage(hello::kFile, HUX_STORAGE_READ);
  if (storage.error != 0) return 1;
  // The framework's classes and the program's function, by the names stored.
  HuxObjectPersistence persistence(&storage, frameworkDataTable, frameworkObjectTable);
  persistence.AddUserFunction(hello::kGreet, Greet);

  // The window manager reads the window, adds it and shows it.
  auto* manager = static_cast<HuxWindowManager*>(applicationWindowManager);
  HuxEventStruct open(A_OPEN_WINDOW, 0);
  open.text = DuplicateString(hello::kWindowPath);
  defaultObjectPersistence = &persistence;
  manager->HandleEvent(open);
  defaultObjectPersistence = nullptr;
  mainWindow = dynamic_cast<HuxWindow*>(manager->FindByStringID(hello::kWindow));
  if (mainWindow == nullptr) return 1;
  manager->osHandle = mainWindow->osHandle;  // closing it ends the loop
  Run(0);
  return 0;
}
