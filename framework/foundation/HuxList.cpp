#include "foundation/HuxList.hpp"

HuxList::HuxList(HuxCompareFunction compare) : compareFunction(compare) {}

HuxList::~HuxList() { DeleteAll(); }

void HuxList::DeleteAll() {
  HuxElement* e = first;
  first = last = current = nullptr;
  while (e != nullptr) {
    HuxElement* following = e->next;
    e->previous = e->next = nullptr;
    delete e;
    e = following;
  }
}

namespace {

// Merges two runs linked by next; on equal keys the left run's element comes
// first, so the sort is stable. Answers the merged run's head.
HuxElement* MergeRuns(HuxElement* left, HuxElement* right, HuxCompareFunction compare) {
  HuxElement* merged = nullptr;
  HuxElement** link = &merged;
  while (left != nullptr && right != nullptr) {
    HuxElement*& taken = compare(left, right) > 0 ? right : left;
    *link = taken;
    link = &taken->next;
    taken = taken->next;
  }
  *link = left != nullptr ? left : right;
  return merged;
}

}  // namespace

// A bottom-up merge sort over the next links: O(n log n) comparisons and link
// steps, where adding every element again with the sorted Add walked the list
// once per element. Elements of equal keys keep their order.
void HuxList::Sort() {
  if (first == nullptr || compareFunction == nullptr) return;
  // runs[i] holds a sorted run of 2^i elements, or null.
  HuxElement* runs[32] = {};
  HuxElement* e = first;
  while (e != nullptr) {
    HuxElement* following = e->next;
    e->next = nullptr;
    HuxElement* carry = e;
    int i = 0;
    for (; i < 31 && runs[i] != nullptr; ++i) {
      carry = MergeRuns(runs[i], carry, compareFunction);
      runs[i] = nullptr;
    }
    runs[i] = runs[i] == nullptr ? carry : MergeRuns(runs[i], carry, compareFunction);
    e = following;
  }
  HuxElement* sorted = nullptr;
  for (HuxElement* run : runs)
    if (run != nullptr) sorted = sorted == nullptr ? run : MergeRuns(run, sorted, compareFunction);
  // The previous links and the ends follow the new order.
  first = sorted;
  HuxElement* before = nullptr;
  for (HuxElement* step = sorted; step != nullptr; step = step->next) {
    step->previous = before;
    before = step;
  }
  last = before;
}

HuxCompareFunction HuxList::GetCompareFunction() const { return compareFunction; }

HuxCompareFunction HuxList::SetCompareFunction(HuxCompareFunction compare) {
  return compareFunction = compare;
}

HuxElement* HuxList::Add(HuxElement* element) {
  if (element == nullptr) return nullptr;
  if (first != nullptr && compareFunction != nullptr) return SortedAdd(element);
  return Add(element, nullptr);
}

HuxElement* HuxList::Add(HuxElement* element, HuxElement* position) {
  if (element == nullptr) return nullptr;
  if (first == nullptr) {
    element->previous = element->next = nullptr;
    first = last = element;
  } else if (position == nullptr) {
    InsertAfter(element, last);
  } else {
    element->previous = position->previous;
    element->next = position;
    if (position->previous != nullptr)
      position->previous->next = element;
    else
      first = element;
    position->previous = element;
  }
  return element;
}

void HuxList::InsertAfter(HuxElement* element, HuxElement* after) {
  element->previous = after;
  element->next = after->next;
  if (after->next != nullptr)
    after->next->previous = element;
  else
    last = element;
  after->next = element;
}

// Bisection between a low bound that sorts before the new element and a high
// bound that sorts after it; equal keys go behind the last equal element.
HuxElement* HuxList::SortedAdd(HuxElement* element) {
  if (compareFunction(last, element) <= 0) {
    InsertAfter(element, last);
    return element;
  }
  if (compareFunction(first, element) >= 0) return Add(element, first);

  HuxElement* low = first;
  HuxElement* high = last;
  while (low != high) {
    HuxElement* lowCursor = low;
    HuxElement* highCursor = high;
    while (highCursor != lowCursor) {
      if (lowCursor->next != highCursor) lowCursor = lowCursor->next;
      highCursor = highCursor->previous;
    }
    HuxElement* middle = lowCursor;
    int answer = compareFunction(middle, element);
    if (answer > 0 && middle != high)
      high = middle;
    else if (answer < 0 && middle != low)
      low = middle;
    else
      low = high = middle;
  }
  InsertAfter(element, low);
  return element;
}

HuxElement* HuxList::Remove(HuxElement* element) {
  if (element == nullptr) return nullptr;
  HuxElement* front = element;
  while (front->previous != nullptr) front = front->previous;
  if (front != first) return element;

  HuxElement* following = element->next;
  if (element->previous != nullptr)
    element->previous->next = following;
  else
    first = following;
  if (following != nullptr)
    following->previous = element->previous;
  else
    last = element->previous;
  if (current == element) current = nullptr;
  element->previous = element->next = nullptr;
  return following;
}

int HuxList::Count() const {
  int n = 0;
  for (HuxElement* e = first; e != nullptr; e = e->next) ++n;
  return n;
}

HuxElement* HuxList::GetAt(int index) const {
  if (index < 0) return nullptr;
  HuxElement* e = first;
  while (e != nullptr && index-- > 0) e = e->next;
  return e;
}

int HuxList::IndexOf(const HuxElement* element) const {
  if (element == nullptr) return -1;
  int index = 0;
  for (HuxElement* e = first; e != nullptr; e = e->next, ++index)
    if (e == element) return index;
  return -1;
}

HuxElement* HuxList::Find(HuxTestFunction test, void* userData) const {
  if (current != nullptr && test(current, userData) == 0) return current;
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (test(e, userData) == 0) return e;
  return nullptr;
}

HuxElement* HuxList::FindByNumberID(int16_t id) const {
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (HuxElement* found = e->MatchNumberID(id)) return found;
  return nullptr;
}

HuxElement* HuxList::FindByStringID(const char* text) const {
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (HuxElement* found = e->MatchStringID(text)) return found;
  return nullptr;
}

HuxListBlock::HuxListBlock(int32_t elementCount, HuxCompareFunction compare)
    : HuxList(compare), count(elementCount) {}

HuxListBlock::~HuxListBlock() {
  // The elements belong to the array, not to the lists.
  first = last = current = nullptr;
  freeList.first = freeList.last = freeList.current = nullptr;
}

HuxElement* HuxListBlock::TakeFree() {
  HuxElement* e = freeList.first;
  if (e != nullptr) freeList.Remove(e);
  return e;
}

HuxElement* HuxListBlock::Add(HuxElement* position) {
  HuxElement* e = TakeFree();
  return e != nullptr ? HuxList::Add(e, position) : nullptr;
}

HuxElement* HuxListBlock::Add() {
  HuxElement* e = TakeFree();
  return e != nullptr ? HuxList::Add(e) : nullptr;
}

HuxElement* HuxListBlock::Remove(HuxElement* element) {
  if (element == nullptr) return nullptr;
  HuxElement* front = element;
  while (front->previous != nullptr) front = front->previous;
  if (front != first) return element;  // not ours: leave it where it is
  HuxElement* following = HuxList::Remove(element);
  freeList.Add(element, nullptr);
  return following;
}
