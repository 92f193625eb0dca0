#include "NUQIPsiModelAttributes.h"
#include "NUQIPsiPrdRefControlledAttributes.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"

namespace {

bool IsRaised(const NUQIPsiModelAttributes_var& attributes, std::string_view flag) {
  bool isRaised = false;
  // An unset flag reads as not raised.
  if (attributes) std::ignore = attributes->GetBooleanSva(flag, isRaised);
  return isRaised;
}

}  // namespace

class NUQEPsiPrdRefControlledAttributes final : public NUQIPsiPrdRefControlledAttributes {
  NUQ_DECLARE_CLASS;

 public:
  bool HasInstanciationValue() const override { return IsRaised(this, NUQAttr::kHasInstanciationValue); }
  bool HasPGPRep() const override { return IsRaised(this, NUQAttr::kHasPGPRep); }
};
NUQ_DEFINE_EXTENSION(NUQEPsiPrdRefControlledAttributes, ClassKind::Stateless, "WEQProduct", NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPsiPrdRefControlledAttributes, NUQEPsiPrdRefControlledAttributes);

class NUQEPsiPrdRefControlledAttributesOnPrdRef final : public NUQIPsiPrdRefControlledAttributes {
  NUQ_DECLARE_CLASS;

 public:
  bool HasInstanciationValue() const override { return true; }
  bool HasPGPRep() const override { return IsRaised(this, NUQAttr::kHasPGPRep); }
};
NUQ_DEFINE_EXTENSION(NUQEPsiPrdRefControlledAttributesOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPsiPrdRefControlledAttributes, NUQEPsiPrdRefControlledAttributesOnPrdRef);
