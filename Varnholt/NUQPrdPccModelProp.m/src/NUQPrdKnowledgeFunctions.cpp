// The evaluators of the package "PRODUCT_Functions".

#include "NUQCfgExpressionFactory.h"
#include "NUQCfgSessionLoadServices.h"
#include "NUQICfgFilterable.h"
#include "NUQICfgFilterableAuthoring.h"
#include "NUQIGraphicalDataFactory.h"
#include "NUQIPrdInstance.h"
#include "NUQPrdArguments.h"
#include "NUQPrdServicesKnowledge.h"
#include "NUQProductErrorCatalog.h"

namespace {

using NUQPrdArguments::ParameterAt;
using NUQPrdArguments::ValueAt;
using BasicType = NUQCfgExpressionFactory::BASIC_EXPRESSION_TYPE;

constexpr std::string_view kVariabilitySpace = "ActivateDeactivate";
constexpr NUQCfgDiversityDomain kDomain = NUQCfgDiversityDomain::Activation;

struct BasicExpression {
  std::string_view text;
  BasicType type;
};
constexpr BasicExpression kBasicExpressions[] = {{"TRUE", BasicType::True}, {"FALSE", BasicType::False}};

void Raise(std::string_view messageId, NUQHyxContext& context) {
  NUQLifEvaluationError::RaiseEvaluationError(NUQProductErrorCatalog, messageId, context);
}

/// Null unless the value designates a first product instance.
NUQIPrdInstance_var FirstInstanceOf(const NUQIValue_var& value) {
  const NUQIPrdInstance_var instance = value ? value->AsObject() : nullptr;
  return instance && instance->IsFirstInstance() ? instance : nullptr;
}

/// Null when the instance has none, or it cannot be read even with its configuration dependencies loaded.
NUQICfgEffectivityExpression_var ReadEffectivity(const NUQICfgFilterable_var& instance) {
  if (!instance || instance->HasEffectivity() != S_OK) return nullptr;
  const auto read = [&] {
    NUQICfgEffectivityExpression_var expression;
    return SUCCEEDED(instance->GetEffectivityExpression(kDomain, expression)) ? expression : nullptr;
  };
  if (NUQICfgEffectivityExpression_var expression = read()) return expression;
  // What cannot be loaded is read as it is.
  if (const NUQICfgPLMEntity_var entity = instance)
    std::ignore = NUQCfgSessionLoadServices::LoadDependencies(entity.Get());
  return read();
}

/// Whether it was written, at once or after loading the instance's configuration dependencies.
bool WriteEffectivity(const NUQICfgFilterableAuthoring_var& instance, const NUQICfgOperationInput_var& input,
                      NUQHyxContext& context) {
  if (!input || !instance) return false;
  if (SUCCEEDED(instance->SetEffectivity(input.Get()))) return true;

  const NUQICfgPLMEntity_var entity = instance;
  if (!entity) return false;
  // What cannot be loaded is written as it is.
  std::ignore = NUQCfgSessionLoadServices::LoadDependencies(entity.Get());
  if (SUCCEEDED(instance->SetEffectivity(input.Get()))) return true;
  Raise("ProductERR_2322", context);
  return false;
}

/// The graphical data of the one argument. An argument that has none raises the message; a missing one does not.
NUQIGraphicalDataFactory_var GraphicalDataOf(const NUQListValNUQIHyxParm_var& arguments, std::string_view messageId,
                                             NUQHyxContext& context) {
  if (!ParameterAt(arguments, 1)) return nullptr;
  const NUQIValue_var root = ValueAt(arguments, 1);
  NUQIGraphicalDataFactory_var data = root ? root->AsObject() : nullptr;
  if (!data) Raise(messageId, context);
  return data;
}

}  // namespace

NUQICfgEffectivityExpression_var NUQPrdServicesKnowledge::CreateBasicEffectivityExpression(std::string_view text) {
  for (const BasicExpression& basic : kBasicExpressions) {
    if (basic.text == text) return NUQCfgExpressionFactory::CreateEffectivityExpression(kDomain, basic.type);
  }
  return nullptr;
}

NUQICfgExpressionAnalysis_var NUQPrdServicesKnowledge::CreateBasicExpressionAnalysis(std::string_view text) {
  return CreateBasicEffectivityExpression(text);
}

void NUQPrdServicesKnowledge::EvalGetEffectivity(const Arguments& arguments, const NUQIHyxParm_var&, NUQHyxContext&) {
  const NUQIHyxParm_var space = ParameterAt(arguments, 2);
  const NUQIHyxParm_var expression = ParameterAt(arguments, 3);
  if (!space || !expression) return;
  const NUQICfgExpressionAnalysis_var effectivity = ReadEffectivity(FirstInstanceOf(ValueAt(arguments, 1)));
  if (!effectivity) return;

  for (const BasicExpression& basic : kBasicExpressions) {
    bool isEqual = false;
    if (FAILED(effectivity->IsEqualTo(CreateBasicExpressionAnalysis(basic.text).Get(), isEqual)) || !isEqual) continue;
    expression->Valuate(basic.text);
    space->Valuate(kVariabilitySpace);
    return;
  }
}

void NUQPrdServicesKnowledge::EvalSetEffectivity(const Arguments& arguments, const NUQIHyxParm_var& result,
                                                 NUQHyxContext& context) {
  if (result) result->Valuate(false);
  const NUQIPrdInstance_var instance = FirstInstanceOf(ValueAt(arguments, 1));
  const NUQIValue_var space = ValueAt(arguments, 2);
  const NUQIValue_var expression = ValueAt(arguments, 3);
  // The last argument is required and has no effect.
  if (!instance || !space || !expression || !ValueAt(arguments, 4)) return;
  if (space->AsString() != kVariabilitySpace) {
    Raise("ProductERR_2321", context);
    return;
  }

  const bool isWritten = WriteEffectivity(instance, CreateBasicEffectivityExpression(expression->AsString()), context);
  if (result) result->Valuate(isWritten);
}

void NUQPrdServicesKnowledge::EvalKeepGraphicalModifications(const Arguments& arguments, const NUQIHyxParm_var&,
                                                             NUQHyxContext& context) {
  const NUQIGraphicalDataFactory_var data = GraphicalDataOf(arguments, "ProductERR_2318", context);
  if (!data) return;
  // A function of the knowledge language has no result to give.
  std::ignore = data->Keep(NUQGraphicalDataSet::Kept);
  std::ignore = data->Keep(NUQGraphicalDataSet::Transient);
}

void NUQPrdServicesKnowledge::EvalResetTransientGraphicalProperties(const Arguments& arguments, const NUQIHyxParm_var&,
                                                                    NUQHyxContext& context) {
  const NUQIGraphicalDataFactory_var data = GraphicalDataOf(arguments, "ProductERR_2319", context);
  // A function of the knowledge language has no result to give.
  if (data) std::ignore = data->Reset(NUQGraphicalDataSet::Transient);
}

void NUQPrdServicesKnowledge::EvalResetAllGraphicalProperties(const Arguments& arguments, const NUQIHyxParm_var&,
                                                              NUQHyxContext& context) {
  const NUQIGraphicalDataFactory_var data = GraphicalDataOf(arguments, "ProductERR_2320", context);
  if (!data) return;
  // A function of the knowledge language has no result to give.
  std::ignore = data->Reset(NUQGraphicalDataSet::Transient);
  std::ignore = data->Reset(NUQGraphicalDataSet::Kept);
}
