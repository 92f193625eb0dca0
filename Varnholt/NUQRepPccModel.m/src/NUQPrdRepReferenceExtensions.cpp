// The interfaces of a representation reference that a platform adaptor serves as it is.

#include "NUQLateTypeNames.h"
#include "NUQMBMasterSDUpdateStatusAdapter.h"
#include "NUQMBPLMNavRepReferenceAdapter.h"
#include "NUQMBRepRefLoadedDataAccessAdapter.h"
#include "NUQPLMClientCoreInformSEOnActionAdaptor.h"
#include "NUQPhyPrdObjectAdapt.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMBoundingBoxMgtAdapter.h"
#include "PLMRepReferenceAdapter.h"
#include "PLMRepReferenceAppliDataAccessAdapter.h"
#include "PLMRepReferenceDataAccessAdapter.h"
#include "PLMRepReferenceNonORMEXDataAccessAdapter.h"
#include "PLMRepresentationLoadModeAdapter.h"

class NUQEPrdObjectOnRepRef final : public NUQPhyPrdObjectAdaptForRepRef {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdObjectOnRepRef, ClassKind::Stateless, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPrdObject, NUQEPrdObjectOnRepRef);

class NUQEPrdPLMNavRepReference final : public NUQPrdWithModelerKey<NUQMBPLMNavRepReferenceAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavRepReference, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPLMNavRepReference, NUQEPrdPLMNavRepReference);

class PLMERepReference final : public NUQPrdWithModelerKey<PLMRepReferenceAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMERepReference, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(PLMIRepReference, PLMERepReference);

class NUQEPrdPLMClientCoreInformSEOnActionOnRepRef final : public NUQPrdPLMClientCoreInformSEOnActionAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCoreInformSEOnActionOnRepRef, ClassKind::Forwarded, NUQLateType::kRepReference);
NUQ_BIND_TIE(NUQIPLMClientCoreInformSEOnAction, NUQEPrdPLMClientCoreInformSEOnActionOnRepRef);

class PLMERepresentationLoadMode final : public PLMRepresentationLoadModeAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMERepresentationLoadMode, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(PLMIRepresentationLoadMode, PLMERepresentationLoadMode);

class NUQEPrdOmbMasterSDUpdateStatusOnRepRef final : public NUQPrdWithModelerKey<NUQMBMasterSDUpdateStatusAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdOmbMasterSDUpdateStatusOnRepRef, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIOmbMasterSDUpdateStatus, NUQEPrdOmbMasterSDUpdateStatusOnRepRef);

class NUQOmbRepRefLoadingManagementExt2 final : public NUQPrdWithModelerKey<NUQMBRepRefLoadedDataAccessAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQOmbRepRefLoadingManagementExt2, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIOmbRepRefLoadedDataAccess, NUQOmbRepRefLoadingManagementExt2);

class PLMEBoundingBoxMgtPhysical final : public NUQPrdWithModelerKey<PLMBoundingBoxMgtAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEBoundingBoxMgtPhysical, ClassKind::Stateless, NUQLateType::kRepReference);
NUQ_BIND_BOA(PLMIBoundingBoxMgt, PLMEBoundingBoxMgtPhysical);

class PLMEPrdRepReferenceDataAccess final : public NUQPrdWithModelerKey<PLMRepReferenceDataAccessAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPrdRepReferenceDataAccess, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(PLMIRepReferenceDataAccess, PLMEPrdRepReferenceDataAccess);

class PLMERepReferenceApplicativeDataAccess final : public PLMRepReferenceAppliDataAccessAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMERepReferenceApplicativeDataAccess, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(PLMIRepReferenceApplicativeDataAccess, PLMERepReferenceApplicativeDataAccess);

class PLMERepReferenceNonORMEXDataAccess final : public PLMRepReferenceNonORMEXDataAccessAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMERepReferenceNonORMEXDataAccess, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(PLMIRepReferenceNonORMEXDataAccess, PLMERepReferenceNonORMEXDataAccess);
