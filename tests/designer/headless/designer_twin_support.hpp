// Helpers for the tests of the designer-object protocol: a design-time twin
// made as the designer's twins are (the framework class first, the mix-in
// second, one event operation that hands the designer's events to the
// mix-in with a copy addressed to the object), read functions that make
// twins, and a main window with an open document.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/DesignerKeyMap.hpp"
#include "core/protocol/DesignerObject.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxFile.hpp"
#include "objects/HuxGroup.hpp"

namespace designertest {

// The framework class with the designer's protocol.
template <class Framework>
class Twin : public Framework, public DesignerObject {
 public:
  template <class... Arguments>
  explicit Twin(Arguments&&... arguments) : Framework(std::forward<Arguments>(arguments)...) {}
  // Read: a derived class name comes back from the stored class name.
  Twin(const char* name, HuxObjectPersistence* persistence) : Framework(name, persistence) {
    auto* designer = dynamic_cast<HuxDesignerPersistence*>(persistence);
    const char* stored = persistence != nullptr ? persistence->GetCurrentClassName() : nullptr;
    if (designer != nullptr && stored != nullptr && std::strcmp(designer->ResolveClassName(stored), stored) != 0)
      derivedName = stored;
  }
  Twin(const Twin& source) : Framework(source), DesignerObject(source) {}

  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence) {
    return new Twin(name, persistence);
  }
  HuxObjectReadFunction GetReadFunction() const override { return &Twin::Read; }
  int16_t GetClassID() const override { return derivedName.empty() ? Framework::GetClassID() : 3500; }
  const char* GetClassName() const override {
    return derivedName.empty() ? Framework::GetClassName() : derivedName.c_str();
  }
  HuxWindowObject* GetRootWindow() override { return DesignerObject::FindRootWindow(this); }
  HuxWindowObject* Duplicate() const override { return new Twin(*this); }
  int32_t Write(HuxObjectPersistence* persistence) override {
    if (derivedName.empty()) return Framework::Write(persistence);
    HuxPersistenceLevel level(persistence, derivedName.c_str(), 3500, 2);
    const int32_t written = Framework::Write(persistence);
    const int32_t left = level.Leave();
    return written != 0 ? written : left;
  }
  void EditProperties() override {
    ++edits;
    if (designerControl == nullptr) return;
    if (designerControl->propertySheet != nullptr) designerControl->propertySheet->SetWindowObject(this);
    designerControl->SelectObject(this);
  }

  int32_t HandleEvent(HuxEventStruct& event) override {
    int32_t code = this->SearchEventMap(designerKeyMap, event);
    if (code == 9999) code = Framework::MapClassEvent(this, event);
    if (code >= -4999 && code <= -4500) {
      const int32_t answer = Forward(event, code);
      if (answer == D_DESELECT) this->editMode = 0;
      return answer;
    }
    switch (code) {
      case 1003:
      case 1006:
      case P_SNAPSHOT:
      case P_APPLIED:
      case P_RESTORE:
      case S_POINTER_ENTERED:
      case S_POINTER_LEFT:
        Forward(event, code);
        return code;
      case S_QUERY_CLOSE:
        return Forward(event, code);
      case S_SET_REGION:
      case S_MOVED:
      case S_SIZED:
        Framework::HandleEvent(event);
        Forward(event, code);
        return code;
      case S_PREPARE_OBJECT: {
        const int32_t answer = Framework::HandleEvent(event);
        if (storedPath.empty() && designerControl != nullptr) storedPath = designerControl->GetObjectPath(this, true);
        return answer;
      }
      default:
        return Framework::HandleEvent(event);
    }
  }

  int edits = 0;

 private:
  int32_t Forward(const HuxEventStruct& event, int32_t code) {
    HuxEventStruct copy = event;
    copy.type = code;
    copy.targetWindow = reinterpret_cast<HuxWindow*>(static_cast<HuxWindowObject*>(this));
    return DesignerObject::HandleEvent(copy);
  }
};

