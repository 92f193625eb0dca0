#pragma once

#include "NUQIVOFactory.h"
#include "NUQOmbVOSnapshot.h"

/// The virtual object of a place in a 3D structure. It answers `PLMI3DVO` and `NUQIOmbLink` too.
class PLM3DVOSnapshot : public NUQOmbVOSnapshot {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQOmbVOSnapshot;
  using NUQOmbVOSnapshot::NUQOmbVOSnapshot;

  /// `factory` receives one reference.
  virtual HRESULT GetVOFactory(NUQIVOFactory*& factory) const;

  /// See `PLMI3DVO`. A descriptor carries no level, so it is 0 until the owner of the link sets it.
  std::uint16_t GetLevel() const { return level_; }
  void SetLevel(std::uint16_t level) { level_ = level; }

 private:
  std::uint16_t level_ = 0;
};
