#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPrdIterator.h"

/// Yields the connections of a product reference. It lists them at each step until it has found one.
class NUQPrdCnxIterator final : public NUQIPrdIterator {
  NUQ_DECLARE_CLASS;

 public:
  explicit NUQPrdCnxIterator(NUQBaseUnknown_var reference);

  /// Empties the handle first.
  HRESULT Next(NUQBaseUnknown_var& connection) override { return Next(connection.Out()); }
  /// E_INVALIDARG unless `connection` is null; E_FAIL past the end.
  HRESULT Next(NUQBaseUnknown*& connection) override;

 private:
  HRESULT FillList();

  NUQListPtrNUQIPLMClientCoreSpecializedEntity connections_;
  NUQBaseUnknown_var reference_;
  int position_ = 1;
};
