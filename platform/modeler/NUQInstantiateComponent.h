#pragma once

#include <cstdint>

#include "NUQHandle.h"

/// Makes the component registered under a name and hands out its interface with one reference. E_FAIL for an unknown
/// name or a failed creation, E_NOINTERFACE when the component lacks the interface; neither is reported anywhere.
HRESULT NUQInstantiateComponent(std::string_view name, const IID& iid, NUQBaseUnknown*& out);

/// Changes whenever a creation function is registered or replaced, so that what a caller learnt about the components
/// made by name holds while it stays the same. It costs one atomic load.
std::uint64_t NUQComponentFactoriesRevision();

template <class Interface>
HRESULT NUQInstantiateComponent(std::string_view name, Interface*& out) {
  NUQBaseUnknown* component = nullptr;
  const HRESULT result = NUQInstantiateComponent(name, Interface::ClassId(), component);
  out = static_cast<Interface*>(component);
  return result;
}

/// The same where the reason of a failure does not matter: null then.
template <class Interface>
NUQHandle<Interface> NUQInstantiateComponent(std::string_view name) {
  NUQHandle<Interface> component;
  // A component that cannot be made leaves the handle null, which the callers test.
  std::ignore = NUQInstantiateComponent(name, component.Out());
  return component;
}
