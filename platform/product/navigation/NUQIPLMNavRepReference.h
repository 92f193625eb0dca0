#pragma once

#include "NUQHandle.h"

class NUQIPLMNavRepInstance;
using NUQListPtrNUQIPLMNavRepInstance = NUQListPtr<NUQIPLMNavRepInstance>;

/// What the main stream of a representation holds.
enum class NUQPLMAuthoringStreamDescriptorKind { NonORMEX = 0, ORMEX = 1 };

/// Leads from a representation reference to its instances. All operations fail on a deleted one.
class NUQIPLMNavRepReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavRepReference);

 public:
  /// Appends, in the order of creation.
  virtual HRESULT ListInstances(NUQListPtrNUQIPLMNavRepInstance& instances) const = 0;
  /// Hands out, with one reference, the container of that name or late type. E_FAIL when there is none.
  virtual HRESULT RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                               NUQBaseUnknown*& container) const = 0;
  /// E_FAIL without a main stream.
  virtual HRESULT GetContentKind(NUQPLMAuthoringStreamDescriptorKind& kind) const = 0;
  /// S_OK when a second instance would be refused, else S_FALSE.
  virtual HRESULT IsOnceInstantiable() const = 0;
};

using NUQIPLMNavRepReference_var = NUQHandle<NUQIPLMNavRepReference>;
using NUQNavRepReferenceSR = NUQOmxSR<NUQIPLMNavRepReference>;
