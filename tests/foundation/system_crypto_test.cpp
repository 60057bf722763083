// The system's cryptography through the seam: PBKDF2-HMAC-SHA-256 gives the
// published test vectors, the random bytes are the system's unless a test
// fixes them, a wipe zeroes, and the comparison finds every difference.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/HuxSystemCrypto.hpp"

namespace {

// Writes two digits for each byte, so 0x0a becomes "0a" and the text is twice as long as the data.
// The third char of pair holds the terminator.
std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (uint8_t byte : bytes) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

// Every test ends with the system's generator again.
struct FixedRandomGuard {
  // Runs also when a failed ASSERT leaves the test early, so a fixed pattern cannot reach the
  // tests that follow.
  ~FixedRandomGuard() { HuxFixRandomBytes(nullptr, 0); }
};

TEST(SystemCrypto, DerivesThePublishedPbkdf2HmacSha256Vectors) {
  // Password and salt are std::string because one vector has a zero byte inside each. The lengths
  // 9 and 5 are given there, as a plain literal would end at "pass" and "sa".
  struct Vector {
    std::string password;
    std::string salt;
    uint32_t iterations;
    const char* key;
  } vectors[] = {
      {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
      {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
      {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "89b69d0516f829893c696226650a8687"},
      {"passwd", "salt", 1,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
       "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
      {"Password", "NaCl", 80000,
       "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
       "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
  };
  for (const Vector& v : vectors) {
    // The key length follows from the expected text, two digits to a byte: 80 digits ask for 40
    // bytes, which is one SHA-256 block of 32 and 8 bytes of the next. The fill of 0xAA makes
    // bytes that were not written show up.
    std::vector<uint8_t> key(std::string(v.key).size() / 2, 0xAA);
    const std::vector<uint8_t> salt(v.salt.begin(), v.salt.end());
    ASSERT_TRUE(HuxDerivePasswordKey(v.password.data(), v.password.size(), salt.data(), salt.size(), v.iterations,
                                     key.data(), key.size()))
        << v.iterations;
    EXPECT_EQ(Hex(key), v.key) << v.iterations << " iterations, " << key.size() << " bytes";
  }
}

TEST(SystemCrypto, RefusesNoIterationsAndLeavesTheKeyZeroed) {
  std::vector<uint8_t> key(32, 0xAA);
  const uint8_t salt[] = {1, 2, 3, 4};
  // Zero iterations are refused, and the 0xAA fill must be gone afterwards, so a caller that
  // misses the answer does not go on with old bytes as a key.
  EXPECT_FALSE(HuxDerivePasswordKey("password", 8, salt, sizeof salt, 0, key.data(), key.size()));
  EXPECT_EQ(key, std::vector<uint8_t>(32, 0));
}

TEST(SystemCrypto, RandomBytesAreTheSystemsUnlessATestFixesThem) {
  FixedRandomGuard guard;
  std::vector<uint8_t> first(32), second(32);
  ASSERT_TRUE(HuxRandomBytes(first.data(), first.size()));
  ASSERT_TRUE(HuxRandomBytes(second.data(), second.size()));
  EXPECT_NE(first, second) << "two draws of 256 bits";
  EXPECT_NE(first, std::vector<uint8_t>(32, 0));

  const uint8_t pattern[] = {0x10, 0x20, 0x30};
  HuxFixRandomBytes(pattern, sizeof pattern);
  // Each draw starts the pattern anew. Seven bytes take it twice and one byte more; a second draw
  // that went on from there would begin with 0x20.
  for (int draw = 0; draw < 2; ++draw) {
    std::vector<uint8_t> bytes(7);
    ASSERT_TRUE(HuxRandomBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes, std::vector<uint8_t>({0x10, 0x20, 0x30, 0x10, 0x20, 0x30, 0x10})) << "draw " << draw;
  }

  HuxFixRandomBytes(nullptr, 0);
  ASSERT_TRUE(HuxRandomBytes(first.data(), first.size()));
  ASSERT_TRUE(HuxRandomBytes(second.data(), second.size()));
  EXPECT_NE(first, second) << "the system's generator again";
}

TEST(SystemCrypto, WipeZeroesExactlyTheBytesGiven) {
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6};
  // Starts at the second byte and covers four, so the 1 before and the 6 after show that the wipe
  // keeps to its range.
  HuxWipeBytes(bytes.data() + 1, 4);
  EXPECT_EQ(bytes, std::vector<uint8_t>({1, 0, 0, 0, 0, 6}));
  HuxWipeBytes(nullptr, 0);  // nothing to wipe
}

TEST(SystemCrypto, SameBytesFindsADifferenceAnywhere) {
  const std::vector<uint8_t> base = {9, 8, 7, 6, 5, 4, 3, 2};
  for (size_t at = 0; at < base.size(); ++at) {
    std::vector<uint8_t> other = base;
    // Flips a single bit at each place in turn, the first and the last included, so a comparison
    // that stops early or skips a byte is found out.
    other[at] ^= 0x01;
    EXPECT_FALSE(HuxSameBytes(base.data(), other.data(), base.size())) << "differs at " << at;
  }
  EXPECT_TRUE(HuxSameBytes(base.data(), base.data(), base.size()));
  std::vector<uint8_t> copy = base;
  EXPECT_TRUE(HuxSameBytes(base.data(), copy.data(), copy.size()));
  EXPECT_TRUE(HuxSameBytes(base.data(), copy.data(), 0)) << "no bytes are equal";
}

}  // namespace
