#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIPLMNavInstance.h"
#include "NUQUFOServiceOutput.h"

/// Instantiates references under a product reference, with all its rules, names and events.
class PLMIReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIReference);

 public:
  /// `instances` must be empty, and receives one for each reference. Those made before a failure stay, in the list and
  /// under the reference, and are not announced.
  ///
  /// With `declare` the insertion is declared for rerouting, on paths that lead through the instances of `path`, and
  /// `output` receives one reference. `occasion`, when given, is what the initialisation rule is told.
  virtual HRESULT InstantiateReferences(const NUQListValNUQBaseUnknown_var& references,
                                        const NUQListValNUQBaseUnknown_var& path,
                                        NUQListValNUQBaseUnknown_var& instances, NUQUFOServiceOutput*& output,
                                        bool declare, const NUQBRExtraParameters* occasion,
                                        bool asContinuousQuantity) = 0;

  virtual HRESULT InstantiateReference(const NUQBaseUnknown_var& reference, const NUQListValNUQBaseUnknown_var& path,
                                       NUQIPLMNavInstance_var& instance, NUQUFOServiceOutput*& output, bool declare,
                                       const NUQBRExtraParameters* occasion, bool asContinuousQuantity) = 0;
};

using PLMIReference_var = NUQHandle<PLMIReference>;
