/*
 * Checks the event record, the sorting of events into classes, and the manager that queues events
 * and passes them on to devices. Test devices write what they receive into a shared log, so the
 * tests compare the order of deliveries as well as the answers. The first manager alive becomes
 * the global one, which the fixture requires of its own. It deletes the devices still in its list,
 * while removed ones go back to the test. Queue tests pass flags that leave out polling; without
 * them, Get polls the devices before it looks at the queue.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "foundation/HuxDevice.hpp"
#include "foundation/HuxEvent.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxDisplay.hpp"

namespace {

// What the devices saw, in order: "<tag>:<code>" per HandleEvent, "<tag>:poll".
using Log = std::vector<std::string>;

// Records each call in the log before reacting. State requests get real treatment, because the
// broadcast test depends on them; other events are answered as the test has set it.
class TestDevice : public HuxDevice {
 public:
  // The log is borrowed and must outlive the device. A null deletions pointer means that nobody
  // counts the destructor call.
  TestDevice(int32_t type, const char* tag, Log* log, int* deletions = nullptr)
      : HuxDevice(type, S_DEVICE_ON), tag_(tag), log_(log), deletions_(deletions) {}
  ~TestDevice() override {
    if (deletions_ != nullptr) ++*deletions_;
  }

  int32_t HandleEvent(HuxEventStruct& event) override {
    log_->push_back(tag_ + ":" + std::to_string(event.type));
    lastEvent = event;
    // Answered before the configured answer is considered, so a state query tells the truth even
    // when a test has set answer.
    if (event.type == S_DEVICE_STATE) return state;
    if (event.type == S_DEVICE_ON || event.type == S_DEVICE_OFF) return SetState(event.type);
    return answer != 0 ? answer : event.type;
  }
  void Poll() override { log_->push_back(tag_ + ":poll"); }

  int32_t answer = 0;  // 0: answer the event's own code
  HuxEventStruct lastEvent;

 private:
  std::string tag_;
  Log* log_;
  int* deletions_;
};

// A keyboard that keeps key events away while it is switched off, taking one
// from the front of the queue per poll.
class KeyFilterDevice : public HuxDevice {
 public:
  KeyFilterDevice() : HuxDevice(10, S_DEVICE_ON) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_DEVICE_ON || event.type == S_DEVICE_OFF) return SetState(event.type);
    return event.type;
  }
  // Runs inside the manager's Get, so whatever it removes is gone before that Get takes its own
  // event. At most one event is dropped per poll, which means a second key event right behind the
  // first gets through.
  void Poll() override {
    ++polls;
    if (state != S_DEVICE_OFF) return;
    // Poll receives no manager, so the global one is used; the device works on the right queue
    // only if its own manager is that one.
    HuxEventManager* manager = HuxEventManager::eventManager;
    HuxEventStruct front;
    // Looks at the front without taking it. HUX_GET_QUEUE_ONLY is essential: without it this Get
    // would poll the devices again and end up back in this method.
    if (manager->Get(front, HUX_GET_NO_WAIT | HUX_GET_KEEP | HUX_GET_QUEUE_ONLY) != 0) return;
    // Type 1 carries a native message, which has to be classified to see whether it is a key.
    // Passing code 0 leaves character messages unmapped, so they do not count as keys.
    if (front.type == 10 || (front.type == 1 && ClassifyEvent(front, 0) == 10)) {
      HuxEventStruct dropped;
      // Removes the event just examined, as no flag here keeps it. The queue is known to hold it,
      // so this call finds something.
      manager->Get(dropped, HUX_GET_QUEUE_ONLY);
    }
  }
  int polls = 0;
};

// Flags that keep system messages out, so the queue tests behave the same on
// every platform.
constexpr int32_t kQueueOnly = HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY;

HuxEventStruct Tagged(int32_t type, uint32_t rawCode) { return HuxEventStruct(type, rawCode); }

class EventManagerTest : public ::testing::Test {
 protected:
  // Fails if a manager from elsewhere is still alive, since a later one does not replace the
  // global pointer.
  void SetUp() override { ASSERT_EQ(HuxEventManager::eventManager, &manager); }

  // Devices added to the manager belong to it; the others are deleted here.
  void TearDown() override {
    // Runs while the log still exists. A device may be listed here only after RemoveDevice;
    // otherwise the manager would delete it a second time.
    for (HuxDevice* device : loose) delete device;
  }

  TestDevice* Device(int32_t type, const char* tag) { return new TestDevice(type, tag, &log); }

  std::vector<std::string> DeviceOrder() {
    std::vector<std::string> order;
    // The cast is valid because the tests link nothing but devices into the manager.
    for (HuxElement* e = manager.first; e != nullptr; e = e->next)
      order.push_back(std::to_string(static_cast<HuxDevice*>(e)->deviceType));
    return order;
  }

  // Declared before the manager and therefore destroyed after it, so the log is still there when
  // the manager deletes its devices.
  Log log;
  HuxEventManager manager{100};
  std::vector<HuxDevice*> loose;
};

}  // namespace

TEST(EventRecord, HasTheFixedSizes) {
  EXPECT_EQ(sizeof(HuxEventStruct), 72u);
  EXPECT_EQ(sizeof(HuxNativeMessage), 28u);
  EXPECT_EQ(sizeof(HuxEventPayload), 20u);
}

// Builds each record with placement new over bytes of 0xAB and compares the whole memory with an
// expected image. A field or padding byte that a constructor forgets keeps its 0xAB and is found.
TEST(EventRecord, ConstructorsSetTheirFieldsAndClearTheRest) {
  HuxNativeMessage native{reinterpret_cast<void*>(0x1000), 0x201, 1, 0x00200010, 777, 16, 32};
  struct Case {
    const char* form;
    // The constructors take different arguments, so each is wrapped in a lambda without captures,
    // which converts to this one pointer type.
    HuxEventStruct* (*make)(void* storage, const HuxNativeMessage* native);
    int32_t type;
    uint32_t rawCode;
    bool withMessage;
    uint8_t payload[20];
  };
  const Case cases[] = {
      {"none", [](void* s, const HuxNativeMessage*) { return new (s) HuxEventStruct(); }, 0, 0,
       false, {}},
      {"type, raw code",
       [](void* s, const HuxNativeMessage*) { return new (s) HuxEventStruct(-400, 0xFFFF0001u); },
       -400, 0xFFFF0001u, false, {}},
      {"type, native message",
       [](void* s, const HuxNativeMessage* n) { return new (s) HuxEventStruct(1, n); }, 1, 0, true,
       {}},
      {"type, null native message",
       [](void* s, const HuxNativeMessage*) {
         // A null message is accepted and leaves the message part zero, as if none had been given.
         return new (s) HuxEventStruct(1, static_cast<const HuxNativeMessage*>(nullptr));
       },
       1, 0, false, {}},
      {"type, raw code, 32-bit value, 8-bit value",
       [](void* s, const HuxNativeMessage*) {
         // The 32-bit value lies low byte first, giving 44 33 22 11, and the 8-bit value follows
         // directly at payload offset 4.
         return new (s) HuxEventStruct(-120, 5, 0x11223344, uint8_t{'K'});
       },
       -120, 5, false, {0x44, 0x33, 0x22, 0x11, 'K'}},
      {"position",
       [](void* s, const HuxNativeMessage*) {
         // Three 32-bit values fill the payload: 2, then 300, which is 0x12C and so 2C 01 00 00,
         // then -4 as FC FF FF FF. The remaining eight bytes stay zero.
         return new (s) HuxEventStruct(S_DEVICE_POSITION, 0, 2, 300, -4);
       },
       S_DEVICE_POSITION, 0, false, {2, 0, 0, 0, 0x2C, 1, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF}},
      {"region or five scroll values",
       [](void* s, const HuxNativeMessage*) {
         return new (s) HuxEventStruct(S_SET_REGION, 3, 1, 10, 20, 110, -1);
       },
       S_SET_REGION, 3, false,
       {1, 0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 110, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // The alignment is required for constructing a record in a plain byte array.
    alignas(HuxEventStruct) unsigned char storage[sizeof(HuxEventStruct)];
    std::memset(storage, 0xAB, sizeof(storage));  // stale bytes a constructor must not keep
    const auto* bytes = reinterpret_cast<const unsigned char*>(c.make(storage, &native));

    // Starts as all zeros, so fields that are not filled in below, such as modifiers and text, are
    // expected to be cleared.
    unsigned char expected[sizeof(HuxEventStruct)] = {};
    std::memcpy(expected + offsetof(HuxEventStruct, type), &c.type, 4);
    if (c.withMessage) std::memcpy(expected + offsetof(HuxEventStruct, message), &native, 28);
    std::memcpy(expected + offsetof(HuxEventStruct, rawCode), &c.rawCode, 4);
    std::memcpy(expected + offsetof(HuxEventStruct, payload), c.payload, 20);
    for (size_t i = 0; i < sizeof(expected); ++i)
      ASSERT_EQ(bytes[i], expected[i]) << "byte " << i;
  }
}

TEST(EventRecord, PayloadPointerTakesTheFirst32Bits) {
  HuxEventStruct event(S_ADD_CHILD, 0, 1, 2, 3, 4, 5);
  int child = 0;
  event.SetPayloadPointer(&child);
  // The pointer shares its storage with values[0], so setting it overwrites the 1 given to the
  // constructor.
  EXPECT_EQ(event.GetPayloadPointer(), &child);
  EXPECT_EQ(event.payload.values[1], 2);  // the rest of the payload stays
}

TEST(EventClassification, ByTypeMessageAndMappedCode) {
  auto message = [](uint32_t number) {
    HuxNativeMessage native{};
    native.message = number;
    return HuxEventStruct(1, &native);
  };
  // The event's own type or message is looked at first and the mapped code second. Keys answer 10,
  // mouse messages 30, system codes from -1 to -2999 answer -2999, logical codes from 100 to 9999
  // answer 100, and the rest 0.
  struct Case {
    const char* what;
    HuxEventStruct event;
    int32_t code;
    int32_t answer;
  };
  // The rows sit on both sides of the limits: 0x209 is still a mouse message and 0x20A is not,
  // -2999 is a system event and -3000 is not, 9999 is logical and 10000 is not. A character
  // message has no class of its own, so the mapped code decides.
  const Case cases[] = {
      {"WM_KEYDOWN", message(0x100), 0, 10},
      {"WM_KEYUP", message(0x101), 0, 10},
      {"WM_SYSKEYDOWN", message(0x104), 0, 10},
      {"WM_SYSKEYUP", message(0x105), 0, 10},
      {"key message with a mapped code", message(0x100), 500, 10},
      {"WM_CHAR unmapped", message(0x102), 0, 0},
      {"WM_CHAR mapped to a system code", message(0x102), -5, -2999},
      {"WM_CHAR mapped to a logical code", message(0x102), 100, 100},
      {"WM_SYSCHAR mapped beyond the logical range", message(0x106), 10000, 0},
      {"WM_MOUSEMOVE (first mouse message)", message(0x200), 0, 30},
      {"WM_MBUTTONDBLCLK (last mouse message)", message(0x209), 0, 30},
      {"WM_MOUSEWHEEL is past the mouse messages", message(0x20A), 0, 0},
      {"WM_NCMOUSEMOVE (first non-client)", message(0xA0), 0, 30},
      {"last non-client mouse message", message(0xA9), 0, 30},
      {"before the non-client mouse messages", message(0x9F), 0, 0},
      {"keyboard event", Tagged(10, 65), 0, 10},
      {"keyboard event mapped to a logical code", Tagged(10, 65), 300, 10},
      {"mouse event", Tagged(30, 1), -3, 30},
      {"system event -1", Tagged(-1, 0), 0, -2999},
      {"system event -2999", Tagged(-2999, 0), 0, -2999},
      {"device code -3000 is not a system event", Tagged(S_DEVICE_OFF, 0), 0, 0},
      {"logical event 100", Tagged(100, 0), 0, 100},
      {"logical event 9999", Tagged(9999, 0), 0, 100},
      {"10000 is outside", Tagged(10000, 0), 0, 0},
      {"system type wins over a logical code", Tagged(-9, 0), 200, -2999},
      {"type 0 with a system code", Tagged(0, 0), -2999, -2999},
      {"type 0 with a logical code", Tagged(0, 0), 9999, 100},
      {"type 0, no code", Tagged(0, 0), 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyEvent(c.event, c.code), c.answer) << c.what;
}

TEST(EventQueue, StartsWithEveryElementFreeInArrayOrder) {
  HuxQueueBlock queue(3);
  // Count on the block itself tells how many events are queued, while freeList counts the elements
  // still available.
  ASSERT_EQ(queue.freeList.Count(), 3);
  EXPECT_EQ(queue.Count(), 0);
  auto* elements = static_cast<HuxQueueElement*>(queue.block);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(queue.freeList.GetAt(i), &elements[i]);
}

TEST_F(EventManagerTest, PutAndGetOrder) {
  struct Case {
    // HUX_GET_NEWEST selects the back of the queue for Put as well as for Get, and 0 selects the
    // front. First in, first out therefore takes a put with the flag and a get without it.
    int32_t putFlags;
    int32_t getFlags;
    int32_t firstType;
    int32_t secondType;
  };
  // A is put first, then B.
  const Case cases[] = {
      {0, 0, 200, 100},                             // both at the front: B first
      {HUX_GET_NEWEST, 0, 100, 200},                // both at the back: A first
      {0, HUX_GET_NEWEST, 100, 200},                // front puts, taken from the back
      {HUX_GET_NEWEST, HUX_GET_NEWEST, 200, 100},   // back puts, taken from the back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "put " << c.putFlags << ", get " << c.getFlags);
    ASSERT_TRUE(manager.Put(Tagged(100, 1), c.putFlags));
    ASSERT_TRUE(manager.Put(Tagged(200, 2), c.putFlags));
    HuxEventStruct out;
    ASSERT_EQ(manager.Get(out, kQueueOnly | c.getFlags), 0);
    EXPECT_EQ(out.type, c.firstType);
    ASSERT_EQ(manager.Get(out, kQueueOnly | c.getFlags), 0);
    EXPECT_EQ(out.type, c.secondType);
    EXPECT_EQ(manager.Get(out, kQueueOnly), -2);
    // Both elements must be back in the free list. Each case thus starts with an empty queue, and
    // a lost element would show here.
    EXPECT_EQ(manager.queue.freeList.Count(), 100);
  }
}

TEST_F(EventManagerTest, GetCopiesTheWholeRecord) {
  HuxNativeMessage native{reinterpret_cast<void*>(0x42), 0x100, 65, 1, 2, 3, 4};
  HuxEventStruct in(1, &native);
  in.modifiers = 0x200;
  in.text = reinterpret_cast<char*>(0x1234);
  // Sets the last payload value so that a copy which stops short of the end of the record is
  // noticed.
  in.payload.values[4] = -7;
  ASSERT_TRUE(manager.Put(in, 0));
  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, kQueueOnly), 0);
  // Compares raw memory, padding included. The made-up pointers in the record are compared as
  // values and not followed.
  EXPECT_EQ(std::memcmp(&in, &out, sizeof(in)), 0);
}

TEST_F(EventManagerTest, KeepFlagLeavesTheElementQueued) {
  ASSERT_TRUE(manager.Put(Tagged(100, 0), HUX_GET_NEWEST));
  ASSERT_TRUE(manager.Put(Tagged(200, 0), HUX_GET_NEWEST));
  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, kQueueOnly | HUX_GET_KEEP), 0);
  EXPECT_EQ(out.type, 100);
  // Together with HUX_GET_NEWEST the keep flag looks at the back, so both ends can be inspected
  // without changing the queue.
  ASSERT_EQ(manager.Get(out, kQueueOnly | HUX_GET_KEEP | HUX_GET_NEWEST), 0);
  EXPECT_EQ(out.type, 200);
  EXPECT_EQ(manager.queue.Count(), 2);
  // Two of the 100 elements are in use; looking at them has returned none to the free list.
  EXPECT_EQ(manager.queue.freeList.Count(), 98);
  ASSERT_EQ(manager.Get(out, kQueueOnly), 0);
  EXPECT_EQ(out.type, 100);
}

TEST_F(EventManagerTest, EmptyQueueAnswersMinusTwoAndLeavesTheEventAlone) {
  // Filled with recognizable values, because a Get that finds nothing must not touch the caller's
  // record.
  HuxEventStruct out(555, 9);
  EXPECT_EQ(manager.Get(out, kQueueOnly | HUX_GET_KEEP), -2);
  EXPECT_EQ(manager.Get(out, HUX_GET_NO_WAIT), -2);
  // Nothing could ever fill the queue without messages and polling: no wait.
  EXPECT_EQ(manager.Get(out, HUX_GET_QUEUE_ONLY), -2);
  EXPECT_EQ(out.type, 555);
  EXPECT_EQ(out.rawCode, 9u);
  EXPECT_EQ(manager.queue.freeList.Count(), 100);
}

#ifndef _WIN32
TEST_F(EventManagerTest, HeadlessGetNeverWaits) {
  HuxEventStruct out;
  // Flags of 0 ask neither for an immediate return nor for the queue alone, yet on this platform
  // an empty queue is answered at once.
  EXPECT_EQ(manager.Get(out, 0), -2);
  EXPECT_EQ(manager.Get(out, HUX_GET_NEWEST | HUX_GET_KEEP), -2);
}
#endif

TEST_F(EventManagerTest, FullQueueDropsTheEvent) {
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(manager.Put(Tagged(100 + i, 0), HUX_GET_NEWEST)) << i;
  // With all 100 elements queued, a put at either end answers false and the events already waiting
  // are kept.
  EXPECT_FALSE(manager.Put(Tagged(999, 0), HUX_GET_NEWEST));
  EXPECT_FALSE(manager.Put(Tagged(999, 0), 0));
  EXPECT_EQ(manager.queue.Count(), 100);

  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, kQueueOnly), 0);
  EXPECT_EQ(out.type, 100);
  EXPECT_TRUE(manager.Put(Tagged(1000, 0), HUX_GET_NEWEST));  // an element is free again
  // The remaining events come out as 101 to 199 in the order they were put. The late 1000 follows
  // them, although it used the element freed by the first Get.
  for (int i = 1; i < 100; ++i) {
    ASSERT_EQ(manager.Get(out, kQueueOnly), 0);
    EXPECT_EQ(out.type, 100 + i);
  }
  ASSERT_EQ(manager.Get(out, kQueueOnly), 0);
  EXPECT_EQ(out.type, 1000);
  EXPECT_EQ(manager.Get(out, kQueueOnly), -2);
}

TEST(EventManagerQueue, QueueWithoutElementsRefusesEveryPut) {
  // A size of zero is allowed: the queue is then full and empty at once, so Put answers false and
  // Get answers -2.
  HuxEventManager manager(0);
  EXPECT_FALSE(manager.Put(Tagged(100, 0), 0));
  HuxEventStruct out;
  EXPECT_EQ(manager.Get(out, kQueueOnly), -2);
}

TEST_F(EventManagerTest, DevicesAreKeptInDeviceTypeOrder) {
  manager.AddDevice(Device(10, "keyboard"), nullptr);
  manager.AddDevice(Device(50, "caret"), nullptr);
  // Added last but placed between the other two: with a null position, the device type decides the
  // place in the list.
  manager.AddDevice(Device(30, "mouse"), nullptr);
  EXPECT_EQ(DeviceOrder(), (std::vector<std::string>{"10", "30", "50"}));
  // Each device gets the code -3006 when it is added, so the log shows the order of adding and not
  // the order in the list.
  EXPECT_EQ(log, (Log{"keyboard:-3006", "caret:-3006", "mouse:-3006"}));
}

TEST_F(EventManagerTest, AddDeviceBeforeAPositionIgnoresTheType) {
  TestDevice* caret = Device(50, "caret");
  manager.AddDevice(caret, nullptr);
  // An explicit position wins over the sorting: 71 goes in front of 50. Later additions can then
  // no longer count on a sorted list.
  manager.AddDevice(Device(71, "tips"), caret);
  EXPECT_EQ(DeviceOrder(), (std::vector<std::string>{"71", "50"}));
}

TEST_F(EventManagerTest, AddingADeviceTwiceSendsAddedOnce) {
  TestDevice* mouse = Device(30, "mouse");
  EXPECT_EQ(manager.AddDevice(mouse, nullptr), mouse);
  // The device is recognized as already present and returned without being linked or notified
  // again.
  EXPECT_EQ(manager.AddDevice(mouse, nullptr), mouse);
  EXPECT_EQ(manager.Count(), 1);
  EXPECT_EQ(log, (Log{"mouse:-3006"}));
  EXPECT_EQ(manager.AddDevice(nullptr, nullptr), nullptr);
}

TEST_F(EventManagerTest, RemoveDeviceNotifiesAndUnlinksWithoutDeleting) {
  int deletions = 0;
  auto* keyboard = new TestDevice(10, "keyboard", &log, &deletions);
  TestDevice* mouse = Device(30, "mouse");
  manager.AddDevice(keyboard, nullptr);
  manager.AddDevice(mouse, nullptr);
  log.clear();

  // Answers the device that followed the removed one, so a caller walking the list can go on from
  // there.
  EXPECT_EQ(manager.RemoveDevice(keyboard), mouse);
  // Removal hands ownership back, so the test must delete the device itself; TearDown does that.
  loose.push_back(keyboard);
  EXPECT_EQ(log, (Log{"keyboard:-3007"}));
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(manager.IndexOf(keyboard), -1);
  EXPECT_EQ(manager.first, mouse);

  log.clear();
  EXPECT_EQ(manager.RemoveDevice(keyboard), nullptr);  // no longer there: nothing sent
  EXPECT_EQ(manager.RemoveDevice(nullptr), nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(manager.RemoveDevice(mouse), nullptr);  // the last one: nothing follows
  loose.push_back(mouse);
}

// The answer is that of the last device reached. The devices get different answers to show which
// one it was.
TEST_F(EventManagerTest, DispatchEventByTypeAndToEveryDevice) {
  TestDevice* keyboard = Device(10, "keyboard");
  TestDevice* mouseA = Device(30, "mouseA");
  TestDevice* mouseB = Device(30, "mouseB");
  // The keyboard is added second but sorts to the front, while the two mice share a type and keep
  // the order in which they were added.
  manager.AddDevice(mouseA, nullptr);
  manager.AddDevice(keyboard, nullptr);
  manager.AddDevice(mouseB, nullptr);
  mouseA->answer = 1;
  mouseB->answer = 2;
  keyboard->answer = 3;
  log.clear();

  HuxEventStruct event(-3200, 0);
  EXPECT_EQ(manager.DispatchEvent(event, 30), 2);
  EXPECT_EQ(log, (Log{"mouseA:-3200", "mouseB:-3200"}));

  log.clear();
  // 99 addresses all devices, in list order, so mouseB comes last and supplies the 2.
  EXPECT_EQ(manager.DispatchEvent(event, 99), 2);
  EXPECT_EQ(log, (Log{"keyboard:-3200", "mouseA:-3200", "mouseB:-3200"}));

  log.clear();
  // Without a device of this type nothing is sent and the answer is -2.
  EXPECT_EQ(manager.DispatchEvent(event, 50), -2);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, SendDeviceEventReachesTheFirstDeviceOfTheTypeOnly) {
  TestDevice* mouseA = Device(30, "mouseA");
  manager.AddDevice(mouseA, nullptr);
  manager.AddDevice(Device(30, "mouseB"), nullptr);
  mouseA->answer = 77;
  log.clear();
  // Stops at the first match: mouseB has the same type but must not appear in the log.
  EXPECT_EQ(manager.SendDeviceEvent(30, -3202), 77);
  EXPECT_EQ(log, (Log{"mouseA:-3202"}));
  EXPECT_EQ(mouseA->lastEvent.rawCode, 0u);
  // When no device takes the event, its code comes back, which is also what a device with answer 0
  // would return.
  EXPECT_EQ(manager.SendDeviceEvent(50, -3101), -3101);  // no caret: the code itself
}

TEST_F(EventManagerTest, SendDevicePositionCarriesAPixelPosition) {
  TestDevice* mouse = Device(30, "mouse");
  manager.AddDevice(mouse, nullptr);
  // The device has no answer set, so it returns the event's own type and the manager passes that
  // on.
  EXPECT_EQ(manager.SendDevicePosition(30, 120, -5), S_DEVICE_POSITION);
  EXPECT_EQ(mouse->lastEvent.type, S_DEVICE_POSITION);
  EXPECT_EQ(mouse->lastEvent.payload.values[0], 2);
  EXPECT_EQ(mouse->lastEvent.payload.values[1], 120);
  EXPECT_EQ(mouse->lastEvent.payload.values[2], -5);
  mouse->answer = 4;
  EXPECT_EQ(manager.SendDevicePosition(30, 0, 0), 4);
  EXPECT_EQ(manager.SendDevicePosition(50, 1, 1), -3008);
}

TEST_F(EventManagerTest, BroadcastSendsTheRequestAndAsksTheStateOfEveryDevice) {
  TestDevice* mouseA = Device(30, "mouseA");
  TestDevice* mouseB = Device(30, "mouseB");
  manager.AddDevice(mouseA, nullptr);
  manager.AddDevice(Device(10, "keyboard"), nullptr);
  manager.AddDevice(mouseB, nullptr);
  log.clear();

  // Each device receives the request followed at once by a state query, -3005, before the next
  // device has its turn. The result comes from the states reported, not from the answer to the
  // request.
  EXPECT_EQ(manager.BroadcastDeviceEvent(30, S_DEVICE_OFF), S_DEVICE_OFF);
  EXPECT_EQ(log, (Log{"mouseA:-3000", "mouseA:-3005", "mouseB:-3000", "mouseB:-3005"}));
  EXPECT_EQ(mouseA->state, S_DEVICE_OFF);
  EXPECT_EQ(mouseB->state, S_DEVICE_OFF);

  EXPECT_EQ(manager.BroadcastDeviceEvent(30, S_DEVICE_ON), S_DEVICE_ON);
  EXPECT_EQ(mouseB->state, S_DEVICE_ON);
  // A missing device counts as switched off, even though the request was to switch on.
  EXPECT_EQ(manager.BroadcastDeviceEvent(50, S_DEVICE_ON), -3000);  // no such device
}

TEST_F(EventManagerTest, FindDeviceByNumberAndByName) {
  TestDevice* keyboard = Device(10, "keyboard");
  TestDevice* mouse = Device(30, "mouse");
  keyboard->SetNumberID(7);
  keyboard->SetStringID("keys");
  mouse->SetNumberID(-7);
  mouse->SetStringID("pointer");
  manager.AddDevice(keyboard, nullptr);
  manager.AddDevice(mouse, nullptr);
  // The braces make an int16_t, which selects the search by number; a string selects the search by
  // name.
  EXPECT_EQ(manager.FindDevice(int16_t{-7}), mouse);
  EXPECT_EQ(manager.FindDevice(int16_t{7}), keyboard);
  EXPECT_EQ(manager.FindDevice(int16_t{8}), nullptr);
  EXPECT_EQ(manager.FindDevice("pointer"), mouse);
  // Names are compared with regard to case.
  EXPECT_EQ(manager.FindDevice("Pointer"), nullptr);
}

TEST_F(EventManagerTest, GetPollsEveryDeviceInListOrderOnEachCall) {
  manager.AddDevice(Device(30, "mouse"), nullptr);
  manager.AddDevice(Device(10, "keyboard"), nullptr);
  log.clear();
  HuxEventStruct out;
  EXPECT_EQ(manager.Get(out, HUX_GET_NO_WAIT), -2);
  // The mouse was added first, but polling follows the list, where the lower device type comes
  // first.
  EXPECT_EQ(log, (Log{"keyboard:poll", "mouse:poll"}));

  log.clear();
  EXPECT_EQ(manager.Get(out, kQueueOnly), -2);  // flag 8: no polling
  EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, SwitchedOffDeviceTakesItsEventsFromTheQueue) {
  auto* keyboard = new KeyFilterDevice;
  manager.AddDevice(keyboard, nullptr);
  HuxNativeMessage keyDown{};
  keyDown.message = 0x100;
  HuxNativeMessage charMessage{};
  charMessage.message = 0x102;

  // Set directly on the device, so no event is involved; its Poll starts dropping keys with the
  // next Get.
  keyboard->SetState(S_DEVICE_OFF);
  ASSERT_TRUE(manager.Put(Tagged(10, 65), HUX_GET_NEWEST));
  ASSERT_TRUE(manager.Put(HuxEventStruct(1, &keyDown), HUX_GET_NEWEST));
  ASSERT_TRUE(manager.Put(Tagged(200, 0), HUX_GET_NEWEST));
  ASSERT_TRUE(manager.Put(HuxEventStruct(1, &charMessage), HUX_GET_NEWEST));

  // One key event leaves per poll: the first Get drops the type-10 event,
  // then sees the key message at the front and hands it out.
  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.type, 1);
  EXPECT_EQ(out.message.message, 0x100u);
  // The poll before this Get finds type 200 at the front. It drops nothing, and the event reaches
  // the caller.
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.type, 200);  // other events pass
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.message.message, 0x102u);  // a character message is not a key message
  EXPECT_EQ(manager.Get(out, HUX_GET_NO_WAIT), -2);

  // Switched on, key events reach the caller.
  keyboard->SetState(S_DEVICE_ON);
  ASSERT_TRUE(manager.Put(Tagged(10, 66), 0));
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.type, 10);
  EXPECT_EQ(out.rawCode, 66u);
}

TEST(EventManagerLifecycle, FirstManagerBecomesTheGlobalOneAndTakesTheDisplay) {
  HuxDisplay display;
  // Must be set before the manager is constructed, because the first manager picks up the display
  // at that point.
  globalDisplay = &display;
  {
    HuxEventManager first(10);
    EXPECT_EQ(HuxEventManager::eventManager, &first);
    EXPECT_EQ(HuxEventManager::deviceDisplay, &display);
    {
      HuxEventManager second(10);
      EXPECT_EQ(HuxEventManager::eventManager, &first);
    }
    // Another manager going leaves the program's own in place.
    EXPECT_EQ(HuxEventManager::eventManager, &first);
    EXPECT_EQ(HuxEventManager::deviceDisplay, &display);
  }
  EXPECT_EQ(HuxEventManager::eventManager, nullptr);
  EXPECT_EQ(HuxEventManager::deviceDisplay, nullptr);
  // The display is a local variable, so the global pointer must not outlive this test.
  globalDisplay = nullptr;
}

TEST(EventManagerLifecycle, DestructorDeletesTheDevicesAndClearsTheGlobals) {
  HuxDisplay display;
  globalDisplay = &display;
  Log log;
  int deletions = 0;
  auto* manager = new HuxEventManager(100);
  manager->AddDevice(new TestDevice(10, "keyboard", &log, &deletions), nullptr);
  manager->AddDevice(new TestDevice(30, "mouse", &log, &deletions), nullptr);
  // Leaves an event in the queue, so that the manager is destroyed while it still holds one.
  manager->Put(Tagged(100, 0), 0);
  delete manager;
  // Reset before the checks below; deviceDisplay is a separate pointer that the manager's
  // destructor has to clear itself.
  globalDisplay = nullptr;
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(HuxEventManager::eventManager, nullptr);
  EXPECT_EQ(HuxEventManager::deviceDisplay, nullptr);
}

TEST(Device, IdentityAndState) {
  Log log;
  // Lives on the stack and is therefore not added to a manager, which would try to delete it.
  TestDevice device(71, "tips", &log);
  EXPECT_EQ(HuxDevice::classID, 3000);
  EXPECT_STREQ(device.GetClassName(), "HuxDevice");
  EXPECT_TRUE(device.IsA(3000));
  EXPECT_TRUE(device.IsA(0));
  EXPECT_EQ(device.deviceType, 71);
  // SetState stores values beyond on and off as well and answers the new state.
  EXPECT_EQ(device.SetState(5), 5);  // a style of the device's own
  EXPECT_EQ(device.state, 5);
}
