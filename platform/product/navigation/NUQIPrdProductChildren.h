#pragma once

#include "NUQIPrdIterator.h"

/// What lies under a product; an instance answers for its reference. All fail on a deleted product.
class NUQIPrdProductChildren : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdProductChildren);

 public:
  /// The instances directly under it. The iterator carries one reference.
  virtual HRESULT GetAllVisualizedChildren(NUQIPrdIterator*& iterator, const IID& iid) const = 0;

  /// These append the references, and the instances, at every depth, each once however often it is shared. They take
  /// time in proportion to the number of those instances.
  virtual HRESULT GetAllChildrenReferences(NUQListValNUQBaseUnknown_var& references) const = 0;
  virtual HRESULT GetAllChildrenFirstInstances(NUQListValNUQBaseUnknown_var& instances) const = 0;

  /// Whether `GetAllChildrenReferences` would list the reference. It takes time in proportion to what lies below this
  /// product or to what lies above that reference, whichever is less.
  virtual bool HasBelow(const NUQBaseUnknown* reference) const = 0;
};

using NUQIPrdProductChildren_var = NUQHandle<NUQIPrdProductChildren>;
