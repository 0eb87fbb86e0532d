#pragma once

#include <atomic>

#include "wordproc/api/listeners.h"

namespace kz {

class EventCounter final : public IEventListener {
 public:
  void Notify() override { ++count_; }
  // The events since the last call.
  int Take() { return count_.exchange(0); }

 private:
  std::atomic<int> count_{0};
};

}  // namespace kz
