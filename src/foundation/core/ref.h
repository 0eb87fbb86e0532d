#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kz {

// The base of every counted object. An object starts with one reference, which MakeRef hands to its creator, and the
// last Release deletes it, in whichever module made it.
//
// An interface derives from it virtually, so that an object with several interfaces has one count behind them all.
class Counted {
 public:
  // Both answer the new count.
  int32_t AddRef() const noexcept { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }
  int32_t Release() const noexcept {
    const int32_t left = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) Destroy();
    return left;
  }

  // For a holder of an uncounted pointer: takes a reference unless the object is already being destroyed.
  bool TryAddRef() const noexcept;

  int32_t ReferenceCount() const noexcept { return count_.load(std::memory_order_acquire); }

 protected:
  Counted() = default;
  // A copy is a new object with a count of its own, and assignment leaves both counts alone.
  Counted(const Counted&) noexcept {}
  Counted& operator=(const Counted&) noexcept { return *this; }
  virtual ~Counted() = default;

 private:
  void Destroy() const noexcept;

  mutable std::atomic<int32_t> count_{1};
};

// One reference to a counted object, or null. A function that takes or answers a plain pointer only lends the object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) noexcept {}
  // Takes a reference of its own.
  Ref(T* object) noexcept : object_(object) {
    if (object_) object_->AddRef();
  }
  Ref(const Ref& other) noexcept : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(other.Detach()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ref<U> other)
  noexcept : object_(other.Detach()) {}
  ~Ref() {
    if (object_) object_->Release();
  }

  // The new object is held before the old one is released, so the old one may own the new.
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference that the caller holds, as when one comes from the host.
  static Ref Adopt(T* object) noexcept {
    Ref adopted;
    adopted.object_ = object;
    return adopted;
  }
  // Gives the reference away, as when one goes to the host.
  [[nodiscard]] T* Detach() noexcept { return std::exchange(object_, nullptr); }

  T* get() const noexcept { return object_; }
  T* operator->() const noexcept { return object_; }
  T& operator*() const noexcept { return *object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    return object_ == other.get();
  }
  bool operator==(const T* other) const noexcept { return object_ == other; }

 private:
  T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

// The same object as a T, or null when it is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& object) {
  return dynamic_cast<T*>(object.get());
}

}  // namespace kz
