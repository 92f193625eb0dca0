/*
 * Puts the customer's rules in front of freezing and unfreezing a product instance. A request that
 * would change the state is first described in a rule context and run through the rules; only if
 * they do not refuse does the inherited adapter make the change. Refusals come back as product
 * errors that carry the rules' message.
 */
#include "NUQHyxGlobalFunctions.h"
#include "NUQIBRExecutionServices.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdRefuse.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMFreeze3DPositionedObjectAdapter.h"

namespace {

constexpr std::string_view kOpening = "InstanceFixityModificationCheck";

HRESULT AddBoolean(NUQIDynamicAttributes& context, std::string_view name, bool value) {
  static const NUQIHyxParmFactory* const factory = NUQHyxGlobalFunctions::GetVolatileFactory();
  if (!factory || !NUQHyxGlobalFunctions::GetParmDictionary()) return E_UNEXPECTED;
  return context.AddAttribute(name, NUQParmDictionary::BooleanType(), factory->CreateBoolean(name, value));
}

// A context without a message value yields "N/A" as the parameter, while a message that is present
// but empty yields no parameter at all.
std::vector<NUQUnicodeString> ReasonOfRefusal(const NUQIDynamicAttributes& context) {
  const NUQIValue_var given = context.GetValue("Message");
  const NUQUnicodeString message = given ? given->AsString() : "N/A";
  if (message.IsEmpty()) return {};
  return {message};
}

/// Submits a change of the frozen state to the customer's rules; S_FALSE when there are none.
HRESULT CheckFixity(const NUQIInstance_var& instance, bool freezes) {
  const NUQIBRExecutionServices_var rules = NUQBRGlobalFunctions::GetBRExecutionServicesLevel1();
  if (!rules) return E_FAIL;
  const HRESULT lookup = rules->FindRules(kOpening, instance->Type());
  // E_FAIL from the lookup is taken as "no rules for this type" and becomes S_FALSE, which is no
  // failure; other errors are passed on.
  if (FAILED(lookup)) return lookup == E_FAIL ? S_FALSE : lookup;

  NUQIDynamicAttributes_var context;
  if (FAILED(rules->CreateContext("BRContext", kOpening, {}, context)) || !context) return E_FAIL;
  NUQ_RETURN_IF_FAILED(AddBoolean(*context, "FixStatusToSet", freezes));

  bool isAllowed = false;
  const HRESULT run = rules->RunRules(kOpening, *instance, *context, isAllowed);
  // A run that breaks down and a run that says no are reported under different messages: the first
  // carries the engine's text, the second the reason left in the context.
  if (FAILED(run)) return NUQPrdRefuse("ProductERR_2500", {rules->GetRunMessage()});
  return isAllowed ? run : NUQPrdRefuse("ProductERR_2501", ReasonOfRefusal(*context));
}

}  // namespace

/// Lets the customer's rules refuse to freeze or unfreeze a product instance.
class PLMEFreeze3DPositionedObject final : public NUQPrdWithModelerKey<PLMFreeze3DPositionedObjectAdapter> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT Freeze3DPositionedObject() override { return Change(true); }
  HRESULT UnFreeze3DPositionedObject() override { return Change(false); }

 private:
  HRESULT Change(bool freezes) {
    bool isFrozen = false;
    NUQ_RETURN_IF_FAILED(Is3DPositionedObjectFrozen(isFrozen));
    // An instance already in the wanted state succeeds at once, without the rules being asked.
    if (isFrozen == freezes) return S_OK;

    // S_FALSE passes this test, so an instance without rules is changed freely.
    NUQ_RETURN_IF_FAILED(CheckFixity(this, freezes));
    return freezes ? PLMFreeze3DPositionedObjectAdapter::Freeze3DPositionedObject()
                   : PLMFreeze3DPositionedObjectAdapter::UnFreeze3DPositionedObject();
  }
};
NUQ_DEFINE_EXTENSION(PLMEFreeze3DPositionedObject, ClassKind::Stateful, NUQLateType::kInstance);
NUQ_BIND_BOA(PLMIFreeze3DPositionedObject, PLMEFreeze3DPositionedObject);
