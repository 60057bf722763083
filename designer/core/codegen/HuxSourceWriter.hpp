// Puts a set of generated sources in place all or none: each text is
// written to a new file beside its target, checked and flushed; only when
// every one is ready do they replace their targets, and a replacement that
// fails puts back what the earlier ones replaced.
#pragma once

#include <string>
#include <vector>

class HuxSourceWriter {
 public:
  struct Source {
    std::string path;
    std::string text;  // line ends as in the templates; carriage returns are dropped
  };

  // True when every source is in place; otherwise the targets are as they
  // were and failedPath names the source that failed.
  bool WriteAll(const std::vector<Source>& sources);
  std::string failedPath;

 private:
  struct Prepared {
    std::string tempPath;
    bool existed = false;
    std::string oldBytes;
  };
  bool Prepare(const Source& source, Prepared& prepared);
  void Discard(std::vector<Prepared>& prepared);
};
