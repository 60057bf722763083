// The pinned settings of every window-object class, as one table: for each
// class the settings it keeps at one value and what it answers, checked
// through the setters of the class that declares each setting (the object
// seen as a window object, window, button or string field). A pinned setter
// answers and stores its value whatever it is given (a text, font or colour
// is only answered, and nothing is stored); a setting the class leaves free
// stores what it is given. The class's own table says the same, so that a
// class derived from it (a design-time class) reads what holds.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxChartStub.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxDateTimeFields.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxFileDialog.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxHzList.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxImage.hpp"
#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPopUpMenu.hpp"
#include "objects/HuxProgressBar.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrolledWindow.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxToolBar.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "objects_test_support.hpp"

namespace {

// Drives the setters of many window-object classes through one uniform table and compares what
// they answer and store with a second table of expected pins. Settings wraps each setter and its
// field in functions that take a plain window object, so the test needs no knowledge of the owning
// class. Classes describes each class as text over its base class, and Expected resolves that text
// up the chain into one map. The test makes an object for each row that has a factory, checks the
// object's own pinned table against the map, then calls the setters with several values. A setting
// the map doesn't mention counts as free.
int32_t UserFunction(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }

// How a setting is set and seen. A stored setting keeps its value in a
// field; an answered one (a text, the font, a colour) only answers.
enum class Kind { kFlag, kNumber, kText, kAnswered, kFunction };

// One setting with the class that owns it hidden: callers pass a window object and a number, and
// the two functions do the casts and conversions.
struct Setting {
  HuxSetting id;
  // The words in the class table are matched against this text, so both spellings must agree.
  const char* name;
  // Decides which values the test tries and how it compares the field afterwards.
  Kind kind;
  // Null when the object has no such setter.
  std::function<bool(HuxWindowObject&, int32_t, int32_t&)> set;
  // The field of a stored setting; for an answered one, what a setter that
  // stores nothing leaves as it was. 0 without such a setter.
  std::function<intptr_t(HuxWindowObject&)> seen;
};

// The owner, argument and field types are deduced from the two member pointers, so a table row
// names only the setter and the field.
template <class Owner, typename R, typename A, typename F>
Setting Stored(HuxSetting id, const char* name, R (Owner::*setter)(A), F Owner::*field) {
  // A field of one byte is taken as a flag and tried with 0 and 1; a wider one is a number and is
  // tried with 2 as well. Changing a field's width therefore changes which values are tested.
  constexpr bool flag = sizeof(F) == 1;
  return {id, name, flag ? Kind::kFlag : Kind::kNumber,
          [setter](HuxWindowObject& o, int32_t value, int32_t& answer) {
            // The cast asks the object itself, so derived classes match too: a title has the
            // button settings, while a string field gives null here.
            auto* owner = dynamic_cast<Owner*>(&o);
            if (owner == nullptr) return false;
            // The number is narrowed to the setter's own argument type on the way in and widened
            // on the way out, so flags and numbers share one signature.
            answer = static_cast<int32_t>((owner->*setter)(static_cast<A>(value)));
            return true;
          },
          [field](HuxWindowObject& o) {
            auto* owner = dynamic_cast<Owner*>(&o);
            // 0 stands for a missing owner as well as for a field holding 0; the test avoids the
            // confusion by calling the setter first and stopping when that reports false.
            return owner != nullptr ? static_cast<intptr_t>(owner->*field) : 0;
          }};
}

// A text set to "text" for 1 and to null for 0; answers 1 for a text, 0 for
// null; seen as the field's address.
template <class Owner>
Setting Text(HuxSetting id, const char* name, const char* (Owner::*setter)(const char*), char* Owner::*field) {
  return {id, name, Kind::kText,
          [setter](HuxWindowObject& o, int32_t value, int32_t& answer) {
            auto* owner = dynamic_cast<Owner*>(&o);
            if (owner == nullptr) return false;
            // Only whether a text came back is kept, not which one, so a setter answering its own
            // copy and one answering the argument both count as 1.
            answer = (owner->*setter)(value != 0 ? "text" : nullptr) != nullptr;
            return true;
          },
          [field](HuxWindowObject& o) {
            auto* owner = dynamic_cast<Owner*>(&o);
            // The address is enough for both uses: a pinned text must leave it unchanged, and for
            // a free one the test looks only at null or not null.
            return owner != nullptr ? reinterpret_cast<intptr_t>(owner->*field) : 0;
          }};
}

// The font and colours answer what they were given and keep it in the
// palette data.
Setting Palette(HuxSetting id, const char* name, std::function<int8_t(HuxWindowObject&, int8_t)> set) {
  // No cast to an owner is needed, as these setters belong to the window object itself and so
  // exist on each object tested.
  return {id, name, Kind::kAnswered,
          [set](HuxWindowObject& o, int32_t value, int32_t& answer) {
            // The signed 8-bit type keeps negative answers intact when widened, which the pins of
            // -1 for a font and -2 for a colour need.
            answer = set(o, static_cast<int8_t>(value));
            return true;
          },
          [](HuxWindowObject& o) { return reinterpret_cast<intptr_t>(o.paletteData); }};
}

using O = HuxWindowObject;
using W = HuxWindow;
using B = HuxButton;
using S = HuxString;
using H = HuxSetting;

// Built on the first call and kept for the whole run, so the references handed out by SettingNamed
// stay valid. The order of the rows is also the order in which the test calls the setters on an
// object. The two colour setters take a pair of values, and the wrappers pass the same one twice.
const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      Stored(H::acceptDrop, "acceptDrop", &O::SetAcceptDrop, &O::acceptDrop),
      Stored(H::automaticUpdate, "automaticUpdate", &O::SetAutomaticUpdate, &O::automaticUpdate),
      Palette(H::backgroundColor, "backgroundColor", [](O& o, int8_t v) { return o.SetBackgroundColor(v, v); }),
      Stored(H::bordered, "bordered", &O::SetBordered, &O::bordered),
      Stored(H::changed, "changed", &O::SetChanged, &O::changed),
      Stored(H::coordinateType, "coordinateType", &O::SetCoordinateType, &O::coordinateType),
      Stored(H::copyDraggable, "copyDraggable", &O::SetCopyDraggable, &O::copyDraggable),
      Stored(H::disabled, "disabled", &O::SetDisabled, &O::disabled),
      Stored(H::focus, "focus", &O::SetFocus, &O::focus),
      Palette(H::font, "font", [](O& o, int8_t v) { return o.SetFont(v); }),
      Text(H::helpContext, "helpContext", &O::SetHelpContext, &O::helpContext),
      Text(H::helpObjectTip, "helpObjectTip", &O::SetHelpObjectTip, &O::helpObjectTip),
      Stored(H::linkDraggable, "linkDraggable", &O::SetLinkDraggable, &O::linkDraggable),
      Stored(H::moveDraggable, "moveDraggable", &O::SetMoveDraggable, &O::moveDraggable),
      Stored(H::noncurrent, "noncurrent", &O::SetNoncurrent, &O::noncurrent),
      Stored(H::osDraw, "osDraw", &O::SetOSDraw, &O::osDraw),
      Stored(H::parentDrawBorder, "parentDrawBorder", &O::SetParentDrawBorder, &O::parentDrawBorder),
      Stored(H::parentDrawFocus, "parentDrawFocus", &O::SetParentDrawFocus, &O::parentDrawFocus),
      Stored(H::parentPalette, "parentPalette", &O::SetParentPalette, &O::parentPalette),
      Text(H::quickTip, "quickTip", &O::SetQuickTip, &O::quickTip),
      Stored(H::regionType, "regionType", &O::SetRegionType, &O::regionType),
      Stored(H::selected, "selected", &O::SetSelected, &O::selected),
      Stored(H::supportObject, "supportObject", &O::SetSupportObject, &O::supportObject),
      Palette(H::textColor, "textColor", [](O& o, int8_t v) { return o.SetTextColor(v, v); }),
      {H::userFunction, "userFunction", Kind::kFunction,
       [](O& o, int32_t value, int32_t& answer) {
         // The function pointer is reduced to 0 or 1 here and in the field's reader. That lets a
         // pinned user function be compared with its pin of 0 directly, without the
         // unchanged-address rule that texts need.
         answer = o.SetUserFunction(value != 0 ? UserFunction : nullptr) != nullptr;
         return true;
       },
       [](O& o) { return static_cast<intptr_t>(o.userFunction != nullptr); }},
      Stored(H::visible, "visible", &O::SetVisible, &O::visible),
      Stored(H::destroyable, "destroyable", &W::SetDestroyable, &W::destroyable),
      Stored(H::locked, "locked", &W::SetLocked, &W::locked),
      Stored(H::maximized, "maximized", &W::SetMaximized, &W::maximized),
      Stored(H::minimized, "minimized", &W::SetMinimized, &W::minimized),
      Stored(H::modal, "modal", &W::SetModal, &W::modal),
      Stored(H::moveable, "moveable", &W::SetMoveable, &W::moveable),
      Stored(H::plainHotKeys, "plainHotKeys", &W::SetPlainHotKeys, &W::plainHotKeys),
      Stored(H::selectionType, "selectionType", &W::SetSelectionType, &W::selectionType),
      Stored(H::sizeable, "sizeable", &W::SetSizeable, &W::sizeable),
      Stored(H::temporary, "temporary", &W::SetTemporary, &W::temporary),
      Stored(H::allowDefault, "allowDefault", &B::SetAllowDefault, &B::allowDefault),
      Stored(H::allowToggling, "allowToggling", &B::SetAllowToggling, &B::allowToggling),
      Stored(H::autoRepeat, "autoRepeat", &B::SetAutoRepeat, &B::autoRepeat),
      Stored(H::autoSize, "autoSize", &B::SetAutoSize, &B::autoSize),
      Stored(H::buttonType, "buttonType", &B::SetButtonType, &B::buttonType),
      Stored(H::depth, "depth", &B::SetDepth, &B::depth),
      Stored(H::hzJustify, "hzJustify", &B::SetHzJustify, &B::hzJustify),
      Stored(H::pressed, "pressed", &B::SetPressed, &B::pressed),
      Stored(H::sendMessage, "sendMessage", &B::SetSendMessage, &B::sendMessage),
      Text(H::sendMessageText, "sendMessageText", &B::SetSendMessageText, &B::sendMessageText),
      Stored(H::sendOnDoubleClick, "sendOnDoubleClick", &B::SetSendOnDoubleClick, &B::sendOnDoubleClick),
      Stored(H::sendOnDownClick, "sendOnDownClick", &B::SetSendOnDownClick, &B::sendOnDownClick),
      Stored(H::value, "value", &B::SetValue, &B::value),
      Stored(H::vtJustify, "vtJustify", &B::SetVtJustify, &B::vtJustify),
      Stored(H::lowerCase, "lowerCase", &S::SetLowerCase, &S::lowerCase),
      Stored(H::password, "password", &S::SetPassword, &S::password),
      Stored(H::upperCase, "upperCase", &S::SetUpperCase, &S::upperCase),
      Stored(H::variableName, "variableName", &S::SetVariableName, &S::variableName),
  };
  return settings;
}

