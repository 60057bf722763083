// Making and placing new objects: the palette's type or a copy of the
// clipboard's object placed in the selection, and new designed top-level
// windows. A new object is written into the open document at once.
//
// New names are the class name and a time stamp, which repeats (1/11 and
// 11/1 give the same digits, and two objects may be made in one tick):
// where the place the object goes already holds that name, a suffix "_2",
// "_3", ... makes it unique, so that the second object's entry never
// replaces the first's.
#include <cstdio>
#include <functional>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr int32_t kRefused = -1;
constexpr uint8_t kExpandable = 1;

// The name cut to the longest storage name; while it is taken, the first
// of "_2", "_3", ... that makes it free, the name cut to leave it room.
std::string UniqueName(const char* given, const std::function<bool(const std::string&)>& taken) {
  const std::string base = std::string(given != nullptr ? given : "").substr(0, kStorageNameLength);
  if (!taken(base)) return base;
  for (int number = 2;; ++number) {
    const std::string suffix = "_" + std::to_string(number);
    const std::string name = base.substr(0, kStorageNameLength - suffix.size()) + suffix;
    if (!taken(name)) return name;
  }
}

// The object's own name; an object made without one is named by its class
// and the time stamp.
std::string NewName(HuxWindowObject& object) {
  if (object.stringID != nullptr && *object.stringID != '\0') return object.stringID;
  const char* className = object.GetClassName();
  return std::string(className != nullptr ? className : "") + DesignerControl::MakeTimeStamp();
}

bool HasChildNamed(HuxWindowObject* parent, const std::string& name) {
  auto* window = dynamic_cast<HuxWindow*>(parent);
  if (window == nullptr) return false;
  for (HuxWindowObject* child : window->Children())
    if (child->stringID != nullptr && name == child->stringID) return true;
  return false;
}

HuxWindowManager* Manager() { return dynamic_cast<HuxWindowManager*>(applicationWindowManager); }
}  // namespace

HuxWindowObject* DesignerControl::MakeNewObject(int32_t code) {
  if (code == D_PASTE && clipboard != nullptr) {
    HuxWindowObject* copy = clipboard->Duplicate();
    if (copy == nullptr) return nullptr;
    char name[kTypeSize];
    std::snprintf(name, sizeof name, "%s%s", copy->GetClassName(), MakeTimeStamp());
    copy->SetStringID(name);
    return copy;
  }
  if (code != D_PLACE_OBJECT || paletteType[0] == '\0' || documentPersistence == nullptr) return nullptr;
  HuxObjectReadFunction read = documentPersistence->GetObjectReadFunction(0, paletteType);
  if (read == nullptr) return nullptr;
  HuxElement* made = read(nullptr, documentPersistence);
  auto* object = dynamic_cast<HuxWindowObject*>(made);
  if (object == nullptr) delete made;
  return object;
}

void DesignerControl::PlaceObject(const HuxPositionStruct& position, int32_t code) {
  HuxWindowObject* target = selection;
  if (target == nullptr || documentStorage == nullptr) return;
  HuxWindowObject* object = MakeNewObject(code);
  if (object == nullptr) return;

  HuxRegionStruct region(object->GetRegion(), position.coordinateType);
  const int32_t width = region.right - region.left;
  const int32_t height = region.bottom - region.top;
  region.left = position.column;
  region.top = position.line;
  region.right = region.left + width;
  region.bottom = region.top + height;
  object->SetRegion(region);

  // Unique among the target's children and the entries stored below it.
  const std::string targetPath = GetObjectPath(target, true);
  object->SetStringID(UniqueName(NewName(*object).c_str(), [&](const std::string& name) {
                        return HasChildNamed(target, name) ||
                               documentStorage->ResolvePath((targetPath + "~" + name).c_str()) != nullptr;
                      }).c_str());

  HuxEventStruct add(S_ADD_CHILD, 0);
  add.SetPayloadPointer(object);
  // A container takes only the classes it allows; an object that answers
  // otherwise but kept nothing refuses too.
  if (target->HandleEvent(add) == kRefused || object->parent == nullptr) {
    SoundBeep();
    delete object;
    return;
  }
  target->SendSelf(D_ADD_CHANGE);
  DesignerProtocol::StoreEntry(*object);
  if (browser != nullptr) browser->AddObjectItem(object, kExpandable);
  object->SendSelf(D_EDIT);
  SwapPaletteSelection();
}

void DesignerControl::CreateNewWindow(int32_t code) {
  HuxWindowManager* manager = Manager();
  if (documentStorage == nullptr || manager == nullptr) return;
  if (code != D_NEW_WINDOW) {
    // The dialog, message, MDI and scrolled kinds come with their
    // design-time classes.
    SoundBeep();
    return;
  }
  if (propertySheet == nullptr) {
    propertySheet = new HuxPropertySheet();
    manager->Add(propertySheet);
  }
  const int32_t cell = HuxDisplay::cellWidth > 0 ? HuxDisplay::cellWidth : 1;
  const int32_t columns = (globalDisplay != nullptr ? globalDisplay->columns : 0) / cell;
  auto* window = new DesignerWindow(columns / 3 + 1, 6, columns / 2, 7);

  const std::string directory = GetObjectPath(window, false);
  window->SetStringID(UniqueName(window->stringID, [&](const std::string& name) {
                        const std::string path = directory + "~" + name;
                        return documentStorage->ResolvePath(path.c_str()) != nullptr ||
                               FindOpenObject(path.c_str()) != nullptr;
                      }).c_str());

  manager->Add(window);
  DesignerProtocol::StoreEntry(*window);
  if (browser != nullptr) browser->AddObjectItem(window, kExpandable);
  window->SendSelf(D_EDIT);
  window->SendSelf(D_ADD_CHANGE);
  AddWindowListEntry(window);
}
