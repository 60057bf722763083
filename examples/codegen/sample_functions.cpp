// The sample's classes, functions and user object, which the generated
// program's tables name.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxEventManager.hpp"
#include "sample_declarations.hpp"

namespace {
// Objects inside a window live in its directory.
constexpr int32_t kObjectLevelType = 2;
// The class identifier of every class a developer derives.
constexpr int16_t kDerivedClassID = 3500;

SampleCounter counter;
}  // namespace

// A const at namespace scope is normally private to its source; the extern declaration in the
// header gives this pointer external linkage, while the counter itself stays reachable only
// through it.
SampleCounter* const sampleCounter = &counter;

// Both sample classes are defined with the same class identifier, so the name is what tells them
// apart.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(SampleWindow, HuxWindow, kDerivedClassID, "SampleWindow", kObjectLevelType)

SampleWindow::SampleWindow(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindow(left, top, width, height) {}

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(SampleButton, HuxButton, kDerivedClassID, "SampleButton", kObjectLevelType)

SampleButton::SampleButton(int32_t left, int32_t top, int32_t width, int32_t height, const char* text)
    : HuxButton(left, top, width, height, text) {}

int32_t SampleHello(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  if (code != HuxButton::kAction) return 0;
  // Opened and closed on each press, so the line is in the file as soon as the function returns.
  // If the file cannot be opened, the press is dropped without an error.
  if (std::FILE* log = std::fopen(sampleLogFile, "a")) {
    std::fputs("SampleHello\n", log);
    std::fclose(log);
  }
  return 0;
}

int32_t SampleCount(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code != HuxButton::kAction || object == nullptr) return 0;
  // The cast is unchecked: the button's user object must be a SampleCounter or null, and with null
  // the press is not counted.
  if (auto* counted = static_cast<SampleCounter*>(object->userObject)) ++counted->presses;
  return 0;
}

// The window manager closes the window once the press is handled.
int32_t SampleCloseAbout(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code != HuxButton::kAction || object == nullptr || HuxEventManager::eventManager == nullptr) return 0;
  // Climbs to the object without a parent, so the button may sit at any depth inside the window.
  HuxWindowObject* window = object;
  while (window->parent != nullptr) window = window->parent;
  // The close event names its window by string ID, so an unnamed window cannot be asked to close.
  if (window->stringID == nullptr) return 0;
  HuxEventStruct close(A_CLOSE_WINDOW, 0);
  close.text = DuplicateString(window->stringID);
  // The copied text goes with the event once it is queued; if Put refuses it, the copy is still
  // ours to free.
  if (!HuxEventManager::eventManager->Put(close, HUX_GET_NEWEST)) std::free(close.text);
  return 0;
}

// The swapped strcmp arguments give the descending order: for "Alpha" in the list and "Beta"
// placed the answer is positive. A missing element or name counts as "", which sorts after every
// other name.
int SampleCompare(HuxElement* inList, HuxElement* placed) {
  const char* a = inList != nullptr && inList->stringID != nullptr ? inList->stringID : "";
  const char* b = placed != nullptr && placed->stringID != nullptr ? placed->stringID : "";
  return std::strcmp(b, a);
}
