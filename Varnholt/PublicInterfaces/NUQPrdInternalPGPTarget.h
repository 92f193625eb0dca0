#pragma once

#include "NUQIPrdOldPGPManager.h"

namespace NUQPrdPGP::details {
/// Migrates the legacy properties of each holder: a reference, an instance or a representation instance alone, or a
/// pseudo-occurrence. It goes on after a failure, and then answers E_FAIL.
VARNHOLT_EXPORT HRESULT MigrateLegacyPGPOverloads(const std::vector<NUQOmxList<NUQBaseUnknown>>& overloads);
}  // namespace NUQPrdPGP::details

/// One holder of graphic properties, over both the legacy store and the current one. Each change of the current store
/// is announced by an event `ModifyGraphicProperties`. Nothing is rolled back after a failure.
class VARNHOLT_EXPORT NUQPrdInternalPGPTarget {
 public:
  NUQPrdInternalPGPTarget(const NUQPrdInternalPGPTarget&) = delete;
  NUQPrdInternalPGPTarget& operator=(const NUQPrdInternalPGPTarget&) = delete;
  virtual ~NUQPrdInternalPGPTarget() = default;

  /// Adds the properties found to `retrieved`. When the legacy store has any of them, it alone answers.
  HRESULT GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values, PGPPropertySet& retrieved) const;
  HRESULT GetAllPersistedPGP(NUQVisPropertiesValues& values) const;

  /// Writes to the store that `UseNewModelForPGPCreation` chooses; to the current one only after migrating.
  /// E_INVALIDARG when the values do not define all the properties.
  HRESULT SetPersistedPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values);
  /// Writes those that the values define.
  HRESULT SetAllPersistedPGP(const NUQVisPropertiesValues& values);

  /// Reaches the current store only when the legacy one had none of them and `UseNewModelForPGPCreation` is on.
  HRESULT RemovePersistedPGP(PGPPropertySet properties);
  HRESULT RemoveAllPersistedPGP();

  /// Moves all legacy properties into the current store. A failure is logged.
  HRESULT MigrateLegacyPGP();

 protected:
  /// The manager must not be null.
  explicit NUQPrdInternalPGPTarget(NUQIPrdOldPGPManager_var legacy) : legacy_(std::move(legacy)) {}

  /// These three work on the current store.
  virtual HRESULT ReadPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                          PGPPropertySet& retrieved) const = 0;
  virtual HRESULT PersistPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) = 0;
  virtual HRESULT RemovePGP(PGPPropertySet properties) = 0;
  /// Announces a change.
  virtual void Touch() = 0;

 private:
  /// Inheritance chooses the store for each level.
  friend class NUQPrdBasePGPTarget;

  HRESULT GetPersistedPGP_OldModel(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                   PGPPropertySet& retrieved) const;
  HRESULT GetPersistedPGP_NewModel(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                   PGPPropertySet& retrieved) const;
  HRESULT PersistAndTouch(PGPPropertySet properties, const NUQVisPropertiesValues& values);
  HRESULT _MigrateLegacyPGP();

  NUQIPrdOldPGPManager_var legacy_;
};
