// The code templates of the designer's resource file: the string objects
// "Hpp", "Inc" and "ApplicationMain" in "~ApplicationData~SourceCode".
#pragma once

namespace HuxCodeTemplates {

// The template's text (free() it); null when the resource file has none.
// The resource storage is left in its root with its error as it was: a
// missing template is no fault of the storage.
char* Read(const char* name);

}  // namespace HuxCodeTemplates
