#pragma once

#include "NUQIPsiRepresentationReference.h"

/// Gives a product reference its own copies of representations, with their content and ports. A clone is unsaved and
/// never mandatory, and its name is that of its original after "__DUP__".
///
/// The list forms append, and refuse before anything is copied: E_INVALIDARG for an empty list, a null element and a
/// representation from an external CAD system; "ProductERR_2317" for legacy data; E_FAIL when an aggregation rule
/// refuses. The single forms answer E_FAIL for every refusal. Success does not promise that the product shows the
/// clone: one whose instance is refused is handed out without.
class NUQIPLMPrdCloneRepresentation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPrdCloneRepresentation);

 public:
  /// The clone can be shared, and gets one new instance under the product.
  virtual HRESULT CloneRepresentation(const NUQIPsiRepresentationReference_var& representation,
                                      NUQIPsiRepresentationReference_var& clone) = 0;
  virtual HRESULT CloneRepresentationList(const NUQListValNUQIPsiRepresentationReference_var& representations,
                                          NUQListValNUQIPsiRepresentationReference_var& clones) = 0;

  /// For once-instantiable representations, E_INVALIDARG for others. The clone is one too, and a copy of the original's
  /// instance goes under the product.
  virtual HRESULT CloneMonoInstantiableRepresentation(const NUQIPsiRepresentationReference_var& representation,
                                                      NUQIPsiRepresentationReference_var& clone) = 0;
  virtual HRESULT CloneMonoInstantiableRepresentationList(
      const NUQListValNUQIPsiRepresentationReference_var& representations,
      NUQListValNUQIPsiRepresentationReference_var& clones) = 0;
};

using NUQIPLMPrdCloneRepresentation_var = NUQHandle<NUQIPLMPrdCloneRepresentation>;
