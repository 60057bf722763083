// Writes the small windows that seed the window reader's fuzz target into the
// directory given, one storage data file each: a dialog with a declared
// default button, a notebook with two pages, a tree list with a sub-item, a
// window laid out by constraints and a message window. Each is small, so
// that most mutations of it land inside a record.
#include <cstdio>
#include <string>

#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxWindow.hpp"

namespace {

// Hands back the same pointer in its own type, so an object can be created, named and passed to
// Add in one expression while the caller can still use the methods of its class.
template <typename T>
T* Named(T* object, const char* name) {
  object->SetStringID(name);
  return object;
}

HuxWindow* Dialog() {
  auto* dialog = Named(new HuxDialogWindow(0, 0, 30, 8), "Ask");
  dialog->AddDecorations(new HuxStringData("Ask"));
  dialog->Add(Named(new HuxString(1, 1, 20, "text", 20), "answer"));
  dialog->Add(Named(new HuxButton(1, 4, 8, 1, "OK"), "ok"));
  // Kept in a variable because it is needed twice: as a child of the dialog and as the argument of
  // SetDefaultButton. The default is thus the second button, not the first.
  auto* cancel = Named(new HuxButton(12, 4, 8, 1, "Cancel"), "cancel");
  dialog->Add(cancel);
  dialog->SetDefaultButton(cancel, 1);
  return dialog;
}

HuxWindow* Page(const char* name, const char* tab) {
  auto* page = Named(new HuxWindow(0, 0, 20, 5), name);
  page->AddDecorations(new HuxStringData(tab));
  // The id is joined in a temporary string, so "first" gives "firstButton". The temporary lasts
  // until the end of the whole statement, which keeps its characters valid through both Named and
  // Add.
  page->Add(Named(new HuxButton(1, 1, 8, 1, tab), (std::string(name) + "Button").c_str()));
  return page;
}

HuxWindow* Notebook() {
  auto* window = Named(new HuxWindow(0, 0, 30, 10), "Book");
  auto* notebook = Named(new HuxNotebook(1, 1, 25, 8), "notebook");
  notebook->Add(Page("first", "One"));
  notebook->Add(Page("second", "Two"));
  window->Add(notebook);
  return window;
}

HuxWindow* Tree() {
  auto* window = Named(new HuxWindow(0, 0, 30, 10), "Tree");
  auto* tree = Named(new HuxTreeList(1, 1, 25, 8), "tree");
  auto* item = Named(new HuxTreeItem(nullptr, nullptr, "Top"), "top");
  item->SetExpandable(1);
  item->Add(Named(new HuxTreeItem(nullptr, nullptr, "Sub"), "sub"));
  tree->Add(item);
  window->Add(tree);
  return window;
}

HuxWindow* Layout() {
  auto* window = Named(new HuxWindow(0, 0, 30, 10), "Layout");
  auto* manager = new HuxGeometryManager();
  window->Add(manager);
  auto* button = Named(new HuxButton(1, 1, 8, 1, "Go"), "go");
  auto* field = Named(new HuxString(1, 3, 10, "x"), "field");
  window->Add(button);
  window->Add(field);
  // Constraints point at the same button and field objects that the window was given above. The
  // field gets two of them, one relative and one on its dimension, with different second arguments
  // (1 and 0).
  auto* attachment = new HuxAttachment(button, 0);
  attachment->SetOffset(2);
  manager->Add(attachment);
  auto* relative = new HuxRelativeConstraint(field, 1);
  relative->SetOffset(50);
  relative->SetCentre(1);
  manager->Add(relative);
  auto* dimension = new HuxDimensionConstraint(field, 0);
  dimension->SetMinimum(5);
  dimension->SetMaximum(30);
  manager->Add(dimension);
  return window;
}

HuxWindow* Message() {
  auto* title = new HuxStringData("Note");
  // The title has an id of its own, distinct from the window's "Note", although its text is that
  // same word.
  title->SetStringID("NoteTitle");
  return Named(new HuxMessageWindow(title, 4, 2 | 4, 4, "Go on?"), "Note");
}

// Takes over the window and deletes it whether or not the writing succeeded, so the caller must
// not use it afterwards.
bool WriteSeed(const std::string& path, HuxWindow* window) {
  bool written = false;
  {
    // The inner block ends the persistence first and then the storage it points to, both before
    // the window is deleted.
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxObjectPersistence persistence(&storage);
    // Zero means success in all three checks. The first failure skips the rest, so nothing is
    // saved after a failed Write.
    written = storage.error == 0 && window->Write(&persistence) == 0 && storage.Save(0) == 0;
  }
  delete window;
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_seeds DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];
  // Holds functions rather than windows: each window is made only when its turn comes, so stopping
  // early leaves none undeleted.
  const struct {
    const char* file;
    HuxWindow* (*make)();
  } seeds[] = {
      {"dialog.vrn", Dialog}, {"notebook.vrn", Notebook}, {"tree.vrn", Tree},
      {"layout.vrn", Layout}, {"message.vrn", Message},
  };
  for (const auto& seed : seeds) {
    // With the argument "out" the first path is "out/dialog.vrn". The first failure ends the run
    // with 1, while 2 is kept for wrong usage.
    if (!WriteSeed(directory + "/" + seed.file, seed.make())) {
      std::fprintf(stderr, "window_seeds: writing %s failed\n", seed.file);
      return 1;
    }
  }
  return 0;
}
