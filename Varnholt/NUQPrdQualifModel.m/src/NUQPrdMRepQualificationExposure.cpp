// Shows qualifications and profiles to the attribute layer and to the knowledge language.

#include "NUQEPsiModelAttributesPsiAdaptor2.h"
#include "NUQFLPZmoInstanceAdapter.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"

// The body is empty because the adaptor does the work. This binding is what lets the store name
// profiles: SetNameWithUuid writes through NUQIPsiModelAttributes and skips an object that lacks
// it.
class NUQEPrdMRepQualificationProfileForPSIModelAttributes final : public NUQEPsiModelAttributesPsiAdaptor2 {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdMRepQualificationProfileForPSIModelAttributes, ClassKind::Stateless,
                     NUQLateType::kQualificationProfile, NUQLateType::kEssentialProfile,
                     NUQLateType::kPrioritizedProfile);
NUQ_BIND_BOA(NUQIPsiModelAttributes, NUQEPrdMRepQualificationProfileForPSIModelAttributes);

// The knowledge view of the qualification relation itself; the entry that carries the relation in
// a profile is not bound to it.
class NUQEPrdMRepQualificationForInstance final : public NUQPrdWithModelerKey<NUQFLPZmoInstanceAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdMRepQualificationForInstance, ClassKind::Stateful, NUQLateType::kQualificationRelation);
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdMRepQualificationForInstance, TieKind::Chained);

class NUQEPrdMRepQualificationProfileForInstance final : public NUQPrdWithModelerKey<NUQFLPZmoInstanceAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdMRepQualificationProfileForInstance, ClassKind::Stateful,
                     NUQLateType::kQualificationProfile);
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdMRepQualificationProfileForInstance, TieKind::Chained);

class NUQEPrdMRepSpecializedQualificationProfileForInstance final
    : public NUQPrdWithModelerKey<NUQFLPZmoInstanceAdapter> {
  NUQ_DECLARE_CLASS;
};
// Both types must stay listed: a kind left out gets no view from this class, while the other keeps
// it.
NUQ_DEFINE_EXTENSION(NUQEPrdMRepSpecializedQualificationProfileForInstance, ClassKind::Stateful,
                     NUQLateType::kEssentialProfile, NUQLateType::kPrioritizedProfile);
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdMRepSpecializedQualificationProfileForInstance, TieKind::Chained);
