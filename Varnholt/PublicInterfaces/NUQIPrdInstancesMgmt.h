#pragma once

#include "NUQIHyxParm.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrdInstancesMgmt;

/// The single steps of adding instances to a product reference and of removing them. A caller checks, then creates or
/// removes, then announces; `NUQIPLMProducts` does all that and runs the business rules too.
class VARNHOLT_EXPORT NUQIPrdInstancesMgmt : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdInstancesMgmt);

 public:
  /// E_INVALIDARG for a terminal father, an empty list, anything but product references, or a breach of the
  /// continuous-quantity rules; "ProductERR_35" for a cycle. It takes time in proportion to the structure above the
  /// father or to that below the references, whichever is smaller.
  virtual HRESULT CheckInstantiation(const NUQListValNUQBaseUnknown_var& references,
                                     bool asContinuousQuantity) const = 0;
  /// Only a terminal reference can be a continuous quantity, and its first instance decides whether it is one.
  virtual HRESULT CheckContinuousQuantityInstantiation(const NUQListValNUQBaseUnknown_var& references,
                                                       bool asContinuousQuantity) const = 0;

  /// Makes an instance at the identity position, without check, name or event. `instance` must be null, and receives
  /// one reference. Attributes that cannot be written are passed over.
  virtual HRESULT CreateInstance(const NUQBaseUnknown_var& reference, const NUQListValNUQIHyxParm_var& publicAttributes,
                                 const NUQListValNUQIHyxParm_var& controlledAttributes, NUQBaseUnknown*& instance,
                                 bool asContinuousQuantity, const IID& iid) = 0;
  /// E_NOTIMPL.
  virtual HRESULT Reserved() = 0;

  /// E_INVALIDARG unless the list holds children of this reference and nothing else.
  virtual HRESULT CheckInstancesToRemove(const NUQListValNUQBaseUnknown_var& instances) const = 0;
  /// Deletes the instance through the client core, whose hooks check and announce the removal. E_INVALIDARG for
  /// an entity that is no product instance.
  virtual HRESULT RemoveInstances(const NUQBaseUnknown_var& instance) = 0;

  /// Sends both product events, even for empty lists, then the knowledge events of each instance. Always S_OK.
  virtual HRESULT NotifyInstancesChanged(const NUQListValNUQBaseUnknown_var& inserted,
                                         const NUQListValNUQBaseUnknown_var& removed) = 0;

  /// Drops the legacy graphic properties that the instance carries and, unless told to keep it, its legacy
  /// repositioning.
  virtual HRESULT RemovePersistentInstance(const NUQBaseUnknown_var& instance, bool keepRepositioning) = 0;
};

using NUQIPrdInstancesMgmt_var = NUQHandle<NUQIPrdInstancesMgmt>;
