/*
 * Collects requests and substitutions, then copies the requested entities in the order in which
 * they were added. `Add` reserves the identifier of each duplicate at once, so callers know it
 * before `Run` makes the entity. While running, a map from originals to duplicates redirects
 * fathers, targets and relations to what has been copied so far; hence a father must be added
 * before its children and a reference before its instances. A failure deletes what the run has
 * made.
 */
#include "NUQPLMSessionDuplicateEngine.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "NUQEntityStore.h"
#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"
#include "NUQSession.h"

namespace {

/// Room for a "." and any number.
constexpr int kSuffixLength = 11;

bool IsReference(const NUQEntity& entity) {
  return entity.CoreType() == NUQPLMCoreType::Reference || entity.CoreType() == NUQPLMCoreType::RepReference;
}

/// As much of `text` as the entity's name can hold besides `spare` characters.
NUQUnicodeString Fit(const NUQUnicodeString& text, const NUQEntity& entity, int spare) {
  const NUQPLMAttribute* name = entity.GetType().FindAttribute(NUQAttr::kExternalId);
  // A limit of 80 with 11 characters to spare keeps 69 of them; a limit no greater than `spare`, 0
  // included, leaves the text whole.
  return name && name->maxLength > spare ? text.Left(name->maxLength - spare) : text;
}

void NameAfterReference(NUQEntity& instance) {
  // Its inherited name must not count as taken.
  // Writing no value cannot be refused.
  std::ignore = instance.Write(NUQAttr::kExternalId, {});
  const NUQUnicodeString stem = Fit(instance.Target()->Name(), instance, kSuffixLength);
  // The number is sought for the shortened stem, since that is what the final name begins with.
  const int number = NUQPCCLowestFreeNameNumber(instance.Father(), instance.CoreType(), stem);
  // The name is cut to fit, so it is accepted.
  std::ignore = instance.Write(NUQAttr::kExternalId, stem + "." + std::to_string(number));
}

class DuplicateEngine final : public NUQPLMSessionDuplicateEngine {
 public:
  void SetBag(NUQPLMBag& bag) override { bag_ = &bag; }
  void SetPrefix(std::string_view prefix) override { prefix_ = prefix; }
  void SetInstanceRenaming(bool rename) override { renamesInstances_ = rename; }

  HRESULT Add(const NUQIPLMClientCoreSpecializedEntity* object, NUQPLMID& duplicate) override {
    const NUQEntity* original = NUQEntity::Loaded(object);
    if (!original) return E_INVALIDARG;
    const std::uint64_t id = NUQEntityStore::Current().ReserveId();
    requests_.push_back({original, id});
    duplicate = NUQPLMID(NUQEntity::FirstPLMID(id));
    return S_OK;
  }

  HRESULT SubstituteFather(const NUQBaseUnknown* father, const NUQBaseUnknown* substitute) override {
    if (!NUQEntity::Loaded(father) || !NUQEntity::Loaded(substitute)) return E_INVALIDARG;
    // A later substitute for the same father replaces the earlier one, and substitutions stay in
    // force for later runs.
    substitutes_[NUQEntity::From(father)] = NUQEntity::From(substitute);
    return S_OK;
  }

  HRESULT Run() override {
    // Links are redirected among the duplicates of one run, not to those of an earlier one.
    duplicates_.clear();
    NUQListPtrNUQIPLMClientCoreSpecializedEntity made;
    // The requests are taken out first, so a failed run drops them too and the next one starts
    // afresh.
    for (const Request& request : std::exchange(requests_, {})) {
      NUQEntity* duplicate = Duplicate(*request.original, request.id);
      if (!duplicate) {
        // What was duplicated goes as far as it can; the answer is E_FAIL in any case.
        if (!made.IsEmpty()) std::ignore = NUQEntityStore::Current().DeleteEntities(made, NUQDeletionContext::Forced);
        return E_FAIL;
      }
      made.Append(duplicate);
    }
    // The bag is filled after the last copy has succeeded, so a failed run leaves it as it was.
    if (bag_) bag_->AppendAll(made);
    return S_OK;
  }

 private:
  using Entity = NUQOmxSR<NUQEntity>;
  using Replacements = std::unordered_map<Entity, Entity>;

  struct Request {
    Entity original;
    std::uint64_t id;
  };

  static NUQEntity* Find(const Replacements& replacements, const NUQEntity* entity) {
    const auto found = replacements.find(entity);
    return found == replacements.end() ? nullptr : found->second.Get();
  }

  // A duplicated father comes before a substitute, and a substitute before the original father.
  // The last is denied to references, which then belong to nobody.
  NUQEntity* FatherFor(const NUQEntity& original) const {
    if (NUQEntity* duplicate = Find(duplicates_, original.Father())) return duplicate;
    if (NUQEntity* substitute = Find(substitutes_, original.Father())) return substitute;
    return IsReference(original) ? nullptr : original.Father();
  }

  NUQEntity* Duplicate(const NUQEntity& original, std::uint64_t id) {
    // The original may have been unloaded or deleted between `Add` and `Run`.
    if (original.IsNull()) return nullptr;
    NUQEntity* target = Find(duplicates_, original.Target());
    NUQEntity* duplicate =
        NUQEntityStore::Current().Copy(original, FatherFor(original), target ? target : original.Target(), id);
    if (!duplicate) return nullptr;

    // Registered before the relations are walked, so that a relation from the original to itself
    // finds its source and is copied as well.
    duplicates_[&original] = duplicate;
    Name(*duplicate);
    // Relations are copied from their target's side: when A was added before B, a relation from A
    // to B is copied while B is duplicated. If B came first, it is not.
    for (const NUQEntity* relation : original.IncomingRelations()) {
      NUQEntity* source = Find(duplicates_, relation->Father());
      if (source) NUQEntityStore::Current().Copy(*relation, source, duplicate);
    }
    return duplicate;
  }

  void Name(NUQEntity& duplicate) const {
    // The name is cut to fit, so it is accepted.
    if (IsReference(duplicate))
      std::ignore = duplicate.Write(NUQAttr::kExternalId, Fit(prefix_ + duplicate.Name(), duplicate, 0));
    if (duplicate.IsInstance() && renamesInstances_) NameAfterReference(duplicate);
  }

  NUQPLMBag* bag_ = nullptr;
  NUQUnicodeString prefix_;
  bool renamesInstances_ = false;
  std::vector<Request> requests_;
  Replacements substitutes_;
  /// Of an entity that was added more than once, the latest.
  Replacements duplicates_;
};

}  // namespace

std::unique_ptr<NUQPLMSessionDuplicateEngine> NUQPLMSessionDuplicateEngineToolbox::GetSessionDuplicateEngine() {
  return NUQSession::Current() ? std::make_unique<DuplicateEngine>() : nullptr;
}
