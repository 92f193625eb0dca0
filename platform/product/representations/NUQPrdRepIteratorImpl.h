#pragma once

#include "NUQIPrdIterator.h"
#include "NUQIPrdRepInstance.h"
#include "PLMIIterator.h"

/// Yields the representation instances of a PLM iterator as `NUQIPrdRepInstance`, where they answer it.
class NUQPrdRepIteratorImpl final : public NUQIPrdIterator {
 public:
  explicit NUQPrdRepIteratorImpl(PLMIIterator_var source) : source_(std::move(source)) {}

  using NUQIPrdIterator::Next;
  HRESULT Next(NUQBaseUnknown*& object) override {
    object = nullptr;
    NUQBaseUnknown_var next;
    NUQ_RETURN_IF_FAILED(source_->Next(next));
    NUQIPrdRepInstance_var instance = next;
    object = instance ? instance.Detach() : next.Detach();
    return S_OK;
  }

 private:
  PLMIIterator_var source_;
};
