#pragma once

#include "NUQIPLMComponent.h"
#include "NUQIPLMNavInstance.h"
#include "NUQMathTransformation.h"
#include "PLMI3DPositionContext.h"

/// Which part of a path `GetMovablePart` looks for.
enum class PLMMovablePartMode : int { FromTop = 0, FromBottom = 1, WholePath = 2 };

/// For applications that move occurrences of flexible sub-assemblies. Any product instance answers it for any path;
/// a path lists instances, the top one first.
///
/// Reading consults the legacy and the current repositioning model. Depths, flexibility and movable parts need two or
/// more instances: a shorter path is reported, and gives E_INVALIDARG or false.
class PLMI3DFlexiblePositionServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMI3DFlexiblePositionServices);

 public:
  virtual HRESULT GetAbsPosition(const NUQListPtrNUQBaseUnknown& path, NUQMathTransformation& position) const = 0;

  /// How many instances at that end of the path make an occurrence that is repositionable in the current model; 1 when
  /// none do. "ProductERR_2323" when the legacy depth is above 1.
  virtual HRESULT GetFlexibleDepthFromTop(const NUQOmxList<NUQIPLMNavInstance>& path, std::uint64_t& depth) const = 0;
  virtual HRESULT GetFlexibleDepthFromBottom(const NUQOmxList<NUQIPLMNavInstance>& path,
                                             std::uint64_t& depth) const = 0;
  /// The same in the legacy model, where it is 1 unless the reference of the instance at that end is flexible.
  virtual HRESULT GetOldModelDepthFromTop(const NUQOmxList<NUQIPLMNavInstance>& path, std::uint64_t& depth) const = 0;
  virtual HRESULT GetOldModelDepthFromBottom(const NUQOmxList<NUQIPLMNavInstance>& path,
                                             std::uint64_t& depth) const = 0;

  /// Whether either model can reposition the whole path. False after any failure.
  virtual bool IsPathFlexible(const NUQListValNUQIPLMComponent_var& path) const = 0;
  /// "ProductERR_2323" when the legacy model covers the path.
  virtual HRESULT IsPathFlexibleNewModel(const NUQOmxList<NUQIPLMNavInstance>& path, bool& isFlexible) const = 0;

  /// `part` must be empty. From the top or the bottom, it receives as many instances as either model's depth, frozen or
  /// not, with S_FALSE when they are not all. The whole path is given when it is flexible; else E_FAIL.
  virtual HRESULT GetMovablePart(const NUQListValNUQIPLMComponent_var& path, PLMMovablePartMode mode,
                                 NUQListValNUQIPLMComponent_var& part) const = 0;

  /// Places the last instance in the occurrence above it. One instance is moved itself; a longer path is written to
  /// the model that `NUQPrdInternalFlags::UseNewModelForPMRCreation` selects, with E_FAIL when that one does not let it
  /// move. E_INVALIDARG for a transformation that is not rigid.
  virtual HRESULT SetPosition(const NUQMathTransformation& position, const NUQListValNUQIPLMComponent_var& path) = 0;

  /// Whether the path is repositioned or, unless `exact`, any end of it. False after any failure.
  virtual bool HasOverloadedPosition(const NUQListValNUQIPLMComponent_var& path, bool exact) const = 0;

  /// The position of the path in the occurrence made of its first `fatherDepth` instances, which must leave at least
  /// one. With a context, the offsets of its repositionable publications are added.
  virtual HRESULT GetPositionInFatherOccurrence(const NUQListPtrNUQBaseUnknown& path,
                                                const PLMI3DPositionContext* context, NUQMathTransformation& position,
                                                int fatherDepth) const = 0;
};

using PLMI3DFlexiblePositionServices_var = NUQHandle<PLMI3DFlexiblePositionServices>;
