// The observers of a data object and the two notices they are sent: before
// the value is read (kind 1) and after it has changed (kind 2).
#pragma once

#include <cstdint>

// Called with (observer object, notice kind); the answer is ignored.
using HuxUpdateFunction = int32_t (*)(void* object, int32_t kind);

// One observer row; a row whose object is null ends the array.
struct HuxObserverStruct {
  void* object;
  HuxUpdateFunction function;
  int32_t flags;  // 1: wants kind-1 notices, 2: wants kind-2 notices
};

class HuxNotification {
 public:
  int32_t notificationFlags = 3;  // a kind's bit is clear while it is delivered
  HuxObserverStruct* observers = nullptr;

  HuxNotification() = default;
  HuxNotification(const HuxNotification&) = delete;
  HuxNotification& operator=(const HuxNotification&) = delete;
  virtual ~HuxNotification();

  virtual int32_t SetNotificationFlags(int32_t flags);
  virtual int32_t SetObserverFlags(void* object, int32_t flags);

  void* AddObserver(void* object, HuxUpdateFunction function, int32_t flags);
  void* RemoveObserver(void* object, HuxUpdateFunction function);
  void RemoveAllObservers();
  int32_t CountObservers() const;
  int32_t GetObserverFlags(void* object) const;

  // Null selects every observer; answer 0 when delivered, 1 when not.
  int32_t NotifyBeforeRead(void* object);
  int32_t NotifyChanged(void* object);

 private:
  int32_t Deliver(void* object, int32_t kind);
  HuxObserverStruct* FindRow(void* object, HuxUpdateFunction function) const;
};
