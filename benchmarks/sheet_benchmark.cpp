// Times rebuilding the designer's property sheet: in a new document, a
// designed window holding a designed button, and the two selected in turn
// (D_EDIT, as a click selects them), each time from the selection to the
// sheet's last finished paint. Against it, in the same run, a plain Win32
// frame beside the sheet makes and paints what the sheet showed: a tab
// control with the same tab texts, the same tab shown, and the shown page's
// rows as label and value STATIC pairs (sheet_benchmark_plain.cpp). The
// two alternate; the first rebuild of each is not counted; the medians of
// the button's, the window's and all rebuilds and their ratios are printed.
// The goal: within 1.5 times the plain side, and under 100 ms a rebuild.
//
// Until the document's classes hold a designed button, the window object
// stands in for it (the output says so). Windows only; run under Wine by
// scripts/benchmark.sh sheet, in the directory the designer may write its
// backup store and configuration file into.
// Usage: sheet_benchmark [RUNS] [both|framework|plain] --resource VDESIGN.VRN DOCUMENT.vrn
//        (default 21 both; the document is made anew)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "benchmark_runs.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/DesignerObject.hpp"
#include "core/sheet/HuxPropertyNotebook.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "designer_main_window.hpp"
#include "editors/DesignerWindows.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/HuxMSWindowsApp.hpp"
#include "sheet_benchmark.hpp"

namespace {

using sheetbench::Clock;
using sheetbench::SheetContents;

const char kUsage[] = "usage: sheet_benchmark [RUNS] [both|framework|plain] --resource VDESIGN.VRN DOCUMENT.vrn\n";
constexpr double kGoalRatio = 1.5;
constexpr double kGoalMs = 100;

// A designed object of the class name that the document's classes make
// without a name, as the palette's placing makes one; null when they make
// no designed object of it.
HuxWindowObject* MakeDesigned(HuxDesignerPersistence& persistence, const char* className) {
  HuxObjectReadFunction read = persistence.GetObjectReadFunction(0, className);
  HuxElement* element = read != nullptr ? read(nullptr, &persistence) : nullptr;
  auto* object = dynamic_cast<HuxWindowObject*>(element);
  if (object != nullptr && dynamic_cast<DesignerObject*>(object) != nullptr) return object;
  delete element;
  return nullptr;
}

std::string ValueText(const PropertyValue& value) {
  return value.text != nullptr ? value.text : std::to_string(value.number);
}

// The designer's side: its main window, a new document, a designed window
// with a designed button, and the sheet the document brought.
class DesignerSide {
 public:
  DesignerSide(const std::string& resource, const std::string& document) : main(resource) {
    if (!main.Usable()) return;
    std::remove(document.c_str());
    if (main.control->OpenFile(document.c_str(), 0) != 0 || main.control->documentPersistence == nullptr) return;
    HuxDesignerPersistence& persistence = *main.control->documentPersistence;
    button = MakeDesigned(persistence, "HuxButton");
    if (button == nullptr) {
      button = MakeDesigned(persistence, "HuxWindowObject");
      standIn = true;
    }
    if (button == nullptr) return;
    // Where a new designed window goes, the button two cells in.
    const int32_t columns = globalDisplay != nullptr && HuxDisplay::cellWidth > 0
                                ? globalDisplay->columns / HuxDisplay::cellWidth
                                : 128;
    window = new DesignerWindow(columns / 3 + 1, 6, columns / 2, 7);
    HuxRegionStruct place = button->GetRegion();
    place.right = 2 + place.right - place.left;
    place.bottom = 1 + place.bottom - place.top;
    place.left = 2;
    place.top = 1;
    button->SetRegion(place);
    window->Add(button);
    main.manager->Add(window, nullptr);
    Clock::time_point painted;
    int paints = 0;
    sheetbench::PumpUntilSettled(static_cast<HWND>(window->osHandle), painted, paints);
  }

