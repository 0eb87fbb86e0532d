#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace kz {

// Runs one job on a thread of its own, which the owner can pause at the job's pause points, resume and stop.
//
// The state has a lock of its own under which no other is taken, so every operation may be called under any lock,
// except that nDemarre, a waiting Arrete and the destructor must not hold one that the job needs.
class CXThreadTravail {
 public:
  // A job calls TacheCommence first, then polls bArretDemande between its steps. It has ended when it returns or
  // throws.
  using Job = std::function<void(CXThreadTravail&)>;
  enum class StartResult { kNoThread = 0, kRunning = 1, kEnded = 2 };

  // The limit bounds the waits of Arrete; 0 sets none.
  explicit CXThreadTravail(int32_t stop_limit_ms = 0);
  CXThreadTravail(const CXThreadTravail&) = delete;
  CXThreadTravail& operator=(const CXThreadTravail&) = delete;
  // Stops the job and joins its thread, unless it runs on that thread.
  ~CXThreadTravail();

  // The owner's side.

  // Starts the job with a pause requested, and waits until it runs or has ended. A job that already runs is left to
  // run.
  StartResult nDemarre(const Job& job);
  // Asks the job to stop, waking it if it is paused. With `wait`, returns when its thread has ended.
  void Arrete(bool wait);
  void DemandePause();
  // Withdraws the request for a pause, waking the job if it is paused.
  void Reprend();
  bool bTacheEnCours() const;

  // The job's side.

  void TacheCommence();
  void TacheTerminee();
  bool bArretDemande() const;
  // Blocks while a pause is requested and no stop is.
  void PointDePause();

 private:
  struct State;

  bool _bLanceThread(const Job& job);
  void Join();

  // Shared with the thread, whose job may destroy the worker.
  std::shared_ptr<State> state_;
  int32_t stop_limit_ms_;
};

}  // namespace kz
