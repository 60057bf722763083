// The designer's own event codes: the commands its menus, tool bar and
// palette send to the main window (-4500 to -4999), the designed objects'
// protocol, the property sheet's requests and the editors' commands.
#pragma once

#include <cstdint>

// D_EDIT, D_OBJECT_ACTION and D_PLACE_OBJECT, which a window object in edit
// mode sends itself, are the framework's.
#include "foundation/HuxEventCodes.hpp"

// Palette, store and revert, selection and change counts.
constexpr int32_t D_PALETTE_CHOICE = -4510;
constexpr int32_t D_STORE = -4511;
constexpr int32_t D_REVERT = -4512;
constexpr int32_t D_DELETE = -4513;
constexpr int32_t D_SET_CONTAINED_OBJECT = -4514;
constexpr int32_t D_DESELECT = -4515;
constexpr int32_t D_IS_DESIGNER_OBJECT = -4516;
constexpr int32_t D_ADD_CHANGE = -4517;
constexpr int32_t D_REMOVE_CHANGE = -4518;
constexpr int32_t D_QUERY_CHANGED = -4519;
constexpr int32_t D_SET_CHANGES = -4520;
constexpr int32_t D_GET_CHANGES = -4521;
constexpr int32_t D_GET_PATH = -4522;
constexpr int32_t D_GET_PARENT_PATH = -4523;
constexpr int32_t D_NEW_HELP_CONTEXT = -4524;
constexpr int32_t D_DESTROY_DATA = -4525;
constexpr int32_t D_NEW_IMAGE = -4526;

// Document commands.
constexpr int32_t D_FILE_OPEN = -4530;
constexpr int32_t D_FILE_NEW = -4531;
constexpr int32_t D_FILE_CLOSE = -4532;
constexpr int32_t D_FILE_SAVE = -4533;
constexpr int32_t D_FILE_SAVE_AS = -4534;
constexpr int32_t D_FILE_OPEN_RECENT = -4536;
constexpr int32_t D_CHANGE_PASSWORD = -4537;

// Moving and sizing the selection with the keys.
constexpr int32_t D_MOVE_DOWN = -4541;
constexpr int32_t D_MOVE_UP = -4542;
constexpr int32_t D_MOVE_LEFT = -4543;
constexpr int32_t D_MOVE_RIGHT = -4544;
constexpr int32_t D_SIZE_TALLER = -4545;
constexpr int32_t D_SIZE_SHORTER = -4546;
constexpr int32_t D_SIZE_NARROWER = -4547;
constexpr int32_t D_SIZE_WIDER = -4548;
constexpr int32_t D_SET_DERIVED_NAME = -4550;
constexpr int32_t D_GET_DERIVED_NAME = -4551;

// New windows and the window-wide commands.
constexpr int32_t D_NEW_WINDOW = -4560;
constexpr int32_t D_NEW_SCROLLED_WINDOW = -4561;
constexpr int32_t D_NEW_MDI_WINDOW = -4562;
constexpr int32_t D_NEW_MESSAGE_WINDOW = -4563;
constexpr int32_t D_NEW_DIALOG_WINDOW = -4564;
constexpr int32_t D_ACTIVATE_WINDOW = -4565;
constexpr int32_t D_CLOSE_ALL_WINDOWS = -4566;
constexpr int32_t D_RESTORE_ALL_WINDOWS = -4567;
constexpr int32_t D_MINIMIZE_ALL_WINDOWS = -4568;
constexpr int32_t D_TAB_ORDER = -4569;

// Clipboard, undo, application data, code and test mode.
constexpr int32_t D_CUT = -4580;
constexpr int32_t D_COPY = -4581;
constexpr int32_t D_PASTE = -4582;
constexpr int32_t D_UNDO = -4585;
constexpr int32_t D_APPLICATION_DATA = -4590;
constexpr int32_t D_GENERATE_CODE = -4591;
constexpr int32_t D_TEST_MODE = -4600;
constexpr int32_t D_END_TEST_MODE = -4601;

// The property sheet and its rows.
constexpr int32_t P_APPLY = -5000;
constexpr int32_t P_UNDO = -5001;
constexpr int32_t P_GET = -5010;
constexpr int32_t P_SET = -5011;
constexpr int32_t P_PREPARE_EDITOR = -5012;
constexpr int32_t P_CHANGED = -5013;
constexpr int32_t P_BUTTON = -5014;
constexpr int32_t P_SNAPSHOT = -5015;
constexpr int32_t P_APPLIED = -5016;
constexpr int32_t P_RESTORE = -5017;

// The hierarchy editor.
constexpr int32_t D_HIERARCHY_ADD = -5100;
constexpr int32_t D_HIERARCHY_DELETE = -5101;
constexpr int32_t D_HIERARCHY_MOVE_UP = -5102;
constexpr int32_t D_HIERARCHY_MOVE_DOWN = -5103;
constexpr int32_t D_HIERARCHY_STORE = -5104;
constexpr int32_t D_HIERARCHY_CLOSE = -5105;
constexpr int32_t D_SET_HIERARCHY_ITEM = -5106;

// The image editor.
constexpr int32_t D_IMAGE_TOOL_BRUSH = -5200;
constexpr int32_t D_IMAGE_TOOL_ELLIPSE = -5201;
constexpr int32_t D_IMAGE_ERASE_MODE = -5202;
constexpr int32_t D_IMAGE_TOOL_FILL = -5203;
constexpr int32_t D_IMAGE_TOOL_FILLED_ELLIPSE = -5204;
constexpr int32_t D_IMAGE_TOOL_FILLED_RECTANGLE = -5205;
constexpr int32_t D_IMAGE_TOOL_SELECT = -5206;
constexpr int32_t D_IMAGE_TOOL_LINE = -5207;
constexpr int32_t D_IMAGE_TOOL_PENCIL = -5208;
constexpr int32_t D_IMAGE_TOOL_RECTANGLE = -5209;
constexpr int32_t D_IMAGE_ZOOM = -5210;
constexpr int32_t D_IMAGE_DELETE = -5220;
constexpr int32_t D_IMAGE_NEW = -5221;
constexpr int32_t D_IMAGE_OPEN = -5222;
constexpr int32_t D_IMAGE_SAVE = -5223;
constexpr int32_t D_IMAGE_SAVE_AS = -5224;
constexpr int32_t D_IMAGE_IMPORT = -5225;
constexpr int32_t D_IMAGE_EXPORT = -5226;
constexpr int32_t D_IMAGE_UNDO = -5227;
constexpr int32_t D_IMAGE_CLEAR = -5228;
constexpr int32_t D_IMAGE_CUT = -5229;
constexpr int32_t D_IMAGE_COPY = -5230;
constexpr int32_t D_IMAGE_PASTE = -5231;
constexpr int32_t D_IMAGE_GRID = -5233;
constexpr int32_t D_IMAGE_LIST_BITMAPS = -5250;
constexpr int32_t D_IMAGE_LIST_ICONS = -5251;
constexpr int32_t D_IMAGE_PICKED = -5253;
