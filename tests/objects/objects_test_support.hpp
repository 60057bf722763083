// Helpers for the window-object tests: a clean set of globals for each test,
// a stand-in window that records what its objects ask of it, and window
// objects kept in a real storage data file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../foundation/file_test_support.hpp"
#include "../foundation/storage_test_support.hpp"
#include "foundation/HuxDevice.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxHelpStub.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindowObject.hpp"
#ifndef _WIN32
#include "platform/headless/HuxHeadless.hpp"
#endif

namespace objecttest {

// The window-object globals (and, natively, the headless record) as they
// were before the test, whatever it changed.
class GlobalsScope {
 public:
  GlobalsScope()
      : root(rootWindowManager), application(applicationWindowManager), help(globalHelpSystem),
        events(windowObjectEventManager), pointers(huxPointerObjects) {
    rootWindowManager = applicationWindowManager = nullptr;
    globalHelpSystem = nullptr;
    windowObjectEventManager = nullptr;
    huxPointerObjects = HuxPointerObjects();
  }
  ~GlobalsScope() {
    rootWindowManager = root;
    applicationWindowManager = application;
    globalHelpSystem = help;
    windowObjectEventManager = events;
    huxPointerObjects = pointers;
  }
  GlobalsScope(const GlobalsScope&) = delete;
  GlobalsScope& operator=(const GlobalsScope&) = delete;

 private:
#ifndef _WIN32
  HuxHeadlessScope headless;
#endif
  HuxWindowObject* root;
  HuxWindowObject* application;
  HuxHelpStub* help;
  HuxEventManager* events;
  HuxPointerObjects pointers;
};

// A device of a type that records the codes that reach it.
class DeviceRecorder : public HuxDevice {
 public:
  explicit DeviceRecorder(int32_t type) : HuxDevice(type, S_DEVICE_ON) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    codes.push_back(event.type);
    return event.type;
  }
  void Poll() override {}
  std::vector<int32_t> codes;
};

// An event manager for the window objects with a mouse device that records
// the pointer images it is sent; the manager goes when the scope ends.
class PointerImages {
 public:
  PointerImages() : manager(4), mouse(new DeviceRecorder(30)) {
    manager.AddDevice(mouse, nullptr);
    mouse->codes.clear();  // what the manager tells a device it adds
    windowObjectEventManager = &manager;
  }
  ~PointerImages() { windowObjectEventManager = nullptr; }
  PointerImages(const PointerImages&) = delete;
  PointerImages& operator=(const PointerImages&) = delete;
  const std::vector<int32_t>& codes() const { return mouse->codes; }
  void clear() { mouse->codes.clear(); }

 private:
  HuxEventManager manager;
  DeviceRecorder* mouse;  // owned by the manager
};

// A test with clean globals and cells of 8 by 20 pixels; the metrics are
// put back afterwards.
class ObjectTest : public ::testing::Test {
 protected:
  ObjectTest() : savedWidth(HuxDisplay::cellWidth), savedHeight(HuxDisplay::cellHeight) {
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
  }
  ~ObjectTest() override {
    HuxDisplay::cellWidth = savedWidth;
    HuxDisplay::cellHeight = savedHeight;
  }
  GlobalsScope globals;

 private:
  int32_t savedWidth;
  int32_t savedHeight;
};

// An address that stands for a native window in tests of the settings that
// only look at whether there is one; taken away again before the object goes.
class FakeHandle {
 public:
  explicit FakeHandle(HuxWindowObject& object) : object(object) {
    static char window;
    object.osHandle = &window;
  }
  ~FakeHandle() { object.osHandle = nullptr; }
  FakeHandle(const FakeHandle&) = delete;
  FakeHandle& operator=(const FakeHandle&) = delete;

 private:
  HuxWindowObject& object;
};

