#include "NUQEntity.h"
#include "NUQIAlias.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"

class NUQEAliasOnEntity final : public NUQIAlias {
  NUQ_DECLARE_CLASS;

 public:
  NUQUnicodeString GetAlias() const override {
    const NUQEntity& entity = NUQEntity::Of(this);
    return entity.CoreType() == NUQPLMCoreType::Port ? entity.Text(NUQAttr::kFunctionalName) : entity.Name();
  }
};
NUQ_DEFINE_EXTENSION(NUQEAliasOnEntity, ClassKind::Stateless, kEntityLateType);
NUQ_BIND_BOA(NUQIAlias, NUQEAliasOnEntity);
