// The Windows cryptography: CNG (bcrypt.dll), whose PBKDF2 runs over an
// HMAC provider of SHA-256.
#include <cstring>

#include "foundation/HuxSystemCrypto.hpp"
#include "platform/HuxWindows.hpp"

// After the base headers it builds on.
#include <bcrypt.h>

// Every size fits the ULONG that CNG takes.
static_assert(sizeof(size_t) <= sizeof(ULONG), "a 32-bit build");

namespace {
bool Succeeded(NTSTATUS status) { return status >= 0; }
}  // namespace

bool HuxDerivePasswordKey(const void* password, size_t passwordSize, const uint8_t* salt, size_t saltSize,
                          uint32_t iterations, uint8_t* key, size_t keySize) {
  bool done = false;
  BCRYPT_ALG_HANDLE hmac = nullptr;
  if (iterations >= 1 && Succeeded(BCryptOpenAlgorithmProvider(&hmac, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                    BCRYPT_ALG_HANDLE_HMAC_FLAG))) {
    // CNG takes the inputs through non-const pointers; it does not write them.
    done = Succeeded(BCryptDeriveKeyPBKDF2(
        hmac, static_cast<PUCHAR>(const_cast<void*>(password)), static_cast<ULONG>(passwordSize),
        const_cast<PUCHAR>(salt), static_cast<ULONG>(saltSize), iterations, key, static_cast<ULONG>(keySize), 0));
    BCryptCloseAlgorithmProvider(hmac, 0);
  }
  if (!done && keySize > 0) std::memset(key, 0, keySize);
  return done;
}

bool HuxRawRandomBytes(uint8_t* buffer, size_t size) {
  if (Succeeded(BCryptGenRandom(nullptr, buffer, static_cast<ULONG>(size), BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
    return true;
  if (size > 0) std::memset(buffer, 0, size);
  return false;
}

void HuxWipeBytes(void* buffer, size_t size) {
  if (buffer != nullptr && size > 0) SecureZeroMemory(buffer, size);
}
