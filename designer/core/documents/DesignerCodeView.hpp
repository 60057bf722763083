// The window beside the property sheet that shows, while the application
// data is edited, the three source files of the generated application: on
// each notebook page either the template the designer keeps or the text
// generated from the current pairs. Its Generate button writes the sources.
//
// The view owns the application data it shows: the data goes with it.
// Its window is "CodeViewWindow" of the designer's resource file; a window
// that lacks one of its children still opens, the missing child left out
// of the layout and of what is shown.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class DesignerApplicationData;
class HuxObjectPersistence;

class DesignerCodeView : public HuxWindow {
 public:
  static constexpr const char* kWindowName = "CodeViewWindow";
  static constexpr const char* kStringID = "DesignerCodeView";
  // The events of its buttons.
  static constexpr int32_t kCppTemplate = -5500;
  static constexpr int32_t kCppGenerated = -5501;
  static constexpr int32_t kHppTemplate = -5502;
  static constexpr int32_t kHppGenerated = -5503;
  static constexpr int32_t kIncTemplate = -5504;
  static constexpr int32_t kIncGenerated = -5505;
  static constexpr int32_t kGenerate = -5520;
  static constexpr int32_t kCancel = -5521;

  DesignerApplicationData* applicationData = nullptr;  // owned
  HuxWindowObject* cppText = nullptr;
  HuxWindowObject* hppText = nullptr;
  HuxWindowObject* incText = nullptr;

  // Read from the persistence; the three templates shown; laid out.
  DesignerCodeView(const char* name, HuxObjectPersistence* persistence);
  DesignerCodeView(const DesignerCodeView&) = delete;
  DesignerCodeView& operator=(const DesignerCodeView&) = delete;
  ~DesignerCodeView() override;

  int32_t HandleEvent(HuxEventStruct& event) override;
  // A_CLOSE_WINDOW with the window's name put at the end of the event queue:
  // the window manager closes the window of that name.
  static void PostClosing(const char* name);

 private:
  // One notebook page: the event of its template button, its text object
  // and the template's name.
  struct Page {
    int32_t templateEvent;
    const char* templateButton;
    const char* generatedButton;
    HuxWindowObject* DesignerCodeView::*text;
    const char* templateName;
  };
  static const Page kPages[3];
  static const Page* PageOf(int32_t code);

  void ShowTemplate(const Page& page);
  void ShowGenerated(const Page& page);
  void Select(const char* buttonName);
  // The window-list entry removed and the sheet reset when it edits this
  // view's data.
  void CloseSteps();
  void LayOut();
};
