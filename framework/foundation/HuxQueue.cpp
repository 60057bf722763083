#include "foundation/HuxQueue.hpp"

HuxQueueBlock::HuxQueueBlock(int32_t elementCount)
    : HuxListBlock(elementCount < 0 ? 0 : elementCount) {
  if (count == 0) return;
  HuxQueueElement* elements = new HuxQueueElement[count];
  block = elements;
  for (int32_t i = 0; i < count; ++i) freeList.Add(&elements[i], nullptr);
}

HuxQueueBlock::~HuxQueueBlock() {
  // Unlink first, so no list is left pointing into the array.
  first = last = current = nullptr;
  freeList.first = freeList.last = freeList.current = nullptr;
  delete[] static_cast<HuxQueueElement*>(block);
  block = nullptr;
}
