/*
 * Makes constant expressions that carry only a domain and a truth type. Two stateless extensions
 * add to the same object the comparison with another expression and the role of input to a write
 * of an effectivity. The factory result can therefore be passed wherever either interface is asked
 * for.
 */
#include "NUQCfgExpressionFactory.h"

#include "NUQICfgExpressionAnalysis.h"
#include "NUQICfgOperationInput.h"
#include "NUQRegistration.h"

/// An expression with a constant value.
class NUQCfgBasicExpression final : public NUQICfgEffectivityExpression {
  NUQ_DECLARE_CLASS;

 public:
  using Type = NUQCfgExpressionFactory::BASIC_EXPRESSION_TYPE;

  NUQCfgBasicExpression(NUQCfgDiversityDomain domain, Type type) : domain_(domain), type_(type) {}

  NUQCfgDiversityDomain GetDomain() const override { return domain_; }
  // Two separately made expressions mean the same when both domain and type agree, so object
  // identity plays no part.
  bool Means(const NUQCfgBasicExpression& other) const { return domain_ == other.domain_ && type_ == other.type_; }

 private:
  NUQCfgDiversityDomain domain_;
  Type type_;
};
NUQ_DEFINE_PLAIN(NUQCfgBasicExpression, "NUQNull");
NUQ_BIND_BOA(NUQICfgEffectivityExpression, NUQCfgBasicExpression);

class NUQECfgAnalysisOnBasicExpression final : public NUQICfgExpressionAnalysis {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT IsEqualTo(const NUQICfgExpressionAnalysis* other, bool& isEqual) const override {
    if (!other) return E_INVALIDARG;
    // An expression of another class leaves this handle null, and the answer is then S_OK with
    // isEqual false, not an error. True against False in the same domain also gives false.
    const NUQHandle<NUQCfgBasicExpression> basic = other;
    isEqual = basic && basic->Means(*NUQHandle<NUQCfgBasicExpression>(this));
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQECfgAnalysisOnBasicExpression, ClassKind::Stateless, "NUQCfgBasicExpression");
NUQ_BIND_BOA(NUQICfgExpressionAnalysis, NUQECfgAnalysisOnBasicExpression);

class NUQECfgInputOnBasicExpression final : public NUQICfgOperationInput {
  NUQ_DECLARE_CLASS;

 public:
  // The expression is its own input, so nothing has to be wrapped around it.
  NUQICfgEffectivityExpression_var GetExpression() const override { return this; }
};
NUQ_DEFINE_EXTENSION(NUQECfgInputOnBasicExpression, ClassKind::Stateless, "NUQCfgBasicExpression");
NUQ_BIND_BOA(NUQICfgOperationInput, NUQECfgInputOnBasicExpression);

NUQICfgEffectivityExpression_var NUQCfgExpressionFactory::CreateEffectivityExpression(NUQCfgDiversityDomain domain,
                                                                                      BASIC_EXPRESSION_TYPE type) {
  return NUQMake<NUQCfgBasicExpression>(domain, type);
}
