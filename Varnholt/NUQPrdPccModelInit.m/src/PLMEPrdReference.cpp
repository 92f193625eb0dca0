#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQIInstanceModifiedAttributes.h"
#include "NUQIPLMNavReference.h"
#include "NUQIPLMProducts.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdAdditionSteps.h"
#include "NUQPrdAnswers.h"
#include "NUQPrdCheckInstantiatedAggregation.h"
#include "NUQPrdInstantiate.h"
#include "NUQPrdIsInAxisSystemOperation.h"
#include "NUQPrdNameNewInstance.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQPrdUFOClientCorePath.h"
#include "NUQPsiBusinessLogicServices.h"
#include "NUQRegistration.h"
#include "PLMIOperationDeclaration.h"
#include "PLMIReference.h"

namespace {

namespace Positioning = NUQPrdPositioningSRServices;
using Structure = NUQPLMBasicStructureServices;

/// The views of a reference to instantiate that the steps of an instantiation ask for, each taken once.
struct Child {
  NUQBaseUnknown_var reference;
  /// Only the positioning rules read it, so it is null where they look at nothing.
  NUQNavReferenceSR navigation;
  /// Null for a reference that is no product.
  NUQIPLMProducts_var products;
};

/// `father` is null where the rules look at nothing.
HRESULT CheckPositioningRules(const NUQBaseUnknown_var& parent, const NUQNavReferenceSR& father,
                              std::span<const Child> children) {
  if (!father || NUQPrdIsInAxisSystemOperation(parent)) return S_OK;

  for (const Child& child : children) {
    if (!child.products) continue;
    NUQ_RETURN_IF_FAILED(Positioning::CheckIntegrityRulesBeforeAdd(father, child.navigation));
  }
  return S_OK;
}

/// Null for an object that has no knowledge type.
NUQIHyxParm_var MakeParameter(std::string_view name, const NUQIInstance_var& object) {
  const NUQIHyxParmFactory* factory = NUQHyxGlobalFunctions::GetVolatileFactory();
  NUQIType_var type;
  if (!factory || FAILED(NUQHyxPLMCoreServices::RetrieveTypeFromProxy(object, type))) return nullptr;
  return factory->CreateObjectReference(type, name, object);
}

NUQBRExtraParameters ImplicitCreation(const NUQIHyxParm_var& aggregating, const NUQBaseUnknown_var& reference) {
  return {.ruleId = "PLMIdentificationInitialization",
          .operationId = "Implicit",
          .operationDetail = "Create",
          .parameters = {aggregating, MakeParameter("Reference", reference)}};
}

/// `isNamed` tells whether the proxy holds a name.
HRESULT Transfer(const NUQIInstance_var& proxy, const NUQBaseUnknown_var& instance, bool& isNamed) {
  if (const NUQIInstanceModifiedAttributes_var modified = proxy) {
    const NUQListValNUQUnicodeString attributes = modified->ListModifiedAttributes();
    // A knowledge view stays with its instance, so none is asked for without need.
    if (attributes.IsEmpty()) return S_OK;
    isNamed = attributes.Contains(NUQAttr::kExternalId);
  }
  return NUQHyxPLMCoreServices::TransferAttributesFromProxyToObject(instance, proxy);
}

/// Gives a new instance of `reference` the values of the customer's rule, where there is one, and a name unless the
/// rule has given it one. `occasion` is what the rule is told; where it is null, the rule is told of an implicit
/// creation below `parent`, whose parameter `aggregating` is made once for all the instances of a batch. Only the rule
/// reads the occasion, so without one it is not built.
HRESULT Initialize(const NUQBaseUnknown_var& parent, const NUQBaseUnknown_var& reference,
                   const NUQIPLMProducts_var& product, const NUQBaseUnknown_var& instance,
                   const NUQBRExtraParameters* occasion, NUQIHyxParm_var& aggregating) {
  HRESULT result = S_OK;
  bool isNamed = false;
  if (PLMModelerBusinessLogicServices::HasAttributeInitialization()) {
    std::optional<NUQBRExtraParameters> implicit;
    if (!occasion) {
      if (!aggregating) aggregating = MakeParameter("AggregatingReference", parent);
      implicit = ImplicitCreation(aggregating, reference);
    }
    NUQIType_var type;
    NUQ_RETURN_IF_FAILED(NUQHyxPLMCoreServices::RetrieveTypeOf(instance, type));
    NUQIInstance_var proxy;
    result = NUQHyxPLMCoreServices::InitializeAttributesWithBusinessLogic(type, nullptr, proxy,
                                                                          implicit ? &*implicit : occasion);
    if (SUCCEEDED(result) && proxy) result = Transfer(proxy, instance, isNamed);
  } else if (!NUQHyxPLMCoreServices::HasSchemaType(instance)) {
    // Without a rule the proxy would stay empty, so none is made; a type that cannot have one still fails.
    result = E_INVALIDARG;
  }
  NUQ_RETURN_IF_FAILED(result);

  if (isNamed && result != S_FALSE) return S_OK;
  return SUCCEEDED(NUQPrdNameNewInstance(parent, product, instance)) ? S_OK : E_FAIL;
}

void Fix(const NUQBaseUnknown_var& parent, const NUQBaseUnknown_var& instance) {
  // The instance is added; being fixed and positioned cannot undo that.
  std::ignore = Structure::SetIsFixedInstanceAttributeOnInstance(instance, true);
  std::ignore = Positioning::CheckIntegrityRulesAfterAdd(AsNavReference(parent), AsNavInstance(instance));
}

/// Appends the path from the father of the first element, through all of them, to the instance. Paths do not hold their
/// elements, so the father is appended to `held`.
HRESULT AppendPath(const NUQListValNUQBaseUnknown_var& elements, const NUQBaseUnknown_var& instance,
                   NUQListPtrNUQIPLMClientCorePath& paths, NUQListValNUQBaseUnknown_var& held) {
  const auto path = NUQMake<NUQPrdUFOClientCorePath>();
  if (const NUQIPLMNavInstance_var first = elements.IsEmpty() ? instance : elements.First()) {
    NUQIPLMNavReference_var father;
    NUQ_RETURN_IF_FAILED(first->GetFather(father.Out()));
    held.Append(father);
    if (father) NUQ_RETURN_IF_FAILED(path->AddElement(father.Get()));
  }
  for (const NUQBaseUnknown_var& element : elements) NUQ_RETURN_IF_FAILED(path->AddElement(element.Get()));
  NUQ_RETURN_IF_FAILED(path->AddElement(instance.Get()));
  if (path->GetSize() < 2) return E_FAIL;

  paths.Append(path);
  return S_OK;
}

HRESULT DeclareInsertion(std::span<const NUQBaseUnknown_var> instances, const NUQListValNUQBaseUnknown_var& elements,
                         NUQUFOServiceOutput*& output) {
  if (instances.empty()) return E_INVALIDARG;
  const PLMIOperationDeclaration_var declaration = instances.front();
  if (!declaration) return S_OK;

  NUQListValNUQBaseUnknown_var fathers;
  NUQListPtrNUQIPLMClientCorePath paths;
  for (const NUQBaseUnknown_var& instance : instances) {
    NUQ_RETURN_IF_FAILED(AppendPath(elements, instance, paths, fathers));
  }
  NUQOmxSR<NUQUFOServiceOutput> declared;
  const HRESULT result = declaration->DeclareInsert(paths, declared.Out());
  if (SUCCEEDED(result) && declared) output = declared.Detach();
  return result;
}

/// The instances of `children` under `parent`, each initialised and, where the rules want it, fixed.
HRESULT CreateInstances(const NUQBaseUnknown_var& parent, const NUQPrdAdditionFather& management,
                        const NUQNavReferenceSR& father, std::span<const Child> children, NUQPrdNewInstances& instances,
                        const NUQBRExtraParameters* occasion, bool asContinuousQuantity) {
  NUQIHyxParm_var aggregating;
  const bool isParentPositioned = father && Positioning::IsReferenceExtPos(father);

  for (const Child& child : children) {
    // The next place is taken only by an instance that is made.
    NUQBaseUnknown_var& instance = instances.places[instances.count];
    NUQ_RETURN_IF_FAILED(management.CreateInstance(child.reference, instance.Out(), asContinuousQuantity));
    if (!instance) continue;
    ++instances.count;

    const HRESULT result = Initialize(parent, child.reference, child.products, instance, occasion, aggregating);
    // An instance stays even when it could not be initialised, so it is fixed in that case too.
    if (isParentPositioned && Positioning::IsReferenceExtPos(child.navigation)) Fix(parent, instance);
    NUQ_RETURN_IF_FAILED(result);
  }
  return S_OK;
}

}  // namespace

