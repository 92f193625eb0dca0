#include "NUQEPrdZmoInstanceAdaptors.h"

#include "NUQEntity.h"

NUQListValNUQBaseUnknown_var NUQEPrdZmoInstanceAdaptorForInst::RetrieveDirectChildren() const {
  const NUQIParmPublisher_var reference = NUQEntity::Of(this).Target();
  return reference ? reference->RetrieveDirectChildren() : NUQListValNUQBaseUnknown_var();
}
