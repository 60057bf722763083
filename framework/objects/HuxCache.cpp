#include "objects/HuxCache.hpp"

HuxCache::HuxCache(int32_t capacityValue, CreateFunction create, DeleteFunction destroy)
    : capacity(capacityValue), createFunction(create), deleteFunction(destroy) {}

HuxCache::~HuxCache() {
  for (HuxElement* element = first; element != nullptr; element = element->next) {
    CacheElement* cached = Element(element);
    deleteFunction(cached->key, cached->value, cached->object);
  }
}

void* HuxCache::Acquire(int32_t key, int32_t value) {
  for (HuxElement* element = first; element != nullptr; element = element->next) {
    CacheElement* cached = Element(element);
    if (cached->key != key || cached->value != value) continue;
    if (element != first) MoveBefore(element, first);
    ++cached->referenceCount;
    return cached->object;
  }
  auto* made = new CacheElement;
  made->object = createFunction(key, value);
  made->key = key;
  made->value = value;
  Add(made, first);
  ++count;
  if (count > capacity) EvictLastUnreferenced();
  return made->object;
}

void HuxCache::MoveBefore(HuxElement* element, HuxElement* position) {
  Remove(element);
  Add(element, position);
}

// Only the last element is looked at: while it is still referenced the
// cache stays above its capacity.
void HuxCache::EvictLastUnreferenced() {
  CacheElement* oldest = Element(last);
  if (oldest->referenceCount > 0) return;
  Remove(oldest);
  deleteFunction(oldest->key, oldest->value, oldest->object);
  delete oldest;
  --count;
}

int32_t HuxCache::Release(void* object) {
  // A failed creation leaves elements holding null; a caller that releases
  // "nothing selected" must not take a reference from one of them.
  if (object == nullptr) return -1;
  HuxElement* element = first;
  while (element != nullptr && Element(element)->object != object) element = element->next;
  if (element == nullptr) return -1;
  CacheElement* released = Element(element);
  if (--released->referenceCount != 0) return released->referenceCount;
  HuxElement* free = element->next;
  while (free != nullptr && Element(free)->referenceCount > 0) free = free->next;
  if (free != nullptr && free != element->next) MoveBefore(element, free);
  return 0;
}
