// The properties of product references, product instances and representation instances.

#include "NUQEPsiPLMPropertiesPsiAdaptor2.h"
#include "NUQPrdPsiPLMPropertiesForApplicationAdaptor.h"
#include "NUQRegistration.h"

class NUQEPrdPsiPLMProperties final : public NUQEPsiPLMPropertiesPsiAdaptor2 {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMProperties, ClassKind::Stateless, "PCCMemWEQReference", "PCCMemWEQInstance",
                     "PCCMemWEQRepInstance");
NUQ_BIND_BOA(NUQIPsiPLMProperties, NUQEPrdPsiPLMProperties);

class NUQEPrdPsiPLMPropertiesForApplicationOnPrdInst final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnPrdInst, ClassKind::Stateless, "PCCMemWEQInstance");
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnPrdInst);

class NUQEPrdPsiPLMPropertiesForApplicationOnPrdRef final : public NUQPrdPsiPLMPropertiesForApplicationAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiPLMPropertiesForApplicationOnPrdRef, ClassKind::Stateless, "PCCMemWEQReference");
NUQ_BIND_BOA(NUQIPsiPLMPropertiesForApplication, NUQEPrdPsiPLMPropertiesForApplicationOnPrdRef);
