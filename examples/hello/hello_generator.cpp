// Writes hello.vrn at build time, on the build machine: the window of the
// program, laid out in pixels, through the framework's persistence. The
// program reads the same records on Windows.
#include <cstdio>

#include "foundation/HuxI18n.hpp"
#include "hello.hpp"
#include "objects/HuxFramework.hpp"

namespace {

// Only the function's name is stored; the program gives its own under it.
int32_t Greet(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }

template <typename T>
T* Place(T* object, const char* name, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  object->SetStringID(name);
  object->SetCoordinateType(2);  // pixels
  object->SetRegion(HuxPixelRegion(left, top, right, bottom));
  return object;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hello_generator FILE.vrn\n");
    return 2;
  }
  HuxStorage storage(argv[1], HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  HuxObjectPersistence persistence(&storage);
  persistence.AddUserFunction(hello::kGreet, Greet);

  HuxWindow window(0, 0, 1, 1);
  Place(&window, hello::kWindow, 40, 40, 399, 259);  // on the screen
  window.AddDecorations(new HuxStringData("Hello"));  // frame, caption and its buttons
  window.Add(Place(new HuxPrompt(0, 0, 1, "Name:"), "namePrompt", 10, 10, 79, 33));
  window.Add(Place(new HuxString(0, 0, 1, "World", 40), hello::kName, 90, 10, 239, 33));
  window.Add(Place(new HuxPrompt(0, 0, 1, "Age:"), "agePrompt", 10, 42, 79, 65));
  auto* age = Place(new HuxInteger(0, 0, 1, int32_t{30}), "age", 90, 42, 159, 65);
  age->SetRange("0..150");
  window.Add(age);
  auto* greet = Place(new HuxButton(0, 0, 1, 1, "Greet"), "greet", 250, 10, 339, 37);
  greet->SetUserFunction(Greet);
  window.Add(greet);
  auto* colours = Place(new HuxVtList(0, 0, 1, 1), "colours", 10, 76, 159, 175);
  for (const char* colour : {"Red", "Green", "Blue"}) {
    auto* item = new HuxString(0, 0, 10, colour);
    item->SetStringID(colour);
    colours->Add(item);
  }
  window.Add(colours);

  const bool written = window.Write(&persistence) == 0 && storage.Save(0) == 0;
  if (!written) std::fprintf(stderr, "hello_generator: writing %s failed\n", argv[1]);
  RunI18nHandlers(1);  // the fields' texts started the internationalisation service
  return written ? 0 : 1;
}
