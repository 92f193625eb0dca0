#include "NUQEPLMIdentifierSetPsiForInstAdaptor.h"

#include "NUQEntity.h"
#include "NUQRegistration.h"

HRESULT NUQEPLMIdentifierSetPsiForInstAdaptor::GetIdentifierSet(NUQUnicodeString& name) const {
  const NUQEntity* entity = NUQEntity::From(this);
  if (!entity) return E_FAIL;
  name = entity->Name();
  return S_OK;
}

/// References are identified in the same way, whatever their modeler.
class NUQEIdentifierSetOnReference final : public NUQEPLMIdentifierSetPsiForInstAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEIdentifierSetOnReference, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Reference),
                     LateTypeOf(NUQPLMCoreType::RepReference));
NUQ_BIND_BOA(NUQIPLMIdentifierSet, NUQEIdentifierSetOnReference);
