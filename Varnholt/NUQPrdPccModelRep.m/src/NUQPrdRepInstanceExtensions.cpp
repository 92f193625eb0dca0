// The interfaces of a representation instance that need no behaviour of their own.

#include "NUQLateTypeNames.h"
#include "NUQPhyPrdObjectAdapt.h"
#include "NUQPrdModelAttributesBase.h"
#include "NUQPrdPsiPLMPropertiesForApplicationAdaptor.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMIUnexposedRepresentation.h"
#include "PLMRepInstanceAdapter.h"

class NUQPrdRepInstanceObject2 final : public NUQPrdWithModelerKey<NUQPhyPrdObjectAdaptForRepInst> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQPrdRepInstanceObject2, ClassKind::Stateless, NUQLateType::kRepInstance,
                     NUQLateType::kPrivateRepInstance);
NUQ_BIND_BOA(NUQIPrdObject, NUQPrdRepInstanceObject2);

class PLMERepInstance final : public NUQPrdWithModelerKey<PLMRepInstanceAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMERepInstance, ClassKind::Stateless, NUQLateType::kRepInstance,
                     NUQLateType::kPrivateRepInstance);
NUQ_BIND_BOA(PLMIRepInstance, PLMERepInstance);

class NUQEPsiModelAttributesOnRepInst final : public NUQPrdModelAttributesBase {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPsiModelAttributesOnRepInst, ClassKind::Stateless, NUQLateType::kRepInstance,
                     NUQLateType::kPrivateRepInstance);
NUQ_BIND_BOA(NUQIPsiModelAttributes, NUQEPsiModelAttributesOnRepInst);

class NUQEPrdPsiPLMPropertiesForApplicationOnRepInst final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnRepInst, ClassKind::Stateless, NUQLateType::kRepInstance);
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnRepInst);

class PLMEPrdUnexposedRepresentationOnLPPrivateRepInst final : public PLMIUnexposedRepresentation {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPrdUnexposedRepresentationOnLPPrivateRepInst, ClassKind::Stateless,
                     NUQLateType::kPrivateRepInstance, NUQLateType::kPrivateRepReference,
                     NUQLateType::kXCADAssemblyRepReference, NUQLateType::kXCADAssemblyRepInstance);
NUQ_BIND_BOA(PLMIUnexposedRepresentation, PLMEPrdUnexposedRepresentationOnLPPrivateRepInst);
