// Times the designer's code generation on documents of 1,000 and 10,000
// designed buttons (10 and 100 windows of 100 buttons, each button with a
// user function of its own), written as the designer stores them: designed
// windows and buttons through the designer's persistence into a designer
// storage, saved, then opened again as File Open opens a document.
//
// The designer's side is the Generate Code command's work: a persistence
// over the open document without tables and GenerateCode with the real
// templates of vdesign.vrn (the pairs checked, the window classes found,
// the storage scanned, the three texts expanded and written beside their
// targets, flushed to the disk and put in place). The plain side walks the
// same storage as the scan does (every entry of the root and of the window
// class directories with its find calls, into every tagged directory) and
// writes three files of the sizes of the generated ones with stdio (fwrite,
// fflush and the sync to the disk the generation does). The two alternate;
// the first run of each is not counted; the medians, their ratio and the
// time per button are printed. The goal: generation within 2 times the plain
// side at every size (so it grows as the walk does), and within 0.3 s at
// 10,000 buttons.
//
// The documents and the generated sources are written into the current
// directory.
// Usage: codegen_benchmark [RUNS] [both|framework|plain] --resource VDESIGN.VRN   (default 21 both)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "editors/DesignerButtons.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"

namespace {

using Clock = std::chrono::steady_clock;

const char kUsage[] = "usage: codegen_benchmark [RUNS] [both|framework|plain] --resource VDESIGN.VRN\n";
constexpr int kButtonsPerWindow = 100;
const int kWindowCounts[] = {10, 100};
const char kBaseName[] = "CodegenBench";
const char* const kExtensions[] = {".hpp", ".inc", ".cpp"};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Numbered(const char* prefix, int number, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, number);
  return text;
}

std::string WindowName(int window) { return Numbered("W", window, 3); }

// A text data object keeps its text in the file only under a name.
HuxStringData* NamedText(const std::string& text, const std::string& name) {
  auto* data = new HuxStringData(text.c_str());
  data->SetStringID(name.c_str());
  return data;
}

// A designed window of 100 buttons in five columns, each button named
// B00 to B99 and calling a user function of its own.
DesignerWindow* DesignedWindow(int window) {
  const std::string name = WindowName(window);
  auto* designed = new DesignerWindow(1 + window % 20, 1 + window % 15, 80, kButtonsPerWindow / 5 + 2);
  designed->SetStringID(name.c_str());
  for (int i = 0; i < kButtonsPerWindow; ++i) {
    const std::string child = Numbered("B", i, 2);
    auto* button = new DesignerButton(1 + (i % 5) * 15, i / 5, 14, 1, NamedText(name + " " + child, child + "_TEXT"),
                                      nullptr, HuxButton::kNative);
    button->SetStringID(child.c_str());
    button->SetUserFunctionName(("Press" + name + child).c_str());
    designed->Add(button);
  }
  return designed;
}

struct Document {
  std::string path;
  int windows = 0;
  int buttons() const { return windows * kButtonsPerWindow; }
};

