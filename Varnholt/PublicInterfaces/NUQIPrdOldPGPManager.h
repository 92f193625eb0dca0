#pragma once

#include "NUQHandle.h"
#include "NUQVisPropertiesValues.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrdOldPGPManager;

/// The graphic properties that the legacy store keeps for one holder. The application implements it.
class VARNHOLT_EXPORT NUQIPrdOldPGPManager : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdOldPGPManager);

 public:
  /// Fills in those of the properties that it keeps, and adds them to `retrieved`.
  virtual HRESULT GetPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                         PGPPropertySet& retrieved) const = 0;
  /// Other properties stay as they are.
  virtual HRESULT SetPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) = 0;
  virtual HRESULT RemovePGP(PGPPropertySet properties, bool& hasRemovedAny) = 0;
  virtual HRESULT HasLegacyPGP(bool& hasAny) const = 0;
  virtual HRESULT ClearLegacyPGP() = 0;
};

using NUQIPrdOldPGPManager_var = NUQHandle<NUQIPrdOldPGPManager>;
