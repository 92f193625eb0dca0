#pragma once

#include <utility>

#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPLMID.h"

/// The state of one positioning specification of an instance. An event carries two: the state before the change, then
/// the state after it.
class NUQPrdPositioningSpecEvent final : public NUQPLMModelerMessage {
 public:
  enum class NUQPrdPosSpecEventModificationType { Absent = 0, Present = 1 };

  NUQPrdPositioningSpecEvent(NUQPrdPosSpecEventModificationType type, NUQPLMID_Simple target)
      : type_(type), target_(std::move(target)) {}

  NUQPrdPosSpecEventModificationType GetModificationType() const { return type_; }
  const NUQPLMID_Simple& GetTargetId() const { return target_; }

 private:
  NUQPrdPosSpecEventModificationType type_;
  NUQPLMID_Simple target_;
};
