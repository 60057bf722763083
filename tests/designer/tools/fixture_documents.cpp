/*
 * Builds designer windows in memory and saves them to a document file. Both public writers go
 * through WriteDocument, which takes a count and a builder function: it deletes the old file,
 * opens a new storage, lays a persistence over it, writes each window the builder returns and
 * saves once at the end. The windows reach the disk through that one Save, so a window that fails
 * to write ends the run before it.
 */
#include "fixture_documents.hpp"

#include <cstdio>
#include <functional>
#include <memory>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxWindow.hpp"

namespace fixtures {

namespace {

// A text data object keeps its text in the file only under a name.
HuxStringData* NamedText(const char* text, const std::string& name) {
  auto* data = new HuxStringData(text);
  data->SetStringID(name.c_str());
  return data;
}

// Hands the object back as its own type, so a new object can be named inside the Add call that
// takes it.
template <typename T>
T* Named(T* object, const std::string& name) {
  object->SetStringID(name.c_str());
  return object;
}

// A designed window as the designer makes one: in cells, framed and titled.
HuxWindow* DesignedWindow(const std::string& name, const char* title, int32_t left, int32_t top, int32_t width,
                          int32_t height) {
  auto* window = Named(new HuxWindow(left, top, width, height), name);
  window->AddDecorations(NamedText(title, name + "_TITLE"));
  return window;
}

// Below the designer's main window and right of its browser and property
// sheet, where it opens in full on a screen of 1024 by 768.
HuxWindow* MainWindow() {
  HuxWindow* window = DesignedWindow(kMainWindow, kMainTitle, 44, 9, 36, 9);
  window->Add(Named(new HuxPrompt(2, 1, 8, NamedText("Name:", "NAME_PROMPT_TEXT")), "NAME_PROMPT"));
  window->Add(Named(new HuxString(11, 1, 20, NamedText("Vorn", "NAME_TEXT")), "NAME"));
  window->Add(Named(new HuxButton(6, 4, 10, 1, NamedText("OK", "OK_TEXT"), nullptr, HuxButton::kNative), "OK"));
  window->Add(
      Named(new HuxButton(19, 4, 10, 1, NamedText("Cancel", "CANCEL_TEXT"), nullptr, HuxButton::kNative), "CANCEL"));
  return window;
}

// Prompts, string fields and buttons in turn, one to a line.
HuxWindow* BenchmarkWindow(int32_t index) {
  const std::string name = WindowName(index);
  // Left repeats every 20 windows and top every 15, so the pair repeats after 60. Window 20 lies
  // at left 1, top 6.
  HuxWindow* window = DesignedWindow(name, name.c_str(), 1 + index % 20, 1 + index % 15, 40, kChildren + 2);
  for (int32_t i = 0; i < kChildren; ++i) {
    const std::string child = "C" + std::to_string(i);
    const std::string text = name + " " + child;
    HuxStringData* data = NamedText(text.c_str(), child + "_TEXT");
    // With ten children this gives four prompts (0, 3, 6, 9), three string fields (1, 4, 7) and
    // three buttons (2, 5, 8).
    switch (i % 3) {
      case 0: window->Add(Named(new HuxPrompt(1, i, 15, data), child)); break;
      case 1: window->Add(Named(new HuxString(1, i, 30, data), child)); break;
      default: window->Add(Named(new HuxButton(1, i, 12, 1, data, nullptr, HuxButton::kNative), child)); break;
    }
  }
  return window;
}

int32_t WriteDocument(const std::string& path, int32_t windows, const std::function<HuxWindow*(int32_t)>& build) {
  // The result is ignored because there may be no old file to delete.
  std::remove(path.c_str());
  HuxDesignerStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  if (storage.error != 0) return 1;
  // Declared after the storage it points to, so it is destroyed first.
  HuxDesignerPersistence persistence(&storage, designerDataTable, designerObjectTable);
  for (int32_t i = 0; i < windows; ++i) {
    // Each window is freed at the end of its turn, so even 99999 of them are not held in memory
    // together.
    std::unique_ptr<HuxWindow> window(build(i));
    if (window->Write(&persistence) != 0) return 2;
  }
  return storage.Save(0) == 0 ? 0 : 3;
}

}  // namespace

std::string WindowName(int32_t index) {
  char name[16];
  // Padding to five digits makes text order equal number order for the permitted indexes: 7 gives
  // W00007, and the last, 99998, gives W99998.
  std::snprintf(name, sizeof name, "W%05d", static_cast<int>(index));
  return name;
}

int32_t WriteMainDocument(const std::string& path) {
  return WriteDocument(path, 1, [](int32_t) { return MainWindow(); });
}

int32_t WriteWindowsDocument(const std::string& path, int32_t windows) {
  // Checked before WriteDocument is entered, so a refused count leaves an existing file in place.
  if (windows < 1 || windows > kMostWindows) return 2;
  return WriteDocument(path, windows, BenchmarkWindow);
}

}  // namespace fixtures
