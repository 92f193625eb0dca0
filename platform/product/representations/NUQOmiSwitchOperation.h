#pragma once

#include "NUQError.h"
#include "NUQHandle.h"

/// A switch of one representation reference that was refused or has failed.
class NUQOmiSwitchOperation final : public NUQBaseUnknown {
 public:
  NUQOmiSwitchOperation(NUQBaseUnknown_var representation, NUQErrorPtr error)
      : representation_(std::move(representation)), error_(std::move(error)) {}

  const NUQBaseUnknown_var& GetRepReference() const { return representation_; }
  /// Null when no reason was given.
  const NUQErrorPtr& GetAssociatedError() const { return error_; }

 private:
  NUQBaseUnknown_var representation_;
  NUQErrorPtr error_;
};

using NUQListPtrNUQOmiSwitchOperation = NUQListPtr<NUQOmiSwitchOperation>;
