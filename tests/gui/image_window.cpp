// A framework window holding three images of one 10 x 10 BMP file whose
// quarters are red, blue (top), green and black (bottom): drawn plain in a
// 40 x 40 region, scaled over 40 x 40 and tiled over 25 x 25; a fourth is
// the window's wallpaper, centred in its client area. The program writes
// the BMP beside the result file. Once painted it writes to the result file
// where each image lies on the screen (left and top, plain, scaled, tiled),
// then the client area's left, top, width and height; it ends when the test
// asks (the result's ".stop" file).
#include <cstdio>
#include <string>

#include "objects/HuxImage.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"
#include "../windows/window_test_support.hpp"
#include "screen_program.hpp"

namespace {

constexpr int kPixel = 2;
constexpr int kSide = 10;

void Put(std::string& bytes, unsigned value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 24 bits, rows from the bottom, each 30 bytes padded to 32.
bool WriteQuarters(const std::string& path) {
  const int rowBytes = 32;
  std::string bytes;
  Put(bytes, 0x4D42, 2);
  Put(bytes, 54 + rowBytes * kSide, 4);
  Put(bytes, 0, 4);
  Put(bytes, 54, 4);
  for (unsigned field : {40u, unsigned(kSide), unsigned(kSide)}) Put(bytes, field, 4);
  Put(bytes, 1, 2);
  Put(bytes, 24, 2);
  for (int i = 0; i < 6; ++i) Put(bytes, 0, 4);
  for (int row = kSide - 1; row >= 0; --row) {
    for (int x = 0; x < kSide; ++x) {
      bool top = row < kSide / 2, left = x < kSide / 2;
      unsigned rgb = top ? (left ? 0xFF0000 : 0x0000FF) : (left ? 0x00FF00 : 0x000000);
      Put(bytes, rgb, 3);  // blue, green, red
    }
    Put(bytes, 0, rowBytes - 3 * kSide);
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

HuxImage* AddImage(HuxWindow& window, const std::string& path, int left, int side) {
  auto* image = new HuxImage(left, 20, side, side, path.c_str(), 0);
  image->SetCoordinateType(kPixel);
  window.Add(image);
  return image;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string resultPath = commandLine != nullptr ? commandLine : "";
  if (resultPath.empty()) return 2;
  const std::string bmpPath = resultPath.substr(0, resultPath.find_last_of("\\/") + 1) + "quarters.bmp";
  if (!WriteQuarters(bmpPath)) return 5;
  HuxDisplay screen;

  HuxWindow window(100, 100, 260, 120);
  window.SetCoordinateType(kPixel);
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE})
    window.Add(windowtest::Decoration(number));
  HuxImage* plain = AddImage(window, bmpPath, 20, 40);
  HuxImage* scaled = AddImage(window, bmpPath, 80, 40);
  scaled->SetScaled(1);
  HuxImage* tiled = AddImage(window, bmpPath, 140, 25);
  tiled->SetTiled(1);
  auto* wallpaper = new HuxImage(0, 0, 1, 1, bmpPath.c_str(), 0);
  wallpaper->SetWallpaper(1);
  window.Add(wallpaper);
  for (HuxImage* image : {plain, scaled, tiled, wallpaper})
    if (image->error != 0) return 6;
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));
  if (frame == nullptr || plain->osHandle == nullptr) return 3;
  SetWindowTextA(frame, "Vorn images");
  UpdateWindow(frame);
  screentest::Pump(1000);

  FILE* result = std::fopen(resultPath.c_str(), "wb");
  if (result == nullptr) return 4;
  for (HuxImage* image : {plain, scaled, tiled}) {
    RECT place;
    GetWindowRect(static_cast<HWND>(image->osHandle), &place);
    std::fprintf(result, "%ld %ld ", place.left, place.top);
  }
  RECT client;
  GetClientRect(static_cast<HWND>(window.osHandle), &client);
  POINT origin = {0, 0};
  ClientToScreen(static_cast<HWND>(window.osHandle), &origin);
  std::fprintf(result, "%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
  std::fclose(result);

  screentest::Pump(120000, resultPath + ".stop");
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  return 0;
}
