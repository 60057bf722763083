// The event queue: a fixed block of elements, one event record each, moved
// between the queued list and the free list. Nothing is allocated per event.
#pragma once

#include "foundation/HuxEvent.hpp"
#include "foundation/HuxList.hpp"

class HuxQueueElement : public HuxElement {
 public:
  HuxEventStruct event;
};

class HuxQueueBlock : public HuxListBlock {
 public:
  // No compare function: the queue keeps the order of insertion.
  explicit HuxQueueBlock(int32_t count);
  ~HuxQueueBlock() override;
};
