#include "NUQPrdProductInternalFactory.h"

#include <algorithm>

#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxObjectServices.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIInstanceModifiedAttributes.h"
#include "NUQITypeDictionary.h"
#include "NUQOmbLifeCycleRootsBag.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMPrivateEventServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdCreationLog.h"
#include "NUQPrdExtensionServices.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdRefuse.h"
#include "NUQPsiAttributesServices.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"
#include "NUQScalesServices.h"
#include "NUQScopeGuard.h"
#include "PLMRepClientCoreServices.h"

namespace {

namespace Log = NUQPrdCreationLog;
using Parameters = NUQListValNUQIHyxParm_var;
using Attributes = NUQPsiAttributesServices;
using ControlledAttributes = NUQPsiAuthorizedControlledAttributesServices;

constexpr std::string_view kFromType = "NUQPrdProductInternalFactory::InternalCreateProductReferenceFromType";
constexpr std::string_view kFromProxy = "NUQPrdProductInternalFactory::InternalCreateProductReferenceFromProxy";

/// The types whose references cannot be manufacturable.
constexpr std::string_view kAbstractTypes[] = {NUQTypeName::kReferenceExtPos, NUQTypeName::kAxisSystemReference};

/// In the order of their names in `NUQAttrValue::kScales`.
constexpr std::array kScalesBySize = {NUQScale::Nanometric, NUQScale::ExtraSmall, NUQScale::Small,
                                      NUQScale::Normal,     NUQScale::Large,      NUQScale::ExtraLarge};
static_assert(kScalesBySize.size() == NUQAttrValue::kScales.size());

/// Whether the parameter holds no text, or text that the store will take: a refusal there would come after the
/// creation.
bool HoldsWellFormedText(const NUQIHyxParm_var& parameter) {
  const NUQIValue_var value = parameter ? parameter->Value() : nullptr;
  const NUQUnicodeString* text = value ? value->Content().As<NUQUnicodeString>() : nullptr;
  return !text || text->IsWellFormed();
}

HRESULT CheckProductType(const NUQIType_var& type) {
  const NUQIType_var productType = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kReference);
  if (!productType) return E_FAIL;
  return type && type->IsaKindOf(productType) ? S_OK : E_INVALIDARG;
}

/// A stored reference is a knowledge instance too, but must not be given the scale in a proxy's place.
bool IsProxy(const NUQIInstance_var& object) { return NUQIInstanceModifiedAttributes_var(object) != nullptr; }

HRESULT CheckAvailability(const NUQIType_var& type, const NUQPrdEditionParameters& parameters) {
  const bool isProductReference = parameters.GetModelerParameters().IsAProductReference();
  if (SUCCEEDED(Attributes::Check3DPartAvailabilityFromType(type, isProductReference))) return S_OK;
  return NUQPrdRefuse(isProductReference ? "ProductERR_2314" : "ProductERR_2313", {type->Name()});
}

HRESULT CheckManufacturable(const NUQIType_var& type, Parameters& attributes) {
  bool isAbstract = false;
  for (const std::string_view name : kAbstractTypes) {
    const NUQIType_var abstractType = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(name);
    if (!abstractType) return E_FAIL;
    isAbstract = isAbstract || type->IsaKindOf(abstractType);
  }
  if (!isAbstract) return S_OK;

  bool isManufacturable = false;
  // An attribute that is absent or not true leaves the flag false.
  std::ignore =
      Attributes::GetAndRemoveTrueBooleanValueInList(NUQAttr::kIsManufacturable, attributes, isManufacturable);
  return isManufacturable ? E_FAIL : S_OK;
}

