#pragma once

#include "NUQIPrdIterator.h"

/// The platform's iterator over a list of its own. An object that does not answer the interface fails its step only;
/// past the end the answer is E_FAIL.
class NUQPrdListIterator final : public NUQIPrdIterator {
 public:
  NUQPrdListIterator(NUQListValNUQBaseUnknown_var objects, const IID& iid) : objects_(std::move(objects)), iid_(iid) {}

  /// Hands out a new iterator with one reference. E_INVALIDARG unless `iterator` is null on entry.
  static HRESULT Create(NUQListValNUQBaseUnknown_var objects, const IID& iid, NUQIPrdIterator*& iterator) {
    if (iterator) return E_INVALIDARG;
    iterator = NUQMake<NUQPrdListIterator>(std::move(objects), iid).Detach();
    return S_OK;
  }

  using NUQIPrdIterator::Next;
  HRESULT Next(NUQBaseUnknown*& object) override {
    object = nullptr;
    if (taken_ == objects_.Size()) return E_FAIL;
    const NUQBaseUnknown_var& next = objects_[++taken_];
    return next && !next->IsNull() ? next->QueryInterface(iid_, object) : E_FAIL;
  }

 private:
  NUQListValNUQBaseUnknown_var objects_;
  IID iid_;
  int taken_ = 0;
};
