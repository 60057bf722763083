// Times the designer's File Open and File Save on documents of many designed
// windows (written by designer_fixtures) against plain stdio moving the same
// bytes. The designer's side is its main window, read from vdesign.vrn as at
// start-up: DesignerControl::OpenFile (the version check, the password, the
// application data, the browser's first level), then one window opened for
// editing as the browser opens it, moved one step to the right, and
// DesignerControl::SaveFile (true), which stores it and saves the document;
// the document is closed again after each run. The plain side reads every
// stream of the same file (fseek and fread, in the file's order), then writes
// the file's bytes to a file beside it (fwrite, fflush and the sync to the
// disk a save does). The two alternate; the first run of each is not
// counted; the medians and their ratios are printed. The goal: open within
// 1.5 times and save within 2 times the plain side, at every size.
//
// Natively (scripts/benchmark.sh document) the headless stand-in makes no
// windows; under Wine (documentwine) the main window, the progress window
// and the browser are real. The designer writes backup.vrn and vdesign.cfg
// into the current directory.
// Usage: document_benchmark [RUNS] [both|framework|plain] --resource VDESIGN.VRN DOCUMENT.vrn...
//        (default 11 both)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "designer_main_window.hpp"
#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowManager.hpp"
#ifdef _WIN32
#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxWindows.hpp"
#endif