// The document with its application data naming every window: false, said
// on stderr, when a step fails.
bool WriteDocument(const Document& document) {
  std::remove(document.path.c_str());
  HuxDesignerStorage storage(document.path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  bool written = storage.error == 0;
  HuxDesignerPersistence persistence(&storage, designerDataTable, designerObjectTable);
  std::string windows;
  for (int w = 0; w < document.windows && written; ++w) {
    std::unique_ptr<DesignerWindow> window(DesignedWindow(w));
    written = window->Write(&persistence) == 0;
    windows += (w > 0 ? " " : "") + WindowName(w);
  }
  DesignerApplicationData data(kBaseName, "", document.path.c_str());
  data.SetPair("WINDOWS", windows.c_str());
  data.SetPair("INCLUDES", "codegen_bench_functions.hpp");
  written = written && data.Write(&persistence) == 0 && storage.Save(0) == 0;
  if (!written) std::fprintf(stderr, "codegen_benchmark: %s could not be written\n", document.path.c_str());
  return written;
}

// ---------------------------------------------------------------- the designer

// The Generate Code command on the open document.
bool Generate(HuxStorage& storage, double& milliseconds) {
  const Clock::time_point start = Clock::now();
  std::string message;
  int32_t answer;
  {
    HuxDesignerPersistence persistence(&storage, nullptr, nullptr);
    answer = persistence.GenerateCode(&message);
  }
  milliseconds = MillisecondsSince(start);
  if (answer != HuxDesignerPersistence::generateDone)
    std::fprintf(stderr, "codegen_benchmark: GenerateCode answered %d: %s\n", static_cast<int>(answer),
                 message.c_str());
  return answer == HuxDesignerPersistence::generateDone;
}

std::string WholeFile(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

size_t Count(const std::string& text, const char* what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// The generated sources, after a check that the tables hold every button's
// user function and the main program opens every window.
bool ReadSources(const Document& document, std::vector<std::string>& sources) {
  sources.clear();
  for (const char* extension : kExtensions) sources.push_back(WholeFile(std::string(kBaseName) + extension));
  const size_t functions = Count(sources[1], "HUX_ITEXT(\"Press");
  if (functions != static_cast<size_t>(document.buttons())) {
    std::fprintf(stderr, "codegen_benchmark: %s.inc names %zu user functions, expected %d\n", kBaseName, functions,
                 document.buttons());
    return false;
  }
  if (sources[2].find(WindowName(document.windows - 1)) == std::string::npos) {
    std::fprintf(stderr, "codegen_benchmark: %s.cpp does not name the window %s\n", kBaseName,
                 WindowName(document.windows - 1).c_str());
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- the plain side

// Every entry of the current directory with the find calls; into every
// tagged directory below the root, into the window class directories at the
// root, as the scan goes.
size_t Walk(HuxFileSystem& storage, bool root) {
  size_t entries = 0;
  std::vector<std::string> inner;
  HuxFindStruct record;
  for (int32_t found = storage.FindFirstEntry(&record, "*", nullptr, 0); found != -1;
       found = storage.FindNextEntry(&record, "*", nullptr, 0)) {
    ++entries;
    if ((record.flags & HuxFindStruct::directoryFlag) == 0 || record.name == nullptr) continue;
    const bool enter = root ? MatchWildcard(record.name, "Hux*Window") == 0
                            : record.stringID != nullptr && record.stringID[0] != '\0';
    if (enter) inner.emplace_back(record.name);
  }
  storage.EndFind(&record);
  for (const std::string& name : inner) {
    if (storage.ChangeDirectory(name.c_str(), nullptr, 0) != 0) continue;
    entries += Walk(storage, false);
    storage.ChangeDirectory("..", nullptr, 0);
  }
  return entries;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool synced = FlushFileToDisk(file) == 0;
  const bool closed = std::fclose(file) == 0;
  return written && synced && closed;
}

struct PlainRun {
  double walkMs = 0;
  double writeMs = 0;
  size_t entries = 0;
};

bool Plain(HuxStorage& storage, const std::vector<std::string>& sources, PlainRun& run) {
  Clock::time_point start = Clock::now();
  run.entries = storage.ChangeDirectory("~", nullptr, 0) == 0 ? Walk(storage, true) : 0;
  run.walkMs = MillisecondsSince(start);
  start = Clock::now();
  bool written = true;
  for (size_t i = 0; i < sources.size(); ++i)
    written = WriteFile(std::string("plain") + kExtensions[i], sources[i]) && written;
  run.writeMs = MillisecondsSince(start);
  if (run.entries == 0 || !written) std::fprintf(stderr, "codegen_benchmark: the plain side failed\n");
  return run.entries > 0 && written;
}

// ---------------------------------------------------------------- the table

struct Row {
  const Document* document = nullptr;
  size_t sourceBytes = 0;
  size_t entries = 0;
  std::vector<double> generate, plain, walk, writes;
};

std::string Median(const std::vector<double>& values, const char* format) {
  if (values.empty()) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, benchruns::Median(values));
  return text;
}

void PrintRow(const Row& row) {
  const int buttons = row.document->buttons();
  std::string ratio = "-", perButton = "-";
  if (!row.generate.empty() && !row.plain.empty()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", benchruns::Median(row.generate) / benchruns::Median(row.plain));
    ratio = text;
  }
  auto per = [buttons](const std::vector<double>& values) {
    if (values.empty()) return std::string("-");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 1000 * benchruns::Median(values) / buttons);
    return std::string(text);
  };
  std::printf("  %7d %7d %7zu %7.0f kB  %9s  %9s  %5s  | %7s %7s  | %6s %6s\n", buttons, row.document->windows,
              row.entries, row.sourceBytes / 1e3, Median(row.generate, "%.1f").c_str(),
              Median(row.plain, "%.1f").c_str(), ratio.c_str(), Median(row.walk, "%.1f").c_str(),
              Median(row.writes, "%.1f").c_str(), per(row.generate).c_str(), per(row.plain).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  benchruns::RunChoice choice;
  const int first = benchruns::ReadLeadingRunChoice(argc, argv, 21, choice);
  bool understood = first > 0;
  std::string resource;
  for (int i = first; i < argc && understood; ++i) {
    if (std::strcmp(argv[i], "--resource") == 0 && i + 1 < argc) resource = argv[++i];
    else understood = false;
  }
  if (!understood || resource.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  HuxStorage templates(resource.c_str(), HUX_STORAGE_READ);
  if (templates.error != 0) {
    std::fprintf(stderr, "codegen_benchmark: %s cannot be read as a data file\n", resource.c_str());
    return 1;
  }
  resourceStorage = &templates;

  std::printf("codegen benchmark: the designer's Generate Code (a persistence over the open document, the pairs,\n"
              "the storage scanned, the three sources made with the templates of vdesign.vrn, written, flushed and\n"
              "put in place) against walking the same storage as the scan does and writing sources of the same\n"
              "sizes with plain stdio (fflush and sync); medians of %d runs, milliseconds\n",
              choice.runs);
  std::printf("  %7s %7s %7s %10s  %9s  %9s  %5s  | %7s %7s  | per button, us\n", "buttons", "windows", "entries",
              "sources", "generate", "plain", "ratio", "walk", "writes");
  int status = 0;
  for (int windows : kWindowCounts) {
    Document document;
    document.windows = windows;
    document.path = "codegen_" + std::to_string(document.buttons()) + ".vrn";
    if (!WriteDocument(document)) {
      status = 1;
      break;
    }
    // Opened as File Open opens a document.
    HuxDesignerStorage storage(document.path.c_str(), HUX_STORAGE_WRITABLE);
    if (storage.error != 0) {
      std::fprintf(stderr, "codegen_benchmark: %s cannot be opened\n", document.path.c_str());
      status = 1;
      break;
    }
    // The sizes the plain side writes: the generated sources' own.
    Row row;
    row.document = &document;
    std::vector<std::string> sources;
    double milliseconds = 0;
    if (!Generate(storage, milliseconds) || !ReadSources(document, sources)) {
      status = 1;
      break;
    }
    for (const std::string& source : sources) row.sourceBytes += source.size();
    for (int run = 0; run <= choice.runs && status == 0; ++run) {
      if (choice.framework) {
        if (!Generate(storage, milliseconds)) status = 1;
        else if (run > 0) row.generate.push_back(milliseconds);
      }
      if (choice.plain && status == 0) {
        PlainRun plain;
        if (!Plain(storage, sources, plain)) status = 1;
        else if (run > 0) {
          row.entries = plain.entries;
          row.walk.push_back(plain.walkMs);
          row.writes.push_back(plain.writeMs);
          row.plain.push_back(plain.walkMs + plain.writeMs);
        }
      }
    }
    if (status != 0) break;
    PrintRow(row);
  }
  for (const char* extension : kExtensions) std::remove((std::string("plain") + extension).c_str());
  resourceStorage = nullptr;
  std::printf("  goal: generation within 2 times the plain side at every size, and within 300 ms at 10,000 buttons\n");
  return status;
}
