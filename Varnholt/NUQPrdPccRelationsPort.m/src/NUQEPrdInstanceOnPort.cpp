/*
 * Filters writes to a port's attributes by name: SetValueInternal sends the writes that it allows
 * to the model attributes and leaves the rest to the base adapter. Both permissions are worked out
 * anew when a write needs them, from the port's type or from its current identifier, so no state
 * is kept here.
 */
#include "NUQFLPZmoInstanceAdapter.h"
#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPrdObject.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"

/// The knowledge view of a port. It lets two controlled attributes be written: the direction where the port's type
/// allows it, and the identifier while there is none.
class NUQEPrdInstanceOnPort final : public NUQFLPZmoInstanceAdapter {
  NUQ_DECLARE_CLASS;

 public:
  NUQBaseUnknown_var GetOwner() const override { return NUQIPrdObject_var(this)->FatherProduct<NUQIInstance>(); }

 protected:
  HRESULT SetValueInternal(std::string_view name, const NUQIValue_var& value) override {
    // Once the port has a non-empty identifier, a further write of it goes to the base adapter.
    const bool isAllowed =
        (name == NUQAttr::kDirection && AllowsDirectionChange()) || (name == NUQAttr::kFunctionalName && IsUnnamed());
    return isAllowed ? ValuateThroughModelAttributes(name, value)
                     : NUQFLPZmoInstanceAdapter::SetValueInternal(name, value);
  }

 private:
  bool AllowsDirectionChange() const {
    const NUQIType_var type = NUQHyxObjectTypeAccessProtectedServices::GetPrimaryType(this);
    NUQIValue_var permission;
    const HRESULT result =
        NUQHyxTypeProtectedServices::ReadDynamicPropertyWithInheritance(type, "Allow_V_Direction_Change", permission);
    // The test is for S_OK and not SUCCEEDED, so another success code counts as no permission.
    return result == S_OK && permission && permission->AsString() == "Yes";
  }

  bool IsUnnamed() const {
    const NUQIPsiModelAttributes_var attributes = this;
    NUQUnicodeString identifier;
    // An identifier that cannot be read counts as present, which keeps this way of writing it
    // closed.
    return attributes && SUCCEEDED(attributes->GetStringSva(NUQAttr::kFunctionalName, identifier)) &&
           identifier.IsEmpty();
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdInstanceOnPort, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdInstanceOnPort, TieKind::Chained);