// What a class does with each setting, over its base class's row: "name=N"
// pins the setting to N (0 for a text: null), "name=free" takes it back to a
// setter that stores what it is given, "name=own" leaves it to logic of the
// class's own, which this table does not check.
struct ClassRow {
  // The key by which other rows refer to this one as their base, and the prefix of the trace shown
  // on a failure.
  const char* name;
  // Must name another row of the table, or be null at the root. Following the names has to end at
  // a null, because Expected recurses along them.
  const char* base;
  // Gives a new object that the caller owns. Null marks a class that is listed only to hand its
  // settings down, such as HuxMenuItem; those settings are checked through the classes derived
  // from it.
  std::function<HuxWindowObject*()> make;
  // Words separated by spaces, each one name, an equals sign and a value. An empty text means the
  // class behaves exactly as its base row says.
  const char* settings;
};

// The leading space matters, because the compiler joins neighbouring literals without one. Put
// straight after selectionType=0, the text would read selectionType=0destroyable=0; the number
// parser stops at the d and takes 0, and the pin for destroyable would be lost without a message.
#define WINDOW_SETTINGS_OFF \
  " destroyable=0 locked=0 maximized=0 minimized=0 modal=0 moveable=0 plainHotKeys=0 sizeable=0 temporary=0"
// Shared by the border and the decoration buttons. Noncurrent and supportObject are the two
// settings held at 1; the second replaces the 0 that both inherit from the window object's row.
// The region type is left to the rows, since the border uses 1 and the buttons 2.
#define DECORATION                                                                                        \
  " userFunction=0 helpContext=0 helpObjectTip=0 quickTip=0 acceptDrop=0 bordered=0 copyDraggable=0"      \
  " disabled=0 focus=0 linkDraggable=0 moveDraggable=0 noncurrent=1 parentDrawBorder=0 parentDrawFocus=0" \
  " parentPalette=0 selected=0 supportObject=1"