  bool Usable() const {
    return window != nullptr && window->osHandle != nullptr && Sheet() != nullptr && Sheet()->osHandle != nullptr;
  }
  bool StandIn() const { return standIn; }
  HuxWindowObject* Button() const { return button; }
  HuxWindowObject* Window() const { return window; }
  HWND SheetWindow() const { return static_cast<HWND>(Sheet()->osHandle); }

  // The object selected; the milliseconds from the selection to the
  // sheet's last finished paint. False when the sheet did not paint or
  // does not edit the object.
  bool Select(HuxWindowObject* object, double& milliseconds) {
    const Clock::time_point start = Clock::now();
    object->SendSelf(D_EDIT);
    Clock::time_point painted = start;
    int paints = 0;
    const bool settled = sheetbench::PumpUntilSettled(SheetWindow(), painted, paints);
    milliseconds = sheetbench::MillisecondsBetween(start, painted);
    if (Sheet()->editedObject != object) std::fprintf(stderr, "sheet_benchmark: the sheet does not edit the selection\n");
    else if (paints == 0) std::fprintf(stderr, "sheet_benchmark: the sheet did not paint\n");
    return settled && paints > 0 && Sheet()->editedObject == object;
  }

  // What the sheet shows now: its tabs, the shown one, and the shown
  // page's rows that its table shows (all of them while it shows no
  // records of its own).
  SheetContents Contents() const {
    SheetContents contents;
    HuxPropertyNotebook* notebook = Sheet()->Notebook();
    if (notebook == nullptr) return contents;
    for (int32_t i = 0; i < notebook->Count(); ++i) {
      const char* text = notebook->GetTabText(i);
      contents.tabs.push_back(text != nullptr ? text : "");
    }
    contents.shownTab = notebook->currentPage;
    auto* page = static_cast<HuxWindowObject*>(notebook->GetAt(notebook->currentPage));
    HuxPropertyTable* table = page != nullptr ? HuxPropertyNotebook::TableOf(page) : nullptr;
    if (table == nullptr) return contents;
    contents.pageRows = table->RowCount();
    const int32_t records = table->Count();
    const int32_t shown = records > 0 && records < contents.pageRows ? records : contents.pageRows;
    for (int32_t i = 0; i < shown; ++i) {
      const PropertyDescriptor* row = table->RowAt(i);
      const size_t index = static_cast<size_t>(i);
      contents.rows.push_back({row != nullptr && row->label != nullptr ? row->label : "",
                               index < table->values.size() ? ValueText(table->values[index]) : ""});
    }
    return contents;
  }

 private:
  HuxPropertySheet* Sheet() const { return main.control != nullptr ? main.control->propertySheet : nullptr; }

