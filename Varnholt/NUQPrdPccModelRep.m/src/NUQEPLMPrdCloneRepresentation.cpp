#include <unordered_set>
#include <vector>

#include "NUQHyxGlobalFunctions.h"
#include "NUQIPC2Extensions.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQIPLMNavRepInstance.h"
#include "NUQIPLMPrdCloneRepresentation.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIPsiPLMPropertiesForApplication.h"
#include "NUQIPsiRepRefControlledAttributes.h"
#include "NUQLateTypeNames.h"
#include "NUQOmbRepContent.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMSessionDuplicateEngine.h"
#include "NUQPLMSpaceServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdRefuse.h"
#include "NUQPsiBusinessLogicServices.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"
#include "PLMIPublications.h"
#include "PLMIRepReference.h"

namespace {

using Objects = NUQListValNUQBaseUnknown_var;
using Representation = NUQIPsiRepresentationReference_var;
using Representations = NUQListValNUQIPsiRepresentationReference_var;

enum class Cloning { Plain, MonoInstantiable };

constexpr std::string_view kCompositionRelation = "PLMCoreRepComposition";

/// What is to be duplicated, and the fathers whose place the product takes.
struct Originals {
  Objects objects;
  std::unordered_set<NUQBaseUnknown_var> fathers;
};

NUQIPLMClientCoreRepReference_var CoreOf(const NUQBaseUnknown_var& representation) {
  return NUQPsiPCCServices::GetBaseEntity(representation.Get());
}

HRESULT CheckCloneable(const Representation& representation, Cloning cloning) {
  const NUQIPC2Extensions_var extensions = representation;
  if (!extensions || extensions->FindExtension(NUQPLMTypeH(NUQTypeName::kXCADRepExtension), kPrdModelerKey)) {
    return E_INVALIDARG;
  }
  if (NUQOmbIsK1INK2Data(representation.Get()) == S_OK) return NUQPrdRefuse("ProductERR_2317");
  if (cloning == Cloning::Plain) return S_OK;
  const NUQIPLMClientCoreRepReference_var core = CoreOf(representation);
  if (!core) return E_FAIL;
  return core->IsOnceInstantiable() == S_FALSE ? E_INVALIDARG : S_OK;
}

HRESULT CollectWithPorts(const Representation& representation, Originals& originals) {
  const PLMIPublications_var publications = representation;
  PLMIIterator_var ports;
  if (!publications || FAILED(publications->Iterator(ports.Out())) || !ports) return E_FAIL;
  originals.objects.Append(representation);
  for (NUQBaseUnknown_var port; SUCCEEDED(ports->Next(port)) && port;) originals.objects.Append(port);
  return S_OK;
}

HRESULT CollectInstances(const Representation& representation, Originals& originals) {
  Objects instances;
  // A listing that fails leaves the list empty: nothing to collect.
  std::ignore = representation->ListInstances(instances);
  for (const NUQIPLMNavRepInstance_var instance : instances) {
    if (!instance) return E_FAIL;
    originals.objects.Append(instance);
    NUQIPLMNavReference_var father;
    if (SUCCEEDED(instance->GetFather(father.Out())) && father) originals.fathers.insert(father);
  }
  return S_OK;
}

HRESULT Collect(NUQBaseUnknown* product, const Representations& representations, Cloning cloning,
                Originals& originals) {
  for (const Representation& representation : representations) {
    NUQ_RETURN_IF_FAILED(CollectWithPorts(representation, originals));
    if (cloning == Cloning::MonoInstantiable) NUQ_RETURN_IF_FAILED(CollectInstances(representation, originals));
    if (FAILED(NUQPsiBusinessLogicServices::PrdRunCheckAggregation(product, {representation}))) return E_FAIL;
  }
  return S_OK;
}

HRESULT AddWithComposition(NUQPLMSessionDuplicateEngine& engine, const NUQEntitySR& entity,
                           std::vector<NUQPLMID>& ids) {
  if (!entity) return E_FAIL;
  NUQ_RETURN_IF_FAILED(engine.Add(entity.Get(), ids.emplace_back()));
  const auto composed = NUQPLMBasicStructureServices::GetEntitiesRelatedToRelationFromEntity(entity, kPrdModelerKey,
                                                                                             kCompositionRelation);
  return composed.Size() == 1 ? engine.Add(composed.First().Get(), ids.emplace_back()) : S_OK;
}

HRESULT Duplicate(const Originals& originals, const NUQBaseUnknown* product, NUQPLMBag& bag,
                  std::vector<NUQPLMID>& ids) {
  const auto engine = NUQPLMSessionDuplicateEngineToolbox::GetSessionDuplicateEngine();
  if (!engine) return E_FAIL;
  engine->SetBag(bag);
  engine->SetPrefix("__DUP__");
  engine->SetInstanceRenaming(true);
  for (const NUQBaseUnknown_var& object : originals.objects) {
    NUQ_RETURN_IF_FAILED(AddWithComposition(*engine, NUQEntitySR(object), ids));
  }
  for (const NUQBaseUnknown_var& father : originals.fathers) {
    NUQ_RETURN_IF_FAILED(engine->SubstituteFather(father.Get(), product));
  }
  return engine->Run();
}

/// Appends the representation references among the duplicates.
HRESULT Resolve(const std::vector<NUQPLMID>& ids, Representations& clones) {
  const NUQPLMResolutionSpace* space = NUQPLMSpaceServices::GetResolutionSpace();
  if (!space) return E_FAIL;
  for (const NUQPLMID& id : ids) {
    const NUQBaseUnknown_var duplicate = space->Bind(id);
    if (!duplicate) return E_FAIL;
    if (const Representation clone = duplicate) clones.Append(clone);
  }
  return S_OK;
}

/// The mandatory shape of a 3D part becomes an ordinary 3D shape. False when the clone lacks the interfaces for that.
bool MakeOptional(const Representation& clone) {
  const NUQIPsiModelAttributes_var attributes = clone;
  const NUQIPsiPLMPropertiesForApplication_var properties = clone;
  if (!attributes || !properties) return false;
  bool isMandatory = false;
  // An unset flag reads as optional.
  std::ignore = attributes->GetBooleanSva(NUQAttr::kIsMandatory, isMandatory);
  if (isMandatory) {
    // Making the clone optional is best effort; the clone is made.
    std::ignore = attributes->SetBooleanSva(NUQAttr::kIsMandatory, false);
    const NUQIHyxParmFactory* factory = NUQHyxGlobalFunctions::GetVolatileFactory();
    std::ignore = properties->SetUsageValue(factory->CreateString({}, NUQAttrValue::kUsage3DShape).Get());
  }
  return true;
}

HRESULT MakeOnceInstantiable(const Objects& clones) {
  for (const NUQBaseUnknown_var& clone : clones) {
    const NUQIPLMClientCoreRepReference_var core = CoreOf(clone);
    if (core && FAILED(core->SetOnceInstantiable())) return E_FAIL;
  }
  return S_OK;
}

HRESULT RemoveInstances(const NUQIPLMRepInstances_var& product, const Objects& clones) {
  for (const PLMIRepReference_var clone : clones) {
    if (!clone || !product) return E_FAIL;
    Objects instances;
    // A listing that fails leaves the list empty: nothing to remove.
    std::ignore = clone->ListInstances(instances);
    // An instance that cannot be removed stays; the clone is made.
    for (const NUQBaseUnknown_var& instance : instances) std::ignore = product->RemoveRepInstance(instance.Get());
  }
  return S_OK;
}

/// The copied instances are under the product already; they stay only if its rules accept the clones as they now are.
HRESULT PrepareMonoInstantiable(NUQBaseUnknown* product, const Representations& clones) {
  Objects prepared;
  for (const Representation& clone : clones) {
    // Making the clone optional is best effort; the clone is made.
    if (const NUQIPsiRepRefControlledAttributes_var controlled = clone) std::ignore = controlled->SetMandatory(false);
    if (MakeOptional(clone)) prepared.Append(clone);
  }
  const bool isAccepted = SUCCEEDED(NUQPsiBusinessLogicServices::PrdRunCheckAggregation(product, prepared));
  return isAccepted ? MakeOnceInstantiable(prepared) : RemoveInstances(product, prepared);
}

/// False for a clone that is not handed out.
bool Finish(const NUQIPLMRepInstances_var& product, const Representation& clone, Cloning cloning) {
  const NUQIPsiRepRefControlledAttributes_var controlled = clone;
  if (!controlled || !MakeOptional(clone)) return false;
  if (cloning == Cloning::Plain) {
    // Making the clone optional is best effort; the clone is made.
    std::ignore = controlled->SetMandatory(false);
    // The caller gets the clone even when this is refused.
    NUQBaseUnknown_var instance;
    if (product) std::ignore = product->AddRepInstance({}, clone.Get(), instance.Out());
  }
  return true;
}

}  // namespace

