#pragma once

#include "NUQIHyxSignature.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "VarnholtExport.h"

/// The knowledge events that an edit of the structure raises.
namespace NUQPrdKnowledgeEvent {

inline constexpr std::string_view kInsert = "Insert";
inline constexpr std::string_view kInserted = "Inserted";
inline constexpr std::string_view kRemove = "Remove";

}  // namespace NUQPrdKnowledgeEvent

/// Announces changes of the product structure: on the event channel "Product", and to the knowledge language.
class VARNHOLT_EXPORT NUQPLMPrivateEventServices {
 public:
  /// These answer what the event log answers. Note that the father comes second beside one object, first beside a list.
  static HRESULT LogProductEvent(const NUQBaseUnknown_var& object, const NUQBaseUnknown_var& father,
                                 NUQPLMModelerEventEntityType entityType, NUQPLMModelerEventActionType action,
                                 const bool& flag);
  static HRESULT LogProductEvent(const NUQBaseUnknown_var& father, const NUQListValNUQBaseUnknown_var& objects,
                                 NUQPLMModelerEventEntityType entityType, NUQPLMModelerEventActionType action,
                                 const bool& flag);
  static HRESULT LogProductEvent(const NUQBaseUnknown_var& object, NUQPLMModelerEventActionType action);
  static HRESULT LogProductMessageEvent(const NUQBaseUnknown_var& object, NUQPLMModelerMessage* first,
                                        NUQPLMModelerMessage* second);

  /// Hands out, with one reference, the event of that name in "NUQPackageEvents". E_FAIL leaves `event` as it is.
  static HRESULT GetKnowledgeEvent(std::string_view name, NUQIHyxSignature*& event);
  /// Raises the event, with one argument, on `target` or, for an instance, on its reference. It does nothing when any
  /// of them is missing.
  static void SendKnowledgeEvent(const NUQBaseUnknown_var& target, const NUQBaseUnknown_var& argument,
                                 const NUQIHyxSignature_var& event);
};