HRESULT NUQPrdInstantiate(const NUQBaseUnknown& father, std::span<const NUQBaseUnknown_var> references,
                          const NUQListValNUQBaseUnknown_var& path, NUQPrdNewInstances& instances,
                          NUQUFOServiceOutput*& output, bool declare, const NUQBRExtraParameters* occasion,
                          bool asContinuousQuantity) {
  const NUQBaseUnknown_var parent = father.GetImpl();
  // The reference's own management is not made for the steps that it takes.
  const NUQPrdAdditionFather management(father);
  if (!management || instances.count != 0 || instances.places.size() < references.size() || references.empty()) {
    return E_INVALIDARG;
  }
  // Whether each is a reference is read from its late type's bindings, without making its navigation view for that.
  const auto isReference = [](const NUQBaseUnknown_var& reference) {
    return reference && NUQPrdAnswers<NUQIPLMNavReference>(*reference);
  };
  if (!std::all_of(references.begin(), references.end(), isReference)) return E_INVALIDARG;

  NUQ_RETURN_IF_FAILED(management.CheckInstantiation(references, asContinuousQuantity));
  // The check has found the parent not terminal, which the aggregation rules would read again.
  NUQ_RETURN_IF_FAILED(NUQPrdCheckInstantiatedAggregation(parent.Get(), references));
  if (FAILED(Structure::CreateNameServer(parent))) return E_FAIL;

  // A query has no effect, so each view is taken here once for the steps that need it; the views of a single
  // reference, which an add gives, take nothing of the heap. Below a reference that is neither a logical node nor an
  // axis system the positioning rules look at nothing, and then no navigation view is made for them.
  const bool isPositioning = Positioning::MayRefuseAdditionTo(parent);
  const auto viewsOf = [isPositioning](const NUQBaseUnknown_var& reference) {
    return Child{reference, isPositioning ? AsNavReference(reference) : nullptr, reference};
  };
  Child single;
  std::vector<Child> several;
  if (references.size() == 1) {
    single = viewsOf(references.front());
  } else {
    several.reserve(references.size());
    for (const NUQBaseUnknown_var& reference : references) several.push_back(viewsOf(reference));
  }
  const std::span<const Child> children = several.empty() ? std::span(&single, 1) : std::span(several);
  const NUQNavReferenceSR navigation = isPositioning ? AsNavReference(parent) : nullptr;
  NUQ_RETURN_IF_FAILED(CheckPositioningRules(parent, navigation, children));

  NUQ_RETURN_IF_FAILED(
      CreateInstances(parent, management, navigation, children, instances, occasion, asContinuousQuantity));
  NUQ_RETURN_IF_FAILED(management.AnnounceInsertion(instances.Made()));
  return declare ? DeclareInsertion(instances.Made(), path, output) : S_OK;
}

