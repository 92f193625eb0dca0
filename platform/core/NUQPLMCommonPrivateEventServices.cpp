/*
 * Passes modeler events to the listeners of named channels, which live in an annex of the session.
 * Subscribing makes the annex and the channel when they are needed, while sending only looks them
 * up. The log methods check their arguments first and then give `Send` a function that builds the
 * event. Bad arguments are therefore reported even when nobody listens.
 */
#include "NUQPLMCommonPrivateEventServices.h"

#include "NUQNameMap.h"
#include "NUQSession.h"

namespace {

using Channel = NUQSignal<const NUQPLMEvent&>;

// Service objects made with the same name in one session share the channel found here.
struct EventLog : NUQAnnex {
  NUQNameMap<Channel> channels;
};

/// Null when nobody listens to it.
const Channel* FindHeard(std::string_view channelName) {
  const EventLog* log = NUQSession::FindAnnex<EventLog>();
  if (!log) return nullptr;
  const auto channel = log->channels.find(channelName);
  // A channel can stay in the map after its last subscription has gone, so being found is not
  // enough.
  return channel != log->channels.end() && channel->second.HasListeners() ? &channel->second : nullptr;
}

/// The event is made only when somebody listens.
template <class MakeEvent>
HRESULT Send(std::string_view channelName, MakeEvent makeEvent) {
  // The function runs before `Send` returns, so the lambdas below may capture their arguments by
  // reference. The answer is S_OK whether or not anybody heard the event.
  if (const Channel* channel = FindHeard(channelName)) channel->Send(makeEvent());
  return S_OK;
}

}  // namespace

NUQSubscription NUQPLMCommonPrivateEventServices::Subscribe(std::function<void(const NUQPLMEvent&)> listener) const {
  return NUQSession::Require().Annex<EventLog>().channels[NUQString(channel_)].Subscribe(std::move(listener));
}

bool NUQPLMCommonPrivateEventServices::HasListeners() const { return FindHeard(channel_) != nullptr; }

HRESULT NUQPLMCommonPrivateEventServices::LogPLMEvent(const NUQBaseUnknown* object,
                                                      NUQPLMModelerEventActionType action) const {
  if (!object) return E_INVALIDARG;
  // The entity type stays `None`, as this form is not told it.
  return Send(channel_, [&] { return NUQPLMEvent{.action = action, .objects = {object->GetImpl()}}; });
}

HRESULT NUQPLMCommonPrivateEventServices::LogPLMEvent(const NUQBaseUnknown* father, const NUQBaseUnknown* object,
                                                      NUQPLMModelerEventEntityType entityType,
                                                      NUQPLMModelerEventActionType action, bool flag) const {
  // Creating a `Reference` with a null father passes; an `Instance` without one gives
  // E_INVALIDARG.
  const bool needsFather =
      entityType != NUQPLMModelerEventEntityType::Reference && entityType != NUQPLMModelerEventEntityType::RepReference;
  if (!object || (needsFather && !father)) return E_INVALIDARG;
  return Send(channel_, [&] {
    // The values follow the order of the fields in `NUQPLMEvent`, where the action comes before
    // the entity type. A field added in between would shift them.
    return NUQPLMEvent{action, entityType, father ? father->GetImpl() : nullptr, {object->GetImpl()}, flag};
  });
}

HRESULT NUQPLMCommonPrivateEventServices::LogPLMEvent(const NUQBaseUnknown* father,
                                                      const NUQListValNUQBaseUnknown_var& objects,
                                                      NUQPLMModelerEventEntityType entityType,
                                                      NUQPLMModelerEventActionType action, bool flag) const {
  // The list form requires a father for every entity type, references included.
  if (!father) return E_INVALIDARG;
  return Send(channel_, [&] { return NUQPLMEvent{action, entityType, father->GetImpl(), objects, flag}; });
}

HRESULT NUQPLMCommonPrivateEventServices::LogModelerMessage(const NUQBaseUnknown* object, NUQPLMModelerMessage* first,
                                                            NUQPLMModelerMessage* second) const {
  if (!object) return E_INVALIDARG;
  return Send(channel_, [&] {
    // The action is not named, so it keeps its default, `Message`.
    return NUQPLMEvent{.objects = {object->GetImpl()}, .firstMessage = first, .secondMessage = second};
  });
}
