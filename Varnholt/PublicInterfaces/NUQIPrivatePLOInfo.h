#pragma once

#include "NUQILinkableObject.h"
#include "NUQOmbVOInfo.h"
#include "NUQTie.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrivatePLOInfo;

/// What a description of a linkable object offers beyond `NUQIPLOInfo`: its depth, and its flat form.
class VARNHOLT_EXPORT NUQIPrivatePLOInfo : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrivatePLOInfo);

 public:
  /// `NUQIPLOInfo::SetFromPLO`, with the snapshot's level as the depth.
  virtual HRESULT SetFromPLOWithDepth(const NUQILinkableObject_var& plo) = 0;
  virtual HRESULT GetDepth(std::uint16_t& depth) const = 0;
  virtual HRESULT SetDepth(const std::uint16_t& depth) = 0;
  /// Takes the leading instances, then a representation instance, then as the target the one object that is left;
  /// several are ignored. E_FAIL for a target that is not linkable or an unknown flavour: what was taken before stays.
  virtual HRESULT SetFromOmbVOInfo(const NUQOmbVOInfo& info) = 0;
  /// E_FAIL, with `info` filled all the same, for an empty description.
  virtual HRESULT GetOmbVOInfo(NUQOmbVOInfo& info) const = 0;
  /// `NUQIPLOInfo::GetPLO`; the flag changes nothing.
  virtual HRESULT GetPLO(NUQILinkableObject_var& plo, bool flag) = 0;
};
using NUQIPrivatePLOInfo_var = NUQHandle<NUQIPrivatePLOInfo>;

template <class Implementation>
class TIENUQIPrivatePLOInfo : public NUQTie<NUQIPrivatePLOInfo, Implementation> {
 public:
  HRESULT SetFromPLOWithDepth(const NUQILinkableObject_var& plo) override {
    return this->Target().SetFromPLOWithDepth(plo);
  }
  HRESULT GetDepth(std::uint16_t& depth) const override { return this->Target().GetDepth(depth); }
  HRESULT SetDepth(const std::uint16_t& depth) override { return this->Target().SetDepth(depth); }
  HRESULT SetFromOmbVOInfo(const NUQOmbVOInfo& info) override { return this->Target().SetFromOmbVOInfo(info); }
  HRESULT GetOmbVOInfo(NUQOmbVOInfo& info) const override { return this->Target().GetOmbVOInfo(info); }
  HRESULT GetPLO(NUQILinkableObject_var& plo, bool flag) override { return this->Target().GetPLO(plo, flag); }
};
