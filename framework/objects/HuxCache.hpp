// A cache of system drawing objects keyed by two numbers. Each object counts
// its references; objects nobody holds stay cached, and the least recently
// released one is deleted when a new object takes the cache past its
// capacity. The list runs in use order: objects in use at the front, then
// the unreferenced ones in the order they were last released, so the last
// element is the next to go.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxList.hpp"

class HuxCache : public HuxList {
 public:
  using CreateFunction = void* (*)(int32_t key, int32_t value);
  using DeleteFunction = void (*)(int32_t key, int32_t value, void* object);

  class CacheElement : public HuxElement {
   public:
    void* object = nullptr;
    int32_t key = 0;
    int32_t value = 0;
    int32_t referenceCount = 1;
  };

  int32_t count = 0;
  int32_t capacity;
  CreateFunction createFunction;
  DeleteFunction deleteFunction;

  HuxCache(int32_t capacity, CreateFunction create, DeleteFunction destroy);
  // Deletes every object, referenced or not.
  ~HuxCache() override;

  // The object for (key, value) with one more reference; a new one is made
  // when none is cached, and kept even when the making failed (null).
  void* Acquire(int32_t key, int32_t value);
  // The object's new reference count; -1 when no element holds it. A null
  // handle is never a cached object: it answers -1 and changes nothing.
  int32_t Release(void* object);

 private:
  CacheElement* Element(HuxElement* element) const { return static_cast<CacheElement*>(element); }
  void MoveBefore(HuxElement* element, HuxElement* position);
  void EvictLastUnreferenced();
};
