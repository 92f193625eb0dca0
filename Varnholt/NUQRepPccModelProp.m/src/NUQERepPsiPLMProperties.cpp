// The properties of representation references.

#include "NUQEPsiPLMPropertiesPsiAdaptor2.h"
#include "NUQPrdPsiPLMPropertiesForApplicationAdaptor.h"
#include "NUQRegistration.h"

class NUQERepPsiPLMProperties final : public NUQEPsiPLMPropertiesPsiAdaptor2 {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQERepPsiPLMProperties, ClassKind::Stateless, "PCCMemWEQRepReference");
NUQ_BIND_BOA(NUQIPsiPLMProperties, NUQERepPsiPLMProperties);

class NUQEPrdPsiPLMPropertiesForApplicationOnRepRef final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnRepRef, ClassKind::Stateless, "PCCMemWEQRepReference",
                     "PCCMemLPPrivateRepReference");
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnRepRef);
