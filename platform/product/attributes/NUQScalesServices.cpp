/*
 * Keeps the scale in an annex of the session, so the service object holds no state. A read that
 * finds no annex answers Normal.
 */
#include "NUQScalesServices.h"

#include "NUQImmortal.h"
#include "NUQSession.h"

namespace {

struct CurrentScale : NUQAnnex {
  NUQScale value = NUQScale::Normal;
};

}  // namespace

NUQScale NUQScalesServices::GetCurrentScale() const {
  const auto* current = NUQSession::FindAnnex<CurrentScale>();
  return current ? current->value : NUQScale::Normal;
}

void NUQScalesServices::SetCurrentScale(NUQScale scale) { NUQSession::Require().Annex<CurrentScale>().value = scale; }

NUQScalesServices* NUQGlobalFunctions2::GetScalesServices() { return &NUQImmortal<NUQScalesServices>(); }
