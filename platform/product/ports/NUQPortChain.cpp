/*
 * Supplies the steps that `Walk` in the header strings together: what a pointed object stands for,
 * where the chain goes on, and the report when it closes on itself.
 */
#include "NUQPortChain.h"

#include "NUQDiagnostics.h"
#include "NUQEntity.h"
#include "NUQIModeler3DMMServices.h"
#include "NUQIPLMPort.h"
#include "NUQInstantiateComponent.h"
#include "NUQOmbULRForPLO.h"
#include "NUQOmbVOSnapshot.h"
#include "NUQPLMAttributeNames.h"

NUQBaseUnknown_var NUQPortChain::StandIn(const NUQBaseUnknown_var& pointed) {
  const auto modeler = NUQInstantiateComponent<NUQIModeler3DMMServices>(kModeler3DMMServicesComponent);
  if (!modeler) return nullptr;
  const NUQBaseUnknown_var resolved = modeler->Resolve(pointed);
  return NUQOmbULRForPLO::Migrated(resolved ? resolved : pointed);
}

NUQBaseUnknown_var NUQPortChain::PortAfter(const NUQBaseUnknown_var& published) {
  if (NUQIPLMPort_var(published)) return published;
  const NUQHandle<NUQOmbVOSnapshot> snapshot = published;
  if (!snapshot) return nullptr;
  // The target belongs to the snapshot's descriptor and is held by reference, so `snapshot` must
  // outlive its use; the returned handle is a copy.
  const NUQBaseUnknown_var& target = snapshot->GetDescriptor().GetDesignation().target;
  return NUQIPLMPort_var(target) ? target : nullptr;
}

// Names the port that was met again, which need not be the start: for A to B to C to B, `Walk` has
// passed A, B and C, fails to insert B a second time and reports B. A port that is no loaded
// entity is reported as "?".
HRESULT NUQPortChain::ReportCircle(const NUQBaseUnknown_var& port) {
  const NUQEntity* entity = NUQEntity::Loaded(port.Get());
  const std::string_view name = entity ? entity->Text(NUQAttr::kFunctionalName) : std::string_view("?");
  NUQOmx::LogError(NUQSeverity::DamagedData, "PLMPortChain_Circle",
                   "a chain of ports comes back to the port " + NUQString(name));
  return E_FAIL;
}
