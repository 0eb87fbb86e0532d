#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "foundation/core/ref.h"

namespace kz {

// Guards a document's tree, history, caret and pages. Reading the tree needs it too, since reading fills caches. Its
// holder may take it again, and those who wait get it in the order they came.
//
// The one order of locks is: this one, the set of live ranges, then any one of the others.
class DocumentLock final : public Counted {
 public:
  DocumentLock();
  DocumentLock(const DocumentLock&) = delete;
  DocumentLock& operator=(const DocumentLock&) = delete;
  ~DocumentLock() override;

  void lock();
  void unlock();
  bool IsHeldByThisThread() const;

  // For a long holder: lets those who wait now have their turn, then holds the lock as before. True when somebody had
  // one. It costs two loads when nobody waits.
  bool GiveWay();

  // Lets go of every level that this thread holds, if any, for as long as it lasts.
  class Released {
   public:
    explicit Released(DocumentLock& lock);
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;
    ~Released();

   private:
    DocumentLock& lock_;
    int depth_;
  };

 private:
  void Acquire(int depth);
  void HandOver();

  std::mutex mutex_;
  std::condition_variable turn_changed_;
  std::atomic<uint64_t> next_ticket_{0};
  std::atomic<uint64_t> turn_{0};
  // The address of something that each thread has its own of.
  std::atomic<const void*> holder_{nullptr};
  int depth_ = 0;
};

}  // namespace kz
