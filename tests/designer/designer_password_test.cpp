// The stored form of a document's password: the salted entry's exact text
// for a fixed salt, which entries a typed text opens (salted and plain, and
// no damaged one), fresh salts, and the wipe of a dialog's field.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../objects/string_test_support.hpp"
#include "core/documents/DesignerPassword.hpp"
#include "foundation/HuxStringData.hpp"
#include "foundation/HuxSystemCrypto.hpp"
#include "objects/HuxString.hpp"

namespace {

const uint8_t kSalt[DesignerPassword::kSaltSize] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// "Secret" with the salt 00 01 ... 0f and 1000 iterations: PBKDF2-HMAC-SHA-256
// as any other implementation derives it.
const std::string kSecretEntry =
    "\x01PBKDF2-SHA256$1000$000102030405060708090a0b0c0d0e0f$"
    "c3225a7211a0045dfcb17576b4fd90121180d916c50596387242bd61bb2fa3a0";

class PasswordEntry : public ::testing::Test {
 protected:
  ~PasswordEntry() override { HuxFixRandomBytes(nullptr, 0); }
  void FixSalt() { HuxFixRandomBytes(kSalt, sizeof kSalt); }
};

TEST_F(PasswordEntry, ASaltedEntryHoldsTheCountTheSaltAndTheDigest) {
  FixSalt();
  std::string entry;
  ASSERT_TRUE(DesignerPassword::MakeEntry("Secret", 1000, entry));
  EXPECT_EQ(entry, kSecretEntry);
  EXPECT_TRUE(DesignerPassword::IsSalted(entry.c_str()));

  ASSERT_TRUE(DesignerPassword::MakeEntry("Secret", entry));
  EXPECT_EQ(entry.substr(0, 22), "\x01PBKDF2-SHA256$" + std::to_string(DesignerPassword::kIterations) + "$")
      << "new entries get the designer's count";
  EXPECT_TRUE(DesignerPassword::Matches(entry.c_str(), "Secret"));
}

TEST_F(PasswordEntry, AnEmptyTextIsStoredEmptyAndABadCountIsRefused) {
  std::string entry = "left over";
  ASSERT_TRUE(DesignerPassword::MakeEntry("", 1000, entry));
  EXPECT_EQ(entry, "");
  for (uint32_t count : {0u, DesignerPassword::kMaximumIterations + 1}) {
    entry = "left over";
    EXPECT_FALSE(DesignerPassword::MakeEntry("Secret", count, entry)) << count;
    EXPECT_EQ(entry, "") << count;
  }
}

TEST_F(PasswordEntry, EachNewEntryHasASaltOfItsOwn) {
  std::string first, second;
  ASSERT_TRUE(DesignerPassword::MakeEntry("Secret", 1000, first));
  ASSERT_TRUE(DesignerPassword::MakeEntry("Secret", 1000, second));
  EXPECT_NE(first, second);
  EXPECT_TRUE(DesignerPassword::Matches(first.c_str(), "Secret"));
  EXPECT_TRUE(DesignerPassword::Matches(second.c_str(), "Secret"));
}

TEST_F(PasswordEntry, ATypedTextOpensOnlyTheEntryOfThatExactText) {
  struct Case {
    std::string entry;
    const char* typed;
    bool opens;
  } cases[] = {
      {kSecretEntry, "Secret", true},
      {kSecretEntry, "secret", false},
      {kSecretEntry, "Secre", false},
      {kSecretEntry, "Secret ", false},
      {kSecretEntry, "", false},
      {kSecretEntry, kSecretEntry.c_str(), false},  // the entry itself is no password
      // Plain entries of older documents, compared exactly.
      {"Secret", "Secret", true},
      {"Secret", "SECRET", false},
      {"Secret", "Secre", false},
      {"Secret", "SecretSecret", false},
      {"Secret", "", false},
      {"a", "a", true},
      {"a", "aa", false},
      // No password at all is nothing to open.
      {"", "", false},
      {"", "Secret", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DesignerPassword::Matches(c.entry.c_str(), c.typed), c.opens)
        << "entry \"" << c.entry << "\", typed \"" << c.typed << "\"";
}

// A salted entry that is damaged never opens, not even for the text it was
// made from, and a huge count is refused before any work.
TEST_F(PasswordEntry, ADamagedSaltedEntryOpensNothing) {
  const std::string salt = "000102030405060708090a0b0c0d0e0f";
  const std::string digest = "c3225a7211a0045dfcb17576b4fd90121180d916c50596387242bd61bb2fa3a0";
  const std::string damaged[] = {
      "\x01PBKDF2-SHA1$1000$" + salt + "$" + digest,
      "\x01pbkdf2-sha256$1000$" + salt + "$" + digest,
      "\x01PBKDF2-SHA256$0$" + salt + "$" + digest,
      "\x01PBKDF2-SHA256$01000$" + salt + "$" + digest,
      "\x01PBKDF2-SHA256$$" + salt + "$" + digest,
      "\x01PBKDF2-SHA256$4294968296$" + salt + "$" + digest,  // 2^32 + 1000
      "\x01PBKDF2-SHA256$10000001$" + salt + "$" + digest,
      "\x01PBKDF2-SHA256$1000$" + salt.substr(2) + "$" + digest,
      "\x01PBKDF2-SHA256$1000$" + salt + "00$" + digest,
      "\x01PBKDF2-SHA256$1000$" + salt + "$" + digest.substr(2),
      "\x01PBKDF2-SHA256$1000$" + salt + "$" + digest + "0",
      "\x01PBKDF2-SHA256$1000$" + salt + "$C3225A7211A0045DFCB17576B4FD90121180D916C50596387242BD61BB2FA3A0",
      "\x01PBKDF2-SHA256$1000$" + salt + digest,
      "\x01PBKDF2-SHA256$1000$" + salt + "$" + digest.substr(0, 63) + "g",
      "\x01",
  };
  ASSERT_TRUE(DesignerPassword::Matches(kSecretEntry.c_str(), "Secret"));
  for (const std::string& entry : damaged) {
    EXPECT_TRUE(DesignerPassword::IsSalted(entry.c_str())) << entry;
    EXPECT_FALSE(DesignerPassword::Matches(entry.c_str(), "Secret")) << entry;
  }
}

class PasswordField : public stringtest::StringTest {};

TEST_F(PasswordField, WipingAFieldEmptiesItAndZeroesItsWholeBuffer) {
  HuxString field(0, 0, 20, "Secret typed here");
  HuxStringData* data = field.stringData;
  ASSERT_NE(data, nullptr);
  DesignerPassword::WipeField(&field);
  EXPECT_STREQ(field.GetText(), "");
  ASSERT_EQ(field.stringData, data) << "the same buffer, not a new one";
  EXPECT_EQ(std::string(data->text, static_cast<size_t>(data->bufferSize)),
            std::string(static_cast<size_t>(data->bufferSize), '\0'));
  DesignerPassword::WipeField(nullptr);
}

}  // namespace
