// The element every framework object derives from: list links, number and
// name identifiers, and the class identity used by persistence and type tests.
#pragma once

#include <cstdint>

// Declares the class identity of a class on the HuxElement line. Persistent
// classes use the forms of HuxPersistentClass.hpp, which add their frame.
#define HUX_DECLARE_CLASS()                                  \
 public:                                                     \
  static const int16_t classID;                              \
  static const char className[];                             \
  int16_t GetClassID() const override;                       \
  const char* GetClassName() const override;                 \
  bool IsA(int16_t id) const override;                       \
  bool IsAByName(const char* name) const override

// Defines it: IsA and IsAByName answer for the class and then ask its base.
#define HUX_DEFINE_CLASS(Class, Base, id, name)                                     \
  const int16_t Class::classID = (id);                                              \
  const char Class::className[] = name;                                             \
  int16_t Class::GetClassID() const { return classID; }                             \
  const char* Class::GetClassName() const { return className; }                     \
  bool Class::IsA(int16_t testID) const {                                           \
    return testID == classID || Base::IsA(testID);                                  \
  }                                                                                 \
  bool Class::IsAByName(const char* testName) const {                               \
    return testName == className || Base::IsAByName(testName);                      \
  }

class HuxElement {
 public:
  HuxElement* previous = nullptr;
  HuxElement* next = nullptr;
  int16_t numberID = 0;
  char* stringID = nullptr;

  static const int16_t classID;
  static const char className[];

  HuxElement() = default;
  HuxElement(const HuxElement& other);
  HuxElement& operator=(const HuxElement&) = delete;
  virtual ~HuxElement();

  virtual HuxElement* MatchNumberID(int16_t id);
  virtual HuxElement* MatchStringID(const char* text);
  virtual int16_t GetClassID() const;
  virtual const char* GetClassName() const;
  virtual bool IsA(int16_t id) const;
  virtual bool IsAByName(const char* name) const;

  int16_t SetNumberID(int16_t id);
  char* SetStringID(const char* text);
  int GetListIndex() const;
  HuxElement* CastTo(int16_t id);
};
