#include "wordproc/context/document_lock.h"

#include <utility>

namespace kz {
namespace {

const void* ThisThread() {
  static thread_local char token = 0;
  return &token;
}

}  // namespace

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
  if (!IsHeldByThisThread() || next_ticket_ == turn_ + 1) return false;
  const Released released(*this);
  return true;
}

void DocumentLock::Acquire(int depth) {
  std::unique_lock guard(mutex_);
  turn_changed_.wait(guard, [this, ticket = next_ticket_++] { return turn_ == ticket; });
  holder_.store(ThisThread(), std::memory_order_relaxed);
  depth_ = depth;
}

void DocumentLock::HandOver() {
  const std::lock_guard guard(mutex_);
  holder_.store(nullptr, std::memory_order_relaxed);
  if (++turn_ != next_ticket_) turn_changed_.notify_all();
}

DocumentLock::Released::Released(DocumentLock& lock)
    : lock_(lock), depth_(lock.IsHeldByThisThread() ? std::exchange(lock.depth_, 0) : 0) {
  if (depth_ > 0) lock_.HandOver();
}

DocumentLock::Released::~Released() {
  if (depth_ > 0) lock_.Acquire(depth_);
}

}  // namespace kz
