#pragma once

#include <memory>

#include "NUQIPLMNavInstance.h"
#include "NUQIPrdPMRRepositionable.h"
#include "NUQIPrdPMRTarget.h"
#include "PLMLinkFacade.h"
#include "VarnholtExport.h"

/// A repositioning target: a fixed path of instances, and nothing else. What it sets lives in semantic relations. The
/// contracts are those of `NUQIPrdPMRTargetFactory`, `NUQIPrdPMRTarget` and `NUQIPrdPMRRepositionable`.
class VARNHOLT_EXPORT NUQPrdPMRTargetBaseImpl : public NUQBaseUnknown {
 public:
  static NUQOmxSR<NUQIPrdPMRTarget> MakePMRTarget(NUQOmxList<NUQBaseUnknown> path);
  static NUQOmxSR<NUQIPrdPMRRepositionable> MakePMRRepositionable(NUQOmxList<NUQBaseUnknown> path);
  static NUQOmxSR<NUQIPrdPMRRepositionable> MakePMRRepositionable(NUQIPLMNavInstance& instance);

  NUQPrdPMRTargetBaseImpl(const NUQPrdPMRTargetBaseImpl& other);

  HRESULT IsRepositioned(NUQMathTransformation& position, bool& isRepositioned) const;
  HRESULT SetPosition(const NUQMathTransformation& position);
  HRESULT SetPosition(const NUQFLPValidTransfoMatrix& position);
  HRESULT UnsetPosition();
  HRESULT CanBeRepositioned(bool& canBe) const;
  HRESULT TryGetLongestPMRRepositioned(NUQMathTransformation& position, bool& found) const;

  HRESULT IsRepositionable(bool& isRepositionable) const;
  HRESULT SetRepositionable();
  HRESULT UnsetRepositionable();
  HRESULT CanBeRepositionable(bool& canBe) const;
  HRESULT TryGetLongestMovableOcc_FixedContext(std::size_t& length) const;
  HRESULT TryGetLongestRepositionabilityChain(std::size_t& levels) const;

 protected:
  NUQPrdPMRTargetBaseImpl(NUQOmxList<NUQBaseUnknown>&& path, std::size_t minSize);

 private:
  NUQBaseUnknown& FirstInstance() const { return *_POFI.First(); }
  NUQObjectSpan BelowFirst() const { return NUQObjectSpan(_POFI).From(1); }

  HRESULT CheckIsOccurrence() const;
  HRESULT CheckAncestorIsNotOldPMRRepositionable() const;
  HRESULT CheckAncestorIsRepositionable() const;
  HRESULT CanBeOverloaded(bool& canBe) const;
  HRESULT IsAncestorRepositionable(bool& isRepositionable) const;
  bool ArePMRRepositionsFrozen() const;
  HRESULT HasPositionMatrix(NUQMathTransformation& position, bool& hasOne) const;

  HRESULT TryFindPMRSROnFirstInst(std::unique_ptr<PLMLinkFacade>& relation) const;
  HRESULT TryFindPMRSROnFatherRef(std::unique_ptr<PLMLinkFacade>& relation) const;
  PLMLinkFacade GetOrCreatePMRSROnFirstInst(bool& isNew);
  PLMLinkFacade GetOrCreatePMRSROnFatherRef();
  /// Marks the first instance modified and announces the move of the last.
  HRESULT AnnounceChange();
  HRESULT BreakAndAnnounce(const PLMLinkFacade& relation);

  /// The path of first instances: the occurrence's address.
  NUQOmxList<NUQBaseUnknown> _POFI;
};
