#pragma once

#include "NUQHyxContext.h"
#include "NUQIHyxParm.h"

/// An argument of a function or an event.
struct NUQIHyxArg {
  enum class Mode { In = 1, Out = 2 };

  NUQUnicodeString name;
  NUQIType_var type;
  Mode mode = Mode::In;
};

/// Computes a knowledge function. `result` is null when the caller wants none.
using NUQHyxEvaluator = void (*)(const NUQListValNUQIHyxParm_var& arguments, const NUQIHyxParm_var& result,
                                 NUQHyxContext& context);

/// Declares a function or an event.
class NUQIHyxSignature : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIHyxSignature);

 public:
  virtual const NUQUnicodeString& Name() const = 0;
  /// Both null for an event.
  virtual NUQIType_var ReturnType() const = 0;
  virtual NUQHyxEvaluator Evaluator() const = 0;

  virtual const NUQList<NUQIHyxArg>& Arguments() const = 0;
  virtual void AddArgument(NUQIHyxArg argument) = 0;

  /// Whether editors offer it to users; they do unless told otherwise.
  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool isVisible) = 0;
};

using NUQIHyxSignature_var = NUQHandle<NUQIHyxSignature>;
