// The framework's own class tables, ready for a program's persistence: every
// window object, window and constraint class a document holds (the chart
// placeholder and the plain window object excepted, which a program that
// uses them adds), and every data class a document or the
// internationalisation file holds. A program sets them and adds only its
// own classes:
//
//   HuxObjectPersistence persistence(&storage, frameworkDataTable, frameworkObjectTable);
//   persistence.AddObjectClass(MyButton::className, MyButton::classID, MyButton::Read);
//
// Both end with the row whose identifier is -1.
#pragma once

#include "foundation/HuxPersistenceRows.hpp"

extern const HuxReadFunctionStruct frameworkObjectTable[];
extern const HuxReadFunctionStruct frameworkDataTable[];
