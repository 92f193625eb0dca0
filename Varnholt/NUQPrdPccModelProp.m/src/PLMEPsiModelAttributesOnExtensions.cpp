// The model attributes of the continuous-quantity, mass-centre and external-CAD extensions.

#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"
#include "PLMEPsiModelAttributesOnInstExtAdaptor.h"

class PLMEPsiModelAttributesOnZEBFmiContQuantExt final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPsiModelAttributesOnZEBFmiContQuantExt, ClassKind::Stateless, NUQLateType::kLengthExtension,
                     NUQLateType::kAreaExtension, NUQLateType::kVolumeExtension, NUQLateType::kMassExtension);
NUQ_BIND_BOA(NUQIPsiModelAttributes, PLMEPsiModelAttributesOnZEBFmiContQuantExt);

class PLMEPsiModelAttributesOnWEQContQuantInstMassCenterExt final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPsiModelAttributesOnWEQContQuantInstMassCenterExt, ClassKind::Stateless,
                     NUQLateType::kMassCenterExtension);
NUQ_BIND_BOA(NUQIPsiModelAttributes, PLMEPsiModelAttributesOnWEQContQuantInstMassCenterExt);

class PLMEPsiModelAttributesOnWEQXCADExt final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPsiModelAttributesOnWEQXCADExt, ClassKind::Stateless, NUQLateType::kXCADExtension);
NUQ_BIND_BOA(NUQIPsiModelAttributes, PLMEPsiModelAttributesOnWEQXCADExt);
