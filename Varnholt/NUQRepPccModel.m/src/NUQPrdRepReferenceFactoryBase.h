#pragma once

#include "NUQPLMRepresentationsServices.h"
#include "NUQPrdWithModelerKey.h"
#include "PLMRepReferenceFactoryAdapter.h"

/// The product modeler's answers to the platform's factory, except for the type.
class NUQPrdRepReferenceFactoryBase : public NUQPrdWithModelerKey<PLMRepReferenceFactoryAdapter> {
 public:
  NUQString GetModelerName(std::string_view typeName) const override { return typeName.empty() ? "" : "PRODUCT"; }
  void SetAdditionalAuthorizedControlledAttributes(NUQListValNUQUnicodeString& names) const override {
    NUQPLMRepresentationsServices::SetAdditionalAuthorizedControlledAttributes(names);
  }
  bool UsesBusinessLogic() const override { return true; }
};
