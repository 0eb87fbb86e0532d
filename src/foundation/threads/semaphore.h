#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace kz {

// A counting semaphore with a maximum. It is unusable until created, and again once closed.
class CXSemaphore {
 public:
  static constexpr int kOk = 0;
  static constexpr int kFailed = 2;
  static constexpr int kTooManyReleases = 5;
  static constexpr int kInvalidMaximum = 87;

  // Starts afresh with a count of 0.
  int nCree(int32_t maximum);
  // Takes one count, waiting for it as long as needed.
  int nAttends();
  // Gives one count.
  int nLibere();
  // Those who wait then fail.
  void Ferme();

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int32_t count_ = 0;
  int32_t maximum_ = 0;
};

}  // namespace kz
