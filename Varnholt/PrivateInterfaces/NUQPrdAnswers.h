#pragma once

#include "NUQHandle.h"
#include "NUQMetaClass.h"

/// Whether a query of `object` for `Interface` would succeed, without making the extension that it would give. Where
/// the late type binds the interface to an extension without state, which a query always makes when it is missing,
/// the binding says so; any other binding is asked by a query.
template <class Interface>
bool NUQPrdAnswers(const NUQBaseUnknown& object) {
  const NUQMetaClass::Binding* binding = object.GetImpl()->GetMetaObject()->FindBinding(Interface::ClassId());
  if (!binding) return false;
  if (binding->create && binding->implementation->GetKind() == ClassKind::Stateless) return true;
  return NUQHandle<Interface>(&object) != nullptr;
}
