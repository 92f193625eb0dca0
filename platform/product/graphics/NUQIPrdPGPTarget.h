#pragma once

#include "NUQHandle.h"
#include "NUQVisPropertiesValues.h"

/// The persisted graphic properties (PGP) of a reference, an instance, a representation instance or an occurrence.
///
/// A read defines in `values` the properties that it finds, adds them to `retrieved`, and leaves the others alone. A
/// change is announced by an event `ModifyGraphicProperties` on the target's last object. Once an object of the target
/// is deleted, operations give E_UNEXPECTED or E_FAIL.
class NUQIPrdPGPTarget : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPGPTarget);

 public:
  /// What the target shows. Each property comes from the longest suffix of its path that has it, else from the
  /// reference of its last instance; nothing flows from a father to its children. One look-up for each level.
  virtual HRESULT GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const = 0;
  virtual HRESULT GetInheritedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                  PGPPropertySet& retrieved) const = 0;
  virtual HRESULT GetAllInheritedPGP(NUQVisPropertiesValues& values) const = 0;

  /// What has been set on exactly this target.
  virtual HRESULT GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values) const = 0;
  virtual HRESULT GetPersistedPGP(PGPPropertySet properties, NUQVisPropertiesValues& values,
                                  PGPPropertySet& retrieved) const = 0;
  virtual HRESULT GetAllPersistedPGP(NUQVisPropertiesValues& values) const = 0;

  /// E_INVALIDARG when the values do not define all the properties.
  virtual HRESULT SetPersistedPGP(PGPPropertySet properties, const NUQVisPropertiesValues& values) = 0;
  /// Sets those that the values define.
  virtual HRESULT SetAllPersistedPGP(const NUQVisPropertiesValues& values) = 0;
  virtual HRESULT RemovePersistedPGP(PGPPropertySet properties) = 0;
  virtual HRESULT RemoveAllPersistedPGP() = 0;
};

using NUQIPrdPGPTarget_var = NUQHandle<NUQIPrdPGPTarget>;
