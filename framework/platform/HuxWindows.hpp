// The one way into the Windows headers: every Windows source of the framework
// and of its tests includes this, never <windows.h>, <commctrl.h> or
// <commdlg.h> themselves (scripts/check-windows-include.sh keeps it so).
//
// The headers name most calls through macros that pick the ANSI or the wide
// form. Where such a macro has the name of a framework operation it would
// rename that operation in Windows sources only, so those macros are removed
// below; Windows code calls the ...A entry points by their full names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif

#include <windows.h>
// The common controls and dialogs come after the base headers they build on.
#include <commctrl.h>
#include <commdlg.h>

// Operations of the framework's elements, file systems, display and windows.
#undef GetClassName
#undef RemoveDirectory
#undef CreateDirectory
#undef GetCurrentDirectory
#undef SetCurrentDirectory
#undef CopyFile
#undef MoveFile
#undef DeleteFile
#undef DrawText
#undef CreateWindow
#undef FindWindow
#undef GetMessage
#undef SendMessage
#undef PostMessage
#undef MessageBox
#undef LoadString
#undef GetObject
#undef GetProp
