// The framework side of the window-show benchmark: a window of 200 bordered
// objects that the framework draws (each with a native window of its own)
// is written through the persistence once; each run opens the file, reads
// the window, makes its native windows and pumps messages until every
// object has handled its first WM_PAINT.
#include <cstdio>
#include <memory>

#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxWindow.hpp"
#include "window_show.hpp"

namespace showbench {
namespace {

const char kWindowName[] = "show";

int paintedObjects = 0;

// A plain window object read in place of each stored one (its read function
// stands in the persistence's class table for the window object's), which
// notes its first finished paint.
class PaintCountingObject : public HuxWindowObject {
 public:
  PaintCountingObject(const char* name, HuxObjectPersistence* persistence) : HuxWindowObject(name, persistence) {}

  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence) {
    return new PaintCountingObject(name, persistence);
  }

  int32_t HandleOSEvent(HuxEventStruct& event) override {
    int32_t answer = HuxWindowObject::HandleOSEvent(event);
    if (event.message.message == WM_PAINT && !painted) {
      painted = true;
      ++paintedObjects;
    }
    return answer;
  }

 private:
  bool painted = false;
};

// The window as a designer would store it: pixel regions, every object
// bordered and drawn by the framework.
int32_t WriteWindow(const std::string& fileName) {
  HuxStorage storage(fileName.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  if (storage.error != 0) return storage.error;
  HuxWindow window(0, 0, 1, 1);
  window.SetStringID(kWindowName);
  window.SetCoordinateType(2);
  window.region = window.clientRegion = PixelRegion(0, 0, kClientWidth, kClientHeight);
  for (int i = 0; i < kObjects; ++i) {
    auto* object = new HuxWindowObject(0, 0, 1, 1);
    char name[16];
    std::snprintf(name, sizeof name, "cell%d", i + 1);
    object->SetStringID(name);
    object->numberID = static_cast<int16_t>(i + 1);
    object->SetCoordinateType(2);
    object->region = PlaceOf(i);
    object->SetBordered(1);
    object->SetOSDraw(0);
    window.Add(object);
  }
  {
    HuxObjectPersistence persistence(&storage);
    int32_t written = window.Write(&persistence);
    if (written != 0) return written;
  }
  return storage.Save(0);
}

// Every object came back, bordered and drawn by the framework: the runs
// time what they say.
bool ReadWhole(const HuxWindow* window) {
  if (window == nullptr || window->error != 0) return false;
  int objects = 0;
  for (HuxElement* e = window->first; e != nullptr; e = e->next, ++objects) {
    auto* object = dynamic_cast<PaintCountingObject*>(e);
    if (object == nullptr || object->error != 0 || !object->bordered || object->osDraw) return false;
  }
  return objects == kObjects;
}

struct Shown {
  std::unique_ptr<HuxWindow> window;
  HWND frame = nullptr;
  HuxWindow host{0, 0, 1, 1};

  ~Shown() {
    if (window != nullptr && window->parent == &host) host.Subtract(window.get());
    else if (window != nullptr) window->SendSelf(S_RELEASE_NATIVE_WINDOW);
    window.reset();
    host.osHandle = nullptr;
    if (frame != nullptr) DestroyWindow(frame);
    DrainMessages();
  }
};
}  // namespace

FrameworkShow::FrameworkShow(const std::string& directory) : fileName(directory + "\\show.vrn") {
  error = WriteWindow(fileName);
}

FrameworkShow::~FrameworkShow() { DeleteFileA(fileName.c_str()); }

// The first run decides: a window that gets no native window of its own as
// a top-level window is shown inside a plain frame from then on.
bool FrameworkShow::Run(ShowTimes& times) {
  Outcome outcome = RunOnce(times);
  if (!decided && outcome == Outcome::noNativeWindow) {
    hosted = true;
    outcome = RunOnce(times);
  }
  decided = true;
  if (outcome == Outcome::noNativeWindow) std::fprintf(stderr, "window_show_benchmark: the window got no native window\n");
  return outcome == Outcome::painted;
}

FrameworkShow::Outcome FrameworkShow::RunOnce(ShowTimes& times) {
  paintedObjects = 0;
  Shown shown;
  Clock::time_point start = Clock::now();
  {
    HuxStorage storage(fileName.c_str(), HUX_STORAGE_READ);
    HuxObjectPersistence persistence(&storage);
    persistence.AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, PaintCountingObject::Read);
    shown.window.reset(static_cast<HuxWindow*>(HuxWindow::Read(kWindowName, &persistence)));
  }
  times.read = SecondsSince(start);
  if (!ReadWhole(shown.window.get())) {
    std::fprintf(stderr, "window_show_benchmark: the window could not be read whole from %s\n", fileName.c_str());
    return Outcome::failed;
  }

  if (hosted) {
    shown.frame = MakeFrame();
    shown.host.osHandle = shown.frame;
    shown.host.Add(shown.window.get());
  } else {
    shown.window->SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  if (shown.window->osHandle == nullptr) return Outcome::noNativeWindow;
  // A window lays its objects out on S_SIZED. One whose native half does not
  // send that on its first placement yet gets them placed here; one that
  // does finds every object in place and moves nothing.
  shown.window->SendSelf(S_SIZED);
  if (shown.frame != nullptr) ShowWindow(shown.frame, kShowFrame);
  bool painted = PumpUntilPainted(paintedObjects, kObjects);
  times.total = SecondsSince(start);
  if (!painted)
    std::fprintf(stderr, "window_show_benchmark: %d of %d framework objects painted\n", paintedObjects, kObjects);
  return painted ? Outcome::painted : Outcome::failed;
}

}  // namespace showbench
