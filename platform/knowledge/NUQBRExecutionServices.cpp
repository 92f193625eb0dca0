/*
 * Keeps business rules with the opening and the type they are for, and runs those that fit an
 * object. AddRule appends to one list, which FindRules and RunRules both filter through RulesFor.
 * CreateContext builds the named attributes that a caller then passes to RunRules, which hands
 * them on to the rules. The list and the message of the last run belong to the service that the
 * current session's annex holds.
 */
#include "NUQHyxGlobalFunctions.h"
#include "NUQIBRExecutionServices.h"
#include "NUQNameMap.h"
#include "NUQSession.h"

namespace {

class RuleContext final : public NUQIDynamicAttributes {
 public:
  HRESULT AddAttribute(std::string_view name, const NUQIType_var& type, const NUQIValue_var& value) override {
    // The value's type may be the declared one or derived from it.
    if (name.empty() || !value || !value->Type()->IsaKindOf(type)) return E_INVALIDARG;
    // Adding a name again replaces its value, so a later parameter called "Opening" takes the
    // place of the one that CreateContext puts in first.
    values_[NUQString(name)] = value;
    return S_OK;
  }

  NUQIValue_var GetValue(std::string_view name) const override {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : found->second;
  }

 private:
  NUQNameMap<NUQIValue_var> values_;
};

class ExecutionServices final : public NUQIBRExecutionServices {
 public:
  HRESULT AddRule(std::string_view opening, const NUQIType_var& type, NUQBusinessRule rule) override {
    if (opening.empty() || !type || !rule) return E_INVALIDARG;
    rules_.push_back({NUQString(opening), type, std::move(rule)});
    return S_OK;
  }

  HRESULT FindRules(std::string_view opening, const NUQIType_var& type) const override {
    if (!type) return E_INVALIDARG;
    // E_FAIL here means that no rule fits.
    return RulesFor(opening, *type).empty() ? E_FAIL : S_OK;
  }

  HRESULT CreateContext(std::string_view name, std::string_view opening, const NUQListValNUQIHyxParm_var& parameters,
                        NUQIDynamicAttributes_var& context) const override {
    const NUQIHyxParmFactory& factory = *NUQHyxGlobalFunctions::GetVolatileFactory();
    NUQListValNUQIHyxParm_var attributes{factory.CreateString("Name", name), factory.CreateString("Opening", opening)};
    attributes.AppendAll(parameters);

    const auto made = NUQMake<RuleContext>();
    for (const NUQIHyxParm_var& attribute : attributes) {
      if (!attribute) return E_INVALIDARG;
      // The parameter itself is stored as the value, not a copy of its content.
      NUQ_RETURN_IF_FAILED(made->AddAttribute(attribute->Name(), attribute->Type(), attribute));
    }
    // Handed over last, so that a null or refused parameter leaves the caller's context as it was.
    context = made;
    return S_OK;
  }

  HRESULT RunRules(std::string_view opening, NUQIInstance& object, NUQIDynamicAttributes& context,
                   bool& isAllowed) override {
    const std::vector<NUQBusinessRule> rules = RulesFor(opening, *object.Type());
    try {
      // Rules run in the order they were added, up to the first that refuses: if the second of
      // three returns false, the third is not called, `isAllowed` is false and the result is still
      // S_OK. Without a fitting rule, `isAllowed` is true.
      isAllowed = std::all_of(rules.begin(), rules.end(), [&](const auto& rule) { return rule(object, context); });
    } catch (const std::bad_alloc&) {
      // Running out of memory is no verdict of the rule.
      throw;
    } catch (const std::exception& failure) {
      // A rule that throws leaves `isAllowed` untouched; its message stays readable until the next
      // run that completes or throws.
      runMessage_ = failure.what();
      return E_FAIL;
    }
    runMessage_ = {};
    return S_OK;
  }

  NUQUnicodeString GetRunMessage() const override { return runMessage_; }

 private:
  struct Entry {
    NUQString opening;
    NUQIType_var type;
    NUQBusinessRule rule;
  };

  /// Copies, so that a rule may add others while it runs.
  std::vector<NUQBusinessRule> RulesFor(std::string_view opening, const NUQIType& type) const {
    std::vector<NUQBusinessRule> rules;
    for (const Entry& entry : rules_) {
      // A rule for a base type also fits objects of derived types; the opening must match exactly.
      if (entry.opening == opening && type.IsaKindOf(entry.type)) rules.push_back(entry.rule);
    }
    return rules;
  }

  std::vector<Entry> rules_;
  NUQUnicodeString runMessage_;
};

struct SessionRules : NUQAnnex {
  NUQIBRExecutionServices_var services = NUQMake<ExecutionServices>();
};

}  // namespace

NUQIBRExecutionServices_var NUQBRGlobalFunctions::GetBRExecutionServicesLevel1() {
  NUQSession* session = NUQSession::Current();
  // Null when no session is current, so callers must test it.
  return session ? session->Annex<SessionRules>().services : nullptr;
}
