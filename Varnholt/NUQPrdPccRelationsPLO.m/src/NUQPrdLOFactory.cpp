/*
 * Answers a creation request for kPLOFactoryComponent with the factory that the session already
 * holds, or with null when the session does not offer NUQIGetPLOFactory.
 */
#include "NUQPrdLOFactory.h"

#include "NUQIGetPLOFactory.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQRegistration.h"
#include "NUQSession.h"

namespace {

/// Makes nothing: a session has one factory.
NUQBaseUnknown_var CreateNUQPrdLOFactory() {
  const NUQIGetPLOFactory_var session = NUQSession::Current();
  return session ? NUQBaseUnknown_var::Adopt(session->GetPLOFactory()) : nullptr;
}

}  // namespace

NUQ_DEFINE_PLAIN(NUQPrdLOFactory, "NUQNull");
NUQ_REGISTER_CREATION(kPLOFactoryComponent, CreateNUQPrdLOFactory);
