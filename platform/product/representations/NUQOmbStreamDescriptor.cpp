#include "NUQOmbStreamDescriptor.h"

#include "NUQSession.h"

namespace {

struct ForeignLateTypes : NUQAnnex {
  NUQListValNUQString names;
};

}  // namespace

bool NUQOmbVariables::DisableNonORMEXLateTyping = false;

bool NUQOmbNonORMEXStreamDescriptorServices::IsANonORMEXSDType(std::string_view lateType) {
  const auto* declared = NUQSession::FindAnnex<ForeignLateTypes>();
  return lateType == kForeignDocumentLateType || (declared && declared->names.Contains(lateType));
}

void NUQOmbNonORMEXStreamDescriptorServices::DeclareNonORMEXSDType(std::string_view lateType) {
  if (!IsANonORMEXSDType(lateType)) NUQSession::Require().Annex<ForeignLateTypes>().names.Append(NUQString(lateType));
}
