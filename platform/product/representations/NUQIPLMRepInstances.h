#pragma once

#include <string_view>

#include "NUQIPrdIterator.h"
#include "NUQIPrdRepInstance.h"
#include "NUQIPsiRepresentationReference.h"

/// The representation instances of a product reference. Pointers that are handed out carry one reference.
///
/// The instances of private representations are neither counted nor iterated, but they are found by name.
class NUQIPLMRepInstances : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMRepInstances);

 public:
  /// E_FAIL, with the count 0, when there is none.
  virtual HRESULT Count(int& count) const = 0;
  /// Yields them as `NUQIPrdRepInstance`, in creation order.
  virtual HRESULT Iterator(NUQIPrdIterator*& iterator) const = 0;
  /// Attaches a representation under a name, which is generated when it is empty. `instance` must be null. E_FAIL for
  /// a name that is taken or longer than 100 characters, and for a representation that accepts no further instance.
  virtual HRESULT AddRepInstance(std::string_view name, NUQIPsiRepresentationReference* reference,
                                 NUQBaseUnknown*& instance, const IID& iid = NUQIPrdRepInstance::ClassId()) = 0;
  /// E_FAIL when none bears the name. Constant time.
  virtual HRESULT GetRepInstanceByName(std::string_view name, NUQBaseUnknown*& instance,
                                       const IID& iid = NUQIPrdRepInstance::ClassId()) const = 0;
  /// The representation reference stays. E_FAIL when it is mandatory, or a delete rule refuses.
  virtual HRESULT RemoveRepInstance(NUQBaseUnknown* instance) = 0;
  /// Points the instance at another representation; it keeps its identity, name and place. `replaced` must be null.
  virtual HRESULT ReplaceRepInstance(NUQBaseUnknown* instance, NUQBaseUnknown* reference,
                                     NUQBaseUnknown*& replaced) = 0;

  /// All that `Iterator` yields; nothing when it fails.
  NUQListValNUQBaseUnknown_var ListAll() const {
    NUQIPrdIterator_var iterator;
    return SUCCEEDED(Iterator(iterator.Out())) && iterator ? iterator->TakeRest() : NUQListValNUQBaseUnknown_var();
  }
};

using NUQIPLMRepInstances_var = NUQHandle<NUQIPLMRepInstances>;
