// The rows of the persistence tables. The program's own tables are static
// arrays of them; the persistences keep owned copies.
#pragma once

#include <cstdint>

#include "foundation/HuxData.hpp"

class HuxElement;
class HuxObjectPersistence;

// Makes a new window object from its directory in a persistence.
using HuxObjectReadFunction = HuxElement* (*)(const char* name, HuxObjectPersistence* persistence);

// A function of the program known by name (user and compare functions). The
// table keeps it untyped; the caller converts it back to the type it was
// registered with.
using HuxGenericFunction = void (*)();

// {class identifier, class name, read function}. A data-class row uses
// dataReadFunction, an object-class row objectReadFunction; the other stays
// null, so a row can never hand out a function of the wrong kind. A table
// ends with a row whose identifier is -1.
struct HuxReadFunctionStruct {
  int16_t classID = -1;
  const char* className = nullptr;
  HuxDataReadFunction dataReadFunction = nullptr;
  HuxObjectReadFunction objectReadFunction = nullptr;
};

// {name, value}: a function for the compare-function and user-function
// tables, an object for the user-object table. A table ends with a row
// whose name is null.
struct HuxNameStruct {
  const char* name = nullptr;
  HuxGenericFunction function = nullptr;
  void* object = nullptr;
};
