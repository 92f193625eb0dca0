/*
 * Answers questions about product attributes and sorts or edits parameter lists before they are
 * written to an entity. The check of "V_isJRVLControlled" goes through records kept per type,
 * shared by all threads, so that only the first entity of a type pays for the lookup. The list
 * methods share one search by name and change the caller's list in place. Several of them report
 * success when nothing was found, so callers have to look at the output arguments as well.
 */
#include "NUQPsiAttributesServices.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "NUQHyxTypeServices.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQImmortal.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQParmDictionary.h"
#include "NUQPrdDeleteRule.h"
#include "NUQPrdModelAttributesBase.h"
#include "PLMModelerPropertiesServices.h"

namespace {

constexpr std::string_view kAvailability = "3DPartAvailability";
constexpr std::string_view kOnlyAs3DPart = "3DPartOnly";
constexpr std::string_view kOnlyAsReference = "ReferenceOnly";

/// 0 when no parameter bears the name.
int PositionOf(std::string_view name, const NUQListValNUQIHyxParm_var& parameters) {
  // List positions start at 1, which leaves 0 free to mean "absent". Null entries are stepped
  // over, and of several parameters with one name the first wins.
  for (int position = 1; position <= parameters.Size(); ++position) {
    if (parameters[position] && parameters[position]->Name() == name) return position;
  }
  return 0;
}

/// How the entities of a type read "V_isJRVLControlled": whether their late type gives them a product instance's own
/// model attributes, which read the entity, and with which of the type's attributes. An entity's late type is its
/// type's, and a type never changes, so each type's is found once.
struct JRVLRead {
  const NUQPLMType* type = nullptr;
  bool ownAttributes = false;
  const NUQPLMAttribute* attribute = nullptr;
};

// `entity` is looked at only when its type has no record yet; what it answers then holds for every
// later entity of that type.
const JRVLRead& JRVLReadOf(const NUQPLMType& type, const NUQBaseUnknown& entity) {
  // The records are kept for good, so the last one found is read without a lock, by any thread.
  static constinit std::atomic<const JRVLRead*> last = nullptr;
  // Helps runs of entities of one type. With types A, A, B the second A returns here, while B
  // fails the comparison and takes the lock.
  if (const JRVLRead* read = last.load(std::memory_order_acquire); read && read->type == &type) return *read;

  struct Records {
    std::mutex mutex;
    // Growing a deque at its end leaves its elements where they are, so `last` and the references
    // already returned stay valid. A vector would move the records.
    std::deque<JRVLRead> all;
  };
  Records& records = NUQImmortal<Records>();
  // Covers both the search and the insertion, so two threads that meet a new type together cannot
  // add two records for it.
  const std::scoped_lock lock(records.mutex);
  auto found =
      std::find_if(records.all.begin(), records.all.end(), [&](const JRVLRead& read) { return read.type == &type; });
  const JRVLRead& read = found != records.all.end()
                             ? *found
                             : records.all.emplace_back(JRVLRead{&type, NUQPrdHasInstanceModelAttributes(entity),
                                                                 type.FindAttribute(NUQAttr::kIsJRVLControlled)});
  // The release pairs with the acquire above: a thread that sees this pointer also sees the
  // finished record behind it.
  last.store(&read, std::memory_order_release);
  return read;
}

/// What the object's model attributes read of "V_isJRVLControlled". A product instance's own are not made: they read
/// its entity in place, which is done here.
HRESULT ReadIsJRVLControlled(const NUQBaseUnknown* object, bool& isControlled) {
  const NUQPLMType* type = object ? NUQPLMClientCoreAttrMgr::TypeOf(*object) : nullptr;
  const JRVLRead* read = type ? &JRVLReadOf(*type, *object) : nullptr;
  // An object without an entity type has no record to consult, so it is asked directly each time.
  const bool ownAttributes = read ? read->ownAttributes : object && NUQPrdHasInstanceModelAttributes(*object);
  if (!ownAttributes) {
    return NUQIPsiModelAttributes_var(object)->GetBooleanSva(NUQAttr::kIsJRVLControlled, isControlled);
  }
  // Those of an object that is no entity read nothing.
  if (!read) return E_FAIL;
  // A type without the attribute has no value to read, which is reported as an error and not as
  // false.
  return read->attribute ? NUQPLMClientCoreAttrMgr::ReadBoolean(*object, *read->attribute, isControlled) : E_INVALIDARG;
}

}  // namespace

// S_OK means that the value was read and is true. A value of false and a failed read both give
// E_FAIL, so callers cannot tell them apart.
HRESULT NUQPrdCheckIsJRVLControlled(const NUQBaseUnknown* object) {
  bool isControlled = false;
  const HRESULT result = ReadIsJRVLControlled(object, isControlled);
  return FAILED(result) || !isControlled ? E_FAIL : S_OK;
}

// A type is refused only when its property, own or inherited, names the opposite use. With
// "3DPartOnly", a call with `isProductReference` true fails and one with false succeeds;
// "ReferenceOnly" does the reverse. An absent property or any other text allows both.
HRESULT NUQPsiAttributesServices::Check3DPartAvailabilityFromType(const NUQIType_var& type, bool isProductReference) {
  if (!type) return E_INVALIDARG;
  NUQIValue_var availability;
  NUQ_RETURN_IF_FAILED(
      NUQHyxTypeProtectedServices::ReadDynamicPropertyWithInheritance(type, kAvailability, availability));
  const std::string_view refusing = isProductReference ? kOnlyAs3DPart : kOnlyAsReference;
  return availability && availability->AsString() == refusing ? E_FAIL : S_OK;
}

