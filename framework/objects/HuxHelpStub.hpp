// The interface through which the framework asks for help: a help system
// shows the topic named (null: its index).
#pragma once

#include <cstdint>

class HuxHelpStub {
 public:
  virtual ~HuxHelpStub() = default;
  virtual int32_t ShowTopic(const char* topic) = 0;
};

// The help system window objects show help through; null while there is
// none. Whoever deletes that help system resets it.
extern HuxHelpStub* globalHelpSystem;
