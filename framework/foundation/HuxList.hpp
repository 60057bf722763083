// The framework's one container: a doubly linked list that owns its elements,
// and a block list whose elements live in a fixed array with a free list.
#pragma once

#include "foundation/HuxElement.hpp"

// Compares (element already in the list, element being placed).
using HuxCompareFunction = int (*)(HuxElement* inList, HuxElement* placed);
// Answers 0 for a match.
using HuxTestFunction = int (*)(HuxElement* element, void* userData);

class HuxList {
 public:
  HuxCompareFunction compareFunction;
  HuxElement* first = nullptr;
  HuxElement* last = nullptr;
  HuxElement* current = nullptr;

  explicit HuxList(HuxCompareFunction compare = nullptr);
  HuxList(const HuxList&) = delete;
  HuxList& operator=(const HuxList&) = delete;
  virtual ~HuxList();

  virtual void DeleteAll();
  virtual void Sort();
  virtual HuxCompareFunction GetCompareFunction() const;
  virtual HuxCompareFunction SetCompareFunction(HuxCompareFunction compare);

  HuxElement* Add(HuxElement* element);
  HuxElement* Add(HuxElement* element, HuxElement* position);
  HuxElement* Remove(HuxElement* element);

  int Count() const;
  HuxElement* GetAt(int index) const;
  int IndexOf(const HuxElement* element) const;
  HuxElement* Find(HuxTestFunction test, void* userData) const;
  HuxElement* FindByNumberID(int16_t id) const;
  HuxElement* FindByStringID(const char* text) const;

 private:
  HuxElement* SortedAdd(HuxElement* element);
  void InsertAfter(HuxElement* element, HuxElement* after);
};

class HuxListBlock : public HuxList {
 public:
  int32_t count;
  HuxElement* block = nullptr;  // allocated and freed by the subclass
  HuxList freeList;

  explicit HuxListBlock(int32_t count, HuxCompareFunction compare = nullptr);
  ~HuxListBlock() override;

  // Takes a free element into the list before position (at the end for null).
  HuxElement* Add(HuxElement* position);
  // Takes a free element into the list by sorted insertion.
  HuxElement* Add();
  // Gives the element back to the free list; answers the one that followed it.
  HuxElement* Remove(HuxElement* element);

 private:
  HuxElement* TakeFree();
};
