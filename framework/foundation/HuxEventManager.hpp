// Owns the input devices (a list kept sorted by device type) and the event
// queue. Get, which reads system messages, is each platform's own.
#pragma once

#include <cstdint>

#include "foundation/HuxDevice.hpp"
#include "foundation/HuxEvent.hpp"
#include "foundation/HuxList.hpp"
#include "foundation/HuxQueue.hpp"

class HuxScreenDevice;

// Get flags, combinable.
constexpr int32_t HUX_GET_NO_WAIT = 1;     // answer -2 at once when no event is queued
constexpr int32_t HUX_GET_NEWEST = 2;      // take the back of the queue (Put: add at the back)
constexpr int32_t HUX_GET_KEEP = 4;        // copy the event out but leave it queued
constexpr int32_t HUX_GET_QUEUE_ONLY = 8;  // neither read system messages nor poll devices

class HuxEventManager : public HuxList {
 public:
  HuxQueueBlock queue;

  // The first event manager made: the one the program and its devices use.
  static HuxEventManager* eventManager;
  // The display devices draw with: the global display when a manager was
  // made while this was null.
  static HuxScreenDevice* deviceDisplay;

  explicit HuxEventManager(int32_t queueSize);
  ~HuxEventManager() override;

  // Hands the event to every device of that type (99: every device); answers
  // the last device's answer, -2 when none took it.
  virtual int32_t DispatchEvent(HuxEventStruct& event, int32_t deviceType);
  // Copies the next event out; 0, or -2 when none is queued and waiting is
  // not allowed.
  virtual int32_t Get(HuxEventStruct& event, int32_t flags);
  virtual HuxDevice* FindDevice(int16_t number);
  virtual HuxDevice* FindDevice(const char* name);
  // Copies the event into a free element, at the front of the queue or with
  // flag 2 at the back; false (event lost) when the queue is full.
  virtual bool Put(const HuxEventStruct& event, int32_t flags);
  // Inserts before position, or by device type when position is null; a
  // device already present is left alone. Answers the device.
  virtual HuxDevice* AddDevice(HuxDevice* device, HuxDevice* position);
  // Unlinks the device (not deleted); answers the one that followed it, null
  // when the device is not in the list.
  virtual HuxDevice* RemoveDevice(HuxDevice* device);

  // To the first device of that type; its answer, else the code itself.
  int32_t SendDeviceEvent(int32_t deviceType, int32_t code);
  // S_DEVICE_POSITION with a pixel position; its answer, else -3008.
  int32_t SendDevicePosition(int32_t deviceType, int32_t x, int32_t y);
  // The request and then S_DEVICE_STATE to every device of that type; the
  // last state answered, else S_DEVICE_OFF.
  int32_t BroadcastDeviceEvent(int32_t deviceType, int32_t code);

 private:
  static int CompareDeviceTypes(HuxElement* inList, HuxElement* placed);
  void PollDevices();
  // Copies out the front (back with flag 2) element; false when queue is empty.
  bool TakeQueued(HuxEventStruct& event, int32_t flags);
};
