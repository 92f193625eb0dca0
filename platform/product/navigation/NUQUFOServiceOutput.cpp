/*
 * Keeps the listeners in an annex of the open session and sends them each declared operation.
 */
#include "NUQUFOServiceOutput.h"

#include "NUQSession.h"

namespace {

struct DeclarationListeners : NUQAnnex {
  NUQSignal<const NUQUFOServiceOutput&> signal;
};

}  // namespace

NUQSubscription NUQUFOServiceOutput::Subscribe(std::function<void(const NUQUFOServiceOutput&)> listener) {
  return NUQSession::Require().Annex<DeclarationListeners>().signal.Subscribe(std::move(listener));
}

NUQOmxSR<NUQUFOServiceOutput> NUQUFOServiceOutput::Declare(Operation operation, NUQList<Path> paths) {
  auto output = NUQMake<NUQUFOServiceOutput>(operation, std::move(paths));
  // The listeners run before the caller receives the record; `output` keeps it alive meanwhile.
  output->Announce();
  return output;
}

void NUQUFOServiceOutput::Announce() const {
  // `FindAnnex` is used here, not `Annex`, so without listeners to find the announcement does
  // nothing.
  if (const auto* listeners = NUQSession::FindAnnex<DeclarationListeners>()) listeners->signal.Send(*this);
}
