// The evaluator of "GetDefaultName".

#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIInstance.h"
#include "NUQIPLMComponent.h"
#include "NUQIPLMIdentifierSet.h"
#include "NUQIPLMRepInstances.h"
#include "NUQNameMap.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPackagePrdFunctionsLibrary.h"
#include "NUQPrdArguments.h"

namespace {

constexpr int kMaxNameLength = 100;
constexpr int kMaxBaseLength = 96;
constexpr int kCutBaseLength = 95;
/// What a base gives up when its numbers outgrow the name.
constexpr int kRoomForMoreDigits = 2;

NUQUnicodeString ExternalIdOf(const NUQIInstance_var& object) {
  return NUQHyxObjectAttrReadServices::GetValueAsString(object, NUQAttr::kExternalId);
}

/// The identifying values of a representation, without its revisions.
NUQUnicodeString BaseNameOf(const NUQIInstance_var& representation) {
  NUQListValNUQAttributeInfos attributes;
  // A listing that fails leaves the list empty, and the name its default.
  std::ignore = NUQHyxPLMNavPublicServices::ListAttributesFromObject(
      representation, NUQHyxPLMTypeAttrServices::FilteringCriteria::Identification, attributes);

  NUQUnicodeString base;
  for (const NUQAttributeInfos& attribute : attributes) {
    const NUQUnicodeString& name = attribute.Name();
    if (name == PLMModelAttributesDefinition::ustrMajorRevision || name == NUQAttr::kMinorRevision) continue;
    if (const NUQIValue_var value = representation->GetValue(name)) base += value->AsString();
  }
  return base.GetLengthInChar() > kMaxBaseLength ? base.Left(kCutBaseLength) : base;
}

/// How many instances bear each name.
NUQNameMap<int> CountNames(const NUQIPLMRepInstances& instances) {
  NUQNameMap<int> bearers;
  for (const NUQIPLMIdentifierSet_var instance : instances.ListAll()) {
    if (instance) ++bearers[instance->Identifier().Utf8()];
  }
  return bearers;
}

/// One bearer of the name `copied` does not count.
NUQUnicodeString FirstFreeName(NUQUnicodeString base, const NUQNameMap<int>& bearers, std::string_view copied) {
  for (int number = 1;; ++number) {
    NUQUnicodeString candidate = base + "." + std::to_string(number);
    if (candidate.GetLengthInChar() > kMaxNameLength) {
      base = base.Left(base.GetLengthInChar() - kRoomForMoreDigits);
      number = 0;
      continue;
    }
    const auto taken = bearers.find(candidate.Utf8());
    if (taken == bearers.end() || (taken->second == 1 && candidate == copied)) return candidate;
  }
}

}  // namespace

void NUQPackagePrdFunctionsLibrary::EvalGetDefaultName(const NUQListValNUQIHyxParm_var& arguments,
                                                       const NUQIHyxParm_var&, NUQHyxContext&) {
  const NUQIValue_var reference = NUQPrdArguments::ValueAt(arguments, 1);
  const NUQIValue_var repReference = NUQPrdArguments::ValueAt(arguments, 2);
  const NUQIValue_var copyFrom = NUQPrdArguments::ValueAt(arguments, 3);
  const NUQIHyxParm_var proposal = NUQPrdArguments::ParameterAt(arguments, 4);
  if (!reference || !repReference || !copyFrom || !proposal) return;

  const NUQIPLMRepInstances_var instances = reference->AsObject();
  if (!instances) {
    proposal->Valuate(ExternalIdOf(repReference->AsObject()) + ".1");
    return;
  }

  const NUQIInstance_var representation = NUQIPLMComponent_var(repReference->AsObject());
  if (!representation) return;
  proposal->Valuate(
      FirstFreeName(BaseNameOf(representation), CountNames(*instances), ExternalIdOf(copyFrom->AsObject())));
}
