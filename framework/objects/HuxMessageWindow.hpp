// The framework's message box: a dialog that shows a message, an optional
// system icon and a row of buttons chosen by a bit mask (1 OK, 2 Yes, 4 No,
// 8 Abort, 16 Retry, 32 Ignore, 64 Cancel, 128 Help). Run with RunModal it
// answers the value of the button pressed: -2999 + k for the button of bit
// number k, except Help, which sends S_HELP and leaves the box open.
//
// The children are not stored: preparing the window (S_PREPARE_OBJECT)
// builds the border, the system button and title, the icon, the message
// text and the buttons, and preparing it again builds the icon and the
// buttons anew. S_COMPUTE_SIZE lays the window out from the sizes of its
// text and buttons, measured through the display, and centres it.
//
// The message is formatted into a buffer of kMessageSize bytes; a longer
// one is cut short. Outside text belongs in an argument to "%s", never in
// the format.
//
// IsA answers for the window's classes but not for the dialog's: a message
// window is no HuxDialogWindow to a caller that asks.
//
// Files: HuxMessageWindow.cpp (construction, settings, children, record,
// the error report), HuxMessageWindowLayout.cpp (the layout). No native half
// of its own: the dialog's frame serves, and the display measures the text
// on the screen's device context.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/HuxClassMessages.hpp"
#include "objects/HuxDialogWindow.hpp"

class HuxButton;
class HuxIcon;
class HuxStringData;
class HuxText;
class HuxTitle;

class HuxMessageWindow : public HuxDialogWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxMessageWindow);

 public:
  static constexpr size_t kMessageSize = 1024;
  static HuxClassMessageTable messages;

  uint16_t buttons = 0;
  uint16_t defaultButton = 0;  // the bit of the default button, 0 none
  uint16_t image = 0;          // 0 none, 1 asterisk, 2 exclamation, 3 hand, 4 question
  HuxIcon* icon = nullptr;
  HuxText* messageText = nullptr;
  HuxTitle* title = nullptr;  // a support object once added
  HuxButton* firstButton = nullptr;

  // The title data is shared; the message is format with the arguments.
  HuxMessageWindow(HuxStringData* titleData, uint16_t image, uint16_t buttons, uint16_t defaultButton,
                   const char* format, ...);
  // Over a new string data holding a copy of the title text.
  HuxMessageWindow(const char* titleText, uint16_t image, uint16_t buttons, uint16_t defaultButton,
                   const char* format, ...);
  // The settings and the message; no children and no title of its own.
  HuxMessageWindow(const HuxMessageWindow& source);
  using HuxWindow::SetDefaultButton;
  HuxMessageWindow& operator=(const HuxMessageWindow&) = delete;
  // A title or message text never added goes with the window.
  ~HuxMessageWindow() override;

  // The value the button of the bit sends: -2999 + its bit number, S_HELP
  // for Help, 0 for no single bit of the eight.
  static int32_t ButtonValue(uint16_t bit);
  // The error report in a message window: the title, the hand (image 3),
  // the buttons with OK the default, and the text shown as it is. Runs it
  // modally and answers the button pressed; closed without one (or ended by
  // a quit) it answers S_DLG_CANCEL, as a report answers nothing else.
  static int32_t Report(const char* title, uint16_t buttons, const char* text);
  // The class's table, loaded once; a set flag lets it go.
  static void LoadLanguageData();
  static void ReleaseLanguageData(uint8_t flag);

  // Effective only while the window has no native window; each answers the
  // field as it then is.
  virtual uint16_t SetButtons(uint16_t bits);
  virtual uint16_t ClearButtons(uint16_t bits);
  virtual uint16_t SetDefaultButton(uint16_t bit);
  virtual uint16_t SetImage(uint16_t number);
  // Makes the message text the first time, then gives it the new text.
  virtual void SetMessage(const char* text);
  // The message, empty without a message text.
  std::string GetMessage();

  // S_PREPARE_OBJECT builds the children first; S_COMPUTE_SIZE lays out.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  // The children and support objects are not stored: preparing the window
  // builds them again. Both answer the persistence's error.
  int32_t WriteChildren(HuxObjectPersistence* persistence) override;
  int32_t WriteSupportObjects(HuxObjectPersistence* persistence) override;

  // Over the dialog's: always drawn at once and moveable, never destroyable,
  // locked, maximized or minimized, single selection; no help-object tip.
  HUX_PIN_SETTINGS(HuxDialogWindow, {HuxSetting::automaticUpdate, 1}, {HuxSetting::destroyable, 0},
                   {HuxSetting::locked, 0}, {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0},
                   {HuxSetting::moveable, 1}, {HuxSetting::selectionType, 0}, {HuxSetting::helpObjectTip, 0})

  // The pixel sizes the layout works from: the message's lines and the
  // button texts as the display measures them.
  struct Measures {
    int32_t textWidth = 0;   // the widest line
    int32_t textHeight = 0;  // the line heights, plus one per line
    int32_t buttonText = 0;  // the widest button text
  };
  // Where the layout puts everything, in pixels: the client area's size,
  // the message text's region, and for the buttons their left edges, their
  // common width and bottom edge (each stands its own height above it).
  struct Layout {
    int32_t width = 0;
    int32_t height = 0;
    HuxRegionStruct text;
    std::vector<int32_t> buttonLefts;
    int32_t buttonWidth = 0;
    int32_t buttonBottom = 0;
  };
  // The layout from the measures, the number of buttons, the icon and its
  // size, the cell size and the display's post-space.
  static Layout ComputeLayout(const Measures& measures, int32_t buttonCount, bool hasIcon, int32_t iconWidth,
                              int32_t iconHeight, int32_t cellWidth, int32_t cellHeight, int32_t postSpace);
  // The lines of a text: ended by "\n", "\r", "\r\n" or the end.
  static std::vector<std::string> SplitLines(const char* text);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  void SetUp(HuxTitle* newTitle, uint16_t newImage, uint16_t newButtons, uint16_t newDefault,
             const char* format, va_list arguments);
  void BuildChildren();
  void DeleteButtons();
  HuxButton* MakeButton(uint16_t bit);
  int32_t ComputeSize(HuxEventStruct& event);
  Measures Measure();
};
