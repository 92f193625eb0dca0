/*
 * Checks whether a representation may be added to a product under a given name, and names
 * representation instances. A name is a stem taken from the representation, a dot and a number,
 * such as "Shape.3". SetRepInstanceName derives the stem, shortens it to fit the name attribute,
 * searches the product's instances for a number that is free or already the instance's own, and
 * writes the result. The variant for representations with a single instance finds that instance
 * first and then takes the same path.
 */
#include "NUQPLMRepInstanceCreationServices.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "NUQComponentId.h"
#include "NUQHyxObjectServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIInstance.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdRepresentationType.h"
#include "NUQPrdTestEnvironment.h"

namespace {

constexpr int kMaxNameLength = 100;

// Counts characters, not bytes: 100 are accepted, 101 are not.
bool IsTooLong(const NUQUnicodeString& name) { return name.GetLengthInChar() > kMaxNameLength; }

NUQUnicodeString Numbered(const NUQUnicodeString& stem, int number) { return stem + "." + std::to_string(number); }

NUQUnicodeString StemOf(const NUQIInstance_var& representation) {
  NUQUnicodeString logicalName;
  // A type without a logical-name attribute leaves the name empty.
  std::ignore = NUQHyxSharedServices::GetAttributeUsedForLogicalName(representation->Type(), logicalName);
  // The logical-name attribute supplies the stem only outside the test environment and only if it
  // is not the external identifier. Otherwise the stem is put together from the identifying
  // attributes.
  if (logicalName != NUQAttr::kExternalId && !NUQPrdIsTestEnvironment()) {
    return NUQHyxObjectAttrReadServices::GetValueAsString(representation, logicalName);
  }

  NUQListValNUQAttributeInfos identifiers;
  // A listing that fails leaves the list empty, and the stem its default.
  std::ignore = NUQHyxPLMNavPublicServices::ListAttributesFromObject(
      representation, NUQHyxPLMTypeAttrServices::FilteringCriteria::Identification, identifiers);
  NUQUnicodeString stem;
  for (const NUQAttributeInfos& identifier : identifiers) {
    // The major revision is left out, so revisions that differ in nothing else give the same stem.
    if (identifier.Name() != PLMModelAttributesDefinition::ustrMajorRevision) {
      stem += NUQHyxObjectAttrReadServices::GetValueAsString(representation, identifier.Name());
    }
  }
  return stem;
}

/// Leaves room for a "." and a number in the instance's name.
HRESULT FitStem(NUQUnicodeString& stem, const NUQIInstance_var& instance) {
  const NUQIAttributesDescription_var description = instance->Type();
  if (!description) return E_FAIL;
  const std::optional<NUQAttributeInfos> name = description->FindByName(NUQAttr::kExternalId);
  const int maxLength = name ? name->GetMaxLength() : kMaxNameLength;
  // With a maximum of 100, a stem of 96 characters stays whole and leaves room for ".999"; one of
  // 97 is cut to 95, which leaves room for ".9999". A maximum of zero or less is taken as no
  // limit.
  if (maxLength > 0 && stem.GetLengthInChar() > maxLength - 4) stem = stem.Left(maxLength - 5);
  return S_OK;
}

/// Other instances bear all the numbers below this one, so the search for a free name can start here.
int FirstNumberToTry(const NUQBaseUnknown* product, const NUQUnicodeString& stem, std::string_view currentName) {
  const int lowestFree = NUQPCCLowestFreeNameNumber(product, NUQPLMCoreType::RepInstance, stem);
  const NUQUnicodeString prefix = stem + ".";
  if (!currentName.starts_with(prefix)) return lowestFree;
  currentName.remove_prefix(prefix.Utf8().size());
  int own = lowestFree;
  // A suffix that does not start with a number leaves `own` at the lowest free number, because
  // from_chars does not touch its output on failure.
  std::from_chars(currentName.data(), currentName.data() + currentName.size(), own);
  // An own number above the lowest free one is given up: "Shape.9" starts at 5 when 5 is free.
  return std::clamp(own, 1, lowestFree);
}

HRESULT FindFreeName(const NUQIPLMRepInstances& siblings, const NUQIPrdRepInstance_var& instance, NUQUnicodeString stem,
                     NUQUnicodeString& name) {
  const NUQUnicodeString currentName = NUQHyxObjectAttrReadServices::GetValueAsString(instance, NUQAttr::kExternalId);
  for (int number = FirstNumberToTry(&siblings, stem, currentName);; ++number) {
    // A growing number can outgrow the limit: a stem of 96 characters with 1000 makes 101. The
    // stem then loses two characters, and since the shorter stem has its own set of taken numbers,
    // the start is worked out anew.
    if (IsTooLong(Numbered(stem, number))) {
      stem = stem.Left(stem.GetLengthInChar() - 2);
      number = FirstNumberToTry(&siblings, stem, currentName);
      if (IsTooLong(Numbered(stem, number))) number = 1;
    }
    name = Numbered(stem, number);
    NUQBaseUnknown_var bearer;
    // A failed look-up is the good case here: nobody bears the name.
    if (FAILED(siblings.GetRepInstanceByName(name, bearer.Out(), NUQIPrdObject::ClassId()))) return S_OK;
    // Success without a bearer is contradictory, so the search gives up instead of treating the
    // name as free.
    if (!bearer) return E_FAIL;
    // The instance itself already bears this name, so it is no conflict.
    if (bearer == instance) return S_OK;
  }
}

}  // namespace

