/*
 * Redraws a status line from a background thread while the caller works. Report only stores two
 * atomic numbers, which Show picks up at its next redraw. Destroying the Progress asks the thread
 * to stop and joins it, so the line is wiped by the time the destructor returns.
 */
#include "host/cli/conventions/progress.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <utility>

namespace kz::host {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kQuietTime = 1s;
constexpr std::chrono::milliseconds kRefreshTime = 200ms;
constexpr char kWipeLine[] = "\r\x1B[K";

// False when it was told to stop.
bool Sleep(const std::stop_token& stop, std::chrono::milliseconds duration) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // Nothing ever notifies this condition: the wait ends by timeout or by the stop token, which
  // cuts it short. The mutex is there only because waiting needs one.
  return !std::condition_variable_any().wait_for(lock, stop, duration, [&] { return stop.stop_requested(); });
}

}  // namespace

Progress::Progress(std::string activity) : activity_(std::move(activity)) {
  if (isatty(STDERR_FILENO)) painter_ = std::jthread([this](const std::stop_token& stop) { Show(stop); });
}

void Progress::Report(int64_t done, int64_t total) {
  done_ = done;
  total_ = total;
}

void Progress::Show(const std::stop_token& stop) const {
  const auto start = std::chrono::steady_clock::now();
  // Work that ends within the quiet time leaves no output at all, not even the wipe.
  if (!Sleep(stop, kQuietTime)) return;
  do {
    std::string line = kWipeLine + activity_;
    if (done_ > 0) line += ' ' + std::to_string(done_);
    if (total_ > 0) line += '/' + std::to_string(total_);
    // Whole seconds, rounded down: 4.6 s shows as 4.
    line += " (" + std::to_string((std::chrono::steady_clock::now() - start) / 1s) + " s)";
    std::fputs(line.c_str(), stderr);
  } while (Sleep(stop, kRefreshTime));
  std::fputs(kWipeLine, stderr);
}

}  // namespace kz::host
