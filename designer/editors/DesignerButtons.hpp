// The designed button, and the button settings that every button-like
// designed class (buttons, icons, menu entries: buttons in the framework)
// shows on the sheet's page 120 "Button": the button table, merged after
// the common table, and its handler, which such classes route the IDs 50
// to 69 to.
//
// DesignerButton is a leaf: it holds no child, keys no map takes are
// dropped (a designed button never reacts to typing, though Space still
// selects it as a click does), and it is read as the plain HuxButton in
// test mode. A copy shows the very bitmap data object of its source.
#pragma once

#include <cstdint>
#include <tuple>

#include "core/sheet/PropertyTypes.hpp"
#include "editors/DesignerSkeleton.hpp"
#include "objects/HuxButton.hpp"

class DesignerButton;
class HuxBitmapData;
class HuxStringData;

// The button rows, ended by kEndOfTable.
extern const PropertyDescriptor buttonTable[];
// The Value row's choices: the events a button may send, by name; "<none>"
// is 0.
extern const PropertyChoice buttonEventNames[];

// One property event for the button (a designed button, icon or menu
// entry); IDs and events no row names change nothing.
void HandleButtonProperty(HuxButton& button, HuxEventStruct& event);

// The designed button's tables and property routes.
extern const PropertyDescriptor* const designerButtonTables[];
extern const PropertyRoute designerButtonRoutes[];

struct DesignerButtonRow {
  using Framework = HuxButton;
  using Twin = DesignerButton;
  static constexpr const int16_t* allowedChildren = nullptr;
  static constexpr bool plainInTestMode = true;
  static constexpr bool keepsCompareName = false;
  static constexpr bool dropsKeyboard = true;
  static constexpr const PropertyDescriptor* const* tables = designerButtonTables;
  static constexpr const PropertyRoute* routes = designerButtonRoutes;
  // 15 by 1 cells at 0, 0 over new string data "button" without a maximum
  // length, no bitmap, native; in the framework's order of arguments.
  static std::tuple<int32_t, int32_t, int32_t, int32_t, HuxStringData*, HuxBitmapData*, int32_t> Defaults();
};

class DesignerButton : public DesignerSkeleton<HuxButton, DesignerButtonRow> {
 public:
  using Skeleton = DesignerSkeleton<HuxButton, DesignerButtonRow>;

  // A native button of that region (cells) over the string data and the
  // bitmap data (none for null), both shared, named by its class and a
  // time stamp.
  DesignerButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxBitmapData* bitmap, HuxStringData* text);
  // The same in the framework's order of arguments, with the button type.
  DesignerButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* text, HuxBitmapData* bitmap,
                 int32_t type);
  // The source's bitmap data is shared, not copied.
  DesignerButton(const DesignerButton& source);
  // Read; its text has no maximum length.
  DesignerButton(const char* name, HuxObjectPersistence* persistence);
};
