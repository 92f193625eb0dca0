#pragma once

#include <memory>

#include "NUQILinkableObject.h"

/// Questions about the representations that a product reference shows.
class NUQIPrdReferenceServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdReferenceServices);

 public:
  /// Appends the loaded data behind each representation instance. A null list is made when the first is found.
  virtual HRESULT ListLoadedDataOfRepresentations(std::unique_ptr<NUQListPtrNUQBaseUnknown>& data) const = 0;
  /// Replaces the list's content by the instances that show the representation in which the object lies. E_FAIL, with
  /// the list untouched, when it lies in none.
  virtual HRESULT RetrieveRepInstances(const NUQILinkableObject_var& linkable,
                                       NUQListValNUQBaseUnknown_var& instances) const = 0;
};

using NUQIPrdReferenceServices_var = NUQHandle<NUQIPrdReferenceServices>;
