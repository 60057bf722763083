// The tab of one notebook page: a support object of the notebook, in the
// same place among its support objects as its page among the children. It
// holds the page's frame decorations (border, maximize, minimize and system
// buttons, title: numberIDs -5 to -1), which a page inside a notebook does
// not show; its title's text is the tab's text. Everything else the page
// holds (its scroll bars, geometry manager, menu bar, table headers) stays
// with the page, works while the page is shown and is stored with it.
//
// A tab has no native window of its own: it shares the notebook's, and its
// region is in the notebook's pixels. It answers the class identity of the
// window object (it is never stored: the notebook makes the tabs again from
// its pages).
#pragma once

#include <cstdint>

#include <vector>

#include "foundation/HuxList.hpp"
#include "objects/HuxShadow.hpp"
#include "objects/HuxWindowObject.hpp"

class HuxTitle;
class HuxWindow;

class HuxNotebookTab : public HuxWindowObject {
 public:
  // The reserved numbers a tab takes from its page.
  static constexpr int16_t kFirstTaken = -5;
  static constexpr int16_t kLastTaken = -1;

  HuxTitle* title = nullptr;  // one of supportObjects, or null
  HuxList supportObjects;     // owned

  HuxNotebookTab();
  // A duplicate of every support object; the title among them is the title.
  HuxNotebookTab(const HuxNotebookTab& source);
  HuxNotebookTab& operator=(const HuxNotebookTab&) = delete;

  static bool IsTaken(int16_t numberID) { return numberID >= kFirstTaken && numberID <= kLastTaken; }

  HuxWindowObject* Duplicate() const override;
  // The title's text; null without a title.
  const char* GetText() override;
  // The title's answer, 10 without a title; a tab on the screen is drawn
  // again.
  int32_t SetText(const char* text) override;
  // The outline (a selected tab stands out: it is drawn 2 pixels larger on
  // every side), the background and the title centred, its hot key marked.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;

  // The lines of a tab's outline over its drawing box (already shrunk when
  // the tab is not selected), in drawing order: the left and top edges
  // light, rounded by one corner pixel, the right edge dark; the bottom is
  // open onto the page (a selected tab's one pixel short of the box).
  static std::vector<HuxShadowLine> OutlineLines(const HuxRegionStruct& box, bool selected);

  // Takes the page's frame decorations, in their order.
  void TakeSupportObjects(HuxWindow& page);
  // Gives them back at the front of the page's support objects, in the
  // order they had.
  void ReturnSupportObjects(HuxWindow& page);

 private:
  void FindTitle();
};
