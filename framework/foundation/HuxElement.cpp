/*
 * Gives list elements their identity: a number, an owned heap copy of a name, and a class number
 * and class name for type tests. Matching and casting answer the element itself or null, so a
 * caller can test and use the result in one step. The destructor frees the name, so stringID must
 * hold heap memory or null.
 */
#include "foundation/HuxElement.hpp"

#include <cstdlib>

#include "foundation/HuxStrings.hpp"

const int16_t HuxElement::classID = 0;
const char HuxElement::className[] = "HuxElement";

// The links are not copied: the new element belongs to no list.
HuxElement::HuxElement(const HuxElement& other)
    : numberID(other.numberID), stringID(DuplicateString(other.stringID)) {}

HuxElement::~HuxElement() { std::free(stringID); }

HuxElement* HuxElement::MatchNumberID(int16_t id) { return numberID == id ? this : nullptr; }

HuxElement* HuxElement::MatchStringID(const char* text) {
  return CompareStrings(text, stringID) == 0 ? this : nullptr;
}

int16_t HuxElement::GetClassID() const { return classID; }
const char* HuxElement::GetClassName() const { return className; }
bool HuxElement::IsA(int16_t id) const { return id == classID; }
// Compares addresses, not characters, so equal text stored elsewhere does not match.
bool HuxElement::IsAByName(const char* name) const { return name == className; }

int16_t HuxElement::SetNumberID(int16_t id) { return numberID = id; }

char* HuxElement::SetStringID(const char* text) {
  char* copy = DuplicateString(text);  // copy first: text may be our own stringID
  std::free(stringID);
  return stringID = copy;
}

int HuxElement::GetListIndex() const {
  int index = 0;
  for (const HuxElement* e = previous; e != nullptr; e = e->previous) ++index;
  return index;
}

HuxElement* HuxElement::CastTo(int16_t id) { return IsA(id) ? this : nullptr; }