HRESULT NUQPsiAttributesServices::Check3DPartAvailabilityFromProxy(const NUQIInstance_var& proxy,
                                                                   bool isProductReference) {
  return proxy ? Check3DPartAvailabilityFromType(proxy->Type(), isProductReference) : E_INVALIDARG;
}

// Stops at the first object that is not controlled or cannot be read; an empty list passes.
HRESULT NUQPsiAttributesServices::CheckIsJRVLControlled(const NUQListValNUQBaseUnknown_var& objects) {
  for (const NUQBaseUnknown_var& object : objects) NUQ_RETURN_IF_FAILED(NUQPrdCheckIsJRVLControlled(object.Get()));
  return S_OK;
}

HRESULT NUQPsiAttributesServices::GetModifiedDate(const NUQBaseUnknown_var& object, NUQTime& date) {
  return NUQIPsiModelAttributes_var(object)->GetDateSva(NUQAttr::kModified, date);
}

// Succeeds whether or not the name is found. When it is absent, `value` and `position` are left
// untouched, so a caller must set `position` to 0 beforehand to notice.
HRESULT NUQPsiAttributesServices::GetValueInList(std::string_view name, const NUQListValNUQIHyxParm_var& parameters,
                                                 NUQIValue_var& value, int& position) {
  if (const int found = PositionOf(name, parameters)) {
    value = parameters[found];
    position = found;
  }
  return S_OK;
}

HRESULT NUQPsiAttributesServices::GetAndRemoveValueInList(std::string_view name, NUQListValNUQIHyxParm_var& parameters,
                                                          NUQIValue_var& value) {
  int position = 0;
  // An absent value leaves the position 0, which the next line tests.
  std::ignore = GetValueInList(name, parameters, value, position);
  if (position != 0) parameters.RemovePosition(position);
  return S_OK;
}

HRESULT NUQPsiAttributesServices::RemoveValueInList(std::string_view name, NUQListValNUQIHyxParm_var& parameters) {
  NUQIValue_var removed;
  return GetAndRemoveValueInList(name, parameters, removed);
}

// Takes the parameter out only when it is true: a false one stays in the list, and so does one
// that is not a boolean, for which the call fails. An absent name succeeds with `isTrue` false.
HRESULT NUQPsiAttributesServices::GetAndRemoveTrueBooleanValueInList(std::string_view name,
                                                                     NUQListValNUQIHyxParm_var& parameters,
                                                                     bool& isTrue) {
  isTrue = false;
  const int position = PositionOf(name, parameters);
  if (position == 0) return S_OK;
  if (parameters[position]->Type() != NUQParmDictionary::BooleanType()) return E_FAIL;

  isTrue = parameters[position]->AsBoolean();
  if (isTrue) parameters.RemovePosition(position);
  return S_OK;
}

// Sorts the parameters by the type's attributes: writable ones go to the public list, the rest of
// the known ones to the controlled list, and null or unknown ones to the other list. The output
// lists are appended to, not emptied first.
HRESULT NUQPsiAttributesServices::SplitListIntoPublicAndControlledLists(const NUQIType_var& type,
                                                                        const NUQListValNUQIHyxParm_var& parameters,
                                                                        NUQListValNUQIHyxParm_var& publicParameters,
                                                                        NUQListValNUQIHyxParm_var& controlledParameters,
                                                                        NUQListValNUQIHyxParm_var& otherParameters) {
  using Services = NUQHyxPLMTypeAttrServices;
  // Each attribute is struck off once a parameter has claimed it, so a second parameter of the
  // same name finds no match and lands in `otherParameters`.
  NUQListValNUQAttributeInfos unclaimed;
  if (FAILED(Services::ListAttributes(type, Services::FilteringCriteria::All, unclaimed))) return E_FAIL;

  for (const NUQIHyxParm_var& parameter : parameters) {
    const auto attribute = std::find_if(unclaimed.begin(), unclaimed.end(), [&](const NUQAttributeInfos& candidate) {
      return parameter && candidate.Name() == parameter->Name();
    });
    if (attribute == unclaimed.end()) {
      otherParameters.Append(parameter);
      continue;
    }
    (attribute->IsWritable() ? publicParameters : controlledParameters).Append(parameter);
    // The iterator offset counts from 0 and list positions from 1: a match on the third attribute
    // has offset 2 and removes position 3.
    unclaimed.RemovePosition(1 + static_cast<int>(attribute - unclaimed.begin()));
  }
  return S_OK;
}

HRESULT NUQPsiAttributesServices::ValuatePublicList(NUQIPLMClientCoreSpecializedEntity* entity,
                                                    const NUQListValNUQIHyxParm_var& parameters) {
  if (!entity) return E_INVALIDARG;
  const NUQIInstance_var view = entity;
  // An entity that does not answer `NUQIInstance` is skipped with success, so S_OK does not prove
  // that values were written.
  if (!view) return S_OK;
  // Any failure is flattened to E_FAIL, so the precise code does not reach the caller.
  return FAILED(PLMModelerPropertiesServices::ValuatePublicAttributesViaNUQIInstance(view, parameters)) ? E_FAIL : S_OK;
}

HRESULT NUQPsiAttributesServices::convertNUQListValPLMPSIAttrValuation(const NUQListValPLMPSIAttrValuation& valuations,
                                                                       NUQListValNUQIHyxParm_var& parameters) {
  for (const PLMPSIAttrValuation& valuation : valuations) {
    const NUQIHyxParm_var parameter = valuation.GetPrdAttrValue();
    if (!parameter) continue;
    // The name comes from the attribute description, since the later searches and splits match
    // parameters by name. The parameter is renamed through its handle, not through a fresh copy
    // made here.
    parameter->Rename(valuation.GetPrdAttrInfos().Name());
    parameters.Append(parameter);
  }
  return S_OK;
}
