// The rows of the persistence tables. The program's own tables are static
// arrays of them, written by hand or generated from a document, one row a
// line, each table closed by its end row:
//
//   static const HuxReadFunctionStruct objectClasses[] = {
//     { 22, HuxDialogWindow::className, HuxDialogWindow::Read },
//     { -1, nullptr, nullptr },
//   };
//   static const HuxNameStruct userFunctions[] = {
//     { HUX_ITEXT("OnOK"), OnOK },
//     { nullptr, nullptr },
//   };
//
// The data-class table has the object-class table's form (a data class's
// static Read), the compare-function and user-object tables the user-function
// table's (a compare function, an object pointer). `{}` is an end row too.
// The persistences keep owned copies of the rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxData.hpp"
#include "foundation/HuxList.hpp"

class HuxElement;
class HuxObjectPersistence;
class HuxWindowObject;
struct HuxEventStruct;

// Marks a literal text of the program, such as a name in a table; it is the
// text itself.
#define HUX_ITEXT(text) text

// Makes a new object of the object-class table (a window object or a
// constraint) from its directory in a persistence.
using HuxObjectReadFunction = HuxElement* (*)(const char* name, HuxObjectPersistence* persistence);

// The program's callback for a window object's actions and focus changes.
using HuxUserFunction = int32_t (*)(HuxWindowObject* object, HuxEventStruct& event, int32_t code);

// The read function of a row: a data read function, an object read function
// or none. It answers only the kind it was made from, so a row can never hand
// out a function of the wrong kind.
class HuxReadFunction {
 public:
  constexpr HuxReadFunction() = default;
  constexpr HuxReadFunction(std::nullptr_t) {}
  constexpr HuxReadFunction(HuxDataReadFunction function) : data(function) {}
  constexpr HuxReadFunction(HuxObjectReadFunction function) : object(function) {}

  // Null when the row holds a function of the other kind or none.
  constexpr HuxDataReadFunction GetDataReadFunction() const { return data; }
  constexpr HuxObjectReadFunction GetObjectReadFunction() const { return object; }

 private:
  HuxDataReadFunction data = nullptr;
  HuxObjectReadFunction object = nullptr;
};

// The value of a name row: a user function, a compare function, an object
// or none; like the read function it answers only its own kind.
class HuxNamedValue {
 public:
  constexpr HuxNamedValue() = default;
  constexpr HuxNamedValue(std::nullptr_t) {}
  constexpr HuxNamedValue(HuxUserFunction function) : userFunction(function) {}
  constexpr HuxNamedValue(HuxCompareFunction function) : compareFunction(function) {}
  constexpr HuxNamedValue(void* value) : object(value) {}

  // Null when the row holds a value of another kind or none.
  constexpr HuxUserFunction GetUserFunction() const { return userFunction; }
  constexpr HuxCompareFunction GetCompareFunction() const { return compareFunction; }
  constexpr void* GetObject() const { return object; }

 private:
  HuxUserFunction userFunction = nullptr;
  HuxCompareFunction compareFunction = nullptr;
  void* object = nullptr;
};

// {class identifier, class name, read function}. A table ends with a row
// whose identifier is -1.
struct HuxReadFunctionStruct {
  int16_t classID = -1;
  const char* className = nullptr;
  HuxReadFunction readFunction;
};

// {name, value}. A table ends with a row whose name is null.
struct HuxNameStruct {
  const char* name = nullptr;
  HuxNamedValue value;
};
