#pragma once

namespace kz {

// Runs a function in each thread that asked for it, when that thread ends, as the destructor of a thread-local object
// would. Such an object would keep the library loaded until its thread ended, so that a host that unloads the library
// and loads it again would find the old one with its old state. The hook stops when it is destroyed, at the latest
// when the library is unloaded.
class ThreadEndHook {
 public:
  explicit ThreadEndHook(void (*run)()) noexcept;
  ~ThreadEndHook();
  ThreadEndHook(const ThreadEndHook&) = delete;
  ThreadEndHook& operator=(const ThreadEndHook&) = delete;

  // Has the calling thread run the function when it ends. The function may ask again, for what it frees itself.
  void Watch() noexcept;

 private:
  static void Run(void* hook) noexcept;

  void (*run_)();
  unsigned key_ = 0;
  bool valid_ = false;
};

}  // namespace kz
