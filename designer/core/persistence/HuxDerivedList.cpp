/*
 * Gives each record its own heap copies of both names, freed in its destructor, and empties the
 * list when it is destroyed.
 */
#include "core/persistence/HuxDerivedList.hpp"

#include <cstdlib>

#include "foundation/HuxStrings.hpp"

HuxDerivedElement::HuxDerivedElement(const char* derivedName, const char* baseName)
    : baseName(DuplicateString(baseName)), derivedName(DuplicateString(derivedName)) {}

HuxDerivedElement::~HuxDerivedElement() {
  std::free(baseName);
  std::free(derivedName);
}

HuxDerivedList::~HuxDerivedList() { DeleteAll(); }
