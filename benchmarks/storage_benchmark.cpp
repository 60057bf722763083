// Times the storage data file against plain stdio moving the same bytes:
// objects written into a storage, saved, opened again and read back whole,
// at two sizes and in two layouts (spread over directories, all in one).
// Usage: storage_benchmark [DIRECTORY]   (default: the current directory)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxStorage.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "foundation/HuxTextConversion.hpp"

namespace {
constexpr int32_t objectSize = 5000;
constexpr uint16_t createMode = HUX_FILE_READ_WRITE | HUX_FILE_CREATE;

using Clock = std::chrono::steady_clock;

// Returns seconds; the steady clock never steps back, so a change of the system time cannot
// distort a figure.
double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Layout {
  int objects;
  int directories;  // 0: every object in the root
};

struct Figures {
  double build = 0;  // streams written and closed (into the temporary file)
  double save = 0;
  double read = 0;   // open the saved file, read every object
  double plainWrite = 0;
  double plainRead = 0;
};

// Spreads objects round robin: with 100 directories, object 205 becomes "~dir005~object00205". The
// directory part must match the names Run passes to MakeDirectory, and reading relies on getting
// the same path for the same i.
std::string ObjectPath(const Layout& layout, int i) {
  char path[64];
  if (layout.directories == 0)
    std::snprintf(path, sizeof path, "~object%05d", i);
  else
    std::snprintf(path, sizeof path, "~dir%03d~object%05d", i % layout.directories, i);
  return path;
}

// Does not return, so code after a call can rely on the checked condition. Run's locals are not
// unwound and its bench files are not removed.
void Fail(const char* what) {
  std::fprintf(stderr, "storage_benchmark: %s failed\n", what);
  std::exit(1);
}

// Each object's bytes differ, so that a mix-up shows in the check sums.
void FillObject(std::vector<uint8_t>& bytes, int i) {
  // The multiplier is odd, so different values of i give different start states; unsigned
  // arithmetic wraps by definition.
  uint32_t state = 2654435761u * static_cast<uint32_t>(i + 1);
  for (uint8_t& b : bytes) {
    state = state * 1664525u + 1013904223u;
    // Takes the top byte because the low bits of such a generator repeat after short periods.
    b = static_cast<uint8_t>(state >> 24);
  }
}

// Depends on order as well as content: bytes 1, 2 give 33, while 2, 1 give 63.
uint32_t Sum(const std::vector<uint8_t>& bytes) {
  uint32_t sum = 0;
  for (uint8_t b : bytes) sum = sum * 31 + b;
  return sum;
}

Figures Run(const std::string& directory, const Layout& layout) {
  Figures f;
  std::string storageName = directory + DirectorySeparatorChar() + "bench.vrn";
  std::string plainName = directory + DirectorySeparatorChar() + "bench.plain";
  std::vector<uint8_t> bytes(objectSize);
  // Expected sums are worked out before any clock starts; both read loops compare against them.
  std::vector<uint32_t> sums(layout.objects);
  for (int i = 0; i < layout.objects; ++i) {
    FillObject(bytes, i);
    sums[i] = Sum(bytes);
  }

  {
    // The block ends the storage's life before the same file is opened again below. Creating it is
    // not timed, as the clock starts afterwards.
    HuxStorage storage(storageName.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    if (storage.error != 0) Fail("creating the storage");
    Clock::time_point start = Clock::now();
    for (int d = 0; d < layout.directories; ++d) {
      char name[16];
      std::snprintf(name, sizeof name, "~dir%03d", d);
      if (storage.MakeDirectory(name, nullptr, 0) != 0) Fail("MakeDirectory");
    }
    for (int i = 0; i < layout.objects; ++i) {
      // Filling is part of the build time; the plain write loop fills each object too.
      FillObject(bytes, i);
      HuxFile* file = storage.OpenObject(ObjectPath(layout, i).c_str(), createMode, nullptr, 0);
      if (file == nullptr || file->WriteData(bytes.data(), objectSize) != objectSize ||
          storage.CloseObject(file) != 0)
        Fail("writing a stream");
    }
    f.build = Since(start);
    start = Clock::now();
    if (storage.Save(0) != 0) Fail("Save");
    f.save = Since(start);
  }
  {
    // Started before the constructor, so that opening the storage counts as reading.
    Clock::time_point start = Clock::now();
    HuxStorage storage(storageName.c_str(), HUX_STORAGE_READ);
    if (storage.error != 0) Fail("opening the saved storage");
    for (int i = 0; i < layout.objects; ++i) {
      HuxFile* file = storage.OpenObject(ObjectPath(layout, i).c_str(), HUX_FILE_READ, nullptr, 0);
      // The length is tested before the sum, so a short read fails without summing bytes left from
      // the previous object. The plain read pays for the same sum.
      if (file == nullptr || file->ReadData(bytes.data(), objectSize) != objectSize ||
          Sum(bytes) != sums[i])
        Fail("reading a stream back");
      storage.CloseObject(file);
    }
    f.read = Since(start);
  }

  // The same bytes through plain stdio, flushed to the disk like a save.
  Clock::time_point start = Clock::now();
  std::FILE* out = std::fopen(plainName.c_str(), "wb");
  if (out == nullptr) Fail("creating the plain file");
  for (int i = 0; i < layout.objects; ++i) {
    FillObject(bytes, i);
    if (std::fwrite(bytes.data(), 1, objectSize, out) != static_cast<size_t>(objectSize))
      Fail("plain write");
  }
  // The flush needs the stream still open, so it precedes fclose, and both fall within the plain
  // write time.
  if (FlushFileToDisk(out) != 0 || std::fclose(out) != 0) Fail("plain flush");
  f.plainWrite = Since(start);
  start = Clock::now();
  std::FILE* in = std::fopen(plainName.c_str(), "rb");
  if (in == nullptr) Fail("opening the plain file");
  for (int i = 0; i < layout.objects; ++i) {
    // Objects lie back to back without separators, so the fixed size alone finds them: object 3
    // starts at byte 15000.
    if (std::fread(bytes.data(), 1, objectSize, in) != static_cast<size_t>(objectSize) ||
        Sum(bytes) != sums[i])
      Fail("plain read");
  }
  std::fclose(in);
  f.plainRead = Since(start);

  // Both files are closed by now, and the next Run, which uses the same names, starts without
  // them.
  std::remove(storageName.c_str());
  std::remove(plainName.c_str());
  return f;
}

void Print(const Layout& layout, const Figures& f) {
  // Millions of bytes, not mebibytes: 10000 objects give 50.0.
  double megabytes = static_cast<double>(layout.objects) * objectSize / 1e6;
  char where[32];
  if (layout.directories == 0)
    std::snprintf(where, sizeof where, "one directory");
  else
    std::snprintf(where, sizeof where, "%d directories", layout.directories);
  std::printf("%6d objects (%5.1f MB) in %-15s", layout.objects, megabytes, where);
  // The ratio compares only the save with the plain write; stream writing is shown apart. Above 1
  // means the storage took longer.
  std::printf(" | write streams %7.3f s | save %7.3f s  plain write %7.3f s  ratio %4.2f",
              f.build, f.save, f.plainWrite, f.save / f.plainWrite);
  std::printf(" | open+read %7.3f s  plain read %7.3f s  ratio %4.2f", f.read, f.plainRead,
              f.read / f.plainRead);
  // Seconds become microseconds per object: 0.05 s over 1000 objects prints 50.0.
  std::printf(" | per object: write %5.1f us, save %5.1f us, read %5.1f us\n",
              1e6 * f.build / layout.objects, 1e6 * f.save / layout.objects,
              1e6 * f.read / layout.objects);
}
}  // namespace

int main(int argc, char** argv) {
  std::string directory = argc > 1 ? argv[1] : ".";
  std::printf("storage_benchmark: %d-byte objects; plain I/O = fwrite, fflush and sync to disk,"
              " then fread\n", objectSize);
  // Each pair is objects, then directories: the first two layouts hold 10 and 100 objects per
  // directory.
  const Layout layouts[] = {{1000, 100}, {10000, 100}, {1000, 0}, {10000, 0}};
  for (const Layout& layout : layouts) {
    // The figures are dropped, but a failed check here still ends the program.
    Run(directory, layout);  // warms the page cache and the allocator
    Print(layout, Run(directory, layout));
  }
  return 0;
}
