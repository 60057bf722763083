// The headless build's cryptography: OpenSSL's libcrypto.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>

#include "foundation/HuxSystemCrypto.hpp"

bool HuxDerivePasswordKey(const void* password, size_t passwordSize, const uint8_t* salt, size_t saltSize,
                          uint32_t iterations, uint8_t* key, size_t keySize) {
  // OpenSSL takes these numbers as int, so larger ones are refused before the casts could change
  // them; zero iterations are refused too.
  const bool fits = passwordSize <= INT_MAX && saltSize <= INT_MAX && keySize <= INT_MAX &&
                    iterations >= 1 && iterations <= INT_MAX;
  if (fits && PKCS5_PBKDF2_HMAC(static_cast<const char*>(password), static_cast<int>(passwordSize), salt,
                                static_cast<int>(saltSize), static_cast<int>(iterations), EVP_sha256(),
                                static_cast<int>(keySize), key) == 1)
    return true;
  // After a failure the key is all zeros, not half derived, so the result must be checked before
  // the key is used.
  if (keySize > 0) std::memset(key, 0, keySize);
  return false;
}

bool HuxRawRandomBytes(uint8_t* buffer, size_t size) {
  if (size <= INT_MAX && RAND_bytes(buffer, static_cast<int>(size)) == 1) return true;
  if (size > 0) std::memset(buffer, 0, size);
  return false;
}

void HuxWipeBytes(void* buffer, size_t size) {
  // Unlike a plain memset, OPENSSL_cleanse is not optimised away when the buffer is never read
  // again.
  if (buffer != nullptr && size > 0) OPENSSL_cleanse(buffer, size);
}