// The four string-field switches that the formatted, number, date and time fields hold at 0, while
// a plain HuxString leaves them free.
#define VALUE_FIELD " lowerCase=0 password=0 upperCase=0 variableName=0"

// A row states only what differs from its base. HuxFileDialog lists just modal=1, yet it is also
// expected to hold sizeable at 0 from the dialog window, selected at 0 from the window and
// supportObject at 0 from the window object. Rows may stand in any order, since bases are looked
// up by name. Adding a pin to a base row changes the expectation for the classes below it, unless
// they state the setting again.
const std::vector<ClassRow>& Classes() {
  // The factories run only when the test calls them, so building the table creates no window
  // objects.
  static const std::vector<ClassRow> classes = {
      {"HuxWindowObject", nullptr, [] { return new HuxWindowObject(1, 2, 3, 4); }, "supportObject=0 focus=own"},
      {"HuxWindow", "HuxWindowObject", [] { return new HuxWindow(1, 2, 30, 10); },
       "copyDraggable=0 linkDraggable=0 moveDraggable=0 parentDrawBorder=0 parentDrawFocus=0 selected=0"},
      {"HuxDialogWindow", "HuxWindow", [] { return new HuxDialogWindow(1, 2, 30, 10); },
       "acceptDrop=0 bordered=0 disabled=0 noncurrent=0 parentPalette=0 regionType=0 sizeable=0 temporary=0"},
      {"HuxFileDialog", "HuxDialogWindow", [] { return new HuxFileDialog(1, 2, 30, 10); }, "modal=1"},
      {"HuxMessageWindow", "HuxDialogWindow",
       [] { return new HuxMessageWindow("Note", 3, 1 | 64, 64, "%s", "Saved"); },
       "automaticUpdate=1 destroyable=0 locked=0 maximized=0 minimized=0 moveable=1 selectionType=0"
       " helpObjectTip=0"},
      {"HuxWindowManager", "HuxWindow", [] { return new HuxWindowManager(); },
       "acceptDrop=0 automaticUpdate=1 bordered=0 osDraw=1 parentPalette=0 regionType=2 plainHotKeys=0"
       " selectionType=0 temporary=0"},
      {"HuxGeometryManager", "HuxWindowObject", [] { return new HuxGeometryManager(); },
       "helpContext=0 helpObjectTip=0 quickTip=0 userFunction=0 acceptDrop=0 automaticUpdate=1"
       " backgroundColor=-2 bordered=0 copyDraggable=0 disabled=1 focus=0 font=-1 linkDraggable=0"
       " moveDraggable=0 noncurrent=1 osDraw=0 parentDrawBorder=0 parentDrawFocus=0 parentPalette=0"
       " regionType=2 selected=0 textColor=-2 visible=0 coordinateType=2 supportObject=1"},
      {"HuxProgressBar", "HuxWindowObject", [] { return new HuxProgressBar(1, 2, 3, 4); },
       "helpContext=0 userFunction=0 acceptDrop=0 copyDraggable=0 focus=0 linkDraggable=0 moveDraggable=0"
       " noncurrent=1 parentDrawBorder=0 parentDrawFocus=0 parentPalette=0 selected=0"},
      // Native and 3-D buttons never take their parent's colours.
      {"HuxButton", "HuxWindowObject", [] { return new HuxButton(1, 2, 3, 4, "OK"); }, "parentPalette=own"},
      {"HuxIcon", "HuxButton", [] { return new HuxIcon(1, 2, "Files"); },
       "regionType=0 allowDefault=0 allowToggling=0 autoRepeat=0 buttonType=4 depth=0 supportObject=own"},
      {"HuxImage", "HuxWindowObject", [] { return new HuxImage(1, 2, 3, 4, "missing.bmp", 5); },
       "acceptDrop=0 copyDraggable=0 focus=0 font=-1 helpContext=0 helpObjectTip=0 linkDraggable=0"
       " moveDraggable=0 noncurrent=1 textColor=-2"},
      {"HuxMenuWindow", "HuxWindow", nullptr,
       "acceptDrop=0 bordered=1 disabled=0 noncurrent=0 parentPalette=0 destroyable=0 locked=0 maximized=0"
       " minimized=0 modal=0 moveable=0 plainHotKeys=1 sizeable=0"},
      {"HuxPopUpMenu", "HuxMenuWindow", [] { return new HuxPopUpMenu(1, 2); }, "regionType=0 temporary=1"},
      {"HuxPullDownMenu", "HuxMenuWindow", [] { return new HuxPullDownMenu(); },
       "regionType=2 supportObject=1 selectionType=0 temporary=0"},
      {"HuxMenuItem", "HuxButton", nullptr,
       "acceptDrop=0 bordered=0 copyDraggable=0 linkDraggable=0 moveDraggable=0 parentDrawBorder=0"
       " parentDrawFocus=0 parentPalette=0 regionType=0 supportObject=0 allowDefault=0 autoRepeat=0 autoSize=0"
       " buttonType=4 pressed=0 depth=0 hzJustify=0 sendOnDoubleClick=0 sendOnDownClick=0 vtJustify=2"},
      {"HuxPullDownItem", "HuxMenuItem", [] { return new HuxPullDownItem("File"); },
       "allowToggling=0 selected=0 sendMessageText=0 sendMessage=0 value=0"},
      {"HuxPopUpItem", "HuxMenuItem", [] { return new HuxPopUpItem("Open"); }, ""},
      {"HuxBorder", "HuxWindowObject", [] { return new HuxBorder(); }, DECORATION " regionType=1 font=-1 textColor=-2"},
      {"HuxDecorationButton", "HuxButton", nullptr,
       DECORATION " regionType=2 allowDefault=0 allowToggling=0 autoRepeat=0 autoSize=1 hzJustify=2 vtJustify=2"
                  " sendMessageText=own value=own"},
      {"HuxMaximizeButton", "HuxDecorationButton", [] { return new HuxMaximizeButton(); },
       "buttonType=3 depth=1 sendOnDoubleClick=0 sendOnDownClick=0 sendMessage=1"},
      {"HuxMinimizeButton", "HuxDecorationButton", [] { return new HuxMinimizeButton(); },
       "buttonType=3 depth=1 sendOnDoubleClick=0 sendOnDownClick=0 sendMessage=1"},
      {"HuxSystemButton", "HuxDecorationButton", [] { return new HuxSystemButton(1); },
       "buttonType=3 depth=1 sendOnDoubleClick=0 sendOnDownClick=0 sendMessage=0 value=0"},
      {"HuxTitle", "HuxDecorationButton", [] { return new HuxTitle("Caption"); },
       "buttonType=4 depth=0 sendOnDoubleClick=1 sendOnDownClick=1 sendMessage=1 pressed=0"},
      {"HuxString", "HuxWindowObject", [] { return new HuxString(1, 2, 10, "text", 20); }, ""},
      {"HuxFormattedString", "HuxString",
       [] { return new HuxFormattedString(1, 2, 10, "5551234", "NNNLNNNN", "___-____"); }, VALUE_FIELD},
      {"HuxBignum", "HuxString", [] { return new HuxBignum(1, 2, 3, int32_t{5}); }, VALUE_FIELD},
      {"HuxInteger", "HuxString", [] { return new HuxInteger(1, 2, 3, int32_t{5}); }, VALUE_FIELD},
      {"HuxReal", "HuxString", [] { return new HuxReal(1, 2, 3, 5.5); }, VALUE_FIELD},
      {"HuxDate", "HuxString", [] { return new HuxDate(1, 2, 3, 2001, 12, 24); }, VALUE_FIELD},
      {"HuxTime", "HuxString", [] { return new HuxTime(1, 2, 3, 10, 30, 0, 0); }, VALUE_FIELD},
      {"HuxUTime", "HuxString", [] { return new HuxUTime(1, 2, 3, 2001, 12, 24, 10, 30, 0, 0); }, VALUE_FIELD},
      {"HuxText", "HuxWindow", [] { return new HuxText(1, 2, 3, 4, "Notes"); },
       WINDOW_SETTINGS_OFF " selectionType=0 copyDraggable=free linkDraggable=free moveDraggable=free"
                           " parentDrawBorder=free"},
      {"HuxPrompt", "HuxWindowObject", [] { return new HuxPrompt(1, 2, 3, "Name:"); },
       "acceptDrop=0 changed=0 copyDraggable=0 focus=0 linkDraggable=0 moveDraggable=0 noncurrent=1"
       " regionType=0 userFunction=0 helpContext=0"},
      {"HuxGroup", "HuxWindow", [] { return new HuxGroup(1, 2, 30, 6, "Options"); },
       "acceptDrop=0 destroyable=0 locked=0 maximized=0 minimized=0 modal=0 moveable=0 sizeable=0 temporary=0"},
      {"HuxChartStub", "HuxWindowObject",
       [] { return new HuxChartStub(1, 2, 30, 10, HuxChartStub::kBar2D, HuxChartStub::kInteger); },
       "acceptDrop=0 changed=0 copyDraggable=0 disabled=0 focus=0 linkDraggable=0 moveDraggable=0"
       " noncurrent=1 helpContext=0"},
      {"HuxScrollBar", "HuxWindow",
       [] { return new HuxScrollBar(1, 2, 3, 4, 0, 50, 10, 2, 5, HuxScrollBar::kHorizontalSlider); },
       "acceptDrop=0 bordered=0 parentPalette=0 selectionType=0 supportObject=own" WINDOW_SETTINGS_OFF},
      {"HuxSpinControl", "HuxWindow", [] { return new HuxSpinControl(1, 2, 10); },
       WINDOW_SETTINGS_OFF " selectionType=0 copyDraggable=free linkDraggable=free moveDraggable=free"},
      {"HuxVtList", "HuxWindow", [] { return new HuxVtList(1, 2, 20, 6); },
       "destroyable=0 locked=0 maximized=0 minimized=0 modal=0 moveable=0 plainHotKeys=0 sizeable=0"
       " copyDraggable=free linkDraggable=free moveDraggable=free"},
      {"HuxHzList", "HuxVtList", [] { return new HuxHzList(1, 2, 30, 4, 10, 1); }, ""},
      {"HuxComboBox", "HuxWindow", [] { return new HuxComboBox(1, 2, 20, 6); },
       "destroyable=0 locked=0 maximized=0 minimized=0 modal=0 moveable=0 plainHotKeys=0 sizeable=0"
       " bordered=1 temporary=0 selectionType=0 copyDraggable=free linkDraggable=free moveDraggable=free"},
      {"HuxHelpSystem", "HuxWindow", [] { return new HuxHelpSystem(nullptr); }, ""},
      {"HuxStatusBar", "HuxWindow", [] { return new HuxStatusBar(1, 2, 30, 1); },
       "userFunction=0 acceptDrop=0 focus=0 noncurrent=1 regionType=2 supportObject=1 selectionType=0"
           WINDOW_SETTINGS_OFF},
      {"HuxToolBar", "HuxWindow", [] { return new HuxToolBar(1, 2, 30, 2); },
       "acceptDrop=0 regionType=2 supportObject=own" WINDOW_SETTINGS_OFF},
      {"HuxTable", "HuxWindow", [] { return new HuxTable(1, 2, 30, 6, 5, 1, 1); }, "acceptDrop=0" WINDOW_SETTINGS_OFF},
      {"HuxTableHeader", "HuxWindow", [] { return new HuxTableHeader(5, 0, HuxTableHeader::kRow); },
       "focus=0 helpContext=0 userFunction=0 acceptDrop=0 bordered=1 noncurrent=1 regionType=2 supportObject=1"
       " selectionType=1" WINDOW_SETTINGS_OFF},
      // The record's parent draws its focus in no case: the window's pin holds.
      {"HuxTableRecord", "HuxWindow", [] { return new HuxTableRecord(30, 1); },
       "acceptDrop=0 bordered=0 disabled=0 noncurrent=0 regionType=0 supportObject=0 selected=free"
           WINDOW_SETTINGS_OFF},
      {"HuxScrolledWindow", "HuxWindow", [] { return new HuxScrolledWindow(1, 2, 30, 10, 60, 40, 5, 3); }, ""},
      {"HuxNotebook", "HuxWindow", [] { return new HuxNotebook(1, 2, 30, 10); },
       "acceptDrop=0 destroyable=0 locked=0 maximized=0 minimized=0 modal=0 moveable=0 selectionType=0"
       " sizeable=0 temporary=0"},
      {"HuxNotebookTab", "HuxWindowObject", [] { return new HuxNotebookTab(); }, ""},
      // A frame pins what a child takes.
      {"HuxMDIWindow", "HuxWindow", [] { return new HuxMDIWindow(1, 2, 30, 10, HuxMDIWindow::kChild); },
       "bordered=0 disabled=0 noncurrent=0 parentPalette=0 regionType=0 temporary=0"},
      {"HuxTreeList", "HuxWindow", [] { return new HuxTreeList(1, 2, 20, 6); },
       WINDOW_SETTINGS_OFF " copyDraggable=free linkDraggable=free moveDraggable=free"},
      {"HuxTreeItem", "HuxWindow", [] { return new HuxTreeItem(nullptr, nullptr, "item"); },
       "acceptDrop=0 bordered=0 regionType=0 parentDrawBorder=free parentDrawFocus=free selected=free"
           WINDOW_SETTINGS_OFF},
  };
  return classes;
}

