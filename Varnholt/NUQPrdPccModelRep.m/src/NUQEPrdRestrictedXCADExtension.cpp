/*
 * Decides whether a product reference counts as restricted because it carries the XCAD extension,
 * with an exemption for references that take part in deformation.
 */
#include "NUQIPC2Extensions.h"
#include "NUQIPrdDeformabilityTarget.h"
#include "NUQIPrdRestrictedXCADExtension.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdActivation.h"
#include "NUQPrdModelerKey.h"
#include "NUQRegistration.h"

class NUQEPrdRestrictedXCADExtension final : public NUQIPrdRestrictedXCADExtension {
  NUQ_DECLARE_CLASS;

 public:
  bool IsRestricted() const override {
    const NUQIPC2Extensions_var extensions = this;
    if (!extensions) return false;
    // The exemption needs both conditions: a deformable or deformed reference is still judged by
    // its extension when integrity rules do not ensure deformability.
    if (NUQPrdActivation::IsDeformabilityEnsuredByIntegrityRules() && TakesPartInDeformation()) return false;
    return extensions->FindExtension(NUQPLMTypeH(NUQTypeName::kXCADExtension), kPrdModelerKey) != nullptr;
  }

 private:
  bool TakesPartInDeformation() const {
    const NUQIPrdDeformabilityTarget_var role = this;
    return role && (role->IsDeformable() || role->IsDeformed());
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdRestrictedXCADExtension, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdRestrictedXCADExtension, NUQEPrdRestrictedXCADExtension);