HRESULT CheckManufacturable(const NUQIInstance_var& proxy) {
  const auto isOfType = [&](std::string_view name) {
    return NUQPLMBasicStructureServices::DoesObjectSupportsType(proxy, name);
  };
  if (std::none_of(std::begin(kAbstractTypes), std::end(kAbstractTypes), isOfType)) return S_OK;

  bool isManufacturable = false;
  // An attribute that is absent or unreadable leaves the flag false.
  std::ignore = NUQHyxObjectAttrReadServices::GetValueAsBoolean(proxy, NUQAttr::kIsManufacturable, isManufacturable);
  return isManufacturable ? E_FAIL : S_OK;
}

/// Raises `isTerminal` when the list asks for it.
HRESULT TakeTerminalFlag(Parameters& attributes, bool& isTerminal) {
  bool isAskedFor = false;
  NUQ_RETURN_IF_FAILED(Attributes::GetAndRemoveTrueBooleanValueInList(NUQAttr::kIsTerminal, attributes, isAskedFor));
  isTerminal = isTerminal || isAskedFor;
  return S_OK;
}

/// `scale` stays null when the application has no current scale.
HRESULT MakeDefaultScale(NUQIHyxParm_var& scale) {
  const NUQIType_var scales = NUQGlobalFunctions::GetTypeDictionary()->FindType(NUQTypeName::kScaleEnum);
  if (!scales || scales->Enumerators().IsEmpty()) return E_UNEXPECTED;

  const NUQScale current = NUQGlobalFunctions2::GetScalesServices()->GetCurrentScale();
  const auto found = std::find(kScalesBySize.begin(), kScalesBySize.end(), current);
  if (found == kScalesBySize.end()) return S_OK;

  const std::string_view name = NUQAttrValue::kScales[static_cast<std::size_t>(found - kScalesBySize.begin())];
  scale = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateEnumerated(scales, NUQAttr::kScale, name);
  return S_OK;
}

/// Until `ForgetScaleAtInit`, the knowledge view takes the transfer of the scale over.
void PutScaleOnProxy(const NUQIInstance_var& proxy, const NUQIValue_var& scale) {
  // A proxy that refuses the scale leaves it to the transfer at initialisation.
  std::ignore = proxy->SetValue(NUQAttr::kScale, scale);
  PLMRepClientCoreServices::SetScaleAtInit(scale);
}

void ForgetScaleAtInit() noexcept { PLMRepClientCoreServices::SetScaleAtInit(nullptr); }

/// A creation with edition parameters, step by step.
class EditedCreation {
 public:
  HRESULT Accept(const NUQIType_var& type, const Parameters& attributes, const NUQPrdEditionParameters& parameters) {
    NUQ_RETURN_IF_FAILED(CheckProductType(type));
    NUQ_RETURN_IF_FAILED(CheckAvailability(type, parameters));
    if (!std::all_of(attributes.begin(), attributes.end(), HoldsWellFormedText)) return E_INVALIDARG;

    Parameters undeclared;
    NUQ_RETURN_IF_FAILED(
        Attributes::SplitListIntoPublicAndControlledLists(type, attributes, public_, controlled_, undeclared));
    if (!undeclared.IsEmpty()) return E_INVALIDARG;

    NUQ_RETURN_IF_FAILED(CheckManufacturable(type, public_));
    isTerminal_ = parameters.IsATerminalReference();
    return FAILED(TakeTerminalFlag(controlled_, isTerminal_)) ? E_FAIL : S_OK;
  }

  bool IsTerminal() const { return isTerminal_; }

  /// Adds the default scale to the public attributes unless they have a scale.
  HRESULT CompleteScale() {
    NUQIValue_var given;
    int position = 0;
    // An absent scale leaves the handle null, which the next line tests.
    std::ignore = Attributes::GetValueInList(NUQAttr::kScale, public_, given, position);
    if (given) return S_OK;

    NUQIHyxParm_var scale;
    if (FAILED(MakeDefaultScale(scale))) return E_FAIL;
    if (scale) public_.Append(scale);
    return S_OK;
  }

