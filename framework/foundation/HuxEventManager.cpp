/*
 * Routes events to a list of devices and stores them in a queue. Devices are kept in order of
 * their type, and the sending methods walk that list from the front, reaching either the first
 * match or every match. Put copies a record into a queue element and TakeQueued copies it out
 * again, with the flags choosing the end. The first manager built becomes the program's global
 * one.
 */
#include "foundation/HuxEventManager.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxScreenDevice.hpp"

HuxEventManager* HuxEventManager::eventManager = nullptr;
HuxScreenDevice* HuxEventManager::deviceDisplay = nullptr;

namespace {

constexpr int32_t kEveryDevice = 99;

HuxDevice* AsDevice(HuxElement* element) { return static_cast<HuxDevice*>(element); }

}  // namespace

// The sign of first - second, without overflowing on extreme types.
int HuxEventManager::CompareDeviceTypes(HuxElement* inList, HuxElement* placed) {
  int32_t a = AsDevice(inList)->deviceType;
  int32_t b = AsDevice(placed)->deviceType;
  return (a > b) - (a < b);
}

// The comparison goes to the list base, which uses it to place devices added without a position.
HuxEventManager::HuxEventManager(int32_t queueSize)
    : HuxList(CompareDeviceTypes), queue(queueSize) {
  if (deviceDisplay == nullptr) deviceDisplay = HuxScreenDevice::InUse();
  if (eventManager == nullptr) eventManager = this;
}

HuxEventManager::~HuxEventManager() {
  // Only the program's own manager clears the globals: another one going
  // must not leave the program without its event manager.
  if (eventManager == this) {
    eventManager = nullptr;
    deviceDisplay = nullptr;
  }
  // The queue member goes next, then the HuxList base deletes the devices.
}

// The devices share one record, so a change made by one handler is seen by the next.
int32_t HuxEventManager::DispatchEvent(HuxEventStruct& event, int32_t deviceType) {
  int32_t answer = -2;
  for (HuxElement* e = first; e != nullptr;) {
    // The successor is read before the handler runs, because the handler may unlink this device.
    HuxElement* following = e->next;
    HuxDevice* device = AsDevice(e);
    if (deviceType == kEveryDevice || device->deviceType == deviceType)
      answer = device->HandleEvent(event);
    e = following;
  }
  return answer;
}

HuxDevice* HuxEventManager::FindDevice(int16_t number) {
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (e->numberID == number) return AsDevice(e);
  return nullptr;
}

HuxDevice* HuxEventManager::FindDevice(const char* name) {
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (CompareStrings(e->stringID, name) == 0) return AsDevice(e);
  return nullptr;
}

bool HuxEventManager::Put(const HuxEventStruct& event, int32_t flags) {
  // To keep arrival order, put with HUX_GET_NEWEST and take without it: A then B come out as A, B.
  // Putting both without the flag puts B in front, so B comes out first.
  HuxElement* taken = (flags & HUX_GET_NEWEST) ? queue.Add(nullptr) : queue.Add(queue.first);
  if (taken == nullptr) return false;
  // The copy is shallow: the text pointer is copied, not the text, so the queued record and the
  // caller's refer to the same heap text.
  static_cast<HuxQueueElement*>(taken)->event = event;
  return true;
}

HuxDevice* HuxEventManager::AddDevice(HuxDevice* device, HuxDevice* position) {
  if (device == nullptr || IndexOf(device) >= 0) return device;
  if (position != nullptr)
    HuxList::Add(device, position);
  else
    HuxList::Add(device);
  // The device hears of this when it is already linked, so its handler can find it in the list.
  HuxEventStruct added(S_DEVICE_ADDED, 0);
  device->HandleEvent(added);
  return device;
}

HuxDevice* HuxEventManager::RemoveDevice(HuxDevice* device) {
  if (device == nullptr || IndexOf(device) < 0) return nullptr;
  // The notice goes out before unlinking, while the device still has its place in the list.
  HuxEventStruct removed(S_DEVICE_REMOVED, 0);
  device->HandleEvent(removed);
  return AsDevice(HuxList::Remove(device));
}

int32_t HuxEventManager::SendDeviceEvent(int32_t deviceType, int32_t code) {
  for (HuxElement* e = first; e != nullptr; e = e->next) {
    if (AsDevice(e)->deviceType != deviceType) continue;
    HuxEventStruct event(code, 0);
    // Returns at the first match; further devices of this type are not asked.
    return AsDevice(e)->HandleEvent(event);
  }
  return code;
}

int32_t HuxEventManager::SendDevicePosition(int32_t deviceType, int32_t x, int32_t y) {
  for (HuxElement* e = first; e != nullptr; e = e->next) {
    if (AsDevice(e)->deviceType != deviceType) continue;
    HuxEventStruct event(S_DEVICE_POSITION, 0, 2, x, y);  // pixel coordinates
    return AsDevice(e)->HandleEvent(event);
  }
  return S_DEVICE_POSITION;
}

int32_t HuxEventManager::BroadcastDeviceEvent(int32_t deviceType, int32_t code) {
  int32_t answer = S_DEVICE_OFF;
  for (HuxElement* e = first; e != nullptr;) {
    HuxElement* following = e->next;
    HuxDevice* device = AsDevice(e);
    if (device->deviceType == deviceType) {
      // A fresh record per device: every one gets the request itself.
      HuxEventStruct event(code, 0);
      device->HandleEvent(event);
      // The same record is reused for the state query, so whatever the device wrote into the
      // payload during the request is still there.
      event.type = S_DEVICE_STATE;
      answer = device->HandleEvent(event);
    }
    e = following;
  }
  return answer;
}

void HuxEventManager::PollDevices() {
  for (HuxElement* e = first; e != nullptr;) {
    HuxElement* following = e->next;
    AsDevice(e)->Poll();
    e = following;
  }
}

bool HuxEventManager::TakeQueued(HuxEventStruct& event, int32_t flags) {
  HuxElement* taken = (flags & HUX_GET_NEWEST) ? queue.last : queue.first;
  if (taken == nullptr) return false;
  // The copy must come before Remove, which gives up the queue element.
  event = static_cast<HuxQueueElement*>(taken)->event;
  if (!(flags & HUX_GET_KEEP)) queue.Remove(taken);
  return true;
}