// Both markers share a map with real pinned values, so they must stay outside the range the rows
// use, which runs from -2 to 4.
constexpr int32_t kOwn = 1000;   // left to the class's own logic
constexpr int32_t kFree = 1001;  // stores what it is given

// Turns a word from a class row into its setting by a linear search, which is enough for a table
// this small.
const Setting& SettingNamed(const std::string& name) {
  for (const Setting& s : Settings())
    if (name == s.name) return s;
  // Records a failure without stopping, so one misspelt name doesn't hide what the rest of the
  // table would report.
  ADD_FAILURE() << "no setting " << name;
  return Settings().front();
}

// Setting -> pinned value, kOwn or kFree, over the base class's.
std::map<HuxSetting, int32_t> Expected(const std::string& name) {
  // Walks to the row of that name and returns from inside the loop, so reaching the end of it
  // means that the name is unknown.
  for (const ClassRow& row : Classes()) {
    if (name != row.name) continue;
    std::map<HuxSetting, int32_t> expected;
    // The base's map is copied first and the row's own words are written over it, so the class
    // nearest to the object decides. For HuxTableRecord the window's selected=0 arrives here and
    // is then replaced by selected=free.
    if (row.base != nullptr) expected = Expected(row.base);
    std::istringstream words(row.settings);
    // Extraction skips any run of spaces, so the leading space of the macros does no harm, and an
    // empty text leaves the base's map as it is.
    for (std::string word; words >> word;) {
      // Each word needs its equals sign. Without one the whole word would be taken as the value
      // too, and converting it to a number throws.
      const size_t equals = word.find('=');
      const std::string value = word.substr(equals + 1);
      // Assignment through the index replaces an inherited entry as well as adding a new one. The
      // word font=-1 stores -1, and focus=own stores the marker that keeps the setter out of the
      // test.
      expected[SettingNamed(word.substr(0, equals)).id] =
          value == "own" ? kOwn : value == "free" ? kFree : std::stoi(value);
    }
    return expected;
  }
  ADD_FAILURE() << "no class " << name;
  return {};
}

