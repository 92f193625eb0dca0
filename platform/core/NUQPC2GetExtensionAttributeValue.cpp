#include "NUQPC2GetExtensionAttributeValue.h"

#include "NUQEntity.h"

NUQOmxAny NUQPC2GetExtensionAttributeValue(const NUQBaseUnknown* object, const NUQPLMTypeH& extensionType,
                                           std::string_view attribute) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  const NUQEntity* extension = entity ? entity->FindExtension(extensionType.GetName()) : nullptr;
  const NUQOmxAny* value = extension ? extension->FindValue(attribute) : nullptr;
  return value ? *value : NUQOmxAny();
}
