#include "foundation/threads/worker_thread.h"

#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "foundation/threads/back_off.h"
#include "foundation/threads/semaphore.h"

namespace kz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kStop = 1;     // stopped, or asked to stop
constexpr uint32_t kWaiting = 2;  // asked to start, or parked at a pause point
constexpr uint32_t kRunning = 4;
constexpr uint32_t kPause = 8;

constexpr int kLaunchTries = 11;
constexpr std::chrono::milliseconds kLaunchRetryDelay{40};

template <class Condition>
bool WaitUntil(Condition condition, Clock::time_point deadline = Clock::time_point::max()) {
  for (CXAttente back_off; !condition(); back_off.Attends()) {
    if (Clock::now() >= deadline) return false;
  }
  return true;
}

}  // namespace

struct CXThreadTravail::State {
  uint32_t Bits() {
    const std::lock_guard guard(lock);
    return bits;
  }
  void Change(uint32_t cleared, uint32_t set) {
    const std::lock_guard guard(lock);
    bits = (bits & ~cleared) | set;
  }
  void MarkEnded() { Change(~0U, kStop); }
  bool IsJobThread() {
    const std::lock_guard guard(lock);
    return job_thread == std::this_thread::get_id();
  }

  std::mutex lock;
  uint32_t bits = kStop;
  std::thread::id job_thread;
  CXSemaphore pause;

  // Held while the thread is launched or joined; the job never takes it.
  std::recursive_mutex owner_lock;
  std::thread thread;
};

CXThreadTravail::CXThreadTravail(int32_t stop_limit_ms)
    : state_(std::make_shared<State>()), stop_limit_ms_(stop_limit_ms) {}

CXThreadTravail::~CXThreadTravail() {
  Arrete(true);
  if (state_->IsJobThread()) {
    state_->thread.detach();
  } else {
    Join();
  }
}

CXThreadTravail::StartResult CXThreadTravail::nDemarre(const Job& job) {
  if (!state_->IsJobThread()) {
    const std::lock_guard owner(state_->owner_lock);
    if (bArretDemande()) {
      Join();
      if (!_bLanceThread(job)) return StartResult::kNoThread;
    }
  }
  WaitUntil([this] { return state_->Bits() & (kRunning | kStop); });
  return bTacheEnCours() ? StartResult::kRunning : StartResult::kEnded;
}

bool CXThreadTravail::_bLanceThread(const Job& job) {
  state_->pause.nCree(1);
  state_->Change(~0U, kWaiting | kPause);
  const auto procedure = [this, job, state = state_] {
    {
      const std::lock_guard guard(state->lock);
      state->job_thread = std::this_thread::get_id();
    }
    try {
      job(*this);
    } catch (...) {
      // There is nobody on this thread to tell; the owner sees that the job has ended.
    }
    const std::lock_guard guard(state->lock);
    state->bits = kStop;
    state->job_thread = {};
  };
  for (int tries = 0; tries < kLaunchTries; ++tries) {
    if (tries > 0) std::this_thread::sleep_for(kLaunchRetryDelay);
    try {
      state_->thread = std::thread(procedure);
      return true;
    } catch (const std::system_error&) {
      continue;
    }
  }
  state_->MarkEnded();
  return false;
}

void CXThreadTravail::Arrete(bool wait) {
  const Clock::time_point deadline =
      stop_limit_ms_ > 0 ? Clock::now() + std::chrono::milliseconds(stop_limit_ms_) : Clock::time_point::max();
  const bool from_job = state_->IsJobThread();
  if (!from_job) WaitUntil([this] { return state_->Bits() & (kRunning | kStop); }, deadline);
  state_->Change(0, kStop);
  Reprend();
  if (!wait || from_job) return;
  if (stop_limit_ms_ <= 0 || WaitUntil([this] { return state_->Bits() == kStop; }, deadline)) Join();
}

void CXThreadTravail::Join() {
  const std::lock_guard owner(state_->owner_lock);
  // Without the stop bit, another of the owner's threads has started a new job meanwhile.
  if (state_->thread.joinable() && bArretDemande()) state_->thread.join();
}

void CXThreadTravail::DemandePause() {
  const std::lock_guard guard(state_->lock);
  if (state_->bits & (kWaiting | kRunning)) state_->bits |= kPause;
}

void CXThreadTravail::Reprend() {
  constexpr uint32_t kParked = kRunning | kWaiting | kPause;
  bool parked = false;
  {
    const std::lock_guard guard(state_->lock);
    parked = (state_->bits & kParked) == kParked;
    state_->bits &= parked ? ~(kWaiting | kPause) : ~kPause;
  }
  if (parked) state_->pause.nLibere();
}

bool CXThreadTravail::bTacheEnCours() const { return state_->Bits() & kRunning; }

void CXThreadTravail::TacheCommence() { state_->Change(kWaiting, kRunning); }

void CXThreadTravail::TacheTerminee() { state_->MarkEnded(); }

bool CXThreadTravail::bArretDemande() const { return state_->Bits() & kStop; }

void CXThreadTravail::PointDePause() {
  {
    const std::lock_guard guard(state_->lock);
    if ((state_->bits & (kRunning | kPause | kStop)) != (kRunning | kPause)) return;
    state_->bits |= kWaiting;
  }
  state_->pause.nAttends();
}

}  // namespace kz
