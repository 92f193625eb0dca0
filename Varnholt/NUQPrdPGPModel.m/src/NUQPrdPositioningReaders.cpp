/*
 * Answers questions about positioning by reading the product structure: which kind a reference is,
 * which architecture target it is related to, and what an instance's positioning specifications
 * point at. The type tests decide which nodes the other readers open. Specifications are read as
 * link facades first and resolved to targets afterwards, so a target that cannot be reached can
 * still be known by its identifier. The one state kept between calls is a per-thread cache of the
 * architectures found below a node, valid for a single structure revision.
 */
#include "NUQPrdPositioningReaders.h"

#include <unordered_map>

#include "NUQDiagnostics.h"
#include "NUQIPrdPositioningSpecTarget.h"
#include "NUQOmbLinkStatusServices.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdPositioningSpecConstants.h"
#include "NUQPrdTypeTest.h"
#include "NUQWalk.h"

namespace NUQPrdPositioningSRServices {

using Constants = NUQPrdPositioningSpecConstants;
using Structure = NUQPLMBasicStructureServices;

namespace {

constinit const NUQPrdTypeTest isPositioned(NUQTypeName::kReferenceExtPos);
constinit const NUQPrdTypeTest isAxisSystem(NUQTypeName::kAxisSystemReference);

}  // namespace

bool IsReferenceExtPos(const Reference& reference) { return isPositioned(reference); }

bool IsAxisSystemReference(const Reference& reference) { return isAxisSystem(reference); }

// Covers the two parent kinds for which CheckIntegrityRulesBeforeAdd runs any rule. The schema
// type is looked up once and handed to both tests.
bool MayRefuseAdditionTo(const NUQBaseUnknown_var& parent) {
  const NUQPLMType* type = NUQPrdTypeTest::SchemaTypeOf(parent);
  return isPositioned(parent, type) || isAxisSystem(parent, type);
}

// Matches CheckIntegrityRulesBeforeRemove, which accepts a removal from any parent that is not an
// axis system.
bool MayRefuseRemovalFrom(const NUQBaseUnknown_var& parent) { return isAxisSystem(parent); }

bool IsShellAxisSystemReference(const Reference& reference) {
  static constinit const NUQPrdTypeTest isShell(NUQTypeName::kShellAxisSystemReference);
  return isShell(reference);
}

bool IsFatherAxisSystemReference(const Instance& instance) {
  return IsAxisSystemReference(GetFatherOfInstance(instance));
}

bool HasPositioningSpec(const Instance& instance) {
  const NUQIPrdPositioningSpecTarget_var specs = instance;
  return specs && specs->HasPositioningSpec();
}

Reference GetPositioningArchTarget(const Reference& reference) {
  return Structure::GetReferenceRelatedToRelationFromReference(reference, uDefaultKey, Constants::REL_POSARCH_NAME);
}

// Lets a caller tell a missing relation from one whose target could not be obtained, since
// GetPositioningArchTarget gives null for both.
unsigned GetPositioningArchRelatedCount(const Reference& reference) {
  return Structure::GetReferencesRelatedToRelationFromReferenceCount(reference, uDefaultKey,
                                                                     Constants::REL_POSARCH_NAME);
}

References GetReferencesRelatedToPositioningArch(const Reference& reference) {
  return Structure::GetReferencesRelatedFromRelationToReference(reference, uDefaultKey, Constants::REL_POSARCH_NAME);
}

namespace {

/// The entities of the architecture targets, each once.
std::vector<NUQBaseUnknown*> WalkComponentArchitecture(const Reference& node) {
  std::vector<NUQBaseUnknown*> architectures;
  NUQWalk<Reference>().Run(node, [&](const Reference& reference, std::vector<Reference>& next) {
    // The start node's own architecture is left out, because only its components are wanted. A
    // component with an architecture is recorded and not opened; one without is opened if it is
    // positioned. With children A (architecture X) and B (positioned, no architecture) holding C
    // (architecture Y), the result is X and Y, and nothing below A is looked at.
    if (const Reference architecture = reference == node ? nullptr : GetPositioningArchTarget(reference)) {
      architectures.push_back(architecture->GetImpl());
    } else if (IsReferenceExtPos(reference)) {
      for (const Instance& child : ChildInstancesOf(reference)) next.push_back(GetReferenceOfInstance(child));
    }
    return NUQWalkStep::Descend;
  });
  return architectures;
}

}  // namespace

References CollectRelatedPositioningArchRecursively(const Reference& node) {
  // The rules ask for it at every specification added below a node, and it depends on the structure alone: on the
  // children, their references and the "PositioningArch" relations. So each node's answer is kept until that changes,
  // and no entity it names can have gone meanwhile.
  struct Known {
    std::uint64_t revision = 0;
    std::unordered_map<const NUQBaseUnknown*, std::vector<NUQBaseUnknown*>> byNode;
  };
  // Being thread-local, the cache needs no lock. A new revision drops the answers for all nodes at
  // once, not just for the changed one.
  thread_local Known known;
  if (const std::uint64_t revision = NUQPLMClientCore::StructureRevision(); known.revision != revision) {
    known = {revision, {}};
  }
  const NUQBaseUnknown* key = node ? node->GetImpl() : nullptr;
  auto found = known.byNode.find(key);
  if (found == known.byNode.end()) found = known.byNode.emplace(key, WalkComponentArchitecture(node)).first;

  References architectures;
  for (NUQBaseUnknown* architecture : found->second) architectures.Append(Reference(architecture));
  return architectures;
}

// A null instance has no specifications, but one that is not null must be a component, as the
// assertion demands.
std::vector<PLMLinkFacade> GetPositioningSpecs(const NUQBaseUnknown_var& instance) {
  if (!instance) return {};
  const NUQIPC2Component_var component = instance;
  NUQOmxAssert(component != nullptr, "spPC2Component");
  component->SetModelerKey(kPrdModelerKey);

  std::vector<PLMLinkFacade> specs;
  const int count = component->CountSRs(Constants::SR_POSSPEC_PATH);
  // Positions count from 1, so a count of 2 reads positions 1 and 2.
  for (int position = 1; position <= count; ++position) {
    specs.push_back(component->GetSR(Constants::SR_POSSPEC_PATH, position));
  }
  return specs;
}

// Has three outcomes: the component when the link resolves, the bare identifier when the link is
// unreachable, and no value for any other failure, a null identifier or a path that does not hold
// exactly one object.
std::optional<PrdComponentOrId> ReadPositioningSpecTarget(const PLMLinkFacade& spec) {
  NUQOmxList<NUQBaseUnknown> pointedPath;
  if (const HRESULT result = spec.GetTargetComponents(pointedPath); FAILED(result)) {
    if (NUQOmbLinkStatusServices::GetLinkStatusFromRc(result) != NUQOmbLinkStatus::Unreachable) return std::nullopt;
    const NUQPLMID_Simple id = ReadPositioningSpecTargetId(spec);
    if (id.IsNull()) return std::nullopt;
    return id;
  }
  if (pointedPath.Size() != 1) {
    NUQOmxReportAssertion("pointedPath.Size() == 1");
    return std::nullopt;
  }
  return NUQIPC2Component_var(pointedPath.First());
}

NUQIPC2Component_var ReadLoadedPositioningSpecTarget(const PLMLinkFacade& spec) {
  const std::optional<PrdComponentOrId> target = ReadPositioningSpecTarget(spec);
  // The pointer refers into the local optional, so the component is copied out before that goes
  // away. An identifier alone yields null.
  const auto* component = target ? std::get_if<NUQIPC2Component_var>(&*target) : nullptr;
  return component ? *component : nullptr;
}

NUQPLMID_Simple ReadPositioningSpecTargetId(const PLMLinkFacade& spec) {
  NUQPLMID_Simple id = spec.GetTargetId().AsSimple();
  // The null identifier is reported but still returned, so callers have to test it themselves.
  if (id.IsNull()) NUQOmxReportAssertion("!id.IsNull()");
  return id;
}

// Lists loaded targets only. An instance can therefore have a specification and still give an
// empty list here.
References GetPositioningSpecTargets(const Instance& instance) {
  References targets;
  for (const PLMLinkFacade& spec : GetPositioningSpecs(instance)) {
    if (const NUQIPC2Component_var target = ReadLoadedPositioningSpecTarget(spec)) targets.Append(Reference(target));
  }
  return targets;
}

// Looks at the direct children of the node and no deeper; a node that is not positioned gives an
// empty list.
References CollectPositioningSpecTargetsOfEntities(const Reference& node) {
  References targets;
  if (!IsReferenceExtPos(node)) return targets;
  for (const Instance& child : ChildInstancesOf(node)) targets.AppendAll(GetPositioningSpecTargets(child));
  return targets;
}

}  // namespace NUQPrdPositioningSRServices