  benchdesigner::MainWindow main;
  HuxWindowObject* button = nullptr;  // the window's
  DesignerWindow* window = nullptr;   // the window manager's
  bool standIn = false;
};

void PrintContents(const char* what, const SheetContents& contents) {
  std::printf("  %s: %zu tabs (", what, contents.tabs.size());
  for (size_t i = 0; i < contents.tabs.size(); ++i)
    std::printf("%s%s%s", i > 0 ? ", " : "", static_cast<int>(i) == contents.shownTab ? "*" : "",
                contents.tabs[i].c_str());
  std::printf("), %zu of the shown page's %d rows shown\n", contents.rows.size(), contents.pageRows);
}

struct Times {
  std::vector<double> button, window, all;
  void Add(bool isButton, double milliseconds) {
    (isButton ? button : window).push_back(milliseconds);
    all.push_back(milliseconds);
  }
};

void PrintLine(const char* what, const std::vector<double>& designer, const std::vector<double>& plain) {
  std::printf("  %-8s", what);
  if (!designer.empty()) std::printf("  %9.2f", benchruns::Median(designer));
  else std::printf("  %9s", "-");
  if (!plain.empty()) std::printf("  %9.2f", benchruns::Median(plain));
  else std::printf("  %9s", "-");
  if (!designer.empty() && !plain.empty())
    std::printf("  %5.2f", benchruns::Median(designer) / benchruns::Median(plain));
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchruns::RunChoice choice;
  const int first = benchruns::ReadLeadingRunChoice(argc, argv, 21, choice);
  bool understood = first > 0;
  std::string resource, document;
  for (int i = first; i < argc && understood; ++i) {
    if (std::strcmp(argv[i], "--resource") == 0 && i + 1 < argc) resource = argv[++i];
    else if (argv[i][0] != '-' && document.empty()) document = argv[i];
    else understood = false;
  }
  if (!understood || resource.empty() || document.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }

  HuxMSWindowsApp platform(GetModuleHandleA(nullptr));
  char program[] = "sheet_benchmark";
  char* arguments[] = {program, nullptr};
  HuxApplication application(1, arguments);
  int status = 0;
  {
    DesignerSide designer(resource, document);
    if (!designer.Usable()) {
      std::fprintf(stderr, "sheet_benchmark: no designed window and sheet over %s and %s\n", resource.c_str(),
                   document.c_str());
      return 1;
    }
    RECT sheet;
    GetWindowRect(GetAncestor(designer.SheetWindow(), GA_ROOT), &sheet);
    const int gap = 8;
    sheetbench::PlainSheet plain(sheet.right + gap, sheet.top, 2 * sheet.right - sheet.left + gap, sheet.bottom);
    if (choice.plain && !plain.Usable()) {
      std::fprintf(stderr, "sheet_benchmark: the plain frame could not be made\n");
      return 1;
    }
    // What the plain side shows comes from a selection of each, not counted.
    SheetContents shows[2];
    HuxWindowObject* selected[2] = {designer.Button(), designer.Window()};
    for (int k = 0; k < 2 && status == 0; ++k) {
      double milliseconds = 0;
      if (!designer.Select(selected[k], milliseconds)) status = 1;
      shows[k] = designer.Contents();
    }
    Times designerTimes, plainTimes;
    for (int run = 0; run <= choice.runs && status == 0; ++run) {
      for (int k = 0; k < 2 && status == 0; ++k) {
        double milliseconds = 0;
        if (choice.framework) {
          if (!designer.Select(selected[k], milliseconds)) status = 1;
          else if (run > 0) designerTimes.Add(k == 0, milliseconds);
        }
        if (choice.plain && status == 0) {
          if (!plain.Rebuild(shows[k], milliseconds)) status = 1;
          else if (run > 0) plainTimes.Add(k == 0, milliseconds);
        }
      }
    }
    if (status == 0) {
      std::printf("sheet benchmark: the property sheet rebuilt by selecting a designed %s and its window in\n"
                  "turn, to the sheet's last finished paint, against a plain Win32 tab control with the same tabs\n"
                  "and the shown page's rows as label and value STATIC pairs; medians of %d rebuilds each, ms\n",
                  designer.StandIn() ? "window object (for a button)" : "button", choice.runs);
      PrintContents(designer.StandIn() ? "window object" : "button", shows[0]);
      PrintContents("window", shows[1]);
      std::printf("  %-8s  %9s  %9s  %5s\n", "selected", "designer", "plain", "ratio");
      PrintLine(designer.StandIn() ? "object" : "button", designerTimes.button, plainTimes.button);
      PrintLine("window", designerTimes.window, plainTimes.window);
      PrintLine("all", designerTimes.all, plainTimes.all);
      if (choice.framework && choice.plain) {
        const double designerMs = benchruns::Median(designerTimes.all);
        const double ratio = designerMs / benchruns::Median(plainTimes.all);
        std::printf("  goal: within %.1f times the plain side and under %.0f ms a rebuild: %s\n", kGoalRatio, kGoalMs,
                    ratio <= kGoalRatio && designerMs < kGoalMs ? "met" : "not met");
      }
    }
  }
  return status;
}
