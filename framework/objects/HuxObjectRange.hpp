// The objects of a list (a window's children or support objects, a menu's
// items, a tree item's sub-items) walked in list order with range-for, typed:
//
//   for (HuxWindowObject* child : window->Children()) ...
//
// The walk takes the object after the current one before the body runs, so
// the body may take the current object out of the list or delete it, but no
// other; an object the body adds is walked only when it lands after that one.
#pragma once

#include "foundation/HuxList.hpp"
#include "objects/HuxWindowObject.hpp"

// The window object a list element is; every list of window objects holds
// nothing else.
inline HuxWindowObject* AsObject(HuxElement* element) { return static_cast<HuxWindowObject*>(element); }

template <class Object = HuxWindowObject>
class HuxObjectRange {
 public:
  class Iterator {
   public:
    explicit Iterator(HuxElement* at) : at(at), following(at != nullptr ? at->next : nullptr) {}
    Object* operator*() const { return static_cast<Object*>(at); }
    Iterator& operator++() {
      at = following;
      following = at != nullptr ? at->next : nullptr;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at != other.at; }

   private:
    HuxElement* at;
    HuxElement* following;
  };

  explicit HuxObjectRange(const HuxList& list) : list(&list) {}
  Iterator begin() const { return Iterator(list->first); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  const HuxList* list;
};
