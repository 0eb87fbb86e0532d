#include "foundation/threads/semaphore.h"

namespace kz {

int CXSemaphore::nCree(int32_t maximum) {
  if (maximum < 1) return kInvalidMaximum;
  const std::lock_guard guard(lock_);
  count_ = 0;
  maximum_ = maximum;
  return kOk;
}

int CXSemaphore::nAttends() {
  std::unique_lock guard(lock_);
  changed_.wait(guard, [this] { return count_ > 0 || maximum_ == 0; });
  if (maximum_ == 0) return kFailed;
  --count_;
  return kOk;
}

int CXSemaphore::nLibere() {
  const std::lock_guard guard(lock_);
  if (maximum_ == 0) return kFailed;
  if (count_ == maximum_) return kTooManyReleases;
  ++count_;
  changed_.notify_one();
  return kOk;
}

void CXSemaphore::Ferme() {
  const std::lock_guard guard(lock_);
  maximum_ = 0;
  changed_.notify_all();
}

}  // namespace kz
