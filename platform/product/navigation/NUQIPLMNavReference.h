#pragma once

#include <span>

#include "NUQIPLMNavEntity.h"
#include "NUQIPLMNavOccurrence.h"

class NUQIPLMNavInstance;
using NUQListPtrNUQIPLMNavInstance = NUQListPtr<NUQIPLMNavInstance>;

/// Leads from a product reference to its children and to its instances. Listings append, in the order of creation, and
/// give E_FAIL on a deleted reference.
class NUQIPLMNavReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavReference);

 public:
  /// The navigable children of each core type in turn; without a filter instances, representation instances and ports.
  virtual HRESULT ListChildren(NUQListPtrNUQIPLMNavEntity& children, std::span<const NUQPLMCoreType> filter) const = 0;
  HRESULT ListChildren(NUQListPtrNUQIPLMNavEntity& children, NUQPLMCoreType type) const {
    return ListChildren(children, {&type, 1});
  }

  virtual HRESULT ListInstances(NUQListPtrNUQIPLMNavInstance& instances) const = 0;
  /// Its occurrences in the trees that exist, or only under `context`, an occurrence or a root reference. All are made,
  /// which takes time in proportion to their number.
  virtual HRESULT ListRelatedOccurrences(const NUQBaseUnknown* context,
                                         NUQListPtrNUQIPLMNavOccurrence& occurrences) const = 0;
};

using NUQIPLMNavReference_var = NUQHandle<NUQIPLMNavReference>;
using NUQNavReferenceSR = NUQOmxSR<NUQIPLMNavReference>;
