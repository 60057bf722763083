// The operating system's cryptography, one set per platform half (CNG on
// Windows, OpenSSL's libcrypto headless): a key derived from a password with
// PBKDF2 over HMAC-SHA-256, random bytes from the system's generator, and a
// wipe of memory that the compiler may not leave out. Nothing here hashes by
// itself; the portable half (HuxSystemCrypto.cpp) adds a constant-time
// comparison and the test switch that fixes the random bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// PBKDF2-HMAC-SHA-256 of the password bytes and the salt with that many
// iterations (at least 1) into keySize bytes at key; false, the key zeroed,
// when the system refuses (the sizes are then too large for it or it has no
// such function).
bool HuxDerivePasswordKey(const void* password, size_t passwordSize, const uint8_t* salt, size_t saltSize,
                          uint32_t iterations, uint8_t* key, size_t keySize);

// size bytes for salts and keys: from the system's cryptographic generator,
// or the fixed bytes while a test has set them; false, the buffer zeroed,
// when the generator fails.
bool HuxRandomBytes(uint8_t* buffer, size_t size);

// Zeroes the bytes in a way the compiler keeps even when the memory is
// freed right after (typed passwords, derived keys).
void HuxWipeBytes(void* buffer, size_t size);

// Whether the two blocks of size bytes are equal, in a time that depends on
// size only, never on where they differ.
bool HuxSameBytes(const uint8_t* a, const uint8_t* b, size_t size);

// For tests: with bytes (not null, size above 0) every HuxRandomBytes call
// from now fills its buffer with them, repeated as often as needed, from
// their first byte each time; null switches back to the system's generator.
// The bytes are copied (at most 64).
void HuxFixRandomBytes(const uint8_t* bytes, size_t size);

// Native half: framework/platform/HuxSystemCrypto.cpp (CNG, bcrypt) and
// framework/platform/headless/HuxSystemCrypto.cpp (libcrypto). The system's
// generator, as HuxRandomBytes without the test switch.
bool HuxRawRandomBytes(uint8_t* buffer, size_t size);
