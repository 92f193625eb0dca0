#pragma once

#include <optional>

#include "NUQHandle.h"
#include "NUQMetaClass.h"

/// Whether a query of `object` for `Interface` would succeed, without making the extension that it would give. Where
/// the late type binds the interface to an extension without state, which a query always makes when it is missing,
/// the binding says so; any other binding is asked by a query.
template <class Interface>
bool NUQPrdAnswers(const NUQBaseUnknown& object) {
  static constinit const NUQMetaClass::Question isMadeByQuery([](const NUQMetaClass& lateType) {
    const NUQMetaClass::Binding* binding = lateType.FindBinding(Interface::ClassId());
    return binding && binding->create && binding->implementation->GetKind() == ClassKind::Stateless;
  });
  const NUQMetaClass& lateType = *object.GetImpl()->GetMetaObject();
  if (isMadeByQuery(lateType)) return true;
  return lateType.FindBinding(Interface::ClassId()) && NUQHandle<Interface>(&object) != nullptr;
}

/// What `NUQPLMBasicStructureServices::IsPrdReference` answers for the object, without making its `NUQIPrdObject` where
/// that is the product reference's own.
bool NUQPrdIsReference(const NUQBaseUnknown& object);

/// Whether `reference` is the product itself or lies below it, as the product's `NUQIPrdProductChildren` tells with
/// `HasBelow`; none when the product does not answer that interface, or is null. Where the view is the product's own,
/// it is not made.
std::optional<bool> NUQPrdHoldsReference(const NUQBaseUnknown& product, const NUQBaseUnknown& reference);
