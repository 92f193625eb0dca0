#include "HostileTest.h"
#include "NUQHyxContext.h"
#include "NUQIInstance.h"
#include "NUQIInstanceExtension.h"
#include "NUQIParmPublisher.h"
#include "NUQIPrdContinuousQuantitySpec.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIPsiPLMProperties.h"
#include "NUQIPsiPLMPropertiesForApplication.h"
#include "NUQITypeDictionary.h"
#include "NUQIValue.h"
#include "NUQPLMRepresentationsServices.h"
#include "NUQPrdExtensionServices.h"
#include "NUQPsiAttributesServices.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"
#include "PLMIContinuousQuantityInternalServices.h"
#include "PLMIContinuousQuantityServices.h"
#include "PLMIReorderPersistent.h"

using HostileAttributes = HostileTest;

// One row to a line. Above each table, what its columns of outcomes stand for.
// clang-format off

TEST_F(HostileAttributes, Values) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  ARGUMENT(door, door, As<NUQIInstance>(door)->SetValue(NUQAttr::kExternalId, x), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(door, door, As<NUQIPsiModelAttributes>(door)->InitialSetValue(NUQAttr::kExternalId, x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, door, As<NUQIPsiPLMPropertiesForApplication>(door)->SetUsageValue(x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, face, NUQPsiAttributesServices::GetModifiedDate(x, out), kThrows, S_OK, kThrows);
  ARGUMENT(door, face, NUQPsiAttributesServices::Check3DPartAvailabilityFromProxy(x, true), E_INVALIDARG, S_OK, E_INVALIDARG);
  ARGUMENT(door, door, NUQPsiAttributesServices::ValuatePublicList(door, {x}), S_OK, S_OK, S_OK);
  ARGUMENT(door, face, NUQPsiAttributesServices::ValuatePublicList(x, {TextParameter(NUQAttr::kExternalId, "Other")}), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(door, face, NUQPsiAuthorizedControlledAttributesServices::Valuate3DPartUsageAttribute(door, As<NUQIPLMNavReference>(x).Get()), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(door, face, NUQPLMRepresentationsServices::ValuateNonExposedAttributes(x, {TextParameter(NUQAttr::kUsage, "3DShape")}), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(door1, face, As<PLMIReorderPersistent>(car)->PersistChildrenOrder({door1, x}), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ON_DELETED(door, NUQIPsiModelAttributes, SetStringSva(NUQAttr::kExternalId, "Other"), E_FAIL);
  ON_DELETED(door, NUQIPsiModelAttributes, Unset(NUQAttr::kExternalId, true), E_FAIL);
  ON_DELETED(door, NUQIPsiModelAttributes, SetUsage("3DPart"), E_FAIL);
  ON_DELETED(door, NUQIPsiModelAttributes, SetDiscipline("Design"), E_FAIL);
  ON_DELETED(paint, NUQIPsiModelAttributes, SetTerminalProperty(false), E_FAIL);
  ON_DELETED(ownShape, NUQIPsiModelAttributes, SetOnceInstanciableProperty(false), E_FAIL);
  ON_DELETED(door, NUQIInstance, SetValue(NUQAttr::kExternalId, text), E_FAIL);
  ON_DELETED(door1, NUQIInstance, SetValue(NUQAttr::kExternalId, text), E_FAIL);
  ON_DELETED(shape, NUQIInstance, SetValue(NUQAttr::kExternalId, text), E_FAIL);
  ON_DELETED(port, NUQIInstance, SetValue("V_FunctionalName", text), E_FAIL);
  ON_DELETED(door1, NUQIInstance, GetOwner(), nullptr);
  ON_DELETED(door, NUQIPsiPLMProperties, SetValue(NUQAttr::kExternalId, text), E_FAIL);
  ON_DELETED(door, NUQIPsiPLMPropertiesForApplication, SetUsageValue(text.Get()), E_FAIL);
  ON_DELETED(door, NUQIParmPublisher, RetrieveDirectChildren(), nullptr);
  ON_DELETED(door, PLMIReorderPersistent, GetChildrenInPersistedOrder(out), E_INVALIDARG);
}

TEST_F(HostileAttributes, Extensions) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  using Services = NUQPrdExtensionServices;
  ARGUMENT(door, face, Services::AddExtension(x, NUQTypeName::kXCADExtension), E_INVALIDARG, E_FAIL, E_FAIL);
  ARGUMENT(door, face, Services::AddExtension_BULK(x, NUQListValNUQIType_var{TypeNamed(NUQTypeName::kXCADExtension)}), E_INVALIDARG, E_FAIL, E_INVALIDARG);
  ARGUMENT(hinge, face, Services::RemoveExtension(x, NUQTypeName::kXCADExtension), E_INVALIDARG, S_OK, E_INVALIDARG);
  ARGUMENT(door, face, Services::HasAnyPGPExt(x, out), E_INVALIDARG, S_OK, E_INVALIDARG);
  ON_DELETED(extension, NUQIInstanceExtension, SetValue("V_CADOrigin", text), E_FAIL);
  ON_DELETED(extension, NUQIInstanceExtension, GetValue("V_CADOrigin"), nullptr);
}

TEST_F(HostileAttributes, Quantities) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  // ON_DELETED(receiver, interface, call), then the outcome when the receiver is deleted
  using Spec = NUQIPrdContinuousQuantitySpec;
  ARGUMENT(door, door, As<Spec>(paint1)->SetQuantityValue(NUQQuantityKind::Length, x), E_FAIL, E_FAIL, E_FAIL);
  ARGUMENT(door, door, As<Spec>(paint1)->SetMassCenterValues(length.Get(), length.Get(), x), E_INVALIDARG, E_INVALIDARG, E_INVALIDARG);
  ARGUMENT(door, door, As<PLMIContinuousQuantityServices>(paint)->SetQuantity(As<NUQIValue>(x).Get()), E_FAIL, E_FAIL, E_FAIL);
  ON_DELETED(paint1, Spec, SetQuantity(NUQQuantityKind::Length, 2), E_FAIL);
  ON_DELETED(paint1, Spec, GetQuantity(NUQQuantityKind::Length, out), E_FAIL);
  ON_DELETED(paint1, Spec, SetAsRequired(), E_FAIL);
  ON_DELETED(paint1, Spec, ClearAsRequired(), E_FAIL);
  ON_DELETED(paint1, Spec, SetMassCenter({1, 2, 3}), E_FAIL);
  ON_DELETED(paint1, Spec, GetMassCenter(out), E_FAIL);
  ON_DELETED(paint, PLMIContinuousQuantityServices, SetQuantity(2.0), E_FAIL);
  ON_DELETED(paint, PLMIContinuousQuantityInternalServices, SetMagnitudeType(PLMIContinuousQuantityServices::ContinuousMagnitude::Mass), E_FAIL);
}

TEST_F(HostileAttributes, KnowledgeFunctions) {
  // ARGUMENT(a right x, a wrong x, call of x), then the outcomes when x is:  null | deleted | of the wrong kind
  const auto evaluate = [&](std::string_view name, const Parameters& arguments) {
    NUQHyxContext context;
    const HRESULT result = As<NUQIFunctionDictionary>(NUQGlobalFunctions::GetTypeDictionary())
        ->Evaluate("PRODUCT_Functions", name, arguments, TextParameter("result", {}), context);
    return context.Errors().IsEmpty() ? Outcome(result) : context.Errors().First().id.c_str();
  };
  ARGUMENT(door1, shape, evaluate("GetEffectivity", {ObjectParameter(x)}), S_OK, S_OK, S_OK);
  ARGUMENT(door1, shape, evaluate("SetEffectivity", {ObjectParameter(x), TextParameter({}, "TRUE")}), S_OK, S_OK, S_OK);
  ARGUMENT(occurrence, shape, evaluate("KeepGraphicalModifications", {ObjectParameter(x)}), "ProductERR_2318", "ProductERR_2318", "ProductERR_2318");
  ARGUMENT(occurrence, shape, evaluate("ResetAllGraphicalProperties", {ObjectParameter(x)}), "ProductERR_2320", "ProductERR_2320", "ProductERR_2320");
}
