/*
 * Decides whether a link's target belongs to a representation's main stream, first by the port
 * test and then by the content that holds the object.
 */
#include "NUQOmbLinkProtectedServices.h"

#include "NUQEntity.h"
#include "NUQOmbFeature.h"
#include "NUQOmbRepContent.h"

namespace {

/// A representation publishes what its main stream holds, so its ports belong there too.
bool IsPortOfRepresentation(const NUQBaseUnknown* object) {
  const NUQEntity* port = NUQEntity::Loaded(object);
  return port && port->CoreType() == NUQPLMCoreType::Port && port->Father() &&
         port->Father()->CoreType() == NUQPLMCoreType::RepReference;
}

}  // namespace

HRESULT NUQOmbLinkProtectedServices::IsInMainSD(const NUQBaseUnknown* object, bool& isInMainSD) {
  isInMainSD = IsPortOfRepresentation(object);
  if (isInMainSD) return S_OK;
  const NUQOmbRepContent* content = NUQOmbRepContent::Holding(object);
  if (!content) return E_FAIL;
  const NUQOmxSR<NUQOmbFeature> feature(object);
  // A feature carries its own flag and a parameter counts as main. Of the rest only the main data
  // do, so secondary data give false with S_OK.
  isInMainSD =
      feature ? feature->GetDefinition().isInMainSD : NUQIHyxParm_var(object) || content->LoadedData() == object;
  return S_OK;
}
