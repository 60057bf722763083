/*
 * Keeps an ordered list of name/value pairs, stores each as a string object of its own, and
 * answers the designer's events on them. EditProperties puts the object on the property sheet and
 * opens a code view; the two then point at each other, and the view deletes this object when it is
 * destroyed. Applied changes arrive in HandleEvent, which refreshes the view and writes the object
 * to the document. Lookups stop at the first pair of a name, so SetPair replaces a known name
 * instead of adding it twice.
 */
#include "core/documents/DesignerApplicationData.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/documents/DesignerCodeView.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/sheet/DesignerPropertyTables.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxWindowManager.hpp"

HUX_DEFINE_PERSISTENT_CLASS(DesignerApplicationData, HuxData, 4600, "ApplicationData", 0)

namespace {
// Every object starts with these, in this order, without value.
const char* const kStartingPairs[] = {
    "BASENAME", "DIRECTORY", "DATAFILES", "PERSIST_NAME", "INCLUDES", "WINDOWS", "HELPOBJECT",
};

HuxFileSystem* FirstFileSystem(HuxDataPersistence& persistence) {
  return static_cast<HuxFileSystem*>(persistence.fileSystems.first);
}
}  // namespace

DesignerApplicationData::DesignerApplicationData(const char* baseName, const char* directory,
                                                 const char* dataFileName) {
  SetStringID(kStringID);
  // Adding all seven names first fixes their order; the calls below then only replace values in
  // place, and a null argument leaves its pair without value.
  for (const char* name : kStartingPairs) SetPair(name, nullptr);
  SetPair("BASENAME", baseName);
  SetPair("DIRECTORY", directory);
  SetPair("DATAFILES", dataFileName);
  SetPair("PERSIST_NAME", "UserPersist");
}

DesignerApplicationData::DesignerApplicationData(const DesignerApplicationData& source)
    : HuxData(source), DesignerDataObject(source) {
  SetStringID(source.stringID);
}

DesignerApplicationData::~DesignerApplicationData() = default;

HuxData* DesignerApplicationData::Duplicate() const { return new DesignerApplicationData(*this); }

// Inside the object's directory: each string object is a pair.
void DesignerApplicationData::ReadRecord(HuxFile&, HuxDataPersistence& persistence) {
  HuxFileSystem* fileSystem = FirstFileSystem(persistence);
  if (fileSystem == nullptr) return;
  for (const HuxTaggedEntry& entry : HuxDirectoryEntries(*fileSystem, false)) {
    if (entry.name == kRecordStream) continue;
    HuxFile* file = fileSystem->OpenObject(entry.name.c_str(), HUX_FILE_READ, nullptr, 0);
    if (file == nullptr) continue;
    char* text = nullptr;
    if (file->error == 0) file->Read(&text);
    // SetPair appends names it does not know, so pairs beyond the starting seven come back too; a
    // string object that fails to open or read leaves its pair as it was.
    if (file->error == 0) SetPair(entry.name.c_str(), text);
    // SetPair has copied the text into the pair, so the buffer from Read is released here.
    std::free(text);
    fileSystem->CloseObject(file);
  }
}

