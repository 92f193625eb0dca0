#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "PLMIIterator.h"
#include "PLMIRepInstance.h"

class NUQUFOServiceOutput;

/// The representation instances of a reference, of whichever modeler. Listings are in creation order and leave out
/// unexposed instances. Pointers that are handed out carry one reference, and must be null on entry.
class PLMIRepInstances : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepInstances);

 public:
  virtual HRESULT Count(int& count) const = 0;
  /// Appends.
  virtual HRESULT List(NUQListValNUQBaseUnknown_var& instances) const = 0;
  virtual HRESULT Iterator(PLMIIterator*& iterator) const = 0;
  /// Deletes the instance alone. E_FAIL when the modeler refuses, or it is another reference's.
  virtual HRESULT Remove(PLMIRepInstance* instance) = 0;
  /// Points the instance at another representation; it keeps its identity, name and place.
  virtual HRESULT ReplaceRepresentation(PLMIRepInstance* instance, PLMIRepReference* reference,
                                        NUQBaseUnknown*& replaced, NUQUFOServiceOutput*& output, const IID& iid) = 0;
  /// The new instance has the values that the customer's rule gives it, and no name unless that gives one. E_FAIL for
  /// a representation that accepts no further instance.
  virtual HRESULT AddRepresentationInstanceFromRepReferenceType(const NUQIAdpEnvironment* environment,
                                                                PLMIRepReference* reference, PLMIRepInstance*& instance,
                                                                const NUQBRExtraParameters* occasion) = 0;
  /// The same with the type and the values of a proxy.
  virtual HRESULT AddRepresentationInstanceFromProxy(const NUQIInstance_var& proxy, PLMIRepReference* reference,
                                                     PLMIRepInstance*& instance) = 0;
};

using PLMIRepInstances_var = NUQHandle<PLMIRepInstances>;
