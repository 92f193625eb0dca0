#pragma once

#include <vector>

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"
#include "NUQIPrdRepInstance.h"
#include "NUQSysWeakRef.h"
#include "VarnholtExport.h"

enum class PGPPMRTargetKind : std::int32_t {
  Reference = 0,
  Instance = 1,
  RepInstance = 2,
  /// A path of two or more instances.
  Occurrence = 3,
  /// A representation instance under a path of one or more.
  RepOccurrence = 4,
};

/// What an override is aimed at. It holds only the representation instance: any other object that has been deleted or
/// unloaded since comes back as null.
///
/// The path of first instances (POFI) runs from the top of a context down and holds no reference. The pseudo-occurrence
/// is that path followed by the representation instance, if any.
class VARNHOLT_EXPORT PGPPMRTargetDescriptor {
 public:
  /// Give a path, a representation instance or both; or else a reference as `target`. Anything else, or a null element,
  /// throws a `NUQPreconditionError`.
  PGPPMRTargetDescriptor(const NUQOmxList<NUQBaseUnknown>& path, NUQIPrdRepInstance* repInstance,
                         NUQBaseUnknown* target);
  PGPPMRTargetDescriptor(const PGPPMRTargetDescriptor&) = default;
  /// The source keeps its representation instance and its reference.
  PGPPMRTargetDescriptor(PGPPMRTargetDescriptor&&) = default;

  PGPPMRTargetKind Kind() const { return kind_; }
  std::size_t PseudoOccSize() const { return path_.size() + (repInstance_ ? 1 : 0); }

  /// Counts from 0; null past the end.
  NUQOmxSR<NUQBaseUnknown> POFIElem(std::size_t index) const;
  NUQOmxSR<NUQIPLMNavInstance> LastInstance() const;
  NUQOmxSR<NUQIPLMNavReference> Ref() const;
  NUQOmxSR<NUQIPrdRepInstance> RepInst() const { return repInstance_; }

  /// What the last instance instantiates now.
  NUQOmxSR<NUQIPLMNavReference> LastInstanceRef() const;
  /// Whether that is what it instantiated at construction or at the last `SaveLastInstanceRef`.
  bool IsValidLastInstanceRef() const;
  void SaveLastInstanceRef() const;

  /// Appends the pseudo-occurrence from `depth` on, which must leave two elements. A dead instance is logged and gives
  /// E_FAIL; those before it stay appended.
  HRESULT GetPseudoSubOccPath(NUQOmxList<NUQBaseUnknown>& path, std::size_t depth) const;
  HRESULT GetPseudoOccPath(NUQOmxList<NUQBaseUnknown>& path) const { return GetPseudoSubOccPath(path, 0); }

 private:
  static PGPPMRTargetKind ComputeTargetKind(const NUQOmxList<NUQBaseUnknown>& path,
                                            const NUQIPrdRepInstance* repInstance, const NUQBaseUnknown* target);

  const PGPPMRTargetKind kind_;
  std::vector<NUQOmxSR<NUQSysWeakRef>> path_;
  const NUQOmxSR<NUQIPrdRepInstance> repInstance_;
  const NUQOmxSR<NUQSysWeakRef> reference_;
  mutable NUQOmxSR<NUQSysWeakRef> savedLastInstanceRef_;
};
