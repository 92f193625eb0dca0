#include "NUQPC2GetExtensionAttributeValue.h"

#include "NUQEntity.h"

NUQOmxAny NUQPC2GetExtensionAttributeValue(const NUQBaseUnknown* object, const NUQPLMTypeH& extensionType,
                                           std::string_view attribute) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  const NUQEntity* extension = entity ? entity->FindExtension(extensionType.GetName()) : nullptr;
  return extension ? extension->FindValue(attribute).value_or(NUQOmxAny()) : NUQOmxAny();
}
