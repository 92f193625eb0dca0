/*
 * Forwards requests on a qualification profile to one of its two specialized profiles, looked up
 * in the store on every call because the class keeps no state. The small helpers turn a missing
 * specialized profile into null, an empty list or no action, so the methods need no tests of their
 * own. Position rules and duplicate types are dealt with by the specialized profile itself.
 */
#include "NUQLateTypeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdMRepQualificationFactory.h"
#include "NUQRegistration.h"

namespace {

using Store = NUQPrdMRepQualificationFactory;
using Specialized = Store::SpecializedProfile;

NUQQualificationSR GetOrCreateIn(const Specialized& profile, std::string_view type) {
  return profile ? profile->GetOrCreateQualification(type) : nullptr;
}

NUQQualificationSR InsertIn(const Specialized& profile, int position, std::string_view type) {
  return profile ? profile->InsertQualificationAt(position, type) : nullptr;
}

NUQQualificationSR ReplaceIn(const Specialized& profile, int position, std::string_view type) {
  return profile ? profile->ReplaceQualificationAt(position, type) : nullptr;
}

void RemoveAllIn(const Specialized& profile) {
  if (profile) profile->RemoveAllQualifications();
}

NUQQualifications ListIn(const Specialized& profile) {
  return profile ? profile->ListQualifications() : NUQQualifications();
}

}  // namespace

/// Hands each request to the essential or the prioritized profile. The latter is made by the first attempt to add to
/// it.
class NUQEPrdMRepQualificationProfile final : public NUQIPrdMultiRepQualificationProfile {
  NUQ_DECLARE_CLASS;

 public:
  NUQQualificationSR GetOrCreatePrioritizedQualification(std::string_view type) override {
    return GetOrCreateIn(GetOrCreatePrioritized(), type);
  }
  // The profile is made before the position is checked, so it can remain empty: position 3 in a
  // new profile is refused, as only 1 to 0 + 1 is allowed.
  NUQQualificationSR InsertPrioritizedQualificationAt(int position, std::string_view type) override {
    return InsertIn(GetOrCreatePrioritized(), position, type);
  }
  // Replacing needs an entry that exists, so a missing prioritized profile is not made here and
  // the answer is null.
  NUQQualificationSR ReplacePrioritizedQualificationAt(int position, std::string_view type) override {
    return ReplaceIn(Prioritized(), position, type);
  }
  void RemoveAllPrioritizedQualifications() override { RemoveAllIn(Prioritized()); }

  NUQQualificationSR GetOrCreateEssentialQualification(std::string_view type) override {
    return GetOrCreateIn(Essential(), type);
  }
  NUQQualificationSR InsertEssentialQualificationAt(int position, std::string_view type) override {
    return InsertIn(Essential(), position, type);
  }
  NUQQualificationSR ReplaceEssentialQualificationAt(int position, std::string_view type) override {
    return ReplaceIn(Essential(), position, type);
  }
  void RemoveAllEssentialQualifications() override { RemoveAllIn(Essential()); }

  NUQQualifications ListPrioritizedQualifications() const override { return ListIn(Prioritized()); }
  NUQQualifications ListEssentialQualifications() const override { return ListIn(Essential()); }
  // An entry without exactly one qualification is not listed, so it does not count here.
  bool HasPrioritizedQualifications() const override { return !ListPrioritizedQualifications().IsEmpty(); }
  bool HasEssentialQualifications() const override { return !ListEssentialQualifications().IsEmpty(); }

  void Reset() override {
    RemoveAllPrioritizedQualifications();
    RemoveAllEssentialQualifications();
    Store::DeletePrioritizedProfile(this);
    // The essential list is empty by now, so this entry gets position 0 + 1 = 1, and the profile
    // holds the same single entry as one just created.
    GetOrCreateEssentialQualification(NUQTypeName::kQualificationAllRep);
  }

 private:
  Specialized Essential() const { return Store::GetEssentialProfile(this); }
  Specialized Prioritized() const { return Store::GetPrioritizedProfile(this); }

  Specialized GetOrCreatePrioritized() {
    const Specialized existing = Prioritized();
    return existing ? existing : Store::CreatePrioritizedProfile(this);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdMRepQualificationProfile, ClassKind::Stateless, NUQLateType::kQualificationProfile);
NUQ_BIND_BOA(NUQIPrdMultiRepQualificationProfile, NUQEPrdMRepQualificationProfile);