void DesignerApplicationData::WriteRecord(HuxFile&, HuxDataPersistence& persistence) {
  HuxFileSystem* fileSystem = FirstFileSystem(persistence);
  if (fileSystem == nullptr) return;
  for (const Pair& pair : pairs) {
    if (pair.name == kRecordStream) continue;
    HuxFile* file =
        fileSystem->OpenObject(pair.name.c_str(), HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
    if (file == nullptr) {
      persistence.error = HUX_FILE_ERROR_OPEN;
      continue;
    }
    // No value and an empty value are stored alike, as an empty string object.
    file->Write(pair.value ? pair.value->c_str() : "");
    if (file->error != 0) persistence.error = file->error;
    // A failed close counts as a write error but does not hide an error recorded earlier; the
    // remaining pairs are still written.
    if (fileSystem->CloseObject(file) != 0 && persistence.error == 0) persistence.error = HUX_FILE_ERROR_WRITE;
  }
}

DesignerApplicationData::Pair* DesignerApplicationData::Find(const char* name) {
  if (name == nullptr) return nullptr;
  for (Pair& pair : pairs)
    if (pair.name == name) return &pair;
  return nullptr;
}

void DesignerApplicationData::SetPair(const char* name, const char* value) {
  if (name == nullptr) return;
  if (Find(name) != nullptr) {
    ReplacePair(name, value);
    return;
  }
  pairs.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
}

// The pointer leads into the pair's own string and holds only until that value changes or pairs
// are added or dropped.
const char* DesignerApplicationData::LookupPair(const char* name) const {
  Pair* pair = const_cast<DesignerApplicationData*>(this)->Find(name);
  return pair != nullptr && pair->value ? pair->value->c_str() : nullptr;
}

void DesignerApplicationData::ReplacePair(const char* name, const char* value) {
  Pair* pair = Find(name);
  if (pair == nullptr) return;
  if (value != nullptr)
    pair->value = value;
  else
    pair->value.reset();
}

void DesignerApplicationData::SetPairs(const PairText* table) {
  // The old pairs go first, so the table's strings must not point into them. A name given twice
  // keeps its first place and takes the last value.
  pairs.clear();
  for (const PairText* row = table; row != nullptr && row->name != nullptr; ++row) SetPair(row->name, row->value);
}

int32_t DesignerApplicationData::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case D_GET_PATH:
    case D_GET_PARENT_PATH: {
      // The caller's buffer must hold kPathSize bytes; a longer path is cut off.
      auto* buffer = static_cast<char*>(event.GetPayloadPointer());
      if (buffer == nullptr) return event.type;
      if (event.type == D_GET_PATH)
        std::snprintf(buffer, DesignerControl::kPathSize, "%c%s%c%s", '~', className, '~',
                      stringID != nullptr ? stringID : "");
      else
        std::snprintf(buffer, DesignerControl::kPathSize, "%c%s", '~', className);
      return event.type;
    }
    case P_SNAPSHOT:
    case P_RESTORE:
      return DesignerDataObject::HandleEvent(event);
    case P_APPLIED: {
      // The mix-in handles the event before the view and the document see it, and its answer is
      // the one returned.
      const int32_t answer = DesignerDataObject::HandleEvent(event);
      // The code view shows what the new pairs generate.
      if (codeView != nullptr)
        for (int32_t show : {kShowGeneratedCpp, kShowGeneratedHpp, kShowGeneratedInc}) codeView->SendSelf(show);
      if (designerControl != nullptr && designerControl->documentPersistence != nullptr)
        Write(designerControl->documentPersistence);
      return answer;
    }
    case P_GET:
    case P_SET:
    case P_PREPARE_EDITOR:
    case P_CHANGED:
    case P_BUTTON:
      return HandleProperty(event);
    default:
      break;
  }
  if (event.type >= -4999 && event.type <= -4500) {
    // The object has two bases, so the cast settles which address goes into the payload: that of
    // the HuxData part.
    event.SetPayloadPointer(static_cast<HuxData*>(this));
    const int32_t answer = DesignerDataObject::HandleEvent(event);
    // The closing is only queued: destroying the view deletes this object, which must not happen
    // while its own event is being handled.
    if (answer == D_DESELECT) PostCodeViewClosing();
    return answer;
  }
  return event.type;
}

void DesignerApplicationData::PostCodeViewClosing() {
  if (codeView != nullptr) DesignerCodeView::PostClosing(codeView->stringID);
}

void DesignerApplicationData::EditProperties() {
  if (designerControl == nullptr) return;
  HuxPropertySheet* sheet = designerControl->propertySheet;
  if (sheet == nullptr || sheet->editedData == this) return;
  HuxPropertyList list(applicationDataTable);
  sheet->BuildPages(&list);
  sheet->SetDataObject(this);
  designerControl->SelectData(this);
  OpenCodeView();
}

void DesignerApplicationData::OpenCodeView() {
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  // While codeView is set no second view is built, so selecting the object again keeps the one
  // that is open.
  if (manager == nullptr || codeView != nullptr) return;
  auto* view = new DesignerCodeView(DesignerCodeView::kWindowName, resourcePersistence);
  // Both links are set before the manager gets the view, and from here on the view's destructor
  // deletes this object. designerControl is used below without a test, as EditProperties has made
  // it.
  view->applicationData = this;
  codeView = view;
  manager->CenterWindow(view);
  manager->Add(view, nullptr);
  designerControl->AddWindowListEntry(view);
  DesignerLog::Shown(*view);
}
