#include "NUQIPLMNavReference.h"
#include "NUQIPrdInstance.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQPLOInfo.h"
#include "NUQPrdFailFatally.h"
#include "NUQPrdPLOPaths.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQPrdPLOSelection.h"
#include "NUQPrdRefuse.h"
#include "NUQRegistration.h"
#include "PLMIPublicationsServices.h"
#include "REMOVEME_PLOShortcutIter.h"

namespace {

using Contract = NUQIPLOInfoFactory::UpdateContract;
using Path = NUQListValNUQIPrdObject_var;

/// The reference of a root occurrence; anything else itself.
NUQIPrdObject_var RootReferenceOf(const NUQIPrdObject* root) {
  const NUQIPLMNavOccurrence_var occurrence = root && root->IsRoot() ? root : nullptr;
  NUQIPLMNavReference_var reference;
  // An occurrence without a reference leaves the handle null, and the root stands for itself.
  if (occurrence) std::ignore = occurrence->GetRelatedReference(reference.Out());
  return reference ? NUQIPrdObject_var(reference) : root;
}

HRESULT CreatePLOOfExpectedType(const NUQIPrdObject* givenRoot, const Path& path, const NUQBaseUnknown* repInstance,
                                const NUQBaseUnknown* target, Contract contract, NUQPLOType expectedType,
                                std::string_view mismatchError, NUQILinkableObject_var& plo) {
  NUQOmxAssert(expectedType != NUQPLOType::None, "NA != iExpectedPLOType");
  const NUQIPrdObject_var root = RootReferenceOf(givenRoot);
  if (!root || !root->IsReference()) return NUQPrdRefuse("ProductERR_1206");

  const auto description = NUQMake<NUQPLOInfo>(path, repInstance, target, contract);
  auto type = NUQPLOType::None;
  if (FAILED(description->GetType(type)) || type != expectedType) return NUQPrdRefuse(mismatchError);

  NUQIPrdObject_var describedRoot;
  if (SUCCEEDED(description->GetRoot(describedRoot)) && describedRoot == root) return description->GetPLO(plo);
  if (!path.IsEmpty()) return NUQPrdRefuse("ProductERR_1208");
  return NUQPrdRefuse(repInstance ? "ProductERR_1211" : "ProductERR_1212");
}

HRESULT FillDescriptor(const NUQIPLOInfo& description, PLMIOmbVirtualObjectDescriptor& descriptor) {
  Path path;
  NUQILinkableObject_var repInstance;
  NUQILinkableObject_var target;
  // A description answers each part, maybe empty; the descriptor is checked as a whole.
  std::ignore = description.GetPathOfFirstInstances(path);
  std::ignore = description.GetRepInstance(repInstance);
  std::ignore = description.GetTargetObject(target);

  NUQListPtrNUQIPLMComponent components = NUQPrdComponentsOf(path);
  if (components.Contains(nullptr)) return E_FAIL;
  const NUQIPLMComponent_var repComponent = repInstance;
  if (repInstance && !repComponent) return NUQPrdFailFatally("spVOD_RepInst");
  NUQ_RETURN_IF_FAILED(descriptor.SetComponents(std::move(components)));
  NUQ_RETURN_IF_FAILED(descriptor.SetRepObject(repComponent.Get()));
  return descriptor.SetTargetObject(target.Get());
}

}  // namespace

/// What the session's factory of linkable objects does.
class NUQEPrdLinkableObjectFactory final : public NUQBaseUnknown {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreatePLOInfoFromPathElement(const NUQPathElement& path, const NUQIPrdObject_var& requiredRoot,
                                       NUQIPLOInfo_var& description) {
    return NUQPrdDescribeSelection(path, requiredRoot, description);
  }

  HRESULT CreatePLOInfoIterator(const NUQIPLOInfo_var& description, NUQIPLOInfoIterator_var& shortcuts) {
    if (!description) return E_FAIL;
    const auto descriptor = PLMIOmbLegacyVirtualObjectDescriptor::CreateEmptyDescriptor();
    NUQ_RETURN_IF_FAILED(FillDescriptor(*description, *descriptor));

    const auto services = NUQInstantiateComponent<PLMIPublicationsServices>(kPublicationsServicesComponent);
    if (!services) return NUQPrdFailFatally("spPubServices");
    PLMIIterator_var descriptors;
    NUQ_RETURN_IF_FAILED(services->GetShortcuts(*descriptor, descriptors.Out()));
    if (!descriptors) return NUQPrdFailFatally("_spVODIter");

    auto contract = Contract::TIC;
    // A description without a contract gives shortcuts that keep the default.
    std::ignore = description->GetUpdateContract(contract);
    shortcuts = NUQMake<REMOVEME_PLOShortcutIter>(descriptors, contract);
    return S_OK;
  }

  HRESULT CreateEmptyPLOInfo(NUQIPLOInfo_var& description) {
    description = NUQMake<NUQPLOInfo>();
    return S_OK;
  }

