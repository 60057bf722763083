// codegen_sample_document RESOURCE.vrn OUT_DIR: writes the sample's document
// OUT_DIR/codegen_sample.vrn as the designer stores one (its design-time
// objects through the designer persistence, derived classes in the class
// map), then generates the program's sources from it into OUT_DIR with the
// code templates of the designer's resource file RESOURCE.vrn:
// CodegenSample.hpp, CodegenSample.inc and CodegenSample.cpp.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxFramework.hpp"

namespace {

constexpr const char* kDocument = "codegen_sample.vrn";
// A top-level object lives in a directory of its own in its class directory.
constexpr int32_t kEntryLevelType = 2;

// The document stores the compare function's name only; the program gives
// its own under that name.
int SampleCompare(HuxElement*, HuxElement*) { return 0; }

// A text data object keeps its text in the file only under a name.
HuxStringData* NamedText(const char* text, const std::string& name) {
  auto* data = new HuxStringData(text);
  data->SetStringID(name.c_str());
  return data;
}

template <typename T>
T* Named(T* object, const char* name) {
  object->SetStringID(name);
  return object;
}

DesignerButton* Button(const char* name, const char* text, int32_t left, int32_t top, int32_t width) {
  return Named(new DesignerButton(left, top, width, 1, NamedText(text, std::string(name) + "_TEXT"), nullptr,
                                  HuxButton::kNative),
               name);
}

// The main window, of the developer's class SampleWindow: the main button
// of the class SampleButton with its user function, a plain button naming
// the user object, a list sorted by the compare function and a chart.
DesignerWindow* MainWindow() {
  auto* window = Named(new DesignerWindow(10, 5, 46, 11), "SampleMain");
  window->derivedName = "SampleWindow";
  window->SetText("Codegen Sample");
  DesignerButton* hello = Button("HelloButton", "Hello", 2, 1, 12);
  hello->derivedName = "SampleButton";
  hello->SetUserFunctionName("SampleHello");
  window->Add(hello);
  DesignerButton* count = Button("CountButton", "Count", 16, 1, 12);
  count->SetUserFunctionName("SampleCount");
  count->SetUserObjectName("sampleCounter");
  window->Add(count);
  auto* list = Named(new HuxVtList(2, 3, 18, 7), "SampleList");
  list->SetCompareFunction(SampleCompare);
  for (const char* entry : {"Alpha", "Beta", "Gamma"}) {
    auto* item = new HuxString(0, 0, 10, NamedText(entry, std::string(entry) + "_TEXT"));
    item->SetStringID(entry);
    list->Add(item);
  }
  window->Add(list);
  window->Add(Named(new HuxChart(22, 3, 20, 7, HuxChart::kBar2D, HuxChart::kNatural), "SampleChart"));
  return window;
}

// The about dialog, opened with the main window: a line of text and its OK
// button, which closes it. It is modeless (the main window stays usable
// beside it) and goes when it is closed.
HuxDialogWindow* AboutDialog() {
  auto* dialog = Named(new HuxDialogWindow(60, 5, 34, 6), "SampleAbout");
  dialog->modal = 0;
  dialog->destroyable = 1;
  dialog->AddDecorations(NamedText("About Codegen Sample", "SampleAbout_TITLE"));
  dialog->Add(Named(new HuxPrompt(2, 1, 30, NamedText("Made from a designer document.", "AboutText_TEXT")),
                    "AboutText"));
  DesignerButton* ok = Button("AboutOK", "OK", 11, 3, 10);
  ok->SetUserFunctionName("SampleCloseAbout");
  dialog->Add(ok);
  return dialog;
}

// As the designer stores a top-level object: in its class directory (a
// derived class's is the framework class's), under its own class name.
bool StoreTopLevel(HuxDesignerStorage& storage, HuxDesignerPersistence& persistence, HuxWindowObject& object) {
  const std::string directory = std::string("~") + persistence.ResolveClassName(object.GetClassName());
  if (!storage.MakePath(directory.c_str()) || storage.ChangeDirectory(directory.c_str(), nullptr, 0) != 0)
    return false;
  persistence.error = 0;
  HuxPersistenceLevel level(&persistence, object.GetClassName(), object.GetClassID(), kEntryLevelType);
  const int32_t written = object.Write(&persistence);
  return level.Leave() == 0 && written == 0;
}

// The pairs the generated program is built from.
bool StoreApplicationData(HuxDesignerPersistence& persistence) {
  DesignerApplicationData data("CodegenSample", nullptr, kDocument);
  data.SetPair("PERSIST_NAME", "SamplePersist");
  data.SetPair("INCLUDES", "sample_declarations.hpp");
  data.SetPair("WINDOWS", "SampleMain SampleAbout");
  data.SetPair("HELPOBJECT", "sampleHelp");
  return data.Write(&persistence) == 0;
}

// The document at that path, replaced; an empty answer when written, else
// what failed.
std::string WriteDocument(const std::string& path) {
  std::remove(path.c_str());
  HuxDesignerStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  if (storage.error != 0) return "the document cannot be made";
  HuxDesignerPersistence persistence(&storage, designerDataTable, designerObjectTable);
  persistence.AddCompareFunction("SampleCompare", SampleCompare);
  if (!persistence.AddDerivedName("SampleWindow", HuxWindow::className) ||
      !persistence.AddDerivedName("SampleButton", HuxButton::className))
    return "the derived classes cannot be bound";
  std::unique_ptr<DesignerWindow> main(MainWindow());
  std::unique_ptr<HuxDialogWindow> about(AboutDialog());
  if (!StoreTopLevel(storage, persistence, *main)) return "the window SampleMain cannot be written";
  if (!StoreTopLevel(storage, persistence, *about)) return "the dialog SampleAbout cannot be written";
  if (!StoreApplicationData(persistence)) return "the application data cannot be written";
  return storage.Save(0) == 0 ? std::string() : "the document cannot be saved";
}

// Generates the sources from the saved document, in the current directory.
std::string GenerateSources(const std::string& resourcePath) {
  HuxStorage resource(resourcePath.c_str(), HUX_STORAGE_READ);
  if (resource.error != 0) return "the resource file " + resourcePath + " cannot be opened";
  HuxDesignerStorage document(kDocument, HUX_STORAGE_READ);
  if (document.error != 0) return "the document cannot be read back";
  HuxStorage* saved = resourceStorage;
  resourceStorage = &resource;
  std::string message;
  int32_t answer = 0;
  {
    HuxDesignerPersistence persistence(&document);
    answer = persistence.GenerateCode(&message);
  }
  resourceStorage = saved;
  if (answer == HuxDesignerPersistence::generateDone) return std::string();
  return "code generation answered " + std::to_string(answer) + ": " + message;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
    std::fprintf(stderr, "usage: codegen_sample_document RESOURCE.vrn OUT_DIR\n");
    return 2;
  }
  std::error_code failed;
  const std::string resource = std::filesystem::absolute(argv[1], failed).string();
  std::string error;
  if (failed) error = std::string("the path ") + argv[1] + " cannot be used";
  else if (ChangeCurrentDirectory(argv[2]) != 0) error = std::string("the directory ") + argv[2] + " cannot be entered";
  if (error.empty()) error = WriteDocument(kDocument);
  if (error.empty()) error = GenerateSources(resource);
  if (!error.empty()) std::fprintf(stderr, "codegen_sample_document: %s\n", error.c_str());
  RunI18nHandlers(1);  // the texts started the internationalisation service
  return error.empty() ? 0 : 1;
}
