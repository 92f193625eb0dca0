// The properties of product references, product instances and representation instances.

#include "NUQEPsiPLMPropertiesPsiAdaptor2.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdPsiPLMPropertiesForApplicationAdaptor.h"
#include "NUQRegistration.h"

class NUQEPrdPsiPLMProperties final : public NUQEPsiPLMPropertiesPsiAdaptor2 {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMProperties, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kInstance,
                     NUQLateType::kRepInstance);
NUQ_BIND_BOA(NUQIPsiPLMProperties, NUQEPrdPsiPLMProperties);

class NUQEPrdPsiPLMPropertiesForApplicationOnPrdInst final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnPrdInst);

class NUQEPrdPsiPLMPropertiesForApplicationOnPrdRef final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnPrdRef);
