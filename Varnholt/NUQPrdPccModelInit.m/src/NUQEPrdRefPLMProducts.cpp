#include <unordered_set>

#include "NUQComponentId.h"
#include "NUQDiagnostics.h"
#include "NUQIPLMProducts.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQIPrdProductChildren.h"
#include "NUQLateTypeNames.h"
#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdAnswers.h"
#include "NUQPrdCheckedRemoval.h"
#include "NUQPrdComponentIterator2.h"
#include "NUQPrdDeleteRule.h"
#include "NUQPrdInstantiate.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQPrdRefuse.h"
#include "NUQPrdRemovalSteps.h"
#include "NUQRegistration.h"
#include "PLMIReference.h"
#include "PLMIReplaceReference.h"

namespace {

namespace Positioning = NUQPrdPositioningSRServices;
using Structure = NUQPLMBasicStructureServices;
using ObjectSet = std::unordered_set<NUQBaseUnknown_var>;

bool MustDeclare(const NUQPrdEditionParameters* parameters) {
  return parameters && !parameters->IsUFORerouteServiceDoneByApp();
}

bool IsHidden(const NUQEntitySR& child) {
  return NUQComponentId(child.Get()).IsMatchingCoreBehavior(NUQCoreBehavior::HiddenInstance) == S_OK;
}

/// Appends the other instances of `oldReference`, except those inside `newReference`, which cannot come to hold itself.
HRESULT AppendOtherInstances(const NUQBaseUnknown_var& instance, const NUQIPrdObject& oldReference,
                             const NUQIPrdProductChildren_var& newReference, NUQListValNUQBaseUnknown_var& instances) {
  NUQListValNUQBaseUnknown_var below;
  if (!newReference || FAILED(newReference->GetAllChildrenFirstInstances(below))) return E_FAIL;
  const ObjectSet inside(below.begin(), below.end());
  if (inside.contains(instance)) return NUQPrdRefuse("ProductERR_35");

  NUQIPrdIterator_var iterator;
  NUQ_RETURN_IF_FAILED(oldReference.GetInstances(iterator.Out(), CLSID_NUQBaseUnknown));
  // The iterator begins with the reference itself.
  for (const NUQBaseUnknown_var& other : iterator->TakeRest()) {
    if (other != &oldReference && other != instance && !inside.contains(other)) instances.Append(other);
  }
  return S_OK;
}

HRESULT CheckFathersAccept(const NUQListValNUQBaseUnknown_var& instances, const NUQBaseUnknown_var& reference,
                           bool asContinuousQuantity) {
  ObjectSet asked;
  for (const NUQBaseUnknown_var& instance : instances) {
    const auto father = FatherProductOf<NUQIPrdInstancesMgmt>(instance);
    if (!father) return E_FAIL;
    if (asked.insert(father).second) {
      NUQ_RETURN_IF_FAILED(father->CheckInstantiation({reference}, asContinuousQuantity));
    }
  }
  return S_OK;
}

/// `PLMIReference::InstantiateReferences` of the father, for an edition. The module's own road is taken without making
/// the father's view of it.
HRESULT Instantiate(const NUQBaseUnknown& father, const NUQListValNUQBaseUnknown_var& references,
                    NUQListValNUQBaseUnknown_var& instances, const NUQPrdEditionParameters* parameters) {
  const bool declare = MustDeclare(parameters);
  NUQOmxSR<NUQUFOServiceOutput> output;
  if (NUQPrdTakesOwnRoad(father)) {
    return NUQPrdInstantiate(father, references, {}, instances, output.Out(), declare, nullptr,
                             /*asContinuousQuantity=*/false);
  }
  const PLMIReference_var parent = &father;
  return parent ? parent->InstantiateReferences(references, {}, instances, output.Out(), declare, nullptr,
                                                /*asContinuousQuantity=*/false)
                : E_FAIL;
}

/// `Instantiate` of one reference, whose instance the module's own road hands out without a list. `instance` is null
/// where none was made.
HRESULT InstantiateOne(const NUQBaseUnknown& father, const NUQBaseUnknown_var& reference, NUQBaseUnknown_var& instance,
                       const NUQPrdEditionParameters* parameters) {
  if (!NUQPrdTakesOwnRoad(father)) {
    NUQListValNUQBaseUnknown_var instances;
    const HRESULT result = Instantiate(father, {reference}, instances, parameters);
    if (!instances.IsEmpty()) instance = instances.First();
    return result;
  }
  NUQOmxSR<NUQUFOServiceOutput> output;
  NUQPrdNewInstances made{std::span(&instance, 1)};
  const HRESULT result = NUQPrdInstantiate(father, std::span(&reference, 1), {}, made, output.Out(),
                                           MustDeclare(parameters), nullptr, /*asContinuousQuantity=*/false);
  if (made.count == 0) instance = nullptr;
  return result;
}

HRESULT Replace(const PLMIReplaceReference_var& service, const NUQListValNUQBaseUnknown_var& objects,
                const NUQIPLMNavReference_var& reference, NUQIPLMProducts*& first) {
  if (!service || !reference) return E_INVALIDARG;
  const NUQListPtrNUQIPLMNavInstance instances(objects.begin(), objects.end());
  if (instances.Contains(nullptr)) return E_NOINTERFACE;

  NUQListPtrNUQIPLMNavInstance replaced;
  NUQOmxSR<NUQUFOServiceOutput> output;
  const HRESULT result = service->ReplaceReference(instances, reference.Get(), replaced, output.Out());
  return SUCCEEDED(result) && !replaced.IsEmpty() ? replaced.First()->QueryInterface(first) : result;
}

}  // namespace

