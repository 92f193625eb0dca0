/*
 * Builds the port iterator on a PLMIteratorImpl that is set up for the owner, the port type and
 * `kPrdModelerKey`.
 */
#include "NUQPrdPortIteratorImpl.h"

#include "NUQIPLMPort.h"
#include "NUQPrdModelerKey.h"
#include "NUQRegistration.h"
#include "PLMIteratorImpl.h"

NUQPrdPortIteratorImpl::NUQPrdPortIteratorImpl(const NUQBaseUnknown* owner)
    : ports_(NUQMake<PLMIteratorImpl>(owner, NUQPLMCoreType::Port, NUQIPLMPort::ClassId(), kPrdModelerKey)) {}

NUQ_DEFINE_PLAIN(NUQPrdPortIteratorImpl, "NUQNull");
NUQ_BIND_BOA(NUQIPrdIterator, NUQPrdPortIteratorImpl);
