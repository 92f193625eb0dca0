#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIHyxParm.h"
#include "NUQIPLMNavEntity.h"
#include "NUQIType.h"
#include "NUQPrdEditionParameters.h"

/// Inserts a reference and finishes its instance in one call. Ask for the component "NUQEPrdConnectionServices".
class NUQIPrdConnectionServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdConnectionServices);

 public:
  /// Instantiates a product or representation reference under a product reference, writes the public ones among
  /// `attributes`, passes over the controlled ones, and adds the extensions. `occasion`, when given, is what the
  /// initialisation rule is told. `instance` must be null.
  ///
  /// A refusal is E_FAIL, with the rule's error current if it has one. E_INVALIDARG for a child that is no reference,
  /// and for an attribute that the instance does not have. Once made, the instance stays whatever fails.
  virtual HRESULT InsertProductReference(const NUQIPLMNavEntity_var& parent, const NUQIPLMNavEntity_var& child,
                                         const NUQListValNUQIHyxParm_var& attributes,
                                         const NUQListValNUQIType_var& extensionTypes,
                                         const NUQBRExtraParameters* occasion,
                                         const NUQPrdEditionParameters& parameters, NUQIPLMNavEntity_var& instance) = 0;
};

using NUQIPrdConnectionServices_var = NUQHandle<NUQIPrdConnectionServices>;