  /// The proxy that the business rule fills; null when the rule fails.
  NUQIInstance_var RunRule(const NUQIType_var& type, const NUQBRExtraParameters* occasion) const {
    Parameters all = public_;
    all.AppendAll(controlled_);
    NUQIInstance_var proxy;
    const HRESULT result =
        NUQHyxPLMNavServices::InitializeAttributesWithBusinessLogic(type, nullptr, proxy, occasion, &all);
    return SUCCEEDED(result) ? proxy : nullptr;
  }

  void MoveScaleTo(const NUQIInstance_var& proxy) {
    NUQIValue_var scale;
    // An absent scale leaves the handle null, which the next line tests.
    std::ignore = Attributes::GetAndRemoveValueInList(NUQAttr::kScale, public_, scale);
    if (scale) PutScaleOnProxy(proxy, scale);
  }

  /// Gives the new entity its extensions and attributes, announces it and hands it out.
  HRESULT Finish(const NUQEntitySR& entity, const NUQIInstance_var& proxy, const NUQListValNUQIType_var& extensionTypes,
                 NUQIPLMProducts_var& reference) const {
    // An extension that cannot be added does not fail the creation.
    if (!extensionTypes.IsEmpty()) std::ignore = NUQPrdExtensionServices::AddExtension_BULK(entity, extensionTypes);
    if (FAILED(NUQHyxPLMCoreServices::TransferAttributesFromProxyToObject(entity, proxy))) return E_FAIL;
    ForgetScaleAtInit();

    Parameters toValuate;
    Parameters ignored;
    // It answers S_OK whatever it is given.
    std::ignore = ControlledAttributes::SplitListIntoToValuateAndIgnoredLists(controlled_, toValuate, ignored);
    if (FAILED(ControlledAttributes::ValuateControlledList(entity.Get(), toValuate))) return E_FAIL;
    NUQ_RETURN_IF_FAILED(Attributes::ValuatePublicList(entity.Get(), public_));

    // The writes are announced, and a listener may have deleted the entity.
    if (entity->IsNull()) return E_FAIL;
    reference = entity;
    if (!reference) return E_FAIL;
    // The announcement is a notice; the reference is made.
    std::ignore = NUQPLMPrivateEventServices::LogProductEvent(reference, NUQPLMModelerEventActionType::Create);
    return S_OK;
  }

 private:
  Parameters public_;
  Parameters controlled_;
  bool isTerminal_ = false;
};

bool IsScale(const NUQIHyxParm_var& parameter) { return parameter->Name() == NUQAttr::kScale; }

bool IsAuthorized(const NUQIHyxParm_var& parameter) {
  return ControlledAttributes::GetListOfAttributesForCreateReference().Contains(parameter->Name());
}

/// All of them: one that stayed would be written after the one that counts, which is the last.
Parameters WithoutScales(const Parameters& attributes) {
  Parameters rest;
  for (const NUQIHyxParm_var& parameter : attributes) {
    if (!IsScale(parameter)) rest.Append(parameter);
  }
  return rest;
}

/// Puts the product type in place of a null one.
HRESULT ResolveProductType(NUQIType_var& type) {
  NUQIType_var productType;
  const HRESULT retrieval = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kReference, productType);
  if (!productType) {
    // The log hands back the code it writes; the answer is E_FAIL.
    std::ignore =
        Log::Refusal(kFromType, retrieval, " RetrieveKnowledgeType method Failed. Can't retrieve WEQReference Type");
    return E_FAIL;
  }

  if (!type) {
    type = productType;
    Log::verbose.Write(kFromType, " No NUQIType on input. Use [", type->Name(), "] Type");
    return S_OK;
  }
  if (!type->IsaKindOf(productType)) {
    return Log::Refusal(kFromType, E_INVALIDARG,
                        " The input type is not a Valid Type.Product Reference Creation Canceled");
  }
  Log::verbose.Write(kFromType, " NUQIType [", type->Name(), "] -> Check if it is a valid Product subtype");
  return S_OK;
}

