// The designer's class tables, set on every persistence over a document or
// the backup store. They name the framework's classes in the order the
// designer registers them; each row gives the read function of the class's
// design-time twin. A class whose twin the designer does not have keeps the
// framework's own reader, so its objects are read and written back as they
// are. The designer's application data ("ApplicationData") and its help
// contexts ("HuxHelpData") are read by classes of their own.
//
// Both end with the row whose identifier is -1.
#pragma once

#include "foundation/HuxPersistenceRows.hpp"

extern const HuxReadFunctionStruct designerDataTable[];
extern const HuxReadFunctionStruct designerObjectTable[];
