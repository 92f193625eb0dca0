#pragma once

#include "NUQIAddTypeLibrary.h"
#include "NUQIHyxSignature.h"

/// Declares "GetDefaultName", the product functions and the product events.
class NUQPackagePrdFunctionsLibrary final : public NUQIAddTypeLibrary {
  NUQ_DECLARE_CLASS;

 public:
  void Add() override;

 private:
  static void EvalGetDefaultName(const NUQListValNUQIHyxParm_var& arguments, const NUQIHyxParm_var& result,
                                 NUQHyxContext& context);
};
