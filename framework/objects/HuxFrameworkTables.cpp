// The rows of the framework's class tables, written as generated tables
// write them: the identifier as a number, so that the tables are constant
// and stand before any constructor of a program runs.
#include "objects/HuxFrameworkTables.hpp"

#include "objects/HuxFramework.hpp"
#include "objects/HuxFrameworkClassRows.hpp"

#define HUX_TABLE_ROW(id, Class) {id, Class::className, Class::Read},
#define HUX_LEFT_OUT(id, Class)

constexpr HuxReadFunctionStruct frameworkObjectTable[] = {
    HUX_FRAMEWORK_OBJECT_ROWS(HUX_TABLE_ROW, HUX_LEFT_OUT){},
};

constexpr HuxReadFunctionStruct frameworkDataTable[] = {
    HUX_FRAMEWORK_DATA_ROWS(HUX_TABLE_ROW){},
};
