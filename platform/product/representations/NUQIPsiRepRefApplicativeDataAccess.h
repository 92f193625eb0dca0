#pragma once

#include <string_view>

#include "NUQHandle.h"

/// The applicative containers of a product's representation; see `PLMIRepReferenceApplicativeDataAccess`.
class NUQIPsiRepRefApplicativeDataAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiRepRefApplicativeDataAccess);

 public:
  /// Every failure is E_FAIL.
  virtual HRESULT CreateApplicativeContainer(NUQBaseUnknown*& container, std::string_view lateType, const IID& iid,
                                             std::string_view baseType, std::string_view name) = 0;
  /// E_NOINTERFACE when the container lacks the interface; every other failure is E_FAIL.
  virtual HRESULT RetrieveApplicativeContainer(std::string_view name, const IID& iid,
                                               NUQBaseUnknown*& container) const = 0;
};

using NUQIPsiRepRefApplicativeDataAccess_var = NUQHandle<NUQIPsiRepRefApplicativeDataAccess>;
