#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

#include "NUQOmxAssert.h"

/// A vector whose first `kInline` elements live inside it, so that a short list costs no heap call. Beyond them, all
/// move to the heap, and stay contiguous: a `std::span` of it sees them all. Indexing is checked. Growing moves the
/// elements, so a pointer or reference to one holds only until the next `emplace_back`.
template <class T, std::size_t kInline>
class NUQSmallVector {
  static_assert(kInline > 0);

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  NUQSmallVector() = default;
  NUQSmallVector(std::initializer_list<T> items) {
    reserve(items.size());
    for (const T& item : items) emplace_back(item);
  }
  NUQSmallVector(const NUQSmallVector&) = delete;
  NUQSmallVector& operator=(const NUQSmallVector&) = delete;
  ~NUQSmallVector() {
    std::destroy(begin(), end());
    if (!IsInline()) std::allocator<T>().deallocate(items_, capacity_);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return items_; }
  const T* data() const { return items_; }
  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }

  T& operator[](std::size_t index) {
    NUQOmxAssert(index < size_, "index within the vector");
    return items_[index];
  }
  const T& operator[](std::size_t index) const {
    NUQOmxAssert(index < size_, "index within the vector");
    return items_[index];
  }

  void reserve(std::size_t capacity) {
    if (capacity > capacity_) MoveTo(capacity);
  }
  template <class... Arguments>
  T& emplace_back(Arguments&&... arguments) {
    if (size_ == capacity_) MoveTo(2 * capacity_);
    T* item = std::construct_at(items_ + size_, std::forward<Arguments>(arguments)...);
    ++size_;
    return *item;
  }

 private:
  bool IsInline() const { return items_ == reinterpret_cast<const T*>(room_); }

  void MoveTo(std::size_t capacity) {
    T* moved = std::allocator<T>().allocate(capacity);
    std::uninitialized_move(begin(), end(), moved);
    std::destroy(begin(), end());
    if (!IsInline()) std::allocator<T>().deallocate(items_, capacity_);
    items_ = moved;
    capacity_ = capacity;
  }

  alignas(T) std::byte room_[kInline * sizeof(T)];
  T* items_ = reinterpret_cast<T*>(room_);
  std::size_t size_ = 0;
  std::size_t capacity_ = kInline;
};
