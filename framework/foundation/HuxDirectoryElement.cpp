#include "foundation/HuxDirectoryElement.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxStrings.hpp"

HuxDirectoryElement::HuxDirectoryElement(const char* entryName, uint16_t entryFlags,
                                         const char* tag, int16_t number)
    : name(DuplicateString(entryName != nullptr ? entryName : "")), flags(entryFlags) {
  SetStringID(tag);
  SetNumberID(number);
}

HuxDirectoryElement::~HuxDirectoryElement() {
  index.Clear();
  children.DeleteAll();
  std::free(name);
}

bool HuxDirectoryElement::TagsMatch(const char* tag, int16_t number) const {
  if (tag != nullptr && (stringID == nullptr || std::strcmp(tag, stringID) != 0)) return false;
  return number == 0 || number == numberID;
}

void HuxDirectoryElement::AddChild(HuxDirectoryElement* child) {
  child->parent = this;
  children.Add(child, nullptr);
  // The index puts an equal name after the ones it holds: the list's order.
  index.Add(child->name, child);
}

void HuxDirectoryElement::RemoveChild(HuxDirectoryElement* child) {
  if (child == nullptr || child->parent != this) return;
  index.Remove(child->name, child);
  // Unlinked here rather than by HuxList::Remove, which walks to the front of
  // the list to check that the element is in it: among thousands of
  // children that would make every removal slow. The parent link says it.
  if (child->previous != nullptr)
    child->previous->next = child->next;
  else
    children.first = child->next;
  if (child->next != nullptr)
    child->next->previous = child->previous;
  else
    children.last = child->previous;
  if (children.current == child) children.current = nullptr;
  child->previous = child->next = nullptr;
  child->parent = nullptr;
}

HuxDirectoryElement* HuxDirectoryElement::FindChild(const char* childName, const char* tag,
                                                    int16_t number) const {
  HuxDirectoryElement* const* found =
      index.Find(childName, [&](const HuxDirectoryElement* child) { return child->TagsMatch(tag, number); });
  return found != nullptr ? *found : nullptr;
}

void HuxDirectoryElement::SetName(const char* newName) {
  char* copy = DuplicateString(newName != nullptr ? newName : "");
  std::free(name);
  name = copy;
}

bool HuxDirectoryElement::IsWithin(const HuxDirectoryElement* ancestor) const {
  for (const HuxDirectoryElement* e = this; e != nullptr; e = e->parent)
    if (e == ancestor) return true;
  return false;
}

int HuxDirectoryElement::Depth() const {
  int depth = 0;
  for (const HuxDirectoryElement* e = parent; e != nullptr; e = e->parent) ++depth;
  return depth;
}

int HuxDirectoryElement::Height() const {
  int height = 0;
  for (HuxElement* e = children.first; e != nullptr; e = e->next) {
    int below = static_cast<HuxDirectoryElement*>(e)->Height() + 1;
    if (below > height) height = below;
  }
  return height;
}
