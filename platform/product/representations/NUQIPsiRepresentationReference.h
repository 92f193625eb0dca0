#pragma once

#include "NUQHandle.h"

/// A shape, a drawing or any other content that products can show.
class NUQIPsiRepresentationReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiRepresentationReference);

 public:
  /// What its main stream holds; E_FAIL when it has none.
  virtual HRESULT GetRepresentationType(NUQUnicodeString& type) const = 0;
  /// Whether the application itself authors that type.
  virtual bool IsNativeRepresentation() const = 0;
  /// Appends its representation instances, in creation order.
  virtual HRESULT ListInstances(NUQListValNUQBaseUnknown_var& instances) const = 0;
};

using NUQIPsiRepresentationReference_var = NUQHandle<NUQIPsiRepresentationReference>;
using NUQListValNUQIPsiRepresentationReference_var = NUQList<NUQIPsiRepresentationReference_var>;
