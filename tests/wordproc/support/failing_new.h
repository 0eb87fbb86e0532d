#pragma once

namespace kz {

// Makes the nth allocation from now with new, on this thread only, fail: it throws std::bad_alloc, or answers null in
// the forms that do not throw. 0 makes none fail. Other threads, such as a layout worker's, allocate as usual.
void FailNew(int nth);

// Fails the nth allocation for the life of the guard.
class FailingNew {
 public:
  explicit FailingNew(int nth) { FailNew(nth); }
  ~FailingNew() { FailNew(0); }
  FailingNew(const FailingNew&) = delete;
  FailingNew& operator=(const FailingNew&) = delete;
};

}  // namespace kz
