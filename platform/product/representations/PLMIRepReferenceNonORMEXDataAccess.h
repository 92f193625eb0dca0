#pragma once

#include <string_view>

#include "NUQHandle.h"

/// The document of another application that a representation reference stands for. `GetContent` and `SetContent`
/// give E_FAIL on a representation whose main stream is not foreign.
class PLMIRepReferenceNonORMEXDataAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepReferenceNonORMEXDataAccess);

 public:
  virtual HRESULT GetContent(NUQUnicodeString& documentType, NUQUnicodeString& documentPath) const = 0;
  /// Unloads the former document. E_INVALIDARG unless `IsAValidContent`.
  virtual HRESULT SetContent(std::string_view documentType, std::string_view documentPath) = 0;
  /// Whether it has a path, and is of the type that the representation holds.
  virtual bool IsAValidContent(std::string_view documentType, std::string_view documentPath) const = 0;
};

using PLMIRepReferenceNonORMEXDataAccess_var = NUQHandle<PLMIRepReferenceNonORMEXDataAccess>;
