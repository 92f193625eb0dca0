#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"
#include "NUQUFOServiceOutput.h"

/// Points product instances at another reference.
class PLMIReplaceReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIReplaceReference);

 public:
  /// The instances may have any fathers. They keep their identity, type, name and position, and are appended to
  /// `replaced`. All are checked before the first is changed; a refusal by a rule is E_FAIL with its error current.
  virtual HRESULT ReplaceReference(const NUQListPtrNUQIPLMNavInstance& instances, NUQIPLMNavReference* reference,
                                   NUQListPtrNUQIPLMNavInstance& replaced) = 0;
  /// The same, and a replacement that succeeds is declared for rerouting: each instance under its father. `output` must
  /// be null, and then receives one reference.
  virtual HRESULT ReplaceReference(const NUQListPtrNUQIPLMNavInstance& instances, NUQIPLMNavReference* reference,
                                   NUQListPtrNUQIPLMNavInstance& replaced, NUQUFOServiceOutput*& output) = 0;
};

using PLMIReplaceReference_var = NUQHandle<PLMIReplaceReference>;
