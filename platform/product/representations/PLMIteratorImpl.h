#pragma once

#include "NUQPLMCoreType.h"
#include "NUQPsiPrdModelerKeyRegistration.h"
#include "PLMIIterator.h"

/// Runs over the objects that it is given when it is made, and hands each out under one interface. It passes over
/// those that have been deleted since, or lack the interface.
class PLMIteratorImpl : public PLMIIteratorAdapter {
 public:
  PLMIteratorImpl(NUQListValNUQBaseUnknown_var objects, const IID& iid) : objects_(std::move(objects)), iid_(iid) {}
  /// Over the children of one core type, in creation order; over nothing when `owner` is no loaded entity.
  PLMIteratorImpl(const NUQBaseUnknown* owner, NUQPLMCoreType type, const IID& iid, NUQModelerKey key);

  using PLMIIteratorAdapter::Next;
  HRESULT Next(NUQBaseUnknown*& object) override;

 private:
  NUQListValNUQBaseUnknown_var objects_;
  IID iid_;
  int position_ = 0;
};
