#pragma once

#include "NUQIPLMNavOccurrence.h"
#include "NUQInstantiateComponent.h"

inline constexpr std::string_view kOccurrenceServicesComponent = "NUQOccurrenceServices";

/// Finds occurrences in the trees of root references. What is no occurrence, or no longer one, gives E_INVALIDARG.
class NUQIOccurrenceServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOccurrenceServices);

 public:
  /// The oldest root occurrence of a product reference, synchronised, or a new one.
  virtual HRESULT GetRootOccurrence(const NUQIPLMNavReference* reference, NUQIPLMNavOccurrence_var& root) = 0;
  /// What a path of instances, perhaps ending in a representation instance, leads to from `root`: the same object each
  /// time. E_FAIL, and null, for a path that breaks off.
  virtual HRESULT GetOccurrence(const NUQIPLMNavOccurrence* root, const NUQListValNUQBaseUnknown_var& path,
                                NUQBaseUnknown_var& occurrence) = 0;
  /// False once an instance has come, gone or been replaced under a reference that has an occurrence in the tree.
  virtual bool IsSynchronized(const NUQIPLMNavOccurrence* root) const = 0;
  /// The occurrences of instances that have gone or been replaced answer `IsNull` from now on; the others stay.
  virtual HRESULT Synchronize(const NUQIPLMNavOccurrence* root) = 0;
};
using NUQIOccurrenceServices_var = NUQHandle<NUQIOccurrenceServices>;

inline HRESULT NUQGetOccurrenceServices(NUQIOccurrenceServices_var& services) {
  return NUQInstantiateComponent(kOccurrenceServicesComponent, services.Out());
}
