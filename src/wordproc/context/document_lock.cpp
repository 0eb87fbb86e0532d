/*
 * A lock that its holder may take again, and that serves waiting threads in the order in which
 * they came. Acquire draws a ticket and sleeps until turn_ reaches it; HandOver passes the turn
 * on. depth_ counts the nested calls of the holder, so that only the outermost unlock hands over,
 * while Released gives up all of them at once and takes them back at its end.
 */
#include "wordproc/context/document_lock.h"

#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace kz {
namespace {

// The thread sanitizer sees through the mutex of the lock only while it is taken or handed over, so it is told of the
// lock itself, and checks its order against the others.
#if defined(__SANITIZE_THREAD__)
void NoteCreated(void* lock) { __tsan_mutex_create(lock, __tsan_mutex_not_static); }
void NoteDestroyed(void* lock) { __tsan_mutex_destroy(lock, __tsan_mutex_not_static); }
void NoteBeforeLock(void* lock) { __tsan_mutex_pre_lock(lock, 0); }
void NoteLocked(void* lock) { __tsan_mutex_post_lock(lock, 0, 0); }
void NoteBeforeUnlock(void* lock) { __tsan_mutex_pre_unlock(lock, 0); }
void NoteUnlocked(void* lock) { __tsan_mutex_post_unlock(lock, 0); }
#else
void NoteCreated(void*) {}
void NoteDestroyed(void*) {}
void NoteBeforeLock(void*) {}
void NoteLocked(void*) {}
void NoteBeforeUnlock(void*) {}
void NoteUnlocked(void*) {}
#endif

const void* ThisThread() {
  static thread_local char token = 0;
  return &token;
}

}  // namespace

DocumentLock::DocumentLock() { NoteCreated(this); }

DocumentLock::~DocumentLock() { NoteDestroyed(this); }

void DocumentLock::lock() {
  if (IsHeldByThisThread()) {
    ++depth_;
  } else {
    Acquire(1);
  }
}

void DocumentLock::unlock() {
  if (--depth_ == 0) HandOver();
}

bool DocumentLock::IsHeldByThisThread() const { return holder_.load(std::memory_order_relaxed) == ThisThread(); }

bool DocumentLock::GiveWay() {
  // With turn_ at 4 and next_ticket_ at 5, nobody waits. Otherwise the thread lets go and queues
  // up behind those who do.
  if (!IsHeldByThisThread() || next_ticket_ == turn_ + 1) return false;
  const Released released(*this);
  return true;
}

void DocumentLock::Acquire(int depth) {
  NoteBeforeLock(this);
  {
    std::unique_lock guard(mutex_);
    // The ticket is drawn once, under the mutex, when the lambda is made, and not at each wake-up.
    turn_changed_.wait(guard, [this, ticket = next_ticket_++] { return turn_ == ticket; });
    holder_.store(ThisThread(), std::memory_order_relaxed);
    depth_ = depth;
  }
  NoteLocked(this);
}

void DocumentLock::HandOver() {
  NoteBeforeUnlock(this);
  {
    const std::lock_guard guard(mutex_);
    holder_.store(nullptr, std::memory_order_relaxed);
    // Each waiter looks for its own number, so waking just one could wake the wrong one.
    if (++turn_ != next_ticket_) turn_changed_.notify_all();
  }
  NoteUnlocked(this);
}

// A thread that does not hold the lock gets a depth of 0, and then neither end does anything.
DocumentLock::Released::Released(DocumentLock& lock)
    : lock_(lock), depth_(lock.IsHeldByThisThread() ? std::exchange(lock.depth_, 0) : 0) {
  if (depth_ > 0) lock_.HandOver();
}

DocumentLock::Released::~Released() {
  if (depth_ > 0) lock_.Acquire(depth_);
}

}  // namespace kz
