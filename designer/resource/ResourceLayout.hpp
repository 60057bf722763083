// What every window of the resource file is built with: texts that keep
// their names (a button stores its text by the text's name, so an unnamed
// text would not come back), objects placed in pixels, and captions whose
// "&" marks the hot key.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/HuxRegion.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"

namespace vresource {

constexpr int32_t kPixel = 2;

// A caption without its "&" and where the "&" stood (-1 for none).
struct Caption {
  std::string text;
  int32_t hotKeyIndex = -1;
  uint8_t hotKey = 0;
};

inline Caption ParseCaption(const char* marked) {
  Caption caption;
  for (const char* c = marked; *c != 0; ++c) {
    if (*c == '&' && c[1] != 0 && caption.hotKeyIndex < 0) {
      caption.hotKeyIndex = static_cast<int32_t>(caption.text.size());
      caption.hotKey = static_cast<uint8_t>(c[1]);
      continue;
    }
    caption.text += *c;
  }
  return caption;
}

// A new string data holding the text, named.
inline HuxStringData* NamedText(const char* text, const std::string& name) {
  auto* data = new HuxStringData(text);
  data->SetStringID(name.c_str());
  return data;
}

// The object named and placed in pixels (right and bottom inclusive).
template <typename T>
T* Placed(T* object, const char* name, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  object->SetStringID(name);
  object->SetCoordinateType(kPixel);
  object->SetRegion(HuxPixelRegion(left, top, right, bottom));
  return object;
}

// A button (or menu item) that puts its value into the event queue when
// chosen, with its hot key from the caption it was made with.
template <typename T>
T* Sending(T* button, const Caption& caption, int32_t value) {
  button->SetValue(value);
  button->SetSendMessage(1);
  if (caption.hotKeyIndex >= 0) button->SetHotKey(caption.hotKey, caption.hotKeyIndex);
  return button;
}

}  // namespace vresource
