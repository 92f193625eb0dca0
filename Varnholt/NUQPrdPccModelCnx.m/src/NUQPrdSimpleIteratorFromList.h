#pragma once

#include "NUQIPrdIterator.h"

/// Yields the elements of a list, null ones too, and lets go of them at the first step past the end.
class NUQPrdSimpleIteratorFromList final : public NUQIPrdIterator {
  NUQ_DECLARE_CLASS;

 public:
  explicit NUQPrdSimpleIteratorFromList(NUQListValNUQBaseUnknown_var objects) : objects_(std::move(objects)) {}

  /// Empties the handle first.
  HRESULT Next(NUQBaseUnknown_var& object) override { return Next(object.Out()); }
  /// E_INVALIDARG unless `object` is null; E_FAIL past the end.
  HRESULT Next(NUQBaseUnknown*& object) override;

 private:
  NUQListValNUQBaseUnknown_var objects_;
  int position_ = 1;
};
