// The portable half of the system's cryptography: the test switch in front
// of the system's generator, and the constant-time comparison.
#include "foundation/HuxSystemCrypto.hpp"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kMaximumFixed = 64;
uint8_t fixedBytes[kMaximumFixed];
size_t fixedSize = 0;  // 0: the system's generator
}  // namespace

void HuxFixRandomBytes(const uint8_t* bytes, size_t size) {
  fixedSize = bytes != nullptr ? std::min(size, kMaximumFixed) : 0;
  if (fixedSize > 0) std::memcpy(fixedBytes, bytes, fixedSize);
}

bool HuxRandomBytes(uint8_t* buffer, size_t size) {
  if (fixedSize == 0) return HuxRawRandomBytes(buffer, size);
  for (size_t i = 0; i < size; ++i) buffer[i] = fixedBytes[i % fixedSize];
  return true;
}

bool HuxSameBytes(const uint8_t* a, const uint8_t* b, size_t size) {
  // Every byte is looked at; volatile keeps the compiler from ending early.
  volatile uint8_t difference = 0;
  for (size_t i = 0; i < size; ++i) difference = difference | static_cast<uint8_t>(a[i] ^ b[i]);
  return difference == 0;
}