using TwinWindow = Twin<HuxWindow>;
using TwinButton = Twin<HuxButton>;
using TwinGroup = Twin<HuxGroup>;

inline TwinWindow* NewWindow(const char* name) {
  auto* window = new TwinWindow(0, 0, 40, 20);
  window->SetStringID(name);
  return window;
}
inline TwinButton* NewButton(const char* name, int32_t left = 1, int32_t top = 1) {
  auto* button = new TwinButton(left, top, 8, 1, name);
  button->SetStringID(name);
  return button;
}
inline TwinGroup* NewGroup(const char* name) {
  auto* group = new TwinGroup(1, 1, 30, 10, name);
  group->SetStringID(name);
  return group;
}

// The main window with a document and a property sheet; the designer's
// persistences read twins.
class ProtocolTest : public ControlTest {
 protected:
  // Again in a test that opens one per case: the last case's windows go
  // with its application.
  void Open() {
    application.reset();
    control = nullptr;
    Make();
    Show();
    Manager().osHandle = control->osHandle;
    control->documentStorage =
        new HuxDesignerStorage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    control->documentPersistence =
        new HuxDesignerPersistence(control->documentStorage, designerDataTable, designerObjectTable);
    for (HuxDesignerPersistence* persistence : {control->documentPersistence, control->backupPersistence}) {
      persistence->AddObjectClass("HuxWindow", 1007, &TwinWindow::Read);
      persistence->AddObjectClass("HuxButton", 2, &TwinButton::Read);
      persistence->AddObjectClass("HuxGroup", 23, &TwinGroup::Read);
    }
    sheet = new HuxPropertySheet();
    control->propertySheet = sheet;
    Manager().Add(sheet, nullptr);
    DesignerPending::Clear();
  }

  // A top-level window shown by the window manager.
  TwinWindow* Shown(TwinWindow* window) {
    Manager().Add(window, nullptr);
    return window;
  }

  // The entry at the path in the document, or null.
  HuxDirectoryElement* Entry(const std::string& path) {
    return control->documentStorage->ResolvePath(path.c_str());
  }
  // The stored text of the button at the path, read back from the document;
  // "(none)" when it cannot be read.
  std::string StoredText(const std::string& windowPath, const std::string& name) {
    std::unique_ptr<HuxWindowObject> read(ReadStored(windowPath));
    auto* window = dynamic_cast<HuxWindow*>(read.get());
    HuxWindowObject* object = window != nullptr ? window->FindByStringID(name.c_str()) : nullptr;
    const char* text = object != nullptr ? object->GetText() : nullptr;
    return text != nullptr ? text : "(none)";
  }
  // The top-level window stored at "~Class~Name".
  HuxWindowObject* ReadStored(const std::string& path) {
    const size_t cut = path.rfind('~');
    const std::string name = path.substr(cut + 1);
    HuxDesignerPersistence* persistence = control->documentPersistence;
    if (control->documentStorage->ChangeDirectory(path.substr(0, cut).c_str(), nullptr, 0) != 0) return nullptr;
    HuxPersistenceLevel level(persistence, "HuxWindow", 0, 2);
    HuxElement* element = TwinWindow::Read(name.c_str(), persistence);
    return static_cast<HuxWindowObject*>(element);
  }
  // Writes the window into the document as a store would, and its backup
  // copy into the backup store.
  void StoreAndBackUp(HuxWindowObject* window) {
    ASSERT_EQ(window->SendSelf(D_STORE), D_STORE);
    control->StoreBackup(window);
  }

  int Beeps() const { return HuxHeadless::state.beepCount; }
  // The object's change count, as it answers D_GET_CHANGES.
  static int32_t Changes(HuxWindowObject* object) {
    int32_t count = -99;
    HuxEventStruct get(D_GET_CHANGES, 0);
    get.SetPayloadPointer(&count);
    object->HandleEvent(get);
    return count;
  }

  HuxPropertySheet* sheet = nullptr;
};

}  // namespace designertest
