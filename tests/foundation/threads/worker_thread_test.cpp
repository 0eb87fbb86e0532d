#include "foundation/threads/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "foundation/threads/back_off.h"
#include "foundation/threads/semaphore.h"

namespace kz {
namespace {

using namespace std::chrono_literals;
using enum CXThreadTravail::StartResult;

// Does one step each time it is resumed.
struct SteppingJob {
  void operator()(CXThreadTravail& worker) {
    ++starts;
    worker.TacheCommence();
    for (worker.PointDePause(); !worker.bArretDemande(); worker.PointDePause()) {
      worker.DemandePause();
      ++steps;
      steps.notify_all();
    }
    worker.TacheTerminee();
  }

  std::atomic<int> starts{0};
  std::atomic<int> steps{0};
};

TEST(WorkerThreads, StepsOnlyWhenResumedAndRestartsAfterAStop) {
  SteppingJob job;
  CXThreadTravail worker;
  for (int round = 1; round <= 2; ++round) {
    job.steps = 0;
    EXPECT_EQ(worker.nDemarre(std::ref(job)), kRunning);
    EXPECT_EQ(worker.nDemarre(std::ref(job)), kRunning);
    for (int step = 0; step < 200; ++step) {
      ASSERT_EQ(job.steps, step);
      worker.Reprend();
      job.steps.wait(step);
    }
    worker.Arrete(true);
    EXPECT_FALSE(worker.bTacheEnCours());
    EXPECT_EQ(job.steps, 200);
    EXPECT_EQ(job.starts, round);
  }
}

// A resume that comes before the job runs withdraws the first pause, and no later one.
TEST(WorkerThreads, AResumeBeforeTheStartLeavesLaterPausesInForce) {
  CXThreadTravail worker;
  std::promise<void> entered, resumed;
  std::atomic<int> passed{0};
  auto started = std::async(std::launch::async, [&] {
    return worker.nDemarre([&](CXThreadTravail& self) {
      entered.set_value();
      resumed.get_future().wait();
      self.TacheCommence();
      for (self.PointDePause(); !self.bArretDemande(); self.PointDePause()) {
        ++passed;
        passed.notify_all();
        self.DemandePause();
      }
      self.TacheTerminee();
    });
  });
  entered.get_future().wait();
  worker.Reprend();
  resumed.set_value();
  EXPECT_EQ(started.get(), kRunning);

  passed.wait(0);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(passed, 1);
  worker.Reprend();
  passed.wait(1);
  worker.Arrete(true);
  EXPECT_EQ(passed, 2);
}

TEST(WorkerThreads, AJobThatThrowsHasEnded) {
  CXThreadTravail worker;
  EXPECT_EQ(worker.nDemarre([](CXThreadTravail&) { throw std::runtime_error("failed"); }), kEnded);
  EXPECT_TRUE(worker.bArretDemande());
}

TEST(WorkerThreads, DestructionJoinsTheThread) {
  int finished = 0;
  for (int round = 1; round <= 1000; ++round) {
    CXThreadTravail().nDemarre([&](CXThreadTravail& worker) {
      worker.TacheCommence();
      worker.PointDePause();
      worker.TacheTerminee();
      ++finished;
    });
    ASSERT_EQ(finished, round);
  }
}

TEST(WorkerThreads, AJobMayDestroyItsWorker) {
  auto worker = std::make_unique<CXThreadTravail>();
  auto destroyed = std::make_shared<std::promise<void>>();
  std::promise<void> go;
  worker->nDemarre([&, destroyed](CXThreadTravail& self) {
    self.TacheCommence();
    go.get_future().wait();
    worker.reset();
    destroyed->set_value();
  });
  go.set_value();
  destroyed->get_future().wait();
  EXPECT_FALSE(worker);
}

TEST(WorkerThreads, ALimitEndsTheWaitForAStuckJob) {
  std::promise<void> release;
  CXThreadTravail worker(5);
  worker.nDemarre([&](CXThreadTravail& self) {
    self.TacheCommence();
    release.get_future().wait();
  });
  worker.Arrete(true);
  EXPECT_TRUE(worker.bTacheEnCours());
  release.set_value();
}

TEST(Semaphore, RefusesReleasesBeyondItsMaximum) {
  CXSemaphore semaphore;
  EXPECT_EQ(semaphore.nLibere(), CXSemaphore::kFailed);
  semaphore.nCree(1);
  EXPECT_EQ(semaphore.nLibere(), CXSemaphore::kOk);
  EXPECT_EQ(semaphore.nLibere(), CXSemaphore::kTooManyReleases);
  EXPECT_EQ(semaphore.nAttends(), CXSemaphore::kOk);
  semaphore.Ferme();
  EXPECT_EQ(semaphore.nAttends(), CXSemaphore::kFailed);
}

TEST(BackOff, GrowsAfterTheShortWaits) {
  CXAttente back_off;
  std::vector<std::chrono::milliseconds> sleeps(1);
  while (sleeps.size() <= 300) sleeps.push_back(back_off.NextSleep());
  EXPECT_EQ((std::vector{sleeps[101], sleeps[102], sleeps[199], sleeps[200], sleeps[300]}),
            (std::vector{1ms, 2ms, 99ms, 100ms, 100ms}));
}

}  // namespace
}  // namespace kz