HRESULT NUQPLMRepInstanceCreationServices::CheckAddAllowed(const NUQIPrdObject_var& product,
                                                           const NUQIPsiRepresentationReference_var& representation,
                                                           std::string_view name) {
  // The text is checked before anything else because the later steps convert it to a Unicode
  // string.
  if (!NUQUnicodeString::IsWellFormed(name)) return E_INVALIDARG;
  if (IsTechnologicalRepresentation(representation) && IsRepReferenceSaved(representation)) return E_FAIL;
  if (IsTooLong(name)) return E_FAIL;
  // An empty name is accepted without a look-up, and before the product is asked for its
  // instances.
  if (name.empty()) return S_OK;

  const NUQIPLMRepInstances_var instances = product;
  if (!instances) return E_FAIL;
  NUQBaseUnknown_var bearer;
  const HRESULT lookup = instances->GetRepInstanceByName(name, bearer.Out(), NUQIPrdObject::ClassId());
  return SUCCEEDED(lookup) && bearer ? E_FAIL : S_OK;
}

// A status that cannot be read counts as saved, so CheckAddAllowed refuses a technological
// representation in doubt.
bool NUQPLMRepInstanceCreationServices::IsRepReferenceSaved(const NUQIPsiRepresentationReference_var& representation) {
  auto status = NUQPLMLogStatus::Saved;
  return FAILED(NUQComponentId(representation.Get()).GetTodoStatus(status)) || status != NUQPLMLogStatus::NeverSaved;
}

bool NUQPLMRepInstanceCreationServices::IsTechnologicalRepresentation(
    const NUQIPsiRepresentationReference_var& representation) {
  NUQUnicodeString type;
  return SUCCEEDED(representation->GetRepresentationType(type)) && type == NUQPrdRepresentationType::kTechnological;
}

HRESULT NUQPLMRepInstanceCreationServices::SetMonoInstantiableRepInstanceName(
    NUQBaseUnknown* product, const NUQIPsiRepresentationReference_var& representation) {
  // Without a representation there is nothing to name, which is a success; a representation with
  // no instance or several is an error.
  if (!representation) return S_OK;
  NUQListValNUQBaseUnknown_var instances;
  if (FAILED(representation->ListInstances(instances)) || instances.Size() != 1) return E_FAIL;
  return SetRepInstanceName(product, representation, instances.First());
}

HRESULT NUQPLMRepInstanceCreationServices::SetRepInstanceName(const NUQIPrdObject_var& product,
                                                              const NUQIPsiRepresentationReference_var& representation,
                                                              const NUQIPrdRepInstance_var& instance) {
  const NUQIInstance_var view = representation;
  if (!view) return E_FAIL;
  NUQUnicodeString stem = StemOf(view);
  // The stem must be fitted before the search, since the names looked up have to be the ones that
  // will be written.
  NUQ_RETURN_IF_FAILED(FitStem(stem, instance));

  const NUQIPLMRepInstances_var siblings = product;
  if (!siblings) return E_FAIL;
  NUQUnicodeString name;
  NUQ_RETURN_IF_FAILED(FindFreeName(*siblings, instance, std::move(stem), name));

  const NUQIPsiModelAttributes_var attributes = instance;
  return attributes ? attributes->SetStringSva(NUQAttr::kExternalId, name) : E_FAIL;
}
