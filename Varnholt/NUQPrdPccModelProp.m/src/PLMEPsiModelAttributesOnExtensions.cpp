// The model attributes of the continuous-quantity, mass-centre and external-CAD extensions.

#include "NUQRegistration.h"
#include "PLMEPsiModelAttributesOnInstExtAdaptor.h"

class PLMEPsiModelAttributesOnZEBFmiContQuantExt final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPsiModelAttributesOnZEBFmiContQuantExt, ClassKind::Stateless,
                     "PCCMemZEBFmiContQuantity_Length", "PCCMemZEBFmiContQuantity_Area",
                     "PCCMemZEBFmiContQuantity_Volume", "PCCMemZEBFmiContQuantity_Mass");
NUQ_BIND_BOA(NUQIPsiModelAttributes, PLMEPsiModelAttributesOnZEBFmiContQuantExt);

class PLMEPsiModelAttributesOnWEQContQuantInstMassCenterExt final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPsiModelAttributesOnWEQContQuantInstMassCenterExt, ClassKind::Stateless,
                     "PCCMemWEQContinuousQuantityInstance_MassCenter_Extension");
NUQ_BIND_BOA(NUQIPsiModelAttributes, PLMEPsiModelAttributesOnWEQContQuantInstMassCenterExt);

class PLMEPsiModelAttributesOnWEQXCADExt final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPsiModelAttributesOnWEQXCADExt, ClassKind::Stateless, "PCCMemXCADExtension");
NUQ_BIND_BOA(NUQIPsiModelAttributes, PLMEPsiModelAttributesOnWEQXCADExt);
