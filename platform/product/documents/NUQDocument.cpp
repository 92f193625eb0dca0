#include "NUQDocument.h"

NUQDocument::NUQDocument(std::string_view lateType) : NUQObject(lateType) {
  constexpr std::string_view kRoot = "NUQDocument";
  NUQMetaClass* type = NUQObject::GetMetaObject();
  if (!type->IsAKindOf(kRoot)) type->SetBase(qzl::internal::fct_FindMetaObject(kRoot));
}