/// The children of a product reference, as applications handle them.
class NUQEPrdRefPLMProducts final : public NUQIPLMProducts {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT AddProduct(NUQIPLMProducts* reference, NUQBaseUnknown*& instance, const IID& iid,
                     const NUQPrdEditionParameters* parameters) override;
  HRESULT AddProducts(const NUQListValNUQBaseUnknown_var& references, NUQListValNUQBaseUnknown_var& instances,
                      const NUQPrdEditionParameters* parameters) override;
  HRESULT RemoveProduct(NUQIPLMProducts* instance, const NUQPrdEditionParameters* parameters) override;
  HRESULT RemoveProductByName(std::string_view name, const NUQPrdEditionParameters* parameters) override;
  HRESULT Count(int& count) const override;
  HRESULT GetProductByName(std::string_view name, NUQIPLMProducts*& instance) const override;
  HRESULT Iterator(NUQIPrdIterator*& iterator, const IID& iid) const override;
  HRESULT ReplaceProduct(NUQIPLMProducts* instance, NUQIPLMProducts* reference, bool replaceAll,
                         NUQIPLMProducts*& replaced, const NUQPrdEditionParameters* parameters) override;
  HRESULT VisitChildren(NUQIVisitor* visitor) const override;

 private:
  NUQIPrdIterator_var Children(const IID& iid) const {
    return NUQMake<NUQPrdComponentIterator2>(NUQIPrdObject_var(this), NUQPLMCoreType::Instance, iid);
  }
};

HRESULT NUQEPrdRefPLMProducts::AddProduct(NUQIPLMProducts* reference, NUQBaseUnknown*& instance, const IID& iid,
                                          const NUQPrdEditionParameters* parameters) {
  if (!reference) return E_FAIL;

  // A reference that may be instantiated is passed as it is, without making that view of it; any other as null.
  const NUQBaseUnknown_var child = NUQPrdAnswers<PLMIReference>(*reference) ? NUQBaseUnknown_var(reference) : nullptr;
  // Every product instance is a navigation instance, so the new one is asked only for the caller's interface.
  NUQBaseUnknown_var added;
  const HRESULT result = InstantiateOne(*this, child, added, parameters);
  return SUCCEEDED(result) && added ? added->QueryInterface(iid, instance) : result;
}

HRESULT NUQEPrdRefPLMProducts::AddProducts(const NUQListValNUQBaseUnknown_var& references,
                                           NUQListValNUQBaseUnknown_var& instances,
                                           const NUQPrdEditionParameters* parameters) {
  return Instantiate(*this, references, instances, parameters);
}