HRESULT NUQPrdInstantiate(const NUQBaseUnknown& father, const NUQListValNUQBaseUnknown_var& references,
                          const NUQListValNUQBaseUnknown_var& path, NUQListValNUQBaseUnknown_var& instances,
                          NUQUFOServiceOutput*& output, bool declare, const NUQBRExtraParameters* occasion,
                          bool asContinuousQuantity) {
  if (!instances.IsEmpty()) return E_INVALIDARG;
  std::vector<NUQBaseUnknown_var> places(references.size());
  NUQPrdNewInstances made{places};
  const HRESULT result =
      NUQPrdInstantiate(father, references, path, made, output, declare, occasion, asContinuousQuantity);
  instances.AppendAll(made.Made());
  return result;
}

/// The road that every new child of a product reference takes.
class PLMEPrdReference final : public PLMIReference {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT InstantiateReferences(const NUQListValNUQBaseUnknown_var& references,
                                const NUQListValNUQBaseUnknown_var& path, NUQListValNUQBaseUnknown_var& instances,
                                NUQUFOServiceOutput*& output, bool declare, const NUQBRExtraParameters* occasion,
                                bool asContinuousQuantity) override {
    return NUQPrdInstantiate(*this, references, path, instances, output, declare, occasion, asContinuousQuantity);
  }
  HRESULT InstantiateReference(const NUQBaseUnknown_var& reference, const NUQListValNUQBaseUnknown_var& path,
                               NUQIPLMNavInstance_var& instance, NUQUFOServiceOutput*& output, bool declare,
                               const NUQBRExtraParameters* occasion, bool asContinuousQuantity) override;
};

HRESULT PLMEPrdReference::InstantiateReference(const NUQBaseUnknown_var& reference,
                                               const NUQListValNUQBaseUnknown_var& path,
                                               NUQIPLMNavInstance_var& instance, NUQUFOServiceOutput*& output,
                                               bool declare, const NUQBRExtraParameters* occasion,
                                               bool asContinuousQuantity) {
  NUQBaseUnknown_var place;
  NUQPrdNewInstances instances{std::span(&place, 1)};
  const HRESULT result = NUQPrdInstantiate(*this, std::span(&reference, 1), path, instances, output, declare, occasion,
                                           asContinuousQuantity);
  if (SUCCEEDED(result) && instances.count == 1) instance = place;
  return result;
}

NUQ_DEFINE_EXTENSION(PLMEPrdReference, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kDECReference);
NUQ_BIND_BOA(PLMIReference, PLMEPrdReference);

bool NUQPrdTakesOwnRoad(const NUQBaseUnknown& father) {
  static constinit const NUQMetaClass::Question isOwnRoad([](const NUQMetaClass& lateType) {
    const NUQMetaClass::Binding* view = lateType.FindBinding(PLMIReference::ClassId());
    return view && view->implementation == PLMEPrdReference::MetaObject();
  });
  return isOwnRoad(*father.GetImpl()->GetMetaObject());
}
