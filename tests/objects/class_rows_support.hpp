// A check of the rows of a class table: each row's read function, asked for
// an object the file does not hold, makes an object of the row's own class
// (the row's identifier, and its class name as the very text of the row),
// so that the row reads back what its class writes, and leaves every level.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxElement.hpp"
#include "foundation/HuxPersistenceRows.hpp"
#include "objects_test_support.hpp"

namespace classrows {

// Reading a text field starts the internationalisation service, which ends
// with the test.
class ClassRows : public ::testing::Test {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

inline void ExpectEachRowMakesItsClass(const HuxReadFunctionStruct* rows) {
  objecttest::GlobalsScope globals;
  objecttest::StoredObjects stored;
  HuxObjectPersistence& persistence = stored.persistence();
  for (const HuxReadFunctionStruct* row = rows; row->classID != -1; ++row) {
    SCOPED_TRACE(row->className);
    std::unique_ptr<HuxElement> made;
    if (HuxObjectReadFunction read = row->readFunction.GetObjectReadFunction())
      made.reset(read("absent", &persistence));
    else if (HuxDataReadFunction readData = row->readFunction.GetDataReadFunction())
      made.reset(readData("absent", &persistence));
    ASSERT_NE(made, nullptr) << "the row holds no read function";
    EXPECT_EQ(made->GetClassID(), row->classID);
    EXPECT_EQ(made->GetClassName(), row->className);
    EXPECT_EQ(persistence.level, 0);
  }
}

}  // namespace classrows
