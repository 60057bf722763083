/*
 * Formats a failure message into a fixed local buffer and hands it to the virtual ReportMessage,
 * whose answer goes back to the caller. The first reporter built with the default constructor
 * becomes the global errorSystem, and destroying that object clears the global again. The message
 * table is static, so reporters share one table, loaded and released through the class message
 * functions.
 */
#include "foundation/HuxErrorSystem.hpp"

#include <cstdarg>

#include "foundation/HuxFormatEngine.hpp"

HuxErrorSystem* errorSystem = nullptr;
HuxWindowReport windowReport = nullptr;

namespace {
const HuxLanguageStruct builtInMessages[] = {
    {"Error", 0, nullptr, 0, -1},
    {"OK", 1, nullptr, 'O', 0},
    {"Cancel", 2, nullptr, 'C', 0},
    {"Help", 13, nullptr, 'H', 0},
    {"ASTERISK", 3, nullptr, 0, -1},
    {"Move", 4, nullptr, 'M', 0},
    {"Close\tAlt+F4", 5, nullptr, 'C', 0},
    {nullptr, 0, nullptr, 0, -1},
};
}  // namespace

HuxErrorStub::~HuxErrorStub() = default;

const int16_t HuxErrorSystem::classID = 2004;
const char HuxErrorSystem::className[] = "HuxErrorSystem";
HuxClassMessageTable HuxErrorSystem::messages = {HuxErrorSystem::className, builtInMessages, nullptr};

HuxErrorSystem::HuxErrorSystem() {
  if (errorSystem == nullptr) errorSystem = this;
  LoadMessages();
}

// Leaves both the global and the shared table untouched; the destructor still calls
// ReleaseMessages(0).
HuxErrorSystem::HuxErrorSystem(Detached) {}

HuxErrorSystem::~HuxErrorSystem() {
  ReleaseMessages(0);
  if (errorSystem == this) errorSystem = nullptr;
}

int16_t HuxErrorSystem::GetClassID() const { return classID; }
const char* HuxErrorSystem::GetClassName() const { return className; }
// The identity line starts here: HuxErrorStub has no class number, so no base is asked.
bool HuxErrorSystem::IsA(int16_t id) const { return id == classID; }
bool HuxErrorSystem::IsAByName(const char* name) const { return name == className; }

int32_t HuxErrorSystem::ReportError(HuxWindowManager* windowManager, const char* title, uint16_t buttons,
                                    const char* format, ...) {
  char text[HUX_ERROR_TEXT_SIZE];
  // A null format skips the formatting, and an empty text is reported instead of uninitialised
  // bytes.
  text[0] = 0;
  if (format != nullptr) {
    va_list arguments;
    va_start(arguments, format);
    FormatTextArgs(text, sizeof text, format, arguments);
    va_end(arguments);
  }
  // The engine never writes past the size it is given; the last byte stays
  // a terminator whatever a handler did.
  text[sizeof text - 1] = 0;
  return ReportMessage(windowManager, title, buttons, text);
}

void HuxErrorSystem::LoadMessages() { LoadClassMessages(messages, LoadMessages, ReleaseMessages); }

void HuxErrorSystem::ReleaseMessages(uint8_t flag) { ReleaseClassMessages(messages, flag); }
