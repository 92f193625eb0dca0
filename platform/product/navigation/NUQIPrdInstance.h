#pragma once

#include "NUQIPrdIterator.h"

/// A product as something that is shown and moved. References answer it too, and are no first instances. What is
/// handed out answers `iid` and carries one reference.
class NUQIPrdInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdInstance);

 public:
  /// A first instance is one that a reference aggregates directly, as opposed to its occurrences.
  virtual HRESULT GetFirstInstance(NUQBaseUnknown*& instance, const IID& iid) const = 0;
  virtual bool IsFirstInstance() const = 0;

  /// The objects that stand for this one in the loaded structure.
  virtual HRESULT GetAllVisualizedInstances(NUQIPrdIterator*& iterator, const IID& iid) const = 0;
  virtual bool IsVisualized() const = 0;

  /// What moves when this object is moved within the reference `context`, or anywhere when that is null.
  virtual HRESULT GetAllMovableInstances(NUQIPrdIterator*& iterator, const NUQBaseUnknown* context,
                                         const IID& iid) const = 0;
  /// The object that holds this one's position.
  virtual HRESULT GetMovableProduct(NUQBaseUnknown*& product, const IID& iid) const = 0;
  /// The rigid whole to which this object belongs.
  virtual HRESULT GetBlockProduct(NUQBaseUnknown*& product, const IID& iid) const = 0;
};

using NUQIPrdInstance_var = NUQHandle<NUQIPrdInstance>;
