#include "NUQIPrdConnectionServices.h"
#include "NUQPrdConnectionInternalServices.h"
#include "NUQRegistration.h"

/// Offers the insertion of a reference to those who do not link against the module.
class NUQEPrdConnectionServices final : public NUQIPrdConnectionServices {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT InsertProductReference(const NUQIPLMNavEntity_var& parent, const NUQIPLMNavEntity_var& child,
                                 const NUQListValNUQIHyxParm_var& attributes,
                                 const NUQListValNUQIType_var& extensionTypes, const NUQBRExtraParameters* occasion,
                                 const NUQPrdEditionParameters& parameters, NUQIPLMNavEntity_var& instance) override {
    return NUQPrdConnectionInternalServices::InternalInsertProductReference(parent, child, attributes, extensionTypes,
                                                                            occasion, parameters, instance);
  }
};
NUQ_DEFINE_PLAIN(NUQEPrdConnectionServices, "NUQNull");
NUQ_BIND_BOA(NUQIPrdConnectionServices, NUQEPrdConnectionServices);
NUQ_REGISTER_CLASS_CREATION(NUQEPrdConnectionServices);
