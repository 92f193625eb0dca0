// The properties of representation references.

#include "NUQEPsiPLMPropertiesPsiAdaptor2.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdPsiPLMPropertiesForApplicationAdaptor.h"
#include "NUQRegistration.h"

// Adds no behaviour to the adaptor; the class exists so that the registration below can bind the
// interface to the late type.
class NUQERepPsiPLMProperties final : public NUQEPsiPLMPropertiesPsiAdaptor2 {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQERepPsiPLMProperties, ClassKind::Stateless, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPsiPLMProperties, NUQERepPsiPLMProperties);

// Also bound for the private late type, unlike the class above. Nature and usage changes made
// through `NUQIPsiPLMPropertiesForApplication` on either type arrive here.
class NUQEPrdPsiPLMPropertiesForApplicationOnRepRef final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnRepRef, ClassKind::Stateless, NUQLateType::kRepReference,
                     NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnRepRef);