/// Checks the names of the attributes that come with a type, and finds the last scale among them.
HRESULT ScreenAttributesOfType(const Parameters& attributes, NUQIHyxParm_var& scale) {
  for (const NUQIHyxParm_var& parameter : attributes) {
    if (!parameter) return Log::Refusal(kFromType, E_FAIL, " NUQIHyxParm is equal to NULL_var");
    Log::warning.Write(kFromType, "Checking attribute[", parameter->Name(), "]");

    if (IsScale(parameter)) {
      scale = parameter;
    } else if (parameter->Name() == NUQAttr::kDiscipline) {
      return Log::Refusal(
          kFromType, E_INVALIDARG,
          " V_discipline attributes is not supported anymore  - Create an equivalent knowledge type instead");
    } else if (!IsAuthorized(parameter)) {
      return Log::Refusal(
          kFromType, E_INVALIDARG,
          " The Input attribute [" + parameter->Name().Utf8() + "] is not in authorized controlled attributes list ");
    }
  }
  return S_OK;
}

HRESULT CreateFromType(const NUQIType_var& type, bool isTerminal, NUQIPLMProducts_var& reference) {
  constexpr std::string_view kStep = "NUQHyxPLMCoreServices::CreateReferenceFromType";
  Log::info.Write(" ", kStep);
  NUQEntitySR entity;
  const HRESULT result = NUQHyxPLMCoreServices::CreateReferenceFromType(type, kPrdModelerKey, entity, isTerminal);
  if (FAILED(result) || !entity) return E_FAIL;

  // Those who read this channel expect the success of this step at the error level.
  if (Log::info.WasEnabledAtLoad()) {
    Log::error.Write(Log::Returns{kStep, result});
  } else {
    Log::error.Write(kStep);
  }
  reference = entity;
  return result;
}

HRESULT InitializeByRule(const NUQIInstance_var& view, const Parameters& attributes, const NUQIHyxParm_var& scale,
                         const NUQIAdpEnvironment* environment, const NUQBRExtraParameters* occasion) {
  constexpr std::string_view kRuleStep = "NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic";
  Log::info.Write(kRuleStep);
  NUQIInstance_var proxy;
  const HRESULT ruled = NUQHyxPLMNavServices::InitializeAttributesWithBusinessLogic(view->Type(), environment, proxy,
                                                                                    occasion, &attributes);
  Log::info.Write(Log::Returns{kRuleStep, ruled});
  if (FAILED(ruled) || !proxy) return E_FAIL;

  if (scale) PutScaleOnProxy(proxy, scale);
  const HRESULT transferred = NUQHyxPLMCoreServices::TransferAttributesFromProxyToObject(view, proxy);
  Log::info.Write(Log::Returns{"NUQHyxPLMCoreServices::TransferAttributesFromProxyToObject", transferred});
  NUQ_RETURN_IF_FAILED(transferred);
  return ControlledAttributes::ValuateControlledList(WithoutScales(attributes), view);
}

/// Checks the names of the attributes that come with a proxy, and gives it each scale among them at once.
HRESULT ScreenAttributesOfProxy(const Parameters& attributes, const NUQIInstance_var& proxy, bool proxyHasScale) {
  for (const NUQIHyxParm_var& parameter : attributes) {
    if (!parameter) return Log::Refusal(kFromProxy, E_FAIL);
    if (IsScale(parameter) ? proxyHasScale : !IsAuthorized(parameter)) return Log::Refusal(kFromProxy, E_INVALIDARG);
    if (IsScale(parameter)) PutScaleOnProxy(proxy, parameter);
  }
  return S_OK;
}