// A pinned value as the setter answers it: a text answers whether it gave one.
int32_t Answer(const Setting& s, int32_t pinned) { return s.kind == Kind::kText ? pinned != 0 : pinned; }

// Adds the cleanup of the i18n state to the clean window-object globals that the base fixture
// provides.
class PinnedSettingsTest : public objecttest::ObjectTest {
 protected:
  // Runs after the test body has ended, so the objects made there are already gone when the i18n
  // state is reset.
  void TearDown() override { i18ntest::ResetI18n(); }
};

TEST_F(PinnedSettingsTest, EveryClassKeepsItsPinnedSettingsAndTakesTheOthers) {
  // An assertion that ends the test at once: a setting missing from the table would otherwise pass
  // unnoticed, as the loops below go over the table only.
  ASSERT_EQ(Settings().size(), static_cast<size_t>(kHuxSettingCount)) << "every setting has its row above";
  for (const ClassRow& row : Classes()) {
    if (!row.make) continue;
    // One object serves for all the settings of its class and is deleted before the next class is
    // made. Each setter therefore starts from the state that the setters before it left behind.
    std::unique_ptr<HuxWindowObject> object(row.make());
    const HuxPinnedSettings& table = object->GetPinnedSettings();
    const std::map<HuxSetting, int32_t> expected = Expected(row.name);
    for (const Setting& s : Settings()) {
      // The messages below speak only of the value given, so this adds the class and the setting
      // to each failure within the round.
      SCOPED_TRACE(std::string(row.name) + "::" + s.name);
      const auto found = expected.find(s.id);
      // Being absent from the map means that neither the class nor a base of it says anything, and
      // the setting has to store what it is given.
      const int32_t rule = found != expected.end() ? found->second : kFree;
      const bool pinned = rule != kOwn && rule != kFree;
      // The table is checked for settings left to the class's own logic too: it must not claim to
      // pin those.
      EXPECT_EQ(table.Pins(s.id), pinned) << "the class's table";
      // For a setting that isn't pinned the table has to answer 0, so a 0 alone doesn't tell a
      // pin; Pins has to be asked as well.
      EXPECT_EQ(table.ValueOf(s.id), pinned ? rule : 0) << "the class's table";
      // Placed after the two table checks so that only the setter calls are skipped.
      if (rule == kOwn) continue;
      int32_t answer = 0;
      if (rule != kFree) {
        // Values on either side of the pin are tried. For a number pinned to 1, as the border's
        // region type is, 0 and 2 must both come back as 1; for a button type pinned to 4, none of
        // the three values given is the pin.
        const std::vector<int32_t> given =
            s.kind == Kind::kNumber ? std::vector<int32_t>{0, 1, 2} : std::vector<int32_t>{0, 1};
        for (int32_t value : given) {
          // Taken anew for each value and before the setter runs, because an answered setting is
          // judged by whether this stays the same.
          const intptr_t before = s.seen(*object);
          // False means that the object isn't of the class that declares the setting. The other
          // values would fare no better, so the loop ends without a failure; only the table checks
          // above apply to such a pair.
          if (!s.set(*object, value, answer)) break;
          // A pinned text goes through Answer, since its setter reports only whether there is a
          // text: a pin of 0 means that null came back even when a text was given.
          EXPECT_EQ(answer, Answer(s, rule)) << "given " << value;
          const bool answered = s.kind == Kind::kText || s.kind == Kind::kAnswered;
          // Stored settings must hold the pin itself, answered ones must leave their field alone.
          // An image's font shows the second case: given 0 and 1 it answers -1 both times, and the
          // palette pointer stays what it was.
          EXPECT_EQ(s.seen(*object), answered ? before : rule) << "given " << value;
        }
        continue;
      }
      // Runs downwards, so the first call gives a value other than 0 and shows that it is really
      // stored. The last one leaves the setting at 0 or null, which keeps a free flag such as
      // modal from staying on while the later setters are tried.
      const std::vector<int32_t> given =
          s.kind == Kind::kNumber ? std::vector<int32_t>{2, 1, 0} : std::vector<int32_t>{1, 0};
      for (int32_t value : given) {
        if (!s.set(*object, value, answer)) break;
        EXPECT_EQ(answer, value) << "given";
        // A font or colour goes into the palette data, and the reader sees only the pointer to
        // that. There is no stored number to compare, so the answer is the whole check.
        if (s.kind == Kind::kAnswered) continue;
        const intptr_t seen = s.seen(*object);
        // A text is seen as an address, which can't equal the 1 it was given, so it is first
        // reduced to 0 for null and 1 for anything else. A function is already 0 or 1 and passes
        // through unchanged, while flags and numbers are compared as they are.
        const bool pointer = s.kind == Kind::kText || s.kind == Kind::kFunction;
        EXPECT_EQ(pointer ? intptr_t{seen != 0} : seen, value) << "stored";
      }
    }
  }
}

}  // namespace