// A window as its objects see it: it answers IsA for the window class and
// records the focus and selection notices; a refusal can be set.
class StandInWindow : public HuxWindowObject {
 public:
  StandInWindow() : HuxWindowObject(0, 0, 40, 20) {}
  bool IsA(int16_t id) const override { return id == 1007 || HuxWindowObject::IsA(id); }
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override {
    focusNotices.push_back({object, gaining});
    return refusal;
  }
  HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag) override {
    selectionNotices.push_back({object, flag});
    return object;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    events.push_back(event.type);
    return HuxWindowObject::HandleEvent(event);
  }
  HuxWindowObject* FindByStringID(const char* name) override {
    askedNames.push_back(name != nullptr ? name : "(null)");
    return answer;
  }

  struct Notice {
    HuxWindowObject* object;
    uint8_t flag;
    bool operator==(const Notice& other) const { return object == other.object && flag == other.flag; }
  };
  std::vector<Notice> focusNotices;
  std::vector<Notice> selectionNotices;
  std::vector<std::string> askedNames;
  std::vector<int32_t> events;
  HuxWindowObject* refusal = nullptr;
  HuxWindowObject* answer = nullptr;
};

// A help system that records the topics it is asked to show.
class HelpRecorder : public HuxHelpStub {
 public:
  int32_t ShowTopic(const char* topic) override {
    topics.push_back(topic != nullptr ? topic : "(index)");
    return 0;
  }
  std::vector<std::string> topics;
};

inline std::string TextOf(const char* text) { return text != nullptr ? "\"" + std::string(text) + "\"" : "null"; }

// Every field the record stores, as one text: two objects whose texts are
// equal read back the same.
inline std::string StoredFields(const HuxWindowObject& o) {
  std::string flags;
  for (uint8_t flag : {o.acceptDrop, o.bordered, o.copyDraggable, o.linkDraggable, o.moveDraggable,
                       o.noncurrent, o.disabled, o.osDraw, o.selected, o.supportObject, o.visible,
                       o.parentDrawBorder, o.parentDrawFocus, o.parentPalette})
    flags += flag ? '1' : '0';
  const HuxRegionStruct& r = o.region;
  return "number " + std::to_string(o.numberID) + " name " + TextOf(o.stringID) + " region " +
         std::to_string(r.coordinateType) + ":" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + " flags " + flags + " types " +
         std::to_string(o.coordinateType) + "," + std::to_string(o.regionType) + " help " +
         TextOf(o.helpContext) + " tip " + TextOf(o.quickTip) + " objectTip " + TextOf(o.helpObjectTip) +
         " user " + std::to_string(o.userFlags) + "," + std::to_string(o.userStatus) + " " +
         TextOf(o.userText) + " palette " + (o.paletteData != nullptr ? TextOf(o.paletteData->stringID) : "none");
}

// Window objects written through an object persistence into a storage data
// file, saved, and read back from the file opened again.
class StoredObjects {
 public:
  StoredObjects() : fileName(temp.Path("objects.vrn")) {
    storage.reset(new HuxStorage(fileName.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE));
  }

  int32_t Write(HuxWindowObject& object) { return object.Write(&persistence()); }

  void SaveAndReopen() {
    ASSERT_EQ(storage->Save(0), 0);
    persistenceHeld.reset();
    storage.reset();
    storage.reset(new HuxStorage(fileName.c_str(), HUX_STORAGE_READ));
    ASSERT_EQ(storage->error, 0);
  }

  std::unique_ptr<HuxWindowObject> Read(const char* name) {
    HuxElement* read = HuxWindowObject::Read(name, &persistence());
    EXPECT_EQ(persistence().level, 0);
    return std::unique_ptr<HuxWindowObject>(static_cast<HuxWindowObject*>(read));
  }

  // The persistence over the storage, with the tables the test gave it.
  HuxObjectPersistence& persistence() {
    if (!persistenceHeld) persistenceHeld.reset(new HuxObjectPersistence(storage.get()));
    return *persistenceHeld;
  }

  std::optional<std::string> Bytes(const std::string& path) { return storagetest::ReadStream(*storage, path); }

  // Replaces the record stream of an object written before.
  void PutRecord(const std::string& name, const std::string& bytes) {
    HuxFile* file = storage->OpenObject(("~" + name + "~objectData").c_str(),
                                        HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
    ASSERT_NE(file, nullptr);
    file->WriteData(bytes.data(), static_cast<int32_t>(bytes.size()));
    storage->CloseObject(file);
  }

  filetest::TempDirectory temp;
  std::string fileName;
  std::unique_ptr<HuxStorage> storage;
  std::unique_ptr<HuxObjectPersistence> persistenceHeld;
};

// Whether a stored stream ends with a record: an object's own record follows
// the records of its bases.
inline bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace objecttest
