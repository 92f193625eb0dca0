#pragma once

#include "NUQIVisitor.h"

/// What the knowledge language finds under an object.
class NUQIParmPublisher : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIParmPublisher);

 public:
  virtual NUQListValNUQBaseUnknown_var RetrieveDirectChildren() const = 0;

  /// The first visit that fails ends it with its code.
  HRESULT VisitChildren(NUQIVisitor& visitor) const {
    for (const NUQBaseUnknown_var& child : RetrieveDirectChildren()) NUQ_RETURN_IF_FAILED(visitor.Visit(child.Get()));
    return S_OK;
  }
};

using NUQIParmPublisher_var = NUQHandle<NUQIParmPublisher>;
