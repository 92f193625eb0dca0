#pragma once

#include <memory>
#include <vector>

#include "AssemblyTest.h"

/// An object that passes for a handle or a pointer of any interface; for null where it does not answer that.
class Argument : public Object {
 public:
  using Object::Object;
  Argument(const Object& object) : Object(object) {}

  template <class Interface>
  requires(!std::is_same_v<Interface, NUQBaseUnknown>) operator NUQOmxSR<Interface>() const {
    return NUQOmxSR<Interface>(Get());
  }
  template <class Interface>
  requires std::is_base_of_v<NUQBaseUnknown, Interface>
  operator Interface*() const {
    const NUQHandle<std::remove_const_t<Interface>> handle = Get();
    lent_.emplace_back(handle);
    return handle.Get();
  }

 private:
  /// An interface may go with its last handle.
  mutable std::vector<Object> lent_;
};

/// Objects that pass for a list of any kind.
struct PathArgument {
  template <class Handle, int kFirst>
  operator NUQSequence<Handle, kFirst>() const {
    return {objects.begin(), objects.end()};
  }

  std::vector<Object> objects;
};

/// Passes for an empty output of any type, a new one at each use, and owns what is handed out.
class Outputs {
 public:
  template <class Value>
  operator Value&() {
    if constexpr (std::is_pointer_v<Value>) {
      return Make<NUQHandle<std::remove_pointer_t<Value>>>().Out();
    } else {
      return Make<Value>();
    }
  }
  template <class Value>
  Value& Make() {
    return *static_cast<Value*>(values_.emplace_back(std::make_shared<Value>()).get());
  }
  void Clear() { values_.clear(); }

 private:
  std::vector<std::shared_ptr<void>> values_;
};
