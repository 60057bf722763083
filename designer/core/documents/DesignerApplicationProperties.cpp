// The application data's page on the property sheet and the classes of the
// windows the generated application opens.
#include <cstring>
#include <string>
#include <vector>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/sheet/PropertyRoute.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "foundation/HuxEvent.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "editors/DesignerCommonSteps.hpp"

namespace {
struct PropertyPair {
  int16_t propertyID;
  const char* name;
  bool variableName;  // its editor takes a variable name only
};

// The directory is a path, never a variable name: it keeps what is typed.
const PropertyPair kPropertyPairs[] = {
    {610, "BASENAME", true},      {611, "DIRECTORY", false}, {612, "DATAFILES", false},
    {613, "PERSIST_NAME", true},  {614, "INCLUDES", false},  {615, "WINDOWS", false},
    {617, "HELPOBJECT", true},
};

const PropertyPair* FindPropertyPair(int16_t propertyID) {
  for (const PropertyPair& row : kPropertyPairs)
    if (row.propertyID == propertyID) return &row;
  return nullptr;
}

// The window class directories, searched in this order.
const char* const kWindowClassDirectories[] = {
    "HuxWindow", "HuxMDIWindow", "HuxScrolledWindow", "HuxDialogWindow", "HuxMessageWindow",
};

std::vector<std::string> SplitNames(const char* text) {
  std::vector<std::string> names;
  std::string name;
  for (const char* c = text;; ++c) {
    if (*c == '\0' || std::strchr(" ,\t\r\n", *c) != nullptr) {
      if (!name.empty()) names.push_back(name);
      name.clear();
      if (*c == '\0') break;
    } else {
      name += *c;
    }
  }
  return names;
}

// The class tag of the entry of exactly that name in the current directory;
// the directory's own class for an untagged one; empty when it is missing.
// The entries are compared as names, so a name is never taken as a pattern.
std::string ClassOfEntry(HuxFileSystem& storage, const std::string& name, const char* directoryClass) {
  for (bool directories : {true, false})
    for (const HuxTaggedEntry& entry : HuxDirectoryEntries(storage, directories))
      if (entry.name == name) return entry.className.empty() ? directoryClass : entry.className;
  return std::string();
}

std::string WindowClassOf(HuxFileSystem* storage, const std::string& name) {
  if (storage == nullptr) return "HuxWindow";
  for (const char* directory : kWindowClassDirectories) {
    if (storage->ChangeDirectory("~", nullptr, 0) != 0) break;
    if (storage->ChangeDirectory(directory, nullptr, 0) != 0) continue;
    std::string found = ClassOfEntry(*storage, name, directory);
    if (!found.empty()) return found;
  }
  return "HuxWindow";
}
}  // namespace

const char* DesignerApplicationData::PairOfProperty(int16_t propertyID) {
  const PropertyPair* row = FindPropertyPair(propertyID);
  return row != nullptr ? row->name : nullptr;
}

void DesignerApplicationData::ComputeWindowClass() {
  const char* windows = LookupPair("WINDOWS");
  if (windows == nullptr) return;
  HuxFileSystem* storage = designerControl != nullptr ? designerControl->documentStorage : nullptr;
  char saved[DesignerControl::kPathSize];
  const bool restore = storage != nullptr && storage->GetCurrentDirectoryPath(saved, sizeof saved) == 0;
  std::string classes;
  for (const std::string& name : SplitNames(windows)) {
    if (!classes.empty()) classes += ' ';
    classes += WindowClassOf(storage, name);
  }
  if (restore) storage->ChangeDirectory(saved, nullptr, 0);
  SetPair("WINDOW_CLASS", classes.empty() ? nullptr : classes.c_str());
}

int32_t DesignerApplicationData::HandleProperty(HuxEventStruct& event) {
  PropertyRequest* request = PropertyRequestOf(event);
  const PropertyPair* row = request != nullptr ? FindPropertyPair(request->propertyID) : nullptr;
  if (row == nullptr) return event.type;
  switch (event.type) {
    case P_GET: {
      // An empty value reads as none, as a value typed empty is set.
      SetTextValue(*request->value, LookupPair(row->name));
      return 0;
    }
    case P_SET:
      ReplacePair(row->name, TextToSet(*request->value));
      return 0;
    case P_PREPARE_EDITOR: {
      if (!row->variableName) return event.type;
      DesignerCommonSteps::MakeVariableNameEditor(reinterpret_cast<HuxWindowObject*>(event.targetWindow));
      return 0;
    }
    default:
      return event.type;
  }
}