namespace {

using Clock = std::chrono::steady_clock;

const char kUsage[] =
    "usage: document_benchmark [RUNS] [both|framework|plain] --resource VDESIGN.VRN DOCUMENT.vrn...\n";
// The window the designer's side opens and moves: the fixture's first.
const char kMovedWindow[] = "W00000";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Span {
  long offset;
  size_t length;
};

struct Document {
  std::string path;
  int windows = 0;         // top-level entries of "~HuxWindow"
  long bytes = 0;
  std::vector<Span> streams;  // every stream's bytes, in the file's order
};

void CollectStreams(const HuxDirectoryElement& entry, std::vector<Span>& streams) {
  for (HuxElement* e = entry.children.first; e != nullptr; e = e->next) {
    auto* child = static_cast<HuxDirectoryElement*>(e);
    if (child->IsDirectory())
      CollectStreams(*child, streams);
    else if (child->offset >= 0 && child->length > 0)
      streams.push_back({static_cast<long>(child->offset), static_cast<size_t>(child->length)});
  }
}

// What the plain side moves, read from the document as it is now.
bool Survey(Document& document) {
  HuxStorage storage(document.path.c_str(), HUX_STORAGE_READ);
  if (storage.error != 0) return false;
  document.streams.clear();
  CollectStreams(*storage.root, document.streams);
  document.windows = 0;
  if (HuxDirectoryElement* windows = storage.ResolvePath("~HuxWindow"))
    for (HuxElement* e = windows->children.first; e != nullptr; e = e->next) ++document.windows;
  std::FILE* file = std::fopen(document.path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fseek(file, 0, SEEK_END);
  document.bytes = std::ftell(file);
  std::fclose(file);
  return true;
}

std::vector<char> WholeFile(const std::string& path) {
  std::vector<char> bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  std::fclose(file);
  return bytes;
}

bool PlainOpen(const Document& document, double& milliseconds) {
  std::vector<char> buffer;
  const Clock::time_point start = Clock::now();
  std::FILE* file = std::fopen(document.path.c_str(), "rb");
  if (file == nullptr) return false;
  bool read = true;
  for (const Span& span : document.streams) {
    if (buffer.size() < span.length) buffer.resize(span.length);
    read = read && std::fseek(file, span.offset, SEEK_SET) == 0 &&
           std::fread(buffer.data(), 1, span.length, file) == span.length;
  }
  std::fclose(file);
  milliseconds = MillisecondsSince(start);
  return read;
}

bool PlainSave(const std::vector<char>& bytes, const std::string& path, double& milliseconds) {
  const Clock::time_point start = Clock::now();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool synced = FlushFileToDisk(file) == 0;
  const bool closed = std::fclose(file) == 0;
  milliseconds = MillisecondsSince(start);
  return written && synced && closed;
}

// The designer's main window over its resource file, as its start-up makes
// it, in the window manager.
class Designer {
 public:
  explicit Designer(const std::string& resource) : main(resource), manager(main.manager), control(main.control) {}

  bool Usable() const { return main.Usable(); }

  // Open, one window opened and moved, save, close: false, said on stderr,
  // when a step fails.
  bool Run(const Document& document, double& openMs, double& saveMs) {
    Clock::time_point start = Clock::now();
    const int32_t opened = control->OpenFile(document.path.c_str(), 1);
    openMs = MillisecondsSince(start);
    if (opened != 0) {
      std::fprintf(stderr, "document_benchmark: File Open of %s answered %d\n", document.path.c_str(),
                   static_cast<int>(opened));
      return false;
    }
    HuxWindowObject* window = OpenWindow(kMovedWindow);
    if (window == nullptr) {
      std::fprintf(stderr, "document_benchmark: %s holds no window %s to move\n", document.path.c_str(),
                   kMovedWindow);
      control->CloseFile();
      return false;
    }
    HuxEventStruct move(D_MOVE_RIGHT, 0);
    window->HandleEvent(move);
    start = Clock::now();
    const int32_t saved = control->SaveFile(true);
    saveMs = MillisecondsSince(start);
    CloseWindow(window);
    const int32_t closed = control->CloseFile();
    if (saved != 0 || closed != 0) {
      std::fprintf(stderr, "document_benchmark: File Save answered %d, File Close %d\n", static_cast<int>(saved),
                   static_cast<int>(closed));
      return false;
    }
    return true;
  }

 private:
  // As the browser opens a window of the class folder for editing: read
  // through the document's persistence, shown, listed, its backup copy
  // stored, then edited (which selects it).
  HuxWindowObject* OpenWindow(const char* name) {
    HuxDesignerPersistence* persistence = control->documentPersistence;
    HuxFileSystem* storage = persistence != nullptr ? persistence->FirstFileSystem() : nullptr;
    HuxObjectReadFunction read = persistence != nullptr ? persistence->GetObjectReadFunction(0, "HuxWindow") : nullptr;
    if (storage == nullptr || read == nullptr || storage->ChangeDirectory("~HuxWindow", nullptr, 0) != 0)
      return nullptr;
    persistence->PushLevel("HuxWindow", 0, 2);
    HuxElement* element = read(name, persistence);
    persistence->PopLevel();
    auto* window = dynamic_cast<HuxWindowObject*>(element);
    if (window == nullptr || window->error != 0) {
      delete element;
      return nullptr;
    }
    manager->Add(window, nullptr);
    control->AddWindowListEntry(window);
    control->StoreBackup(window);
    HuxEventStruct edit(D_EDIT, 0);
    window->HandleEvent(edit);
    return window;
  }

  // As its close box closes it: the closing question (nothing to ask of a
  // stored window) takes its list entry and the selection away.
  void CloseWindow(HuxWindowObject* window) {
    HuxEventStruct query(S_QUERY_CLOSE, 0);
    window->HandleEvent(query);
    if (control->selection == window) control->SelectObject(nullptr);
    if (manager->IndexOf(window) != -1) manager->Subtract(window);
    delete window;
  }

  benchdesigner::MainWindow main;
  HuxWindowManager* manager;
  DesignerControl* control;
};

void PrintRow(const Document& document, const std::vector<double>& open, const std::vector<double>& plainOpen,
              const std::vector<double>& save, const std::vector<double>& plainSave) {
  std::printf("  %7d %7.1f MB", document.windows, document.bytes / 1e6);
  auto pair = [](const std::vector<double>& a, const std::vector<double>& b) {
    if (!a.empty()) std::printf("  %9.1f", benchruns::Median(a));
    else std::printf("  %9s", "-");
    if (!b.empty()) std::printf("  %9.1f", benchruns::Median(b));
    else std::printf("  %9s", "-");
    if (!a.empty() && !b.empty()) std::printf("  %5.2f", benchruns::Median(a) / benchruns::Median(b));
    else std::printf("  %5s", "-");
  };
  pair(open, plainOpen);
  std::printf("  |");
  pair(save, plainSave);
  if (!open.empty() && !save.empty() && document.windows > 0)
    std::printf("  | %6.1f %6.1f", 1000 * benchruns::Median(open) / document.windows,
                1000 * benchruns::Median(save) / document.windows);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  // [RUNS] [SIDE] first, as the other benchmarks take them.
  int first = 1;
  while (first < argc && first < 3 && argv[first][0] != '-' && std::strstr(argv[first], ".vrn") == nullptr) ++first;
  benchruns::RunChoice choice;
  bool understood = benchruns::ReadRunChoice(first, argv, 11, choice);
  std::string resource;
  std::vector<Document> documents;
  for (int i = first; i < argc && understood; ++i) {
    if (std::strcmp(argv[i], "--resource") == 0 && i + 1 < argc) resource = argv[++i];
    else if (argv[i][0] != '-') documents.emplace_back(), documents.back().path = argv[i];
    else understood = false;
  }
  if (!understood || resource.empty() || documents.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  for (Document& document : documents) {
    if (!Survey(document)) {
      std::fprintf(stderr, "document_benchmark: %s cannot be read as a data file\n", document.path.c_str());
      return 1;
    }
  }

#ifdef _WIN32
  HuxMSWindowsApp platform(GetModuleHandleA(nullptr));
#else
  // The stand-in's display has no metrics of its own: cells of 8 by 20
  // pixels, as the tests give it, so that regions keep their size.
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = 20;
#endif
  char program[] = "document_benchmark";
  char* arguments[] = {program, nullptr};
  HuxApplication application(1, arguments);
  int status = 0;
  std::printf("document benchmark: the designer's File Open (version check, password, application data, the\n"
              "browser's first level) and File Save after one window's move, against plain stdio reading every\n"
              "stream and writing the same bytes (fflush and sync); medians of %d runs, milliseconds\n",
              choice.runs);
  std::printf("  %7s %10s  %9s  %9s  %5s  | %9s  %9s  %5s  | per window, us\n", "windows", "file", "open", "plain",
              "ratio", "save", "plain", "ratio");
  {
    Designer designer(resource);
    if (choice.framework && !designer.Usable()) {
      std::fprintf(stderr, "document_benchmark: the designer's main window could not be read from %s\n",
                   resource.c_str());
      return 1;
    }
    for (Document& document : documents) {
      std::vector<double> open, plainOpen, save, plainSave;
      const std::string plainCopy = document.path + ".plain";
      for (int run = 0; run <= choice.runs && status == 0; ++run) {
        double openMs = 0, saveMs = 0;
        if (choice.framework) {
          if (!designer.Run(document, openMs, saveMs)) status = 1;
          else if (run > 0) open.push_back(openMs), save.push_back(saveMs);
        }
        if (choice.plain && status == 0) {
          // The file as the designer's save left it.
          if (!Survey(document)) status = 1;
          const std::vector<char> bytes = WholeFile(document.path);
          if (status != 0 || !PlainOpen(document, openMs) || !PlainSave(bytes, plainCopy, saveMs)) {
            std::fprintf(stderr, "document_benchmark: plain stdio could not move %s\n", document.path.c_str());
            status = 1;
          } else if (run > 0) {
            plainOpen.push_back(openMs), plainSave.push_back(saveMs);
          }
        }
      }
      std::remove(plainCopy.c_str());
      if (status != 0) break;
      PrintRow(document, open, plainOpen, save, plainSave);
    }
  }
  std::printf("  goal: open within 1.5 and save within 2 times the plain side\n");
  return status;
}
