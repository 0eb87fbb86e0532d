#pragma once

#include <chrono>
#include <thread>

namespace kz {

// Sleeps between two looks at something that another thread will change: briefly at first, then longer and longer.
class CXAttente {
 public:
  void Attends() { std::this_thread::sleep_for(NextSleep()); }

  // Counts one wait and answers its length.
  std::chrono::milliseconds NextSleep() {
    if (sleep_ < kLongest && waits_++ > kShortWaits) sleep_ += kStep;
    return sleep_;
  }

 private:
  static constexpr int kShortWaits = 100;
  static constexpr std::chrono::milliseconds kStep{1};
  static constexpr std::chrono::milliseconds kLongest{100};

  std::chrono::milliseconds sleep_ = kStep;
  int waits_ = 0;
};

}  // namespace kz
