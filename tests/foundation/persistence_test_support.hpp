// Helpers for the persistence tests: window-like objects written and read
// through a persistence the way every persistent class does it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"

namespace persisttest {

inline constexpr uint16_t kRead = HUX_FILE_READ;
inline constexpr uint16_t kWrite = HUX_FILE_READ_WRITE | HUX_FILE_CREATE;

// A window-like object: a record of one value and its children.
struct Obj {
  const char* className;
  int16_t classID;
  int32_t type;
  std::string name;
  int32_t value;
  std::vector<Obj> children;
};

inline Obj Window(const std::string& name, int32_t value, std::vector<Obj> children = {}) {
  return Obj{"HuxWindow", 1007, 0, name, value, std::move(children)};
}
inline Obj Button(const std::string& name, int32_t value, std::vector<Obj> children = {}) {
  return Obj{"HuxButton", 1010, 2, name, value, std::move(children)};
}

inline int32_t WriteObj(HuxDataPersistence& p, const Obj& o) {
  p.PushLevel(o.className, o.classID, o.type);
  if (p.OpenObjectStream(o.name.c_str(), kWrite) == 0) {
    p.GetCurrentStream()->Write(o.value);
    for (const Obj& child : o.children) WriteObj(p, child);
  }
  p.PopLevel();
  return p.error;
}

struct LevelEntry {
  const char* className;
  int16_t classID;
  int32_t type;
  const char* name;
};
inline const LevelEntry kMain{"HuxWindow", 1007, 0, "Main"};

struct Got {
  int32_t error;
  int32_t value;
};

// Reads each object of the chain inside the one before; answers the last.
inline Got ReadChain(HuxDataPersistence& p, const std::vector<LevelEntry>& chain, size_t i = 0) {
  const LevelEntry& s = chain[i];
  p.PushLevel(s.className, s.classID, s.type);
  Got got{0, -1};
  if (p.OpenObjectStream(s.name, kRead) == 0) {
    p.GetCurrentStream()->Read(got.value);
    if (i + 1 < chain.size()) got = ReadChain(p, chain, i + 1);
  }
  p.PopLevel();
  if (i + 1 == chain.size() || got.error == 0) got.error = p.error;
  return got;
}

inline void ExpectAtRest(const HuxDataPersistence& p) {
  EXPECT_EQ(p.level, 0);
  EXPECT_EQ(p.levels[0].useCount, 0);
  EXPECT_EQ(p.levels[0].stream, nullptr);
  EXPECT_EQ(p.refusedLevels, 0);
}

inline std::vector<uint8_t> Int32Bytes(int32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

// The names of a table's rows, walked as callers walk them: up to the end row.
inline std::vector<std::string> Names(const HuxReadFunctionStruct* rows) {
  std::vector<std::string> names;
  for (int i = 0; rows != nullptr && rows[i].classID != -1; ++i) names.push_back(rows[i].className);
  return names;
}
inline std::vector<std::string> Names(const HuxNameStruct* rows) {
  std::vector<std::string> names;
  for (int i = 0; rows != nullptr && rows[i].name != nullptr; ++i) names.push_back(rows[i].name);
  return names;
}

inline Obj Chain(int depth, int from = 1) {
  Obj o = Button("c", from);
  if (from < depth) o.children.push_back(Chain(depth, from + 1));
  return o;
}

inline std::string ChainPath(int depth) {
  std::string path;
  for (int i = 0; i < depth; ++i) path += (i > 0 ? "~c" : "c");
  return path;
}

// Reads a chain of buttons "c", each record non-zero when one more may be
// inside; answers the depth reached.
inline int ReadNested(HuxDataPersistence& p, int depth) {
  int deepest = 0;
  p.PushLevel("HuxButton", 1010, 2);
  if (p.OpenObjectStream("c", kRead) == 0) {
    int32_t more = 0;
    p.GetCurrentStream()->Read(more);
    deepest = more != 0 ? ReadNested(p, depth + 1) : depth;
    if (deepest == 0) deepest = depth;
  }
  p.PopLevel();
  return deepest;
}

}  // namespace persisttest
