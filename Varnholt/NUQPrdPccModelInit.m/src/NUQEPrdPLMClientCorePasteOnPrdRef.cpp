#include <algorithm>

#include "NUQIPLMClientCoreCCPRecord.h"
#include "NUQIPLMClientCoreServicesFactory.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMPrivateEventServices.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdCCPOpenessServices.h"
#include "NUQPrdClientCorePasteAdaptor.h"
#include "NUQPrdPasteErrors.h"
#include "NUQPrdPastedAppearance.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQPsiBusinessLogicServices.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"
#include "NUQSemanticRelationNames.h"
#include "PLMModelerPropertiesServices.h"

namespace {

namespace Appearance = NUQPrdPastedAppearance;
namespace Positioning = NUQPrdPositioningSRServices;
using Structure = NUQPLMBasicStructureServices;

using Atom = NUQIPLMClientCoreCCPAtom;
using Kind = NUQPLMCoreType;
using Object = NUQBaseUnknown_var;
using Objects = NUQListValNUQBaseUnknown_var;
using Operation = PLMIBLIdentificationInitialization::OperationId;
using Detail = PLMIBLIdentificationInitialization::OperationDetail;

/// What the customer's rule wants on a new instance.
struct Initialization {
  Initialization(const Object& target, const Object& reference, Operation operation, Detail detail, Object newInstance)
      : instance(std::move(newInstance)) {
    result = NUQPsiBusinessLogicServices::ApplyBusinessLogicInstanceInitialization(
        target.Get(), reference.Get(), operation, detail, extensionTypes, parameters, instance.Get());
  }

  bool GivesName() const {
    return std::any_of(parameters.begin(), parameters.end(), [](const NUQIHyxParm_var& parameter) {
      return parameter && parameter->Name() == NUQAttr::kExternalId;
    });
  }

  void AddExtensions() const {
    if (const NUQIPLMClientCoreExtendable_var extendable = instance) {
      // A pasted instance keeps what it can; a value that is refused does not undo the paste.
      std::ignore = PLMModelerPropertiesServices::ValuateCustomerExtensionViaNUQIPLMClientCoreExtendable(
          extendable, extensionTypes);
    }
  }

  void ApplyToInstance() const {
    AddExtensions();
    std::ignore = PLMModelerPropertiesServices::ValuatePublicAttributesViaNUQIInstance(instance, parameters);
  }

  /// Here a value that is refused does not keep the following ones from being written.
  void ApplyToRepInstance() const {
    AddExtensions();
    const NUQIInstance_var view = instance;
    for (const NUQIHyxParm_var& parameter : parameters) {
      if (view && parameter) std::ignore = view->SetValue(parameter->Name(), parameter->Value());
    }
  }

