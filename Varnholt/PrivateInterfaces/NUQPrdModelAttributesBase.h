#pragma once

#include "NUQEPsiModelAttributesPsiAdaptor2.h"

/// The model attributes of every product-structure entity: "V_discipline" is written by the client core.
class NUQPrdModelAttributesBase : public NUQEPsiModelAttributesPsiAdaptor2 {
 public:
  HRESULT SetStringSva(std::string_view name, const NUQUnicodeString& value) override;
  HRESULT SetDiscipline(const NUQUnicodeString& discipline) override;
};

/// Those of product and representation references: "V_CustoDiscipline" is written by the client core too, and
/// "V_usage" goes to `SetUsage`.
class NUQPrdReferenceModelAttributesBase : public NUQPrdModelAttributesBase {
 public:
  HRESULT SetStringSva(std::string_view name, const NUQUnicodeString& value) override;
  HRESULT SetCustoDiscipline(const NUQUnicodeString& discipline) override;
};
