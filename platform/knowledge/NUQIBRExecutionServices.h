#pragma once

#include <functional>

#include "NUQIDynamicAttributes.h"
#include "NUQIInstance.h"

/// Answers whether it allows what the context describes, and may add to the context. A rule that cannot run throws a
/// `std::exception`.
using NUQBusinessRule = std::function<bool(NUQIInstance& object, NUQIDynamicAttributes& context)>;

/// The customer's rules in the open session, by opening: the named point at which a modeler consults them.
class NUQIBRExecutionServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIBRExecutionServices);

 public:
  /// The rule applies to the objects of the type and of its subtypes. E_INVALIDARG when anything is empty or null.
  virtual HRESULT AddRule(std::string_view opening, const NUQIType_var& type, NUQBusinessRule rule) = 0;
  /// S_OK when a rule applies to the type, E_FAIL when none does, E_INVALIDARG without a type.
  virtual HRESULT FindRules(std::string_view opening, const NUQIType_var& type) const = 0;

  /// A context for one run, with an attribute for each parameter. Its attributes "Name" and "Opening" tell the rules
  /// what they are run for.
  virtual HRESULT CreateContext(std::string_view name, std::string_view opening,
                                const NUQListValNUQIHyxParm_var& parameters,
                                NUQIDynamicAttributes_var& context) const = 0;

  /// Runs the rules that apply, in the order of their addition, until one refuses. E_FAIL when one cannot run.
  virtual HRESULT RunRules(std::string_view opening, NUQIInstance& object, NUQIDynamicAttributes& context,
                           bool& isAllowed) = 0;
  /// Why the last run failed; empty when it did not.
  virtual NUQUnicodeString GetRunMessage() const = 0;
};

using NUQIBRExecutionServices_var = NUQHandle<NUQIBRExecutionServices>;

namespace NUQBRGlobalFunctions {
/// Null between sessions.
NUQIBRExecutionServices_var GetBRExecutionServicesLevel1();
}  // namespace NUQBRGlobalFunctions