  Object instance;
  NUQListValNUQIType_var extensionTypes;
  NUQListValNUQIHyxParm_var parameters;
  HRESULT result = E_FAIL;
};

/// What the checks look at. An instance is there only while the one that was copied still is.
struct Candidate {
  Object reference;
  Object instance;
  Positioning::Identifiers positioningTargets;
};

Candidate CandidateOf(const Atom& atom, Kind kind) {
  if (kind == Kind::Reference || kind == Kind::RepReference) return {atom.GetCopiedObject(), nullptr, {}};
  if ((kind != Kind::Instance && kind != Kind::RepInstance) || !atom.GetCopiedReference()) return {};

  Candidate candidate{atom.GetCopiedReference(), atom.GetCopiedObject(), {}};
  if (candidate.instance) return candidate;
  for (const Atom::Item& item : atom.GetPointedIdentifiers()) {
    const NUQPLMID_Simple& identifier = item.identifier.AsSimple();
    if (item.name == NUQSRRole::kPositioningSpec && !identifier.IsNull()) {
      candidate.positioningTargets.Append(identifier);
    }
  }
  return candidate;
}

bool CanInstantiate(const NUQIPrdInstancesMgmt& target, const Candidate& candidate) {
  const auto passes = [&](bool asContinuousQuantity) {
    return SUCCEEDED(target.CheckInstantiation({candidate.reference}, asContinuousQuantity));
  };
  if (!candidate.instance) return passes(false) || passes(true);
  return passes(Structure::DoesObjectSupportsType(candidate.instance, NUQTypeName::kContinuousQuantityInstance));
}

HRESULT CheckPositioningRules(const NUQNavReferenceSR& target, const Candidate& candidate) {
  if (const NUQNavInstanceSR instance = AsNavInstance(candidate.instance)) {
    return Positioning::CheckIntegrityRulesBeforePaste(target, instance);
  }
  const NUQNavReferenceSR child = AsNavReference(candidate.reference);
  return candidate.positioningTargets.IsEmpty()
             ? Positioning::CheckIntegrityRulesBeforeAdd(target, child)
             : Positioning::CheckIntegrityRulesBeforePaste(target, child, candidate.positioningTargets);
}

/// Throws what refuses the atom; only a refusal that has no error is answered.
HRESULT CheckBeforePaste(const Object& target, const Atom& atom, Kind kind) {
  using NUQPrdPasteErrors::RaiseFailureOf;
  const Candidate candidate = CandidateOf(atom, kind);

  Objects children;
  if (candidate.reference) children.Append(candidate.reference);
  NUQ_RETURN_IF_FAILED(
      RaiseFailureOf([&] { return NUQPsiBusinessLogicServices::PrdRunCheckAggregation(target.Get(), children); }));

  const bool isProduct = candidate.reference && (kind == Kind::Reference || kind == Kind::Instance);
  const NUQIPrdInstancesMgmt_var management = target;
  if (isProduct && management && !CanInstantiate(*management, candidate)) {
    NUQPrdPasteErrors::Raise("ProductERR_803", candidate.reference, "UNKNOWN");
  }
  return RaiseFailureOf([&] { return CheckPositioningRules(AsNavReference(target), candidate); });
}

/// Null when the client core cannot make the copy.
Object PasteCopyOfAtom(const Object& target, const Atom& atom) {
  const NUQIPLMClientCoreServicesFactory_var factory = NUQPCCGetServicesFactory();
  const NUQIPLMClientCoreReference_var father = NUQPsiPCCServices::GetBaseEntity(target.Get());
  NUQEntitySR entity;
  if (!factory || FAILED(factory->PasteCCPAtom(father.Get(), &atom, entity)) || !entity) return nullptr;
  return entity->QueryComponent<NUQBaseUnknown>();
}

/// A copied reference becomes a new instance, an ordinary one even where only a continuous quantity was allowed.
HRESULT PasteModeInstance(const Object& target, const Atom& atom, Object& instance) {
  const NUQIPrdInstancesMgmt_var management = target;
  const Object reference = atom.GetCopiedObject();
  if (!management || !reference) return E_FAIL;
  NUQ_RETURN_IF_FAILED(management->CreateInstance(reference, {}, {}, instance.Out(), /*asContinuousQuantity=*/false,
                                                  CLSID_NUQBaseUnknown));
  if (!instance) return E_FAIL;

  const Initialization rule(target, reference, Operation::CopyPaste, Detail::Copy, instance);
  NUQ_RETURN_IF_FAILED(rule.result);
  if (rule.result == S_OK) rule.ApplyToInstance();
  if (rule.result == S_FALSE || !rule.GivesName()) {
    // An instance that cannot be named keeps the name it was pasted with.
    std::ignore = Structure::SetInstanceNameFromNameServer(target, reference, instance);
  }
  return management->NotifyInstancesChanged({instance}, {});
}

HRESULT KeepAppearance(const Object& instance, const NUQIPLMClientCorePath& copied,
                       const NUQIPLMClientCorePath& destination) {
  NUQ_RETURN_IF_FAILED(Appearance::KeepAbsolutePosition(instance, copied, destination));
  const NUQNavInstanceSR navigation = AsNavInstance(instance);
  if (!navigation) return E_FAIL;
  const HRESULT result = Appearance::KeepInheritedPGP(copied, navigation);

  // It was unfrozen to be moved.
  if (Positioning::IsReferenceExtPos(ReferenceOf(instance)) || Positioning::HasPositioningSpec(navigation)) {
    // The instance keeps its position even if it cannot be marked fixed again.
    std::ignore = Structure::SetIsFixedInstanceAttributeOnInstance(instance, true);
  }
  return result;
}

HRESULT PasteModeInsert(const Object& target, const Atom& atom, Object& instance, const NUQIPLMClientCorePath* path) {
  instance = PasteCopyOfAtom(target, atom);
  if (!instance) return E_FAIL;

  NUQIHyxSignature_var insert;
  // An unknown event leaves the handle null, and sending a null event does nothing.
  std::ignore = NUQPLMPrivateEventServices::GetKnowledgeEvent(NUQPrdKnowledgeEvent::kInsert, insert.Out());
  NUQPLMPrivateEventServices::SendKnowledgeEvent(target, instance, insert);

  const Object reference = atom.GetCopiedReference();
  if (!reference) return S_OK;
  const Initialization rule(target, reference, Operation::Cloning, Detail::Clone, instance);
  if (rule.result == S_OK) rule.ApplyToInstance();
  // An instance that cannot be named keeps the name it was pasted with.
  if (rule.result != S_OK || !rule.GivesName())
    std::ignore = Structure::SetInstanceNameFromNameServer(target, reference, instance);
  NUQ_RETURN_IF_FAILED(rule.result);

  const NUQIPLMClientCorePath_var copied = path ? atom.GetCopiedPath() : nullptr;
  return copied ? KeepAppearance(instance, *copied, *path) : rule.result;
}

HRESULT PasteRepReference(const NUQIPLMRepInstances_var& target, const Atom& atom, Object& instance) {
  const NUQIPsiRepresentationReference_var reference = atom.GetCopiedObject();
  if (!target || !reference) return E_FAIL;
  return target->AddRepInstance({}, reference.Get(), instance.Out(), NUQIPrdObject::ClassId());
}

HRESULT PasteRepInstance(const Object& target, const Atom& atom, Object& instance) {
  const Object reference = atom.GetCopiedReference();
  instance = PasteCopyOfAtom(target, atom);
  if (!instance) return E_FAIL;

  // A rule that answers S_OK is left to name the copy; any other answer, a failure too, gives way to the naming's.
  const Initialization rule(target, reference, Operation::Cloning, Detail::Clone, instance);
  if (rule.result == S_OK) {
    rule.ApplyToRepInstance();
  } else {
    NUQ_RETURN_IF_FAILED(reference ? NUQPLMRepInstanceCreationServices::SetRepInstanceName(target, reference, instance)
                                   : rule.result);
  }

  const NUQIPLMClientCorePath_var copied = atom.GetCopiedPath();
  if (!copied) return S_OK;
  const NUQIPrdRepInstance_var repInstance = instance;
  return repInstance ? Appearance::KeepInheritedPGPOnRepInstance(*copied, repInstance) : E_FAIL;
}

HRESULT PasteAtom(const Object& target, const Atom& atom, Kind kind, Object& object,
                  const NUQIPLMClientCorePath* path) {
  switch (kind) {
    case Kind::Reference:
      return PasteModeInstance(target, atom, object);
    case Kind::Instance:
      return PasteModeInsert(target, atom, object, path);
    case Kind::RepReference:
      return PasteRepReference(target, atom, object);
    case Kind::RepInstance:
      return PasteRepInstance(target, atom, object);
    default:
      return E_FAIL;
  }
}

HRESULT PostPasteInstance(const Object& target, const Object& object, Kind kind, Objects& pasted) {
  // A listener may have deleted it meanwhile.
  if (!object || object->IsNull()) return E_FAIL;
  // It is in the model by now, so it is reported even when one of the steps below fails.
  pasted.Append(object);

  if (Positioning::IsReferenceExtPos(AsNavReference(target)) && Positioning::IsReferenceExtPos(ReferenceOf(object))) {
    // The pasted instance stays, whether or not it can be fixed and positioned.
    std::ignore = Structure::SetIsFixedInstanceAttributeOnInstance(object, true);
    std::ignore = Positioning::CheckIntegrityRulesAfterAdd(AsNavReference(target), AsNavInstance(object));
  }
  if (kind == Kind::Instance) NUQ_RETURN_IF_FAILED(Structure::ResetAttributesOnDuplicateInstances({object}));
  return NUQPLMPrivateEventServices::LogProductEvent(object, NUQPLMModelerEventActionType::Create);
}

HRESULT PasteOneAtom(const Object& target, const Atom* atom, Objects& pasted, const NUQIPLMClientCorePath* path) {
  if (!atom) return E_INVALIDARG;
  NUQIAdpType* type = atom->GetAdpType();
  const Kind kind = type ? type->CoreType() : Kind::BusinessObject;

  Object object;
  if (FAILED(CheckBeforePaste(target, *atom, kind)) || FAILED(PasteAtom(target, *atom, kind, object, path))) {
    return E_FAIL;
  }
  return PostPasteInstance(target, object, kind, pasted);
}

HRESULT PasteRecord(const Object& target, const NUQIPLMClientCoreCCPRecord& record, Objects& pasted,
                    const NUQIPLMClientCorePath* path) {
  NUQListPtrNUQIPLMClientCoreCCPAtom atoms;
  NUQ_RETURN_IF_FAILED(record.GetAtoms(atoms));
  for (const auto& atom : atoms) NUQ_RETURN_IF_FAILED(PasteOneAtom(target, atom.Get(), pasted, path));
  return S_OK;
}

}  // namespace

