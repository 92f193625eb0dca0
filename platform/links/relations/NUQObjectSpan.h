#pragma once

#include <iterator>

#include "NUQHandle.h"

/// A view of consecutive pointers or handles, of whatever interface, as plain objects. Making one costs nothing.
class NUQObjectSpan {
 public:
  template <std::contiguous_iterator Iterator>
  NUQObjectSpan(Iterator first, Iterator last)
      : first_(std::to_address(first)), end_(last - first), read_(Read<std::iter_value_t<Iterator>>) {}
  template <class Range, class = typename Range::value_type>
  NUQObjectSpan(const Range& range) : NUQObjectSpan(range.begin(), range.end()) {}

  std::size_t size() const { return end_ - begin_; }
  bool empty() const { return size() == 0; }
  /// Counts from 0, unchecked. The result carries no reference.
  const NUQBaseUnknown* operator[](std::size_t index) const { return read_(first_, begin_ + index); }

  /// The elements from `index` on, which may be one past the last.
  NUQObjectSpan From(std::size_t index) const {
    NUQObjectSpan suffix = *this;
    suffix.begin_ += index;
    return suffix;
  }

 private:
  template <class Element>
  static const NUQBaseUnknown* Read(const void* first, std::size_t index) {
    const Element& element = static_cast<const Element*>(first)[index];
    if constexpr (std::is_pointer_v<Element>) {
      return element;
    } else {
      return element.Get();
    }
  }

  const void* first_;
  std::size_t begin_ = 0;
  std::size_t end_;
  const NUQBaseUnknown* (*read_)(const void*, std::size_t);
};