HRESULT NUQEPrdRefPLMProducts::RemoveProduct(NUQIPLMProducts* instance, const NUQPrdEditionParameters*) {
  const NUQPrdRemovalFather father(*this);
  if (!father) return E_INVALIDARG;

  if (Positioning::MayRefuseRemovalFrom(this)) {
    NUQ_RETURN_IF_FAILED(Positioning::CheckIntegrityRulesBeforeRemove(AsNavReference(this), AsNavInstance(instance)));
  }
  // Held once for the father's two steps.
  const NUQBaseUnknown_var removed = instance;
  NUQ_RETURN_IF_FAILED(father.CheckInstanceToRemove(removed));
  // The rule takes a list of the instance alone, which is made only for a customer's rule. The revision is taken
  // first, since that rule may write the flag.
  const std::uint64_t revision = NUQPLMClientCore::ContentRevision();
  const HRESULT controlled = NUQPrdCheckIsJRVLControlled(instance);
  NUQ_RETURN_IF_FAILED(
      NUQPrdRunCheckDelete(*instance, NUQIPLMProducts::ClassId(), controlled, /*skip=*/false, /*repInstance=*/false));
  // The client core's deletion hook announces the removal; the positioning rules it need not check again, and the
  // flag that its delete rule reads it need not read again while nothing has changed.
  const NUQPrdCheckedRemoval checked(instance, father, {controlled, revision});
  return father.RemoveInstance(removed);
}

HRESULT NUQEPrdRefPLMProducts::RemoveProductByName(std::string_view name, const NUQPrdEditionParameters* parameters) {
  NUQIPLMProducts_var instance;
  return SUCCEEDED(GetProductByName(name, instance.Out())) ? RemoveProduct(instance.Get(), parameters) : E_FAIL;
}

HRESULT NUQEPrdRefPLMProducts::Count(int& count) const {
  count = 0;
  const NUQIPrdIterator_var children = Children(NUQIPrdObject::ClassId());
  for (NUQBaseUnknown_var child; SUCCEEDED(children->Next(child.Out())) && child;) ++count;
  return S_OK;
}

HRESULT NUQEPrdRefPLMProducts::GetProductByName(std::string_view name, NUQIPLMProducts*& instance) const {
  if (instance) return E_INVALIDARG;

  const auto bearers = NUQPCCQueryChildrenByAttributeValue(this, std::nullopt, NUQAttr::kExternalId, name);
  if (bearers.Size() > 1) {
    NUQOmx::LogError(NUQSeverity::Notice, "PRD_GetProductByName_Clash",
                     "NUQEPrdRefPLMProducts::GetProductByName => possible name clash");
  }
  for (const NUQEntitySR& child : bearers) {
    if (!IsHidden(child) && SUCCEEDED(child->QueryInterface(instance))) return S_OK;
  }
  return E_FAIL;
}

HRESULT NUQEPrdRefPLMProducts::Iterator(NUQIPrdIterator*& iterator, const IID& iid) const {
  if (iterator) return E_INVALIDARG;
  iterator = Children(iid).Detach();
  return S_OK;
}

HRESULT NUQEPrdRefPLMProducts::ReplaceProduct(NUQIPLMProducts* instance, NUQIPLMProducts* reference, bool replaceAll,
                                              NUQIPLMProducts*& replaced, const NUQPrdEditionParameters*) {
  const NUQIPrdInstancesMgmt_var management = this;
  if (!reference || replaced || !management) return E_INVALIDARG;

  NUQListValNUQBaseUnknown_var instances{instance};
  NUQ_RETURN_IF_FAILED(management->CheckInstancesToRemove(instances));
  const NUQIPrdObject_var oldReference = ReferenceObjectOf(instance);
  if (!Structure::IsPrdReference(reference) || !oldReference) return E_INVALIDARG;
  if (oldReference == reference) return NUQPrdRefuse("ProductERR_33");

  if (replaceAll) NUQ_RETURN_IF_FAILED(AppendOtherInstances(instance, *oldReference, reference, instances));
  const bool isQuantity = Structure::DoesObjectSupportsType(instance, NUQTypeName::kContinuousQuantityInstance);
  NUQ_RETURN_IF_FAILED(CheckFathersAccept(instances, reference, isQuantity));
  return Replace(this, instances, reference, replaced);
}

HRESULT NUQEPrdRefPLMProducts::VisitChildren(NUQIVisitor* visitor) const {
  if (!visitor) return E_FAIL;

  HRESULT result = E_FAIL;
  const NUQIPrdIterator_var children = Children(CLSID_NUQBaseUnknown);
  for (NUQBaseUnknown_var child; SUCCEEDED(children->Next(child.Out())) && child;) {
    const HRESULT visited = visitor->Visit(child.Get());
    if (SUCCEEDED(visited) && result != S_FALSE) result = visited;
    if (FAILED(visited) && result == S_OK) result = S_FALSE;
  }
  return result;
}

NUQ_DEFINE_EXTENSION(NUQEPrdRefPLMProducts, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMProducts, NUQEPrdRefPLMProducts);
