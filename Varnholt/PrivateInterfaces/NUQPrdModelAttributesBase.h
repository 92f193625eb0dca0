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

/// Whether `object` answers `NUQIPsiModelAttributes` with the product instance's own model attributes, which read its
/// entity's values as they stand. It asks the bindings of its late type and makes nothing.
bool NUQPrdHasInstanceModelAttributes(const NUQBaseUnknown& object);
