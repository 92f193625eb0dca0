#pragma once

#include <span>

#include "NUQIPLMClientCoreEntity.h"

/// A product reference in the client core. Listings append, in creation order; all fail on a deleted reference.
class NUQIPLMClientCoreReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreReference);

 public:
  /// The children of each core type in turn.
  virtual HRESULT ListChildrenOfTypes(std::span<const NUQPLMCoreType> types,
                                      NUQListPtrNUQIPLMClientCoreSpecializedEntity& children) const = 0;
  virtual HRESULT ListInstances(NUQListPtrNUQIPLMClientCoreSpecializedEntity& instances) const = 0;
  /// The first of `ListInstances`, or null; in constant time.
  virtual NUQEntitySR GetFirstInstance() const = 0;

  /// A reference is terminal from its creation or never; it can only cease to be.
  virtual HRESULT IsTerminal(bool& isTerminal) const = 0;
  virtual HRESULT ClearTerminal() = 0;
  virtual HRESULT SetUsage(const NUQUnicodeString& usage) = 0;
};

using NUQIPLMClientCoreReference_var = NUQHandle<NUQIPLMClientCoreReference>;

/// What `GetFirstInstance` and `IsTerminal` of the object's reference view answer: null, or E_FAIL, when it has none.
/// Where that view is the client core's own, it is not made.
NUQEntitySR NUQFirstInstanceOf(const NUQBaseUnknown* reference);
HRESULT NUQIsTerminal(const NUQBaseUnknown* reference, bool& isTerminal);
