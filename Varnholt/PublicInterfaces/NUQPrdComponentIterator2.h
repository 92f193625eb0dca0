#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPrdObject.h"
#include "VarnholtExport.h"

/// Yields a product reference's children of one core type, as they are at its first step.
///
/// A child that does not answer the interface, or has been deleted since, fails its step only. Past the end, and for
/// as long as the children cannot be listed, the answer is E_INVALIDARG.
class VARNHOLT_EXPORT NUQPrdComponentIterator2 final : public NUQIPrdIterator {
  NUQ_DECLARE_CLASS;

 public:
  NUQPrdComponentIterator2(const NUQIPrdObject_var& object, NUQPLMCoreType type, const IID& iid);

  using NUQIPrdIterator::Next;
  HRESULT Next(NUQBaseUnknown*& child) override;

 private:
  NUQIPrdObject_var object_;
  IID iid_;
  NUQPLMCoreType type_;
  /// Of the next child; 0 until they are listed.
  int position_ = 0;
  NUQListPtrNUQIPLMClientCoreSpecializedEntity children_;
};
