#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "NUQBaseUnknown.h"
#include "NUQList.h"
#include "NUQOmxAssert.h"

/// Owns one reference on an object. Use it as `NUQHandle` (the `_var` types) or as `NUQOmxSR`.
///
/// Made from another interface it casts: it is null when the source is null or does not answer `T`. `T` may also be
/// the class of a component. Using a null handle throws a `NUQPreconditionError`. Handles are equal, and hash alike,
/// when they designate the same component.
template <class T, bool kCastsImplicitly>
class NUQCounted {
  template <class Source>
  static constexpr bool kIsExplicit = !kCastsImplicitly && !std::is_base_of_v<T, Source>;

 public:
  NUQCounted() = default;
  NUQCounted(std::nullptr_t) {}
  NUQCounted(const NUQCounted& other) : object_(Acquire(other.object_)) {}
  NUQCounted(NUQCounted&& other) noexcept : object_(other.Detach()) {}

  template <std::derived_from<NUQBaseUnknown> Source>
  explicit(kIsExplicit<Source>) NUQCounted(const Source* source) : object_(Acquire(source)) {}

  template <class Source, bool kAny>
  explicit(kIsExplicit<Source>) NUQCounted(const NUQCounted<Source, kAny>& source) : object_(Acquire(source.Get())) {}

  ~NUQCounted() {
    if (object_) object_->Release();
  }

  NUQCounted& operator=(NUQCounted other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  /// Takes over a reference that the caller owns.
  static NUQCounted Adopt(T* object) {
    NUQCounted handle;
    handle.object_ = object;
    return handle;
  }
  /// Gives the reference up to the caller.
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }
  /// Empties the handle, to receive a reference through an out-parameter.
  T*& Out() {
    *this = nullptr;
    return object_;
  }

  T* Get() const { return object_; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    NUQOmxAssert(object_ != nullptr, "the handle is not null");
    return *object_;
  }
  explicit operator bool() const { return object_ != nullptr; }

  /// The component, or null for a null handle.
  NUQBaseUnknown* GetImpl() const { return object_ ? object_->GetImpl() : nullptr; }

  template <class Other, bool kAny>
  bool operator==(const NUQCounted<Other, kAny>& other) const {
    return GetImpl() == other.GetImpl();
  }
  template <std::derived_from<NUQBaseUnknown> Other>
  bool operator==(const Other* other) const {
    return GetImpl() == (other ? other->GetImpl() : nullptr);
  }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  template <class Source>
  static T* Acquire(const Source* source) {
    if (!source) return nullptr;
    T* object = nullptr;
    if constexpr (std::is_base_of_v<T, Source>) {
      object = const_cast<Source*>(source);
      object->AddRef();
    } else if constexpr (std::is_same_v<T, typename T::NUQInterface>) {
      // An object that does not answer the interface leaves the handle null.
      std::ignore = source->QueryInterface(object);
    } else {
      object = dynamic_cast<T*>(source->GetImpl());
      if (object) object->AddRef();
    }
    return object;
  }

  T* object_ = nullptr;
};

/// The interface handle: it casts wherever it is assigned or passed.
template <class T>
using NUQHandle = NUQCounted<T, true>;

/// The toolkit's smart pointer: it casts only when asked to, so that overloads can differ by its interface.
template <class T>
using NUQOmxSR = NUQCounted<T, false>;

/// A new object of a plain class.
template <class T, class... Arguments>
NUQOmxSR<T> NUQMake(Arguments&&... arguments) {
  return NUQOmxSR<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Lists of objects. Each owns a reference on its elements; the first counts from 0, the second from 1.
template <class T>
using NUQOmxList = NUQOmxVector<NUQOmxSR<T>>;
template <class T>
using NUQListPtr = NUQList<NUQOmxSR<T>>;

using NUQBaseUnknown_var = NUQHandle<NUQBaseUnknown>;
using NUQListValNUQBaseUnknown_var = NUQList<NUQBaseUnknown_var>;
using NUQListPtrNUQBaseUnknown = NUQListPtr<NUQBaseUnknown>;

template <class T, bool kAny>
struct std::hash<NUQCounted<T, kAny>> {
  std::size_t operator()(const NUQCounted<T, kAny>& handle) const noexcept {
    return std::hash<const void*>{}(handle.GetImpl());
  }
};
