#include "foundation/platform/thread_end.h"

#include <pthread.h>

#include <type_traits>

namespace kz {

static_assert(std::is_same_v<pthread_key_t, unsigned>);

ThreadEndHook::ThreadEndHook(void (*run)()) noexcept : run_(run) {
  valid_ = pthread_key_create(&key_, &ThreadEndHook::Run) == 0;
}

ThreadEndHook::~ThreadEndHook() {
  if (valid_) pthread_key_delete(key_);
  valid_ = false;
}

void ThreadEndHook::Watch() noexcept {
  if (valid_) pthread_setspecific(key_, this);
}

void ThreadEndHook::Run(void* hook) noexcept { static_cast<ThreadEndHook*>(hook)->run_(); }

}  // namespace kz
