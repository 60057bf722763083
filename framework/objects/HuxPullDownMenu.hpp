// A window's menu bar: a support object of the reserved number -11 whose
// children are HuxPullDownItems, each owning the submenu it drops down.
// Natively it is the menu its window's frame shows, from S_ATTACH_NATIVE_WINDOW
// to S_RELEASE_NATIVE_WINDOW.
#pragma once

#include "objects/HuxPopUpMenu.hpp"

class HuxPullDownMenu : public HuxMenuWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxPullDownMenu);

 public:
  static constexpr const char* kName = "HUX_NUMID_PULL_DOWN_MENU";

  // No size; bordered, not destroyable, not moveable, plain hot keys, the
  // reserved number and name, not sizeable, region type 2, support object.
  HuxPullDownMenu();
  HuxPullDownMenu(const HuxPullDownMenu& source) = default;
  HuxPullDownMenu& operator=(const HuxPullDownMenu&) = delete;
  // A live menu bar leaves its frame and goes, its submenus with it.
  ~HuxPullDownMenu() override;

  HUX_PIN_SETTINGS(HuxMenuWindow, {HuxSetting::regionType, 2}, {HuxSetting::supportObject, 1},
                   {HuxSetting::selectionType, 0}, {HuxSetting::temporary, 0})

  // The window's menu bar: the first support object of number -11 when it
  // is a menu bar, else null.
  static HuxPullDownMenu* Find(HuxWindow& window);

  // The menu bar's life cycle, then the menus'.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override { return new HuxPullDownMenu(*this); }
  // The menu's own region: it takes no room of its window's client area.
  HuxRegionStruct GetClientRegion(HuxWindowObject*, int32_t) override { return region; }

  // Native half: framework/platform/HuxPullDownMenu.cpp.
  // An empty menu bar (CreateMenu).
  HuxNativeHandle CreateOSWindow() override;
  void DestroyMenuHandle() override;
  // Gives the menu bar to the frame of its window (SetMenu), or redraws it.
  void ShowOnFrame();
  void RedrawOnFrame();
};
