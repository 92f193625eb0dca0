#pragma once

#include "NUQHandle.h"

/// Leads from a part document to the objects that stand for it in the product structure.
class NUQIPrdDocumentToProducts : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdDocumentToProducts);

 public:
  /// For the document of a representation, appends the father of each of its instances, so perhaps one father several
  /// times. For any other document, its first root if it has one.
  virtual HRESULT GetProducts(NUQListValNUQBaseUnknown_var& products) const = 0;
};

using NUQIPrdDocumentToProducts_var = NUQHandle<NUQIPrdDocumentToProducts>;
