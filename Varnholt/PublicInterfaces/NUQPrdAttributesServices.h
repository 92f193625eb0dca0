#pragma once

#include "NUQFLPValidTransfoMatrix.h"
#include "NUQIPLMProducts.h"
#include "PLMLinkFacade.h"
#include "VarnholtExport.h"

/// What occurrence overrides store on their semantic relations. A position is twelve doubles: the matrix row by row,
/// then the translation in metres. A broken relation gives E_FAIL.
class VARNHOLT_EXPORT NUQPrdAttributesServices {
 public:
  NUQPrdAttributesServices() = delete;

  /// Writes the position, then marks the relation's owner modified.
  static HRESULT WritePMRMatrix(PLMLinkFacade&& relation, const NUQFLPValidTransfoMatrix& position);
  static HRESULT WritePMRMatrix_NoTouch(PLMLinkFacade&& relation, const NUQFLPValidTransfoMatrix& position);
  /// The transformation is not validated.
  static HRESULT WritePMRMatrix_NoTouch(PLMLinkFacade&& relation, const NUQMathTransformation& position);
  /// E_FAIL, with `position` untouched, when the relation holds none or a damaged one.
  static HRESULT ReadPMRMatrix(const PLMLinkFacade& relation, NUQMathTransformation& position);

  /// Drops the graphic properties of the occurrences that begin with the instance, the youngest first, and announces
  /// each. A relation that cannot be followed is logged and dropped too.
  static HRESULT RemoveAllPGPSRs(NUQIPLMProducts& instance);
};
