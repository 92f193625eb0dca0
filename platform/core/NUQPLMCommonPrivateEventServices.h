#pragma once

#include <functional>

#include "NUQHandle.h"
#include "NUQSignal.h"

enum class NUQPLMModelerEventEntityType {
  None = 0,
  Reference = 1,
  RepReference = 2,
  Instance = 3,
  RepInstance = 4,
  Port = 5
};

enum class NUQPLMModelerEventActionType {
  /// The event carries modeler messages.
  Message = 0,
  Create = 1,
  Remove = 2,
  Move = 6,
  ModifyAttributes = 8,
  ModifyGraphicProperties = 9,
};

/// The base of what a modeler tells its listeners beyond the standard events.
class NUQPLMModelerMessage : public NUQBaseUnknown {};

/// One entry of the event log.
struct NUQPLMEvent {
  NUQPLMModelerEventActionType action = NUQPLMModelerEventActionType::Message;
  NUQPLMModelerEventEntityType entityType = NUQPLMModelerEventEntityType::None;
  NUQBaseUnknown_var father;
  /// What the action was done to; the list form may name nothing.
  NUQListValNUQBaseUnknown_var objects;
  bool flag = false;
  NUQOmxSR<NUQPLMModelerMessage> firstMessage;
  NUQOmxSR<NUQPLMModelerMessage> secondMessage;
};

inline constexpr std::string_view kProductEventChannel = "Product";

/// One channel of the session's event log. Events go to the subscribers at once; none is kept. A single object or a
/// father that is null gives E_INVALIDARG, except that a single product or representation reference needs no father.
class NUQPLMCommonPrivateEventServices {
 public:
  /// The name must outlive this object.
  explicit NUQPLMCommonPrivateEventServices(std::string_view channel) : channel_(channel) {}

  /// Listens until the subscription goes or the session ends.
  [[nodiscard]] NUQSubscription Subscribe(std::function<void(const NUQPLMEvent&)> listener) const;
  /// Whether anybody listens now, for a caller whose event costs something to make.
  bool HasListeners() const;

  HRESULT LogPLMEvent(const NUQBaseUnknown* object, NUQPLMModelerEventActionType action) const;
  HRESULT LogPLMEvent(const NUQBaseUnknown* father, const NUQBaseUnknown* object,
                      NUQPLMModelerEventEntityType entityType, NUQPLMModelerEventActionType action, bool flag) const;
  HRESULT LogPLMEvent(const NUQBaseUnknown* father, const NUQListValNUQBaseUnknown_var& objects,
                      NUQPLMModelerEventEntityType entityType, NUQPLMModelerEventActionType action, bool flag) const;
  HRESULT LogModelerMessage(const NUQBaseUnknown* object, NUQPLMModelerMessage* first,
                            NUQPLMModelerMessage* second) const;

 private:
  std::string_view channel_;
};
