#pragma once

#include "NUQICfgEffectivityExpression.h"
#include "NUQICfgExpressionAnalysis.h"
#include "NUQIHyxSignature.h"
#include "VarnholtExport.h"

/// Gives the knowledge language the vocabulary of products.
class VARNHOLT_EXPORT NUQPrdServicesKnowledge {
 public:
  /// Declares the package "PRODUCT_Functions", then calls `DeclareZmoEventsForProducts`. Only the first call of the
  /// process does anything; later ones answer S_OK, even if the first failed.
  static HRESULT DeclareZmoMethodsForProducts();
  /// Loads the two knowledge libraries, which declare "PRODUCT_FunctionsInternal", the product events and
  /// "PRODUCT_Types". Always S_OK.
  static HRESULT DeclareZmoEventsForProducts();

 private:
  using Arguments = NUQListValNUQIHyxParm_var;

  static void EvalGetEffectivity(const Arguments& arguments, const NUQIHyxParm_var& result, NUQHyxContext& context);
  static void EvalSetEffectivity(const Arguments& arguments, const NUQIHyxParm_var& result, NUQHyxContext& context);
  static void EvalKeepGraphicalModifications(const Arguments& arguments, const NUQIHyxParm_var& result,
                                             NUQHyxContext& context);
  static void EvalResetTransientGraphicalProperties(const Arguments& arguments, const NUQIHyxParm_var& result,
                                                    NUQHyxContext& context);
  static void EvalResetAllGraphicalProperties(const Arguments& arguments, const NUQIHyxParm_var& result,
                                              NUQHyxContext& context);

  /// The expression "TRUE" or "FALSE"; null for any other text.
  static NUQICfgEffectivityExpression_var CreateBasicEffectivityExpression(std::string_view text);
  static NUQICfgExpressionAnalysis_var CreateBasicExpressionAnalysis(std::string_view text);

  static bool DeclareZmoMethodsForProducts_done;
};
