#include "core/app/DesignerLog.hpp"

#include <cstdio>
#include <string>

#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindow.hpp"

namespace {
std::FILE* logFile = nullptr;

void Line(const std::string& line) {
  if (logFile == nullptr) return;
  std::fprintf(logFile, "%s\n", line.c_str());
  std::fflush(logFile);
}

std::string Box(const HuxScreenBox& box) {
  return std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right) + " " +
         std::to_string(box.bottom);
}

std::string Below(const std::string& path, const char* name) {
  if (name == nullptr || *name == '\0') return path;
  return path.empty() ? name : path + "~" + name;
}

// The menu bar's entries where the system shows them.
void MenuEntryPlaces(HuxWindow& top, HuxPullDownMenu& bar, const std::string& path) {
  int32_t position = 0;
  for (HuxWindowObject* entry : bar.Children()) {
    HuxScreenBox box;
    if (entry->stringID != nullptr && HuxMenuEntryBox(top, position, box))
      Line("place " + Below(path, entry->stringID) + " " + Box(box));
    ++position;
  }
}

// The names of the object and its ancestors from the top-level window down.
std::string PathOf(HuxWindowObject* object) {
  std::string path;
  for (; object != nullptr; object = object->parent)
    if (object->stringID != nullptr && *object->stringID != '\0')
      path = path.empty() ? std::string(object->stringID) : std::string(object->stringID) + "~" + path;
  return path;
}

// A pull-down menu opened: its entries where the system shows them.
void MenuShown(HuxWindow&, HuxMenuItem& item) {
  const std::string path = PathOf(&item);
  int32_t position = 0;
  for (HuxWindowObject* entry : item.menu.Children()) {
    HuxScreenBox box;
    if (entry->stringID != nullptr && HuxOpenMenuEntryBox(item, position, box))
      Line("place " + Below(path, entry->stringID) + " " + Box(box));
    ++position;
  }
}

void Places(HuxWindow& top, HuxWindow& window, const std::string& path) {
  HuxPullDownMenu* bar = HuxPullDownMenu::Find(top);
  for (HuxObjectRange<> objects : {window.SupportObjects(), window.Children()}) {
    for (HuxWindowObject* object : objects) {
      const std::string inside = Below(path, object->stringID);
      if (object == bar) {
        MenuEntryPlaces(top, *bar, inside);
        continue;
      }
      // A decoration drawn in the frame has no place of its own.
      if (!object->visible || (object->supportObject && !object->ownOSWindow)) continue;
      HuxScreenBox box;
      if (object->stringID != nullptr && HuxScreenBoxOf(*object, box)) Line("place " + inside + " " + Box(box));
      if (auto* holder = dynamic_cast<HuxWindow*>(object)) Places(top, *holder, inside);
    }
  }
}
}  // namespace

void DesignerLog::Open() {
  Close();
  std::string name;
  if (!HuxReadWholeEnvironment("VORN_DESIGNER_LOG", name) || name.empty()) return;
  logFile = OpenStdioFile(name.c_str(), "ab");
  if (logFile != nullptr) huxMenuShown = &MenuShown;
}

void DesignerLog::Close() {
  if (logFile != nullptr) HuxCloseStdioFile(logFile);
  logFile = nullptr;
  if (huxMenuShown == &MenuShown) huxMenuShown = nullptr;
}

bool DesignerLog::IsOpen() { return logFile != nullptr; }

void DesignerLog::Ready(HuxWindow& window) {
  if (logFile == nullptr) return;
  WindowPlaced(window);
  Places(window, window, window.stringID != nullptr ? window.stringID : "");
  Line("ready");
}

void DesignerLog::WindowPlaced(HuxWindow& window) {
  HuxScreenBox box;
  if (logFile == nullptr || window.osHandle == nullptr || !HuxScreenBoxOf(window, box)) return;
  const char* title = window.GetText();
  Line(std::string("window ") + (title != nullptr ? title : "") + " " + Box(box));
}

void DesignerLog::Command(int32_t code) { Line("command " + std::to_string(code)); }
