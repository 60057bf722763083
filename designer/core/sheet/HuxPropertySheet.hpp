// The property sheet: the one window that shows and edits the settings of
// the object being edited, a designed window object or one of the
// designer's data objects. It knows no property: its pages are built from
// the descriptor rows the object's class supplies (BuildPages), one page
// per page number, highest number first, and it talks to the object only
// through the property events, each carrying a PropertyRequest
// (SendToObject). Apply sends every row; Undo brings back the copy the
// object stored of itself before the last apply.
//
// The window is "HuxPropertySheet" of the designer's resource file: its
// children "APPLY_BUTTON" and "UNDO_BUTTON" send P_APPLY and P_UNDO, and
// the current notebook always stands in front of them. Without that window
// (a resource that lacks it) the sheet is a framed, titled window without
// buttons, and works the same.
#pragma once

#include <cstdint>
#include <vector>

#include "core/sheet/PropertyTypes.hpp"
#include "objects/HuxWindow.hpp"

class HuxData;
class HuxPropertyList;
class HuxPropertyNotebook;
class HuxPropertyTable;

class HuxPropertySheet : public HuxWindow {
 public:
  static constexpr size_t kTitleSize = 512;

  HuxWindowObject* editedObject = nullptr;  // not owned, except that Undo replaces it
  HuxData* editedData = nullptr;            // the same; at most one of the two is set
  HuxWindowObject* helpField = nullptr;     // shows the current row's help line; none by default

  // Read from the designer's resource, placed on the screen's left below
  // the object browser, its buttons laid out along its bottom; empty.
  HuxPropertySheet();

  // Empty: nothing edited, the page "No object", Apply and Undo disabled
  // (the main window's Undo too), the title "Property Sheet".
  void Reset();
  // The notebook rebuilt from the list, which is emptied (its rows move into
  // the pages); the page shown before stays shown when it is still there.
  void BuildPages(HuxPropertyList* list);
  // The object becomes the edited one and every row is fetched; the title
  // reads "stringID - <class name>" ("Properties" for null). Another object
  // than the one edited disables Undo: an undo copy belongs to the object
  // it was made for.
  virtual void SetWindowObject(HuxWindowObject* object);
  virtual void SetDataObject(HuxData* data);
  // The current notebook; null before the first Reset.
  HuxPropertyNotebook* Notebook();
  // The page of that number, or null.
  HuxPropertyTable* FindPage(int16_t page);
  // The value slot of the first row of that property ID, searching the
  // pages in order, or null.
  PropertyValue* FindValue(int16_t propertyID);
  // The request's value into the row of its ID on every page; answers 0.
  int32_t SetValue(const PropertyRequest& request);
  // The event to the edited object or data object; -1 when nothing is
  // edited.
  int32_t SendToObject(HuxEventStruct& event);
  void ShowHelpText(const char* text);

  // P_APPLY and P_UNDO, answering their code; the rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;

 private:
  void BuildLeastFrame();
  void Place();
  void LayOutButtons();
  // The sheet's own child of that name, not searched in depth.
  HuxWindowObject* Child(const char* name);
  void SetChildDisabled(const char* name, uint8_t flag);
  // The sheet's Undo button and the main window's Undo command and button.
  void SetUndoDisabled(uint8_t flag);
  void RemoveNotebook();
  void ClearHelpField();
  void ShowTitle(const char* stringID, const char* className);
  void FetchAllPages();
  // The pages' tables in notebook order.
  std::vector<HuxPropertyTable*> Tables();
  int32_t SendToObject(int32_t code, void* payload);
  void Apply();
  void Undo();
};