  HRESULT CreatePLOInfoFromSnapshot(const NUQIOmbVirtualObject* snapshot, NUQIPLOInfo_var& description) {
    if (!snapshot) return E_FAIL;
    NUQListPtrNUQIPLMComponent components;
    NUQBaseUnknown_var target;
    NUQIPLMComponent_var repInstance;
    // A snapshot answers each part, maybe empty; the description is checked as a whole.
    std::ignore = snapshot->GetPathOfFirstInstances(components);
    std::ignore = snapshot->GetTarget(target.Out());
    std::ignore = snapshot->GetRepInstance(repInstance.Out());
    description = NUQMake<NUQPLOInfo>(NUQPrdInstancesOf(components), repInstance, target, Contract::TIC);
    return S_OK;
  }

  HRESULT GetPathOfFirstInstances(const NUQIPrdObject* object, Path& path) {
    if (!object || !path.IsEmpty()) return E_INVALIDARG;
    if (const NUQIPLMNavOccurrence_var occurrence = object) {
      return NUQPrdPLOPrivateServices::GetPathOfFirstPrdInstancesFromPrdOccurrence(occurrence, path);
    }
    if (const NUQIPrdInstance_var instance = object; instance && instance->IsFirstInstance()) {
      path.Append(object);
      return S_OK;
    }
    return NUQIPLMProducts_var(object) ? S_OK : E_INVALIDARG;
  }

  HRESULT CreatePLOIteratorFromPathAndTarget(const NUQIPrdObject* root, const Path& path, const NUQBaseUnknown* target,
                                             NUQIPLOIterator_var& shortcuts) {
    return root && target ? CreatePLOIterator(path, nullptr, target, shortcuts) : E_FAIL;
  }

  HRESULT CreatePLOIteratorFromPathRepInstanceAndTarget(const NUQIPrdObject* root, const Path& path,
                                                        const NUQBaseUnknown* repInstance, const NUQBaseUnknown* target,
                                                        NUQIPLOIterator_var& shortcuts) {
    return root && repInstance && target ? CreatePLOIterator(path, repInstance, target, shortcuts) : E_FAIL;
  }

  HRESULT CreatePLOType1(const NUQIPrdObject* root, const Path& path, NUQILinkableObject_var& plo) {
    return CreatePLOOfExpectedType(root, path, nullptr, nullptr, Contract::TIC, NUQPLOType::Instance, "ProductERR_1200",
                                   plo);
  }

  HRESULT CreatePLOType2(const NUQIPrdObject* root, const Path& path, const NUQBaseUnknown* repInstance,
                         NUQILinkableObject_var& plo) {
    return CreatePLOOfExpectedType(root, path, repInstance, nullptr, Contract::TIC, NUQPLOType::RepInstance,
                                   "ProductERR_1209", plo);
  }

  HRESULT CreatePLOType3(const NUQIPrdObject* root, const Path& path, const NUQBaseUnknown* repInstance,
                         const NUQBaseUnknown* target, Contract contract, NUQILinkableObject_var& plo) {
    return CreatePLOOfExpectedType(root, path, repInstance, target, contract, NUQPLOType::TargetInRepresentation,
                                   target ? "ProductERR_1209" : "ProductERR_1203", plo);
  }

  HRESULT CreatePLOType4(const NUQIPrdObject* root, const Path& path, const NUQBaseUnknown* target, Contract contract,
                         NUQILinkableObject_var& plo) {
    return CreatePLOOfExpectedType(root, path, nullptr, target, contract, NUQPLOType::Target, "ProductERR_1201", plo);
  }

  HRESULT GetOccurrenceFromPathOfFirstInstances(const Path& path, NUQIPrdObject_var& occurrence) {
    return NUQPrdPLOPrivateServices::GetOccurrenceFromPathOfFirstInstances(path, occurrence);
  }

 private:
  HRESULT CreatePLOIterator(const Path& path, const NUQBaseUnknown* repInstance, const NUQBaseUnknown* target,
                            NUQIPLOIterator_var& shortcuts) {
    NUQIPLOInfoIterator_var iterator;
    // An iterator that cannot be made leaves the shortcuts null, which is the answer.
    std::ignore = CreatePLOInfoIterator(NUQMake<NUQPLOInfo>(path, repInstance, target, Contract::TIC), iterator);
    shortcuts = iterator;
    return shortcuts ? S_OK : E_FAIL;
  }
};

NUQ_DEFINE_EXTENSION(NUQEPrdLinkableObjectFactory, ClassKind::Forwarded, "NUQPrdLOFactory");
NUQ_BIND_TIE(NUQIPrdLinkableObjectFactory, NUQEPrdLinkableObjectFactory);
NUQ_BIND_TIE(NUQIPLOInfoFactory, NUQEPrdLinkableObjectFactory);
