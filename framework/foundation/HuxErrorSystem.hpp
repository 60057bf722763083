// The global error reporter: failures the user must see are formatted with
// the framework's own engine and shown in a modal message window with a
// title and a set of buttons; the caller gets the button pressed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxClassMessages.hpp"

class HuxWindowManager;

// The abstract reporter.
class HuxErrorStub {
 public:
  HuxErrorStub() = default;
  HuxErrorStub(const HuxErrorStub&) = delete;
  HuxErrorStub& operator=(const HuxErrorStub&) = delete;
  virtual ~HuxErrorStub();
  virtual int32_t ReportMessage(HuxWindowManager* windowManager, const char* title, uint16_t buttons,
                                const char* text) = 0;
};

// Button mask of the message window.
constexpr uint16_t HUX_BUTTON_OK = 0x01;
constexpr uint16_t HUX_BUTTON_YES = 0x02;
constexpr uint16_t HUX_BUTTON_NO = 0x04;
constexpr uint16_t HUX_BUTTON_ABORT = 0x08;
constexpr uint16_t HUX_BUTTON_RETRY = 0x10;
constexpr uint16_t HUX_BUTTON_IGNORE = 0x20;
constexpr uint16_t HUX_BUTTON_CANCEL = 0x40;
constexpr uint16_t HUX_BUTTON_HELP = 0x80;

// The buffer a report is formatted into: longer messages are cut to fit.
constexpr size_t HUX_ERROR_TEXT_SIZE = 1024;

class HuxErrorSystem : public HuxErrorStub {
 public:
  static const int16_t classID;
  static const char className[];
  // "HuxErrorSystem": the texts of the message window's parts.
  static HuxClassMessageTable messages;

  // Tag of the constructor that neither becomes errorSystem nor loads the table.
  struct Detached {};

  // Becomes errorSystem when there is none, then loads the message table.
  HuxErrorSystem();
  explicit HuxErrorSystem(Detached);
  // Clears errorSystem when it is this object; the message table stays
  // until the internationalisation handlers release it.
  ~HuxErrorSystem() override;

  // The platform's: a beep and a modal message window showing the text as
  // it is (windowReport's, or the system's box without it); answers the
  // dialog result of the button pressed.
  int32_t ReportMessage(HuxWindowManager* windowManager, const char* title, uint16_t buttons,
                        const char* text) override;
  virtual int16_t GetClassID() const;
  virtual const char* GetClassName() const;
  virtual bool IsA(int16_t id) const;
  virtual bool IsAByName(const char* name) const;

  // Formats into HUX_ERROR_TEXT_SIZE bytes (at most 1023 characters, a
  // longer message is cut) and reports it through ReportMessage. The format
  // is the caller's own text or a text of a checked message table; a text
  // from outside goes in as the argument of a "%s", never as the format.
  int32_t ReportError(HuxWindowManager* windowManager, const char* title, uint16_t buttons,
                      const char* format, ...);

  static void LoadMessages();
  static void ReleaseMessages(uint8_t flag);
};

// The reporter everyone uses, null until the first HuxErrorSystem is built.
extern HuxErrorSystem* errorSystem;

// The window layer's report: the text shown as it is in the framework's own
// message window, answering the button pressed. The application sets it
// while its window manager exists; without it the platform's report shows
// the system's message box.
using HuxWindowReport = int32_t (*)(const char* title, uint16_t buttons, const char* text);
extern HuxWindowReport windowReport;
