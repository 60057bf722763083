// The persistence frame over an object persistence: a class derived from the
// window object states only its own record, and the frame puts it after the
// window object's record in the same stream, reads it back through the
// class's read function and registers the class in the object table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/HuxFile.hpp"
#include "objects_test_support.hpp"

using objecttest::GlobalsScope;
using objecttest::StoredObjects;

namespace {

class Stamped : public HuxWindowObject {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(Stamped);

 public:
  Stamped() : HuxWindowObject(0, 0, 2, 1) {}
  int32_t stamp = 0;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence&) { stream.Read(stamp); }
  void WriteRecord(HuxFile& stream, HuxObjectPersistence&) { stream.Write(stamp); }
};

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(Stamped, HuxWindowObject, 3990, "Stamped", 2)

// No record of its own: the frame reads and writes nothing twice.
class Plain : public Stamped {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(Plain);

 public:
  Plain() = default;
};

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(Plain, Stamped, 3991, "Plain", 2)

TEST(PersistentObjectClass, WritesItsRecordAfterTheWindowObjects) {
  GlobalsScope globals;
  StoredObjects stored;
  HuxWindowObject base(0, 0, 2, 1);
  base.SetStringID("base");
  Stamped stamped;
  stamped.SetStringID("stamped");
  stamped.stamp = 0x01020304;
  Plain plain;
  plain.SetStringID("plain");
  plain.stamp = 7;
  ASSERT_EQ(stored.Write(base), 0);
  ASSERT_EQ(stored.Write(stamped), 0);
  ASSERT_EQ(stored.Write(plain), 0);
  std::string baseRecord = *stored.Bytes("~base~objectData");
  EXPECT_EQ(*stored.Bytes("~stamped~objectData"), baseRecord + std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(*stored.Bytes("~plain~objectData"), baseRecord + std::string("\x07\0\0\0", 4));
  EXPECT_EQ(stored.persistence().GetObjectReadFunction(0, "Stamped"), &Stamped::Read);
  EXPECT_EQ(stored.persistence().GetObjectReadFunction(3991, nullptr), &Plain::Read);
  EXPECT_EQ(stored.persistence().level, 0);

  stored.SaveAndReopen();
  std::unique_ptr<HuxElement> read(Plain::Read("plain", &stored.persistence()));
  auto* readPlain = static_cast<Plain*>(read.get());
  EXPECT_EQ(readPlain->error, 0);
  EXPECT_EQ(readPlain->stamp, 7);
  EXPECT_EQ(readPlain->GetClassID(), 3991);
  EXPECT_EQ(stored.persistence().level, 0);
}

TEST(PersistentObjectClass, WithoutPersistenceTheErrorIsKept) {
  Stamped stamped;
  EXPECT_EQ(stamped.Write(nullptr), HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(stamped.error, HUX_FILE_ERROR_OPEN);
}

}  // namespace
