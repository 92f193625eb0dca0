#pragma once

#include "NUQTie.h"

/// Whether a path of one or more instances may be repositioned from above. Each end of the path is a level, granted
/// by the reference that aggregates its first instance; levels are granted from the last instance up.
class NUQIPrdPMRRepositionable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPMRRepositionable);

 public:
  /// Whether every level is granted, the whole path's included.
  virtual HRESULT IsRepositionable(bool& isRepositionable) const = 0;
  /// Grants the whole path's level. E_FAIL unless `CanBeRepositionable`, with "ProductERR_2323" when the legacy model
  /// covers the path.
  virtual HRESULT SetRepositionable() = 0;
  /// Withdraws that level alone: the others, and stored positions, stay.
  virtual HRESULT UnsetRepositionable() = 0;
  /// Whether every level below the first instance is granted.
  virtual HRESULT CanBeRepositionable(bool& canBe) const = 0;

  /// The length of the longest beginning of the path that is repositionable below its first instance; 0 for none.
  virtual HRESULT TryGetLongestMovableOcc_FixedContext(std::size_t& length) const = 0;
  /// How many levels are granted without a gap, from the last instance up.
  virtual HRESULT TryGetLongestRepositionabilityChain(std::size_t& levels) const = 0;
};

using NUQIPrdPMRRepositionable_var = NUQHandle<NUQIPrdPMRRepositionable>;

template <class Implementation>
class TIENUQIPrdPMRRepositionable : public NUQTie<NUQIPrdPMRRepositionable, Implementation> {
 public:
  HRESULT IsRepositionable(bool& isRepositionable) const override {
    return this->Target().IsRepositionable(isRepositionable);
  }
  HRESULT SetRepositionable() override { return this->Target().SetRepositionable(); }
  HRESULT UnsetRepositionable() override { return this->Target().UnsetRepositionable(); }
  HRESULT CanBeRepositionable(bool& canBe) const override { return this->Target().CanBeRepositionable(canBe); }
  HRESULT TryGetLongestMovableOcc_FixedContext(std::size_t& length) const override {
    return this->Target().TryGetLongestMovableOcc_FixedContext(length);
  }
  HRESULT TryGetLongestRepositionabilityChain(std::size_t& levels) const override {
    return this->Target().TryGetLongestRepositionabilityChain(levels);
  }
};
