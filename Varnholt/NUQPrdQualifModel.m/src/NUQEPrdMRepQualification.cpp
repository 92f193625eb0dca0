#include "NUQHyxTypeServices.h"
#include "NUQIPrdMultiRepQualification.h"
#include "NUQLateTypeNames.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"

/// Reads a qualification's type off the relation that stores it.
class NUQEPrdMRepQualification final : public NUQIPrdMultiRepQualification {
  NUQ_DECLARE_CLASS;

 public:
  NUQOmxSR<NUQIType> GetQualificationType() const override {
    NUQIType_var type;
    if (const auto relation = NUQPsiPCCServices::GetBaseEntity(this)) {
      // An unknown type leaves the handle null, which is the answer.
      std::ignore = NUQPLMTypeServices::GetZmoTypeFromAdpType(&relation->GetType(), type);
    }
    return type;
  }

  NUQUnicodeString GetQualificationTypeName() const override {
    const NUQOmxSR<NUQIType> type = GetQualificationType();
    return type ? type->Name() : NUQUnicodeString();
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdMRepQualification, ClassKind::Stateless, NUQLateType::kQualificationRelation);
NUQ_BIND_BOA(NUQIPrdMultiRepQualification, NUQEPrdMRepQualification);