HRESULT CreateFromProxy(const NUQIInstance_var& proxy, const Parameters& attributes, bool isTerminal,
                        NUQIPLMProducts_var& reference) {
  NUQEntitySR entity;
  NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreDuplicate::CreateReferenceFromInstance(proxy, kPrdModelerKey, entity, isTerminal));
  reference = entity;
  const NUQIInstance_var view = reference;
  if (!view) return S_OK;
  NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::TransferAttributesFromProxyToObject(view, proxy));
  return ControlledAttributes::ValuateControlledList(WithoutScales(attributes), view);
}

/// Announces the reference or, after a failure, deletes it. One that a listener has deleted meanwhile is a failure.
HRESULT Conclude(std::string_view function, HRESULT result, NUQIPLMProducts_var& reference) {
  ForgetScaleAtInit();
  if (SUCCEEDED(result) && reference && !reference->IsNull()) {
    // The announcement is a notice; the reference is made.
    std::ignore = NUQPLMPrivateEventServices::LogProductEvent(
        reference, reference, NUQPLMModelerEventEntityType::Reference, NUQPLMModelerEventActionType::Create, true);
  } else {
    NUQOmbLifeCycleRootsBag bag;
    // The half-made reference goes as far as it can; the answer is E_FAIL in any case.
    if (SUCCEEDED(bag.InsertRoot(std::exchange(reference, nullptr)))) std::ignore = bag.RemoveAll();
    result = E_FAIL;
  }
  Log::info.Write(Log::Returns{function, result});
  return result;
}

}  // namespace

HRESULT NUQPrdProductInternalFactory::InternalCreateProductReferenceFromType(
    const NUQIType_var& type, const Parameters& attributes, const NUQListValNUQIType_var& extensionTypes,
    const NUQBRExtraParameters* occasion, const NUQPrdEditionParameters& parameters, NUQIPLMProducts_var& reference) {
  if (reference) return E_FAIL;
  if (!type) return E_INVALIDARG;

  EditedCreation creation;
  NUQ_RETURN_IF_FAILED(creation.Accept(type, attributes, parameters));
  NUQ_RETURN_IF_FAILED(creation.CompleteScale());
  const NUQIInstance_var proxy = creation.RunRule(type, occasion);
  if (!proxy) return E_FAIL;

  const NUQScopeGuard forgetScale(ForgetScaleAtInit);
  creation.MoveScaleTo(proxy);
  NUQEntitySR entity;
  if (FAILED(NUQHyxPLMCoreServices::CreateReferenceFromType(type, kPrdModelerKey, entity, creation.IsTerminal()))) {
    return E_FAIL;
  }
  return creation.Finish(entity, proxy, extensionTypes, reference);
}

HRESULT NUQPrdProductInternalFactory::InternalCreateProductReferenceFromProxy(
    const NUQIInstance_var& proxy, const Parameters& attributes, const NUQListValNUQIType_var& extensionTypes,
    const NUQPrdEditionParameters& parameters, NUQIPLMProducts_var& reference) {
  if (reference || !proxy) return E_FAIL;
  if (!IsProxy(proxy)) return E_INVALIDARG;
  NUQIType_var type;
  NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::RetrieveTypeFromProxy(proxy, type));

  EditedCreation creation;
  NUQ_RETURN_IF_FAILED(creation.Accept(type, attributes, parameters));

  const NUQScopeGuard forgetScale(ForgetScaleAtInit);
  if (!PLMRepClientCoreServices::IsScaleDefinedOnProxy(proxy)) {
    NUQ_RETURN_IF_FAILED(creation.CompleteScale());
    creation.MoveScaleTo(proxy);
  }
  NUQEntitySR entity;
  if (FAILED(
          NUQHyxPLMCoreDuplicate::CreateReferenceFromInstance(proxy, kPrdModelerKey, entity, creation.IsTerminal()))) {
    return E_FAIL;
  }
  return creation.Finish(entity, proxy, extensionTypes, reference);
}

