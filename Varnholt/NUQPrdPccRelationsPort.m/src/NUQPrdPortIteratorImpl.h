#pragma once

#include "NUQIPrdIterator.h"
#include "PLMIIterator.h"

/// Yields the ports that a reference has when the iterator is made, each as an `NUQIPLMPort`.
class NUQPrdPortIteratorImpl final : public NUQIPrdIterator {
  NUQ_DECLARE_CLASS;

 public:
  explicit NUQPrdPortIteratorImpl(const NUQBaseUnknown* owner);

  using NUQIPrdIterator::Next;
  HRESULT Next(NUQBaseUnknown*& port) override { return ports_->Next(port); }

 private:
  PLMIIterator_var ports_;
};
