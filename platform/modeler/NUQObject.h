#pragma once

#include "NUQHandle.h"
#include "NUQMetaClass.h"

/// A bare component: all that it does comes from the extensions of its late type.
class NUQObject : public NUQBaseUnknown {
 public:
  explicit NUQObject(std::string_view lateType) : lateType_(qzl::internal::fct_FindMetaObject(lateType)) {}

  NUQMetaClass* GetMetaObject() const override { return lateType_; }

 private:
  NUQMetaClass* lateType_;
};
