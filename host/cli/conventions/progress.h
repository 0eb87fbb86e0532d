#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace kz::host {

// A line on standard error that shows, from the first second on, that work is going on, and is wiped when this ends.
// It shows nothing unless standard error is a terminal. End it before printing results.
class Progress {
 public:
  explicit Progress(std::string activity);

  // How far the work is, when that is known. A total of 0 is unknown.
  void Report(int64_t done, int64_t total = 0);

 private:
  void Show(const std::stop_token& stop) const;

  const std::string activity_;
  std::atomic<int64_t> done_ = 0;
  std::atomic<int64_t> total_ = 0;
  // A thread of its own draws the line, since one call into the library may take all the time.
  std::jthread painter_;
};

}  // namespace kz::host
