// The developer's own half of the code-generation sample: the classes,
// functions and object its document names. The generated header includes
// this file (the document's INCLUDES), so the generated tables find every
// name declared here.
#pragma once

#include <cstdint>

#include "objects/HuxFramework.hpp"

// The main window's class: a framework window stored under its own name.
class SampleWindow : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(SampleWindow);

 public:
  SampleWindow(int32_t left, int32_t top, int32_t width, int32_t height);
};

// The main button's class: a framework button stored under its own name.
class SampleButton : public HuxButton {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(SampleButton);

 public:
  SampleButton(int32_t left, int32_t top, int32_t width, int32_t height, const char* text);
};

// What the counting button counts: its presses.
struct SampleCounter {
  int32_t presses = 0;
};

// The user object the counting button names.
extern SampleCounter* const sampleCounter;

// The main button's user function: each press (its action) appends the line
// "SampleHello" to the file sampleLogFile in the current directory.
constexpr const char* sampleLogFile = "codegen_sample.log";
int32_t SampleHello(HuxWindowObject* object, HuxEventStruct& event, int32_t code);
// The counting button's user function: each press counts one in the
// button's user object.
int32_t SampleCount(HuxWindowObject* object, HuxEventStruct& event, int32_t code);
// The about window's OK: a press closes the window that holds the button.
int32_t SampleCloseAbout(HuxWindowObject* object, HuxEventStruct& event, int32_t code);

// The list's order: its entries by name, from Z to A.
int SampleCompare(HuxElement* inList, HuxElement* placed);
