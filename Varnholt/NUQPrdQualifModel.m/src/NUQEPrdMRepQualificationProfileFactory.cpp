/*
 * Offers the creation of qualification profiles as an interface, by passing the call straight to
 * the store; the answer is null when a step of the creation fails.
 */
#include "NUQPrdMRepQualificationFactory.h"
#include "NUQRegistration.h"

class NUQEPrdMRepQualificationProfileFactory final : public NUQIPrdMultiRepQualificationProfileFactory {
  NUQ_DECLARE_CLASS;

 public:
  NUQQualificationProfileSR CreateQualificationProfile() const override {
    return NUQPrdMRepQualificationFactory::CreateQualificationProfile();
  }
};
NUQ_DEFINE_PLAIN(NUQEPrdMRepQualificationProfileFactory, "NUQNull");
NUQ_BIND_BOA(NUQIPrdMultiRepQualificationProfileFactory, NUQEPrdMRepQualificationProfileFactory);
NUQ_REGISTER_CLASS_CREATION(NUQEPrdMRepQualificationProfileFactory);
