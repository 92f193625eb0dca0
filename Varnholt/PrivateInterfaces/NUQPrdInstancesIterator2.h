#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPrdObject.h"

/// Yields the instances of a product or representation reference, as they are at its first step. Past the end the
/// answer is E_INVALIDARG.
class NUQPrdInstancesIterator2 : public NUQIPrdIterator {
  NUQ_DECLARE_CLASS;

 public:
  NUQPrdInstancesIterator2(const NUQIPrdObject_var& object, const IID& iid) : object_(object), iid_(iid) {}

  using NUQIPrdIterator::Next;
  HRESULT Next(NUQBaseUnknown*& instance) override;

 protected:
  const NUQIPrdObject_var object_;
  const IID iid_;

 private:
  void ListInstances();

  /// Of the next instance; 0 until they are listed.
  int position_ = 0;
  NUQListPtrNUQIPLMClientCoreSpecializedEntity instances_;
};

/// Yields the reference itself before its instances.
class NUQPrdInstancesIterator2ForNUQIPrdObject final : public NUQPrdInstancesIterator2 {
  NUQ_DECLARE_CLASS;

 public:
  using NUQPrdInstancesIterator2::NUQPrdInstancesIterator2;

  using NUQIPrdIterator::Next;
  HRESULT Next(NUQBaseUnknown*& object) override;

 private:
  bool isObjectPending_ = true;
};
