// A data persistence that also maps class names to the read functions of
// window objects, and names to the program's compare functions, user
// functions and user objects, so that the objects written can name them.
#pragma once

#include <cstdint>

#include "foundation/HuxDataPersistence.hpp"

class HuxObjectPersistence : public HuxDataPersistence {
 public:
  // Change the tables only through the operations (see the base).
  HuxReadFunctionStruct* objectClasses = nullptr;
  HuxNameStruct* compareFunctions = nullptr;
  HuxNameStruct* userFunctions = nullptr;
  HuxNameStruct* userObjects = nullptr;

  explicit HuxObjectPersistence(HuxFileSystem* fileSystem = nullptr,
                                const HuxReadFunctionStruct* dataClassTable = nullptr,
                                const HuxReadFunctionStruct* objectClassTable = nullptr);
  // Copies all tables; the file systems are not shared (see the base).
  HuxObjectPersistence(const HuxObjectPersistence& other);
  HuxObjectPersistence& operator=(const HuxObjectPersistence&) = delete;
  ~HuxObjectPersistence() override;

  int16_t GetCurrentClassID() const override;
  const char* GetCurrentClassName() const override;

  // Adds replace the value of a row of that name, else append a row; a null
  // or empty name (and the class identifier -1) is refused.
  virtual void AddCompareFunction(const char* name, HuxCompareFunction function);
  virtual void AddObjectClass(const char* className, int16_t classID,
                              HuxObjectReadFunction readFunction);
  virtual void AddUserFunction(const char* name, HuxUserFunction function);
  virtual void AddUserObject(const char* name, void* object);
  virtual void ClearCompareFunctions();
  virtual void ClearObjectClasses();
  virtual void ClearUserFunctions();
  virtual void ClearUserObjects();
  // Null for a null name or none, and from a row that holds a value of
  // another kind.
  virtual HuxCompareFunction GetCompareFunction(const char* name) const;
  // The first row with a non-zero classID's identifier or className's name.
  virtual HuxObjectReadFunction GetObjectReadFunction(int16_t classID, const char* className) const;
  virtual HuxUserFunction GetUserFunction(const char* name) const;
  virtual void* GetUserObject(const char* name) const;
  // Clear, then add every row up to the end row; null only clears.
  virtual void SetCompareFunctionTable(const HuxNameStruct* rows);
  virtual void SetObjectClassTable(const HuxReadFunctionStruct* rows);
  virtual void SetUserFunctionTable(const HuxNameStruct* rows);
  virtual void SetUserObjectTable(const HuxNameStruct* rows);
  virtual bool RemoveCompareFunction(const char* name);
  virtual bool RemoveObjectClass(int16_t classID, const char* className);
  virtual bool RemoveUserFunction(const char* name);
  virtual bool RemoveUserObject(const char* name);
  // The object classes first, then the data classes; null when none.
  virtual const char* GetClassNameOf(int16_t classID) const;
  // The name of the first row with that value; null for a null value or none.
  virtual const char* GetCompareFunctionName(HuxCompareFunction function) const;
  virtual const char* GetUserFunctionName(HuxUserFunction function) const;
  virtual const char* GetUserObjectName(void* object) const;

  using HuxDataPersistence::Merge;
  // The base merge, then the other's compare-function, object-class,
  // user-function and user-object rows.
  void Merge(HuxObjectPersistence* other);

 private:
  HuxRowIndex objectClassIndex;
  HuxRowIndex compareFunctionIndex;
  HuxRowIndex userFunctionIndex;
  HuxRowIndex userObjectIndex;

  const HuxReadFunctionStruct* FindObjectClassByID(int16_t classID) const;
  const HuxReadFunctionStruct* FindObjectClassByName(const char* className) const;
  // Each adds every row up to the end row with its Add operation.
  void AddObjectClasses(const HuxReadFunctionStruct* rows);
  void AddCompareFunctions(const HuxNameStruct* rows);
  void AddUserFunctions(const HuxNameStruct* rows);
  void AddUserObjects(const HuxNameStruct* rows);
};
