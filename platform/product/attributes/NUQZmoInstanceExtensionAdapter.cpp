/*
 * Passes attribute access on a PLM extension to NUQEntityValues, adding only a check before a
 * write. The class at the end binds these methods to the extension type as they are.
 */
#include "NUQZmoInstanceExtensionAdapter.h"

#include "NUQEntityValues.h"
#include "NUQKnowledgeType.h"
#include "NUQRegistration.h"

void NUQZmoInstanceExtensionAdapter::ListSupportedTypes(NUQListValNUQIType_var& types) const {
  types.Append(NUQKnowledgeType::Of(&NUQEntity::Of(this).GetType()));
}

HRESULT NUQZmoInstanceExtensionAdapter::SetValue(std::string_view name, const NUQIValue_var& value) {
  NUQEntity& extension = NUQEntity::Of(this);
  const NUQPLMAttribute* attribute = extension.GetType().FindAttribute(name);
  // A null value, a name that the type lacks and an attribute that is not writable all give E_FAIL
  // before anything is written.
  return value && attribute && attribute->isWritable ? NUQEntityValues::Write(extension, name, *value) : E_FAIL;
}

NUQIValue_var NUQZmoInstanceExtensionAdapter::GetValue(std::string_view name) const {
  return NUQEntityValues::Read(NUQEntity::Of(this), name);
}

/// Serves the extensions for which their modeler binds nothing.
class NUQEInstanceExtensionOnExtension final : public NUQZmoInstanceExtensionAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEInstanceExtensionOnExtension, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Extension));
NUQ_BIND_BOA(NUQIInstanceExtension, NUQEInstanceExtensionOnExtension);