HRESULT NUQPrdProductInternalFactory::InternalCreateProductReferenceFromType(const NUQIType_var& givenType,
                                                                             const Parameters& givenAttributes,
                                                                             const NUQIAdpEnvironment* environment,
                                                                             const NUQBRExtraParameters* occasion,
                                                                             NUQIPLMProducts_var& reference) {
  Log::info.Write(kFromType);
  Log::WriteInputs(givenType, givenAttributes, environment, occasion, reference != nullptr);
  reference = nullptr;

  NUQIType_var type = givenType;
  NUQ_RETURN_IF_FAILED(ResolveProductType(type));
  Parameters attributes = givenAttributes;
  NUQ_RETURN_IF_FAILED(CheckManufacturable(type, attributes));
  bool isTerminal = false;
  if (const HRESULT result = TakeTerminalFlag(attributes, isTerminal); FAILED(result)) {
    // The log hands back the code it writes; the answer is E_FAIL.
    std::ignore = Log::Refusal(kFromType, result, " There is an error on controlledAttributes List");
    return E_FAIL;
  }

  NUQIHyxParm_var defaultScale;
  NUQ_RETURN_IF_FAILED(MakeDefaultScale(defaultScale));
  NUQIHyxParm_var scale;
  NUQ_RETURN_IF_FAILED(ScreenAttributesOfType(attributes, scale));
  if (!scale && defaultScale) {
    scale = defaultScale;
    attributes.Append(scale);
    Log::warning.Write(kFromType, " Product reference input ScaleType is : ", scale->AsString());
  }

  const NUQScopeGuard forgetScale(ForgetScaleAtInit);
  HRESULT result = CreateFromType(type, isTerminal, reference);
  if (const NUQIInstance_var view = reference) {
    result = InitializeByRule(view, attributes, scale, environment, occasion);
  }
  if (FAILED(result) && reference) Log::error.Write(kFromType, " Destroy the created reference");
  if (FAILED(result) || !reference) Log::error.Write(kFromType, " Failure after reference creation");
  return Conclude(kFromType, result, reference);
}

HRESULT NUQPrdProductInternalFactory::InternalCreateProductReferenceFromProxy(const NUQIInstance_var& proxy,
                                                                              const Parameters& givenAttributes,
                                                                              const NUQIAdpEnvironment*,
                                                                              NUQIPLMProducts_var& reference,
                                                                              bool isTerminal) {
  Log::info.Write(kFromProxy);
  if (!IsProxy(proxy)) return Log::Refusal(kFromProxy, E_INVALIDARG);
  reference = nullptr;

  NUQIType_var type;
  if (const HRESULT result = NUQHyxPLMCoreServices::RetrieveTypeFromProxy(proxy, type); FAILED(result)) {
    return Log::Refusal(kFromProxy, result);
  }
  if (const HRESULT result = CheckProductType(type); FAILED(result)) {
    // The line says E_INVALIDARG even when the product type itself is missing.
    std::ignore = Log::Refusal(kFromProxy, E_INVALIDARG);
    return result;
  }
  NUQ_RETURN_IF_FAILED(CheckManufacturable(proxy));
  Parameters attributes = givenAttributes;
  if (FAILED(TakeTerminalFlag(attributes, isTerminal))) return Log::Refusal(kFromProxy, E_FAIL);

  const NUQScopeGuard forgetScale(ForgetScaleAtInit);
  const bool proxyHasScale = PLMRepClientCoreServices::IsScaleDefinedOnProxy(proxy);
  NUQ_RETURN_IF_FAILED(ScreenAttributesOfProxy(attributes, proxy, proxyHasScale));
  NUQIHyxParm_var defaultScale;
  NUQ_RETURN_IF_FAILED(MakeDefaultScale(defaultScale));
  if (defaultScale && !proxyHasScale && std::none_of(attributes.begin(), attributes.end(), IsScale)) {
    PutScaleOnProxy(proxy, defaultScale);
  }

  const HRESULT result = CreateFromProxy(proxy, attributes, isTerminal, reference);
  return Conclude(kFromProxy, result, reference);
}
