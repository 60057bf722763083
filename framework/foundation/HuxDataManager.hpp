// The program's one shared record: data objects loaded on demand from the
// internationalisation file by name and class, and shared by every user.
#pragma once

#include "foundation/HuxDataRecord.hpp"

class HuxDataManager : public HuxDataRecord {
  HUX_DECLARE_CLASS();

 public:
  // The first manager made becomes dataManager.
  HuxDataManager();
  HuxDataManager(const HuxDataManager&) = delete;
  // Deletes everything still held; clears dataManager when it is this one.
  ~HuxDataManager() override;

  // The shared object of that name and class, read through i18nPersistence
  // the first time and held (and observed) by the manager from then on.
  // Null when it cannot be had. A member of the name but of another class
  // is not answered for it.
  virtual HuxData* GetData(const char* name, const char* className);
};

extern HuxDataManager* dataManager;
