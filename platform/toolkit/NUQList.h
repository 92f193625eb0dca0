#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "NUQOmxAssert.h"
#include "NUQUnicodeString.h"

/// A vector whose positions begin at `kFirst` and are checked: a bad one throws a `NUQPreconditionError`.
template <class T, int kFirst>
class NUQSequence {
  using Items = std::vector<T>;

 public:
  using value_type = T;
  using iterator = typename Items::iterator;
  using const_iterator = typename Items::const_iterator;

  NUQSequence() = default;
  NUQSequence(std::initializer_list<T> items) : items_(items) {}
  /// Converts each element of the range; handles are cast.
  template <std::input_iterator Iterator>
  NUQSequence(Iterator first, Iterator last) : items_(first, last) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }

  typename Items::reference operator[](int position) { return items_[Offset(position, Size())]; }
  typename Items::const_reference operator[](int position) const { return items_[Offset(position, Size())]; }
  typename Items::const_reference First() const { return (*this)[kFirst]; }
  typename Items::const_reference Last() const { return (*this)[kFirst + Size() - 1]; }

  /// The position of the first equal element, or the one before the first position when there is none.
  template <class Value>
  int Locate(const Value& value) const {
    const auto found = std::find(begin(), end(), value);
    return found == end() ? kFirst - 1 : kFirst + static_cast<int>(found - begin());
  }
  template <class Value>
  bool Contains(const Value& value) const {
    return Locate(value) >= kFirst;
  }

  void Append(T item) { items_.push_back(std::move(item)); }
  /// Converts and appends the elements of another container.
  template <class Range>
  void AppendAll(const Range& range) {
    for (const auto& item : range) items_.emplace_back(item);
  }
  /// The new element gets `position`, which may be one past the last.
  void InsertAt(int position, T item) { items_.insert(begin() + Offset(position, Size() + 1), std::move(item)); }
  void RemovePosition(int position) { items_.erase(begin() + Offset(position, Size())); }
  /// Removes the first equal element; false when there is none.
  template <class Value>
  bool RemoveValue(const Value& value) {
    const int position = Locate(value);
    if (position >= kFirst) RemovePosition(position);
    return position >= kFirst;
  }
  void RemoveAll() { items_.clear(); }

  /// Makes room for `count` more elements. Repeated calls grow the storage geometrically.
  void ReserveMore(int count) {
    const std::size_t needed = items_.size() + static_cast<std::size_t>(std::max(count, 0));
    if (needed > items_.capacity()) items_.reserve(std::max(needed, 2 * items_.capacity()));
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  bool operator==(const NUQSequence& other) const { return items_ == other.items_; }

 private:
  static int Offset(int position, int size) {
    NUQOmxAssert(position >= kFirst && position - kFirst < size, "position within the list");
    return position - kFirst;
  }

  Items items_;
};

/// The platform's lists and arrays count from 1, its vectors from 0.
template <class T>
using NUQList = NUQSequence<T, 1>;
template <class T>
using NUQOmxArray = NUQSequence<T, 1>;
template <class T>
using NUQOmxVector = NUQSequence<T, 0>;

using NUQListValNUQString = NUQList<NUQString>;
using NUQListValNUQUnicodeString = NUQList<NUQUnicodeString>;
using NUQListValNUQBoolean = NUQList<bool>;
using NUQRawColldouble = NUQList<double>;
using NUQRawCollint = NUQList<int>;
