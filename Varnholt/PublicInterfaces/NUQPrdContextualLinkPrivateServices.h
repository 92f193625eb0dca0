#pragma once

#include "NUQIPrdLinkableObjectMediator.h"
#include "VarnholtExport.h"

/// What a link from a context to an input in the same product structure needs. Refusals of its own are a bare E_FAIL.
class VARNHOLT_EXPORT NUQPrdContextualLinkPrivateServices {
 public:
  /// S_OK when both have the same root, or when the input is empty.
  static HRESULT IsContextAndInputCompatible(const NUQListValNUQIPrdObject_var& context,
                                             const NUQListValNUQIPrdObject_var& input);
  /// Descriptions must also have the same contract, TIC or TOC.
  static HRESULT IsContextAndInputCompatible(const NUQIPLOInfo* context, const NUQIPLOInfo* input);
  /// For snapshots.
  static HRESULT IsContextAndInputCompatible(const NUQIPrdLinkableObjectMediator_var& context,
                                             const NUQIPrdLinkableObjectMediator_var& input);

  /// The two snapshots. The context's description is given the input's contract first.
  static HRESULT ComputePLOForContextAndInput(const NUQIPLOInfo_var& context, const NUQIPLOInfo_var& input,
                                              NUQILinkableObject_var& contextPlo, NUQILinkableObject_var& inputPlo);
  /// Each snapshot as it came when its depth is the number of leading instances that the two paths share, else rebuilt.
  /// The outputs must be empty.
  static HRESULT ComputePLOWithDepthMngt(const NUQIPrdLinkableObjectMediator_var& context,
                                         const NUQIPrdLinkableObjectMediator_var& input,
                                         NUQIPrdLinkableObjectMediator_var& newContext,
                                         NUQIPrdLinkableObjectMediator_var& newInput);

  /// The entity that aggregates `owner`, or `owner` itself when none does.
  static HRESULT GetReferenceAggregatingContextualLinkOwner(const NUQBaseUnknown* owner, NUQBaseUnknown_var& reference);
};
