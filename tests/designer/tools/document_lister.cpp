/*
 * Opens a stored document read-only and turns its window objects into lines of text. ListDocument
 * walks the root's directories, ClassDirectory reads the objects of each known class, and Object
 * writes a line and descends into the children. The three share one storage, one persistence and
 * one output string through Listing, which merely refers to them. Lines are appended as objects
 * are met, so the order of the file is the order of the output.
 */
#include "document_lister.hpp"

#include <cstring>
#include <memory>

#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxWindow.hpp"

namespace lister {

namespace {

// The table ends at the row with classID -1; rows without a class name are passed over, as strcmp
// must not get a null.
bool InDesignerTable(const char* className) {
  for (const HuxReadFunctionStruct* row = designerObjectTable; row->classID != -1; ++row)
    if (row->className != nullptr && std::strcmp(row->className, className) == 0) return true;
  return false;
}

// The index is the stored coordinate type, so the order of the names matters: type 2 is "pixel".
// Values outside 0 to 4 give "unknown" instead of reading past the array.
const char* UnitName(int32_t type) {
  static const char* const names[] = {"cell", "minicell", "pixel", "point", "twip"};
  return type >= 0 && type < 5 ? names[type] : "unknown";
}

// Keeps each object on one line with its tabs as separators. The backslash is escaped too, so a
// real tab and a typed "\t" stay distinct; a null text gives an empty string.
std::string Escaped(const char* text) {
  std::string escaped;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    switch (*c) {
      case '\t': escaped += "\\t"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      case '\\': escaped += "\\\\"; break;
      default: escaped += *c;
    }
  }
  return escaped;
}

class Listing {
 public:
  Listing(HuxStorage& storage, HuxDesignerPersistence& persistence, std::string& out)
      : storage(storage), persistence(persistence), out(out) {}

  // The class the object's directory is tagged with, and where the map
  // leads it when it is a derived name.
  std::string StoredClass(const std::string& path, const char* fallback) {
    HuxDirectoryElement* entry = storage.ResolvePath(path.c_str());
    // The tag is preferred to the object's own class name because an object read through its base
    // class no longer knows its derived name.
    const char* tag = entry != nullptr && entry->stringID != nullptr ? entry->stringID : fallback;
    const std::string resolved = persistence.ResolveClassName(tag);
    return resolved == tag ? std::string(tag) : std::string(tag) + " (" + resolved + ")";
  }

  void Object(HuxWindowObject& object, const std::string& path) {
    const HuxRegionStruct& r = object.region;
    out += path + "\t" + StoredClass(path, object.GetClassName()) + "\t" + UnitName(r.coordinateType) + " " +
           std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom) + "\t" + Escaped(object.GetText()) + "\n";
    // Only windows have children to list; any other object ends the descent here.
    auto* window = dynamic_cast<HuxWindow*>(&object);
    if (window == nullptr) return;
    // The child's path extends its parent's, as in "~HuxWindow~MAIN" and "~OK", and StoredClass
    // uses it to find the child's tag. A child without a stringID goes by its class name.
    for (HuxWindowObject* child : window->Children())
      Object(*child, path + "~" + (child->stringID != nullptr ? child->stringID : child->GetClassName()));
  }

  void ClassDirectory(HuxDirectoryElement& directory) {
    const std::string className = persistence.ResolveClassName(directory.name);
    if (!InDesignerTable(className.c_str())) return;
    for (HuxElement* e = directory.children.first; e != nullptr; e = e->next) {
      auto* entry = static_cast<HuxDirectoryElement*>(e);
      // Plain data can lie beside the objects and is skipped.
      if (!entry->IsDirectory()) continue;
      const char* tag = entry->stringID != nullptr ? entry->stringID : className.c_str();
      HuxObjectReadFunction read = persistence.GetObjectReadFunction(entry->numberID, tag);
      if (read == nullptr) continue;
      // The object read belongs to this loop and is released before the next entry is read.
      std::unique_ptr<HuxElement> element(read(entry->name, &persistence));
      // A reader may return null or something that is not a window object; the cast gives null for
      // both and no line is written.
      if (auto* object = dynamic_cast<HuxWindowObject*>(element.get()))
        Object(*object, "~" + std::string(directory.name) + "~" + entry->name);
    }
  }

 private:
  HuxStorage& storage;
  HuxDesignerPersistence& persistence;
  std::string& out;
};

}  // namespace

int32_t ListDocument(const std::string& path, std::string& out) {
  // Cleared before the file is opened, so a failure does not leave the lines of an earlier call.
  out.clear();
  HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
  if (storage.error != 0) return 1;
  // Declared after the storage it points to, so it is destroyed first.
  HuxDesignerPersistence persistence(&storage, frameworkDataTable, frameworkObjectTable);
  Listing listing(storage, persistence, out);
  for (HuxElement* e = storage.root->children.first; e != nullptr; e = e->next) {
    auto* directory = static_cast<HuxDirectoryElement*>(e);
    if (directory->IsDirectory()) listing.ClassDirectory(*directory);
  }
  return 0;
}

}  // namespace lister
