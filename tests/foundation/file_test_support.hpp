// Helpers for the file tests: a private temporary directory, guards that put
// back the current directory and environment variables, and a file in memory.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxTextConversion.hpp"

namespace filetest {

namespace fs = std::filesystem;

// A path written with "/" in the platform's separator.
inline std::string Sep(std::string path) {
  for (char& c : path)
    if (c == '/') c = DirectorySeparatorChar();
  return path;
}

inline std::string Join(const std::string& directory, const std::string& name) {
  return directory + DirectorySeparatorChar() + name;
}

class TempDirectory {
 public:
  TempDirectory() {
    // Tests run side by side in many processes: a name another process took
    // first is passed over (create_directory answers false), never shared.
    static std::atomic<int> counter{0};
    for (;;) {
      auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
      path_ = fs::temp_directory_path() /
              ("vorn_test_" + std::to_string(stamp) + "_" + std::to_string(counter++));
      if (fs::create_directory(path_)) break;
    }
  }
  ~TempDirectory() {
    std::error_code ignored;
    // Read-only entries could not be deleted on Windows.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
      if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  std::string Path() const { return path_.string(); }
  std::string Path(const std::string& relative) const { return Join(Path(), Sep(relative)); }

  void WriteFile(const std::string& relative, const std::string& contents) const {
    std::ofstream out(Path(relative), std::ios::binary);
    out << contents;
  }
  void MakeDirectory(const std::string& relative) const { fs::create_directories(Path(relative)); }

 private:
  fs::path path_;
};

inline bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts the current directory back when the test ends.
class CurrentDirectoryGuard {
 public:
  CurrentDirectoryGuard() : saved_(fs::current_path()) {}
  ~CurrentDirectoryGuard() {
    std::error_code ignored;
    fs::current_path(saved_, ignored);
  }

 private:
  fs::path saved_;
};

// Sets (or with null removes) an environment variable for one test.
class EnvironmentGuard {
 public:
  EnvironmentGuard(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    Set(value);
  }
  ~EnvironmentGuard() { Set(saved_ ? saved_->c_str() : nullptr); }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

 private:
  void Set(const char* value) {
#ifdef _WIN32
    // "NAME=" removes the variable; Windows keeps no empty values here.
    std::string assignment = name_ + "=" + (value != nullptr ? value : "");
    _putenv(assignment.c_str());
#else
    if (value != nullptr)
      setenv(name_.c_str(), value, 1);
    else
      unsetenv(name_.c_str());
#endif
  }
  std::string name_;
  std::optional<std::string> saved_;
};

// A HuxFile over bytes in memory, to look at the stored forms exactly.
class MemoryFile : public HuxFile {
 public:
  std::vector<uint8_t> bytes;
  int32_t position = 0;

  explicit MemoryFile(std::vector<uint8_t> contents = {})
      : HuxFile(HUX_FILE_READ_WRITE), bytes(std::move(contents)) {}

  int32_t GetLength() override { return static_cast<int32_t>(bytes.size()); }
  int32_t Seek(int32_t offset, int32_t origin) override {
    int32_t base = origin == 0 ? 0 : origin == 1 ? position : GetLength();
    if (base + offset < 0) {
      error = HUX_FILE_ERROR_SEEK;
      return -1;
    }
    position = base + offset;
    return 0;
  }
  int32_t Tell() override { return position; }
  int32_t ReadData(void* buffer, int32_t size) override {
    int32_t available = GetLength() - position;
    int32_t moved = size < available ? size : (available > 0 ? available : 0);
    if (moved > 0) std::memcpy(buffer, bytes.data() + position, static_cast<size_t>(moved));
    position += moved;
    return moved;
  }
  int32_t WriteData(const void* buffer, int32_t size) override {
    const auto* data = static_cast<const uint8_t*>(buffer);
    if (static_cast<size_t>(position + size) > bytes.size()) bytes.resize(position + size);
    std::memcpy(bytes.data() + position, data, static_cast<size_t>(size));
    position += size;
    return size;
  }
};

}  // namespace filetest
