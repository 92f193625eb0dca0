#pragma once

#include "NUQHandle.h"

/// A product in the terms of a parts list: a reference, an instance or an occurrence.
class NUQIProduct : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIProduct);

 public:
  /// 0 when the children cannot be had. It takes time in proportion to the count.
  virtual int GetChildrenCount() const = 0;
  virtual HRESULT RemoveProduct(NUQIProduct* child) = 0;
  virtual bool IsReference() const = 0;

  /// The "PLM_ExternalID" of an instance; E_FAIL on a reference.
  virtual HRESULT GetPrdInstanceName(NUQUnicodeString& name) const = 0;
  virtual HRESULT SetPrdInstanceName(const NUQUnicodeString& name) = 0;
  /// The "PLM_ExternalID" of the reference.
  virtual HRESULT GetPartNumber(NUQUnicodeString& partNumber) const = 0;
  virtual HRESULT SetPartNumber(const NUQUnicodeString& partNumber) = 0;
};

using NUQIProduct_var = NUQHandle<NUQIProduct>;
