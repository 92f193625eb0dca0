#pragma once

#include <functional>
#include <span>

#include "NUQAnnex.h"
#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"

/// Tells an initialisation rule why its object is being made.
struct PLMIBLIdentificationInitialization {
  enum class OperationId { New = 1, Cloning = 2, Implicit = 3, CopyPaste = 4 };
  enum class OperationDetail { None = 0, Copy = 1, Clone = 2 };
};

/// The customer's business rules in the open session. A rule that is not set lets everything pass.
struct NUQBusinessRules : NUQAnnex {
  /// An entity is being created: the rule writes its first values on the proxy.
  struct AttributeInitialization {
    NUQIInstance& proxy;
    const NUQIAdpEnvironment* environment;
    const NUQBRExtraParameters* occasion;
    /// What the creator passed; may be null.
    const NUQListValNUQIHyxParm_var* parameters;
  };

  /// An instance has been copied: the rule lists the extensions and the attribute values that it is to get.
  struct InstanceInitialization {
    NUQBaseUnknown* aggregating;
    NUQBaseUnknown* reference;
    NUQBaseUnknown* instance;
    PLMIBLIdentificationInitialization::OperationId operation;
    PLMIBLIdentificationInitialization::OperationDetail detail;
    NUQListValNUQIType_var& extensionTypes;
    NUQListValNUQIHyxParm_var& parameters;
  };

  /// The open session's rules, to be set.
  static NUQBusinessRules& Current();

  std::function<HRESULT(const AttributeInitialization&)> initializeAttributes;
  std::function<HRESULT(const InstanceInitialization&)> initializeInstance;
  std::function<HRESULT(NUQBaseUnknown* parent, const NUQListValNUQBaseUnknown_var& children)> checkAggregation;
  std::function<HRESULT(const NUQListValNUQBaseUnknown_var& objects)> checkDelete;
};

/// Runs the customer's rules and answers what they answer.
struct PLMModelerBusinessLogicServices {
  /// The rule takes a list of the children, which is made only where the rule is set.
  static HRESULT RunAggregationCheck(NUQBaseUnknown* parent, std::span<const NUQBaseUnknown_var> children);
  static HRESULT RunDeleteCheck(const NUQListValNUQBaseUnknown_var& objects);
  /// S_FALSE without a rule.
  static HRESULT RunInstanceInitializationBL(const NUQBusinessRules::InstanceInitialization& request);
  /// Whether the open session has an attribute initialisation rule; without one, nobody reads its parameters.
  static bool HasAttributeInitialization();
};
