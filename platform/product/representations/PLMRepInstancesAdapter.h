#pragma once

#include "NUQModelerAdapter.h"
#include "PLMIRepInstances.h"

/// `PLMIRepInstances` on the client core; a modeler says what may be removed.
class PLMRepInstancesAdapter : public NUQModelerAdapter<PLMIRepInstances> {
 public:
  HRESULT Count(int& count) const override;
  HRESULT List(NUQListValNUQBaseUnknown_var& instances) const override;
  HRESULT Iterator(PLMIIterator*& iterator) const override;
  HRESULT Remove(PLMIRepInstance* instance) override;
  /// `output` stays null: the instance lives on, so no link needs rerouting.
  HRESULT ReplaceRepresentation(PLMIRepInstance* instance, PLMIRepReference* reference, NUQBaseUnknown*& replaced,
                                NUQUFOServiceOutput*& output, const IID& iid) override;
  HRESULT AddRepresentationInstanceFromRepReferenceType(const NUQIAdpEnvironment* environment,
                                                        PLMIRepReference* reference, PLMIRepInstance*& instance,
                                                        const NUQBRExtraParameters* occasion) override;
  HRESULT AddRepresentationInstanceFromProxy(const NUQIInstance_var& proxy, PLMIRepReference* reference,
                                             PLMIRepInstance*& instance) override;

  /// Asked before a removal.
  virtual bool CanRepInstanceAndReferenceBeRemoved(PLMIRepInstance* instance) const = 0;
  /// Asked before a replacement, which takes the instance's representation away from the product.
  virtual bool CanReferenceOfRepInstanceBeRemoved(PLMIRepInstance* instance) const = 0;
  virtual NUQIType_var GetBaseRepInstType() const;
};