/// Copies representations for a product reference.
class NUQEPLMPrdCloneRepresentation final : public NUQIPLMPrdCloneRepresentation {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CloneRepresentation(const Representation& representation, Representation& clone) override {
    return CloneOne(representation, Cloning::Plain, clone);
  }
  HRESULT CloneRepresentationList(const Representations& representations, Representations& clones) override {
    return CloneAll(representations, Cloning::Plain, clones);
  }
  HRESULT CloneMonoInstantiableRepresentation(const Representation& representation, Representation& clone) override {
    return CloneOne(representation, Cloning::MonoInstantiable, clone);
  }
  HRESULT CloneMonoInstantiableRepresentationList(const Representations& representations,
                                                  Representations& clones) override {
    return CloneAll(representations, Cloning::MonoInstantiable, clones);
  }

 private:
  HRESULT CloneOne(const Representation& representation, Cloning cloning, Representation& clone) {
    Representations clones;
    const HRESULT result = CloneAll({representation}, cloning, clones);
    if (clones.Size() != 1) return E_FAIL;
    clone = clones.First();
    return result;
  }

  HRESULT CloneAll(const Representations& representations, Cloning cloning, Representations& finished) {
    if (representations.IsEmpty()) return E_INVALIDARG;
    for (const Representation& representation : representations) {
      NUQ_RETURN_IF_FAILED(CheckCloneable(representation, cloning));
    }
    NUQBaseUnknown* product = GetImpl();
    if (product->IsNull()) return E_FAIL;
    Originals originals;
    NUQ_RETURN_IF_FAILED(Collect(product, representations, cloning, originals));

    NUQPLMBag bag;
    std::vector<NUQPLMID> ids;
    Representations clones;
    NUQ_RETURN_IF_FAILED(Duplicate(originals, product, bag, ids));
    NUQ_RETURN_IF_FAILED(Resolve(ids, clones));
    if (cloning == Cloning::MonoInstantiable) NUQ_RETURN_IF_FAILED(PrepareMonoInstantiable(product, clones));
    for (const Representation& clone : clones) {
      if (Finish(product, clone, cloning)) finished.Append(clone);
    }
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMPrdCloneRepresentation, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMPrdCloneRepresentation, NUQEPLMPrdCloneRepresentation);