/// Pastes copied references, instances and representations under a product reference.
class NUQEPrdPLMClientCorePasteOnPrdRef final : public NUQPrdClientCorePasteAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  using NUQPrdClientCorePasteAdaptor::Paste;
  HRESULT Paste(const Objects& objects, const NUQFormat* format, Objects& pasted,
                const NUQIPLMClientCorePath* path) override;
};

HRESULT NUQEPrdPLMClientCorePasteOnPrdRef::Paste(const Objects& objects, const NUQFormat* format, Objects& pasted,
                                                 const NUQIPLMClientCorePath* path) {
  using namespace NUQPrdCCPOpenessServices;
  if (objects.IsEmpty() || !format || !pasted.IsEmpty()) return E_INVALIDARG;
  if (!IsPasteable(*format)) return E_FAIL;

  // A list that does not begin with a record was not copied by the client core, and is somebody else's to paste.
  if (!NUQIPLMClientCoreCCPRecord_var(objects.First())) return S_OK;
  // Before anything is made, since the copies are placed along it.
  if (path) NUQ_RETURN_IF_FAILED(Appearance::CheckDestination(*path, GetImpl()));
  if (TryPasteOpeness(OfferedAtoms::FirstOfEachRecord, objects, format, pasted)) return S_OK;

  const Object target = GetImpl();
  if (target->IsNull() || FAILED(Structure::CreateNameServer(target))) return E_FAIL;
  for (const NUQIPLMClientCoreCCPRecord_var record : objects) {
    if (record) NUQ_RETURN_IF_FAILED(PasteRecord(target, *record, pasted, path));
  }
  return S_OK;
}

NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCorePasteOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMClientCorePaste, NUQEPrdPLMClientCorePasteOnPrdRef);
