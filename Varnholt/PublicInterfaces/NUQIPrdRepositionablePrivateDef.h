#pragma once

#include "NUQHandle.h"
#include "NUQMathTransformation.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrdRepositionablePrivateDef;

/// The offsets that one repositionable publication gives the elements of a path, chained from the last element up.
/// Another module implements it; this one calls the first two operations.
class VARNHOLT_EXPORT NUQIPrdRepositionablePrivateDef : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdRepositionablePrivateDef);

 public:
  /// Fails when the element has none. An offset is a difference: it is added to a position coefficient by coefficient.
  virtual HRESULT GetPositionOffset(const NUQBaseUnknown_var& element, NUQMathTransformation& offset) = 0;
  /// Hands out, with one reference, the definition to ask about the element above this one; or null.
  virtual HRESULT GetNextPrivateDef(const NUQBaseUnknown_var& element, NUQBaseUnknown*& next) = 0;

  virtual HRESULT SetPositionOffset(const NUQBaseUnknown_var& element, const NUQMathTransformation& offset) = 0;
  virtual HRESULT UnsetPositionOffset(const NUQBaseUnknown_var& element) = 0;
  virtual HRESULT SetNextPrivateDef(const NUQBaseUnknown_var& element, const NUQBaseUnknown_var& next) = 0;
  virtual HRESULT UnsetNextPrivateDef(const NUQBaseUnknown_var& element) = 0;
  /// The elements that have an offset or a next definition.
  virtual HRESULT ListElements(NUQListValNUQBaseUnknown_var& elements) = 0;
  virtual HRESULT GetPublication(NUQBaseUnknown_var& publication) = 0;
  virtual HRESULT SetPublication(const NUQBaseUnknown_var& publication) = 0;
};

using NUQIPrdRepositionablePrivateDef_var = NUQHandle<NUQIPrdRepositionablePrivateDef>;
