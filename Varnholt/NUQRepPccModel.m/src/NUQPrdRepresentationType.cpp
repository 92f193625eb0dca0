#include "NUQPrdRepresentationType.h"

#include <algorithm>

#include "NUQHyxObjectServices.h"
#include "NUQIInstance.h"
#include "NUQPLMAttributeNames.h"

NUQUnicodeString NUQPrdRepresentationType::Of(const NUQOmbStreamDescriptor& stream, bool namesForeignDocuments) {
  const NUQUnicodeString& lateType = stream.qualifiers.lateType;
  if (lateType == "NUQData") return kTechnological;
  const bool isDocument = namesForeignDocuments && NUQOmbNonORMEXStreamDescriptorServices::IsANonORMEXSDType(lateType);
  return isDocument ? stream.typeName : lateType;
}

std::optional<bool> NUQPrdRepresentationType::IsNative(std::string_view type, const NUQBaseUnknown* representation) {
  static constexpr std::string_view kNativeTypes[] = {kPart,     "vzq",           "uvr",          "NUQShape",
                                                      "xmlgeom", "NUQSimulation", kTechnological, "NUQDMURepSpec"};
  if (type != kModel) {
    return std::find(std::begin(kNativeTypes), std::end(kNativeTypes), type) != std::end(kNativeTypes);
  }

  const NUQIInstance_var view = representation;
  if (!view) return std::nullopt;
  NUQUnicodeString discipline;
  return SUCCEEDED(NUQHyxObjectAttrReadServices::GetValueAsString(view, NUQAttr::kDiscipline, discipline)) &&
         (discipline.IsEmpty() || discipline == NUQAttrValue::kDisciplineDesign);
}
