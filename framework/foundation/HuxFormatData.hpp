// PROVISIONAL stand-in until the format data branch is merged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxData.hpp"

constexpr size_t HUX_FORMAT_LINE_SIZE = 64;

class HuxFormatData : public HuxData {
  HUX_DECLARE_CLASS();

 public:
  HuxFormatData() = default;
  HuxFormatData(const HuxFormatData& other) = default;
  HuxFormatData(const char* name, HuxDataPersistence* persistence);

  int32_t Write(HuxDataPersistence* persistence) override;
  virtual int32_t GetFormattedText(char* buffer, int32_t size, const char* format) = 0;
};

const char* ExtractFormatLine(char* destination, size_t size, const char* list);
