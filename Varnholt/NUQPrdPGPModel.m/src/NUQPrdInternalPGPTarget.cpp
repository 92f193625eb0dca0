/*
 * Reads, writes, removes and migrates persisted graphic properties that may sit in either of two
 * stores: the one behind legacy_ and the new one reached through ReadPGP, PersistPGP and
 * RemovePGP. Reads prefer the legacy store, so a write to the new store first moves any legacy
 * data across; otherwise the old values would hide the new ones. NUQPrdInternalFlags decides which
 * store takes writes. Successful changes to the new store end with Touch.
 */
#include "NUQPrdInternalPGPTarget.h"

#include "NUQDiagnostics.h"
#include "NUQPrdInternalFlags.h"

HRESULT NUQPrdInternalPGPTarget::GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                                 PGPPropertySet& retrieved) const {
  PGPPropertySet found;
  NUQ_RETURN_IF_FAILED(GetPersistedPGP_OldModel(properties, values, found));
  // The new store is read only when the legacy one gave nothing at all; the two are not mixed.
  // Asking for Color and Show when the legacy store holds just Color retrieves Color alone.
  if (found.IsEmpty()) NUQ_RETURN_IF_FAILED(GetPersistedPGP_NewModel(properties, values, found));
  retrieved.Add(found);
  return S_OK;
}

HRESULT NUQPrdInternalPGPTarget::GetAllPersistedPGP(NUQVisPropertiesValues& values) const {
  PGPPropertySet retrieved;
  return GetPersistedPGP(PGPPropertySet::All(), values, retrieved);
}

HRESULT NUQPrdInternalPGPTarget::SetPersistedPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) {
  // Refused before either store is changed: each requested property must have a value.
  if (!values.GetDefinedProperties().Contains(properties)) return E_INVALIDARG;
  if (!NUQPrdInternalFlags::UseNewModelForPGPCreation()) return legacy_->SetPGP(properties, values);

  bool hasLegacy = false;
  NUQ_RETURN_IF_FAILED(legacy_->HasLegacyPGP(hasLegacy));
  if (hasLegacy) NUQ_RETURN_IF_FAILED(MigrateLegacyPGP());
  return PersistAndTouch(properties, values);
}

HRESULT NUQPrdInternalPGPTarget::SetAllPersistedPGP(const NUQVisPropertiesValues& values) {
  return SetPersistedPGP(values.GetDefinedProperties(), values);
}

HRESULT NUQPrdInternalPGPTarget::RemovePersistedPGP(PGPPropertySet properties) {
  bool hasRemovedLegacy = false;
  NUQ_RETURN_IF_FAILED(legacy_->RemovePGP(properties, hasRemovedLegacy));
  if (hasRemovedLegacy || !NUQPrdInternalFlags::UseNewModelForPGPCreation()) return S_OK;

  NUQ_RETURN_IF_FAILED(RemovePGP(properties));
  Touch();
  return S_OK;
}

HRESULT NUQPrdInternalPGPTarget::RemoveAllPersistedPGP() { return RemovePersistedPGP(PGPPropertySet::All()); }

HRESULT NUQPrdInternalPGPTarget::MigrateLegacyPGP() {
  const HRESULT result = _MigrateLegacyPGP();
  if (FAILED(result)) {
    NUQOmx::LogError(NUQSeverity::DamagedData, "PRD_PGPMigrateLegacyPGPFailure", "MigrateLegacyPGP failed");
  }
  return result;
}

HRESULT NUQPrdInternalPGPTarget::GetPersistedPGP_OldModel(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                                          PGPPropertySet& retrieved) const {
  return legacy_->GetPGP(properties, values, retrieved);
}

HRESULT NUQPrdInternalPGPTarget::GetPersistedPGP_NewModel(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                                          PGPPropertySet& retrieved) const {
  NUQ_RETURN_IF_FAILED(ReadPGP(properties, values, retrieved));
  return S_OK;
}

HRESULT NUQPrdInternalPGPTarget::PersistAndTouch(PGPPropertySet properties, const NUQVisPropertiesValues& values) {
  // An empty set writes nothing, so Touch is not called for it.
  if (properties.IsEmpty()) return S_OK;
  NUQ_RETURN_IF_FAILED(PersistPGP(properties, values));
  Touch();
  return S_OK;
}

HRESULT NUQPrdInternalPGPTarget::_MigrateLegacyPGP() {
  NUQVisPropertiesValues values;
  PGPPropertySet retrieved;
  NUQ_RETURN_IF_FAILED(GetPersistedPGP_OldModel(PGPPropertySet::All(), values, retrieved));
  // Written before ClearLegacyPGP, so a failed write leaves the legacy data in place to be
  // migrated again.
  if (!retrieved.IsEmpty()) NUQ_RETURN_IF_FAILED(PersistAndTouch(values.GetDefinedProperties(), values));
  NUQ_RETURN_IF_FAILED(legacy_->ClearLegacyPGP());

  // The store is asked again after clearing; leftovers count as a failed migration even though
  // each step succeeded.
  bool hasLegacy = false;
  NUQ_RETURN_IF_FAILED(legacy_->HasLegacyPGP(hasLegacy));
  return hasLegacy ? E_FAIL : S_OK;
}
