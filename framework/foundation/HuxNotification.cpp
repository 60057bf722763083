#include "foundation/HuxNotification.hpp"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const int32_t kGrowth = 5;  // rows are allocated in steps of five
}

HuxNotification::~HuxNotification() { std::free(observers); }

int32_t HuxNotification::SetNotificationFlags(int32_t flags) { return notificationFlags = flags; }

int32_t HuxNotification::CountObservers() const {
  if (observers == nullptr) return 0;
  int32_t n = 0;
  while (observers[n].object != nullptr) ++n;
  return n;
}

HuxObserverStruct* HuxNotification::FindRow(void* object, HuxUpdateFunction function) const {
  if (observers == nullptr) return nullptr;
  for (HuxObserverStruct* row = observers; row->object != nullptr; ++row)
    if (row->object == object && row->function == function) return row;
  return nullptr;
}

void* HuxNotification::AddObserver(void* object, HuxUpdateFunction function, int32_t flags) {
  // A null object would read as the end row and hide every row after it.
  if (object == nullptr) return nullptr;
  if (FindRow(object, function) != nullptr) return object;

  int32_t n = CountObservers();
  if (observers == nullptr || (n + 1) % kGrowth == 0) {
    int32_t room = observers == nullptr ? kGrowth : n + 1 + kGrowth;
    auto* grown = static_cast<HuxObserverStruct*>(std::malloc(room * sizeof(HuxObserverStruct)));
    if (grown == nullptr) return nullptr;
    if (n > 0) std::memcpy(grown, observers, n * sizeof(HuxObserverStruct));
    std::free(observers);
    observers = grown;
  }
  observers[n] = HuxObserverStruct{object, function, flags};
  observers[n + 1] = HuxObserverStruct{nullptr, nullptr, 0};
  return object;
}

void* HuxNotification::RemoveObserver(void* object, HuxUpdateFunction function) {
  if (observers == nullptr) return nullptr;
  int32_t n = CountObservers();
  int32_t found = -1;
  for (int32_t i = 0; i < n && found < 0; ++i)
    if (observers[i].object == object && (function == nullptr || observers[i].function == function))
      found = i;
  if (found < 0) return nullptr;
  if (n == 1) {
    RemoveAllObservers();
    return nullptr;
  }
  // Move the later rows and the end row up one place.
  std::memmove(&observers[found], &observers[found + 1], (n - found) * sizeof(HuxObserverStruct));
  return observers[found].object;
}

void HuxNotification::RemoveAllObservers() {
  std::free(observers);
  observers = nullptr;
}

int32_t HuxNotification::GetObserverFlags(void* object) const {
  if (observers == nullptr) return 0;
  for (HuxObserverStruct* row = observers; row->object != nullptr; ++row)
    if (row->object == object) return row->flags;
  return 0;
}

int32_t HuxNotification::SetObserverFlags(void* object, int32_t flags) {
  if (observers == nullptr) return 0;
  for (HuxObserverStruct* row = observers; row->object != nullptr; ++row)
    if (row->object == object) return row->flags = flags;
  return 0;
}

int32_t HuxNotification::NotifyBeforeRead(void* object) { return Deliver(object, 1); }

int32_t HuxNotification::NotifyChanged(void* object) { return Deliver(object, 2); }

int32_t HuxNotification::Deliver(void* object, int32_t kind) {
  const int32_t bit = kind;
  if (observers == nullptr || (notificationFlags & bit) == 0) return 1;
  notificationFlags &= ~bit;

  // An update function may add or remove rows (its own or others), and a
  // growing array moves. Walk a copy of the rows taken now, and look each one
  // up in the live array before calling it: rows removed meanwhile are
  // skipped, and their flags are read as they stand at the call.
  std::vector<HuxObserverStruct> taken;
  for (HuxObserverStruct* row = observers; row->object != nullptr; ++row)
    if (object == nullptr || row->object == object) taken.push_back(*row);

  for (const HuxObserverStruct& row : taken) {
    if (row.function == nullptr) continue;
    HuxObserverStruct* live = FindRow(row.object, row.function);
    if (live == nullptr || (live->flags & bit) == 0) continue;
    row.function(row.object, kind);
  }

  notificationFlags |= bit;
  return 0;
}
