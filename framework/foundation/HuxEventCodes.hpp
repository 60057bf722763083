// Named event codes shared between the framework's layers. Raw input types
// are 1 (system message), 10 (keyboard) and 30 (mouse); system events lie
// from -1 to -2999 and below; logical input events from 100 to 9999.
#pragma once

#include <cstdint>

// Showing a window: the window manager decides on closing.
constexpr int32_t S_MINIMIZE = -4;
constexpr int32_t S_MAXIMIZE = -5;
constexpr int32_t S_CLOSE = -11;
constexpr int32_t S_RESTORE = -25;

// Object set-up and native windows.
constexpr int32_t S_PREPARE_OBJECT = -9;
constexpr int32_t S_MAKE_NATIVE_WINDOW = -10;
constexpr int32_t S_NATIVE_WINDOW_GONE = -20;
constexpr int32_t S_ATTACH_NATIVE_WINDOW = -26;
constexpr int32_t S_RELEASE_NATIVE_WINDOW = -27;
constexpr int32_t S_EXIT = -32;  // ends the main loop
constexpr int32_t S_HELP = -34;

// Focus and drawing.
constexpr int32_t S_FOCUS_LOST = -13;
constexpr int32_t S_REDISPLAY_DATA = -16;
constexpr int32_t S_REDISPLAY = -17;
constexpr int32_t S_REDISPLAY_REGION = -28;  // the payload's region
constexpr int32_t S_FOCUS_GAINED = -204;

// The clipboard, asked of an entry field.
constexpr int32_t S_CUT = -29;
constexpr int32_t S_PASTE = -30;
constexpr int32_t S_COPY = -31;

// Geometry and children.
constexpr int32_t S_SET_REGION = -200;
constexpr int32_t S_COMPUTE_SIZE = -201;
constexpr int32_t S_ADD_CHILD = -400;
constexpr int32_t S_REMOVE_CHILD = -401;

// Drag and drop: the codes from S_DROP_DEFAULT to S_DRAG_MOVE.
constexpr int32_t S_DRAG_MOVE = -403;
constexpr int32_t S_DRAG_COPY = -404;
constexpr int32_t S_DROP_MOVE = -405;
constexpr int32_t S_DROP_COPY = -406;
constexpr int32_t S_DRAG_LINK = -407;
constexpr int32_t S_DROP_LINK = -408;
constexpr int32_t S_BEGIN_DRAG = -409;
constexpr int32_t S_END_DRAG = -410;
constexpr int32_t S_DRAG_DEFAULT = -411;
constexpr int32_t S_DROP_DEFAULT = -412;

// Dialog results.
constexpr int32_t S_DLG_OK = -2999;
constexpr int32_t S_DLG_YES = -2998;
constexpr int32_t S_DLG_NO = -2997;
constexpr int32_t S_DLG_ABORT = -2996;
constexpr int32_t S_DLG_RETRY = -2995;
constexpr int32_t S_DLG_IGNORE = -2994;
constexpr int32_t S_DLG_CANCEL = -2993;
constexpr int32_t S_DLG_HELP = -2992;

// Devices.
constexpr int32_t S_DEVICE_OFF = -3000;
constexpr int32_t S_DEVICE_ON = -3001;
constexpr int32_t S_DEVICE_STATE = -3005;
constexpr int32_t S_DEVICE_ADDED = -3006;
constexpr int32_t S_DEVICE_REMOVED = -3007;
constexpr int32_t S_DEVICE_POSITION = -3008;
constexpr int32_t S_TIP_TEXT = -3300;

// Window notices and queries (queries answer 0 for yes).
constexpr int32_t S_QUERY_CLOSE = -3500;
constexpr int32_t S_QUERY_EXIT = -3501;
constexpr int32_t S_OBJECT_ENTERED = -3502;  // the object got the focus
constexpr int32_t S_OBJECT_LEAVING = -3503;  // it is about to lose it
constexpr int32_t S_SIZED = -3504;
constexpr int32_t S_MOVED = -3505;
constexpr int32_t S_POINTER_ENTERED = -3509;
constexpr int32_t S_POINTER_LEFT = -3510;
constexpr int32_t S_BECAME_MAXIMIZED = -3512;
constexpr int32_t S_BECAME_MINIMIZED = -3513;
constexpr int32_t S_BECAME_RESTORED = -3514;

// Edit-mode requests a designed object sends itself; the designer answers
// them, a plain object answers -2.
constexpr int32_t D_EDIT = -4500;
constexpr int32_t D_OBJECT_ACTION = -4501;
constexpr int32_t D_PLACE_OBJECT = -4502;
