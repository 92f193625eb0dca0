#include "NUQPrdExtensionServices.h"

#include "NUQIPC2Component.h"
#include "NUQIPLMClientCoreExtendable.h"
#include "NUQIPrdObject.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdPGPConstants.h"

namespace {

using Object = NUQOmxSR<NUQBaseUnknown>;

bool IsProductObject(const Object& object) { return NUQIPrdObject_var(object) != nullptr; }

}  // namespace

HRESULT NUQPrdExtensionServices::AddExtension(const Object& object, std::string_view typeName, Object& extension) {
  if (!object) return E_INVALIDARG;
  if (!IsProductObject(object)) return E_FAIL;

  NUQBaseUnknown_var found;
  const HRESULT result = NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(object.Get(), typeName, found);
  extension = found;
  return result;
}

HRESULT NUQPrdExtensionServices::AddExtension(const Object& object, std::string_view typeName) {
  Object extension;
  return AddExtension(object, typeName, extension);
}

HRESULT NUQPrdExtensionServices::GetOrCreate(const Object& object, std::string_view typeName, Object& extension) {
  return AddExtension(object, typeName, extension);
}

HRESULT NUQPrdExtensionServices::AddExtension_BULK(const Object& object, const NUQListValNUQIType_var& types) {
  if (types.IsEmpty() || !IsProductObject(object)) return E_INVALIDARG;
  for (const NUQIType_var& type : types) NUQ_RETURN_IF_FAILED(type ? AddExtension(object, type->Name()) : E_INVALIDARG);
  return S_OK;
}

HRESULT NUQPrdExtensionServices::AddExtension_BULK(const Object& object,
                                                   const std::vector<NUQUnicodeString>& typeNames) {
  if (typeNames.empty() || !IsProductObject(object)) return E_INVALIDARG;
  for (const NUQUnicodeString& typeName : typeNames) NUQ_RETURN_IF_FAILED(AddExtension(object, typeName));
  return S_OK;
}

HRESULT NUQPrdExtensionServices::TryGetExtension(const Object& object, const NUQPLMTypeH& type, Object& extension) {
  const NUQIPC2Component_var component = object;
  if (!component || !NUQIPLMClientCoreExtendable_var(object)) return E_INVALIDARG;

  component->SetModelerKey(kPrdModelerKey);
  extension = component->FindExtension(type);
  return S_OK;
}

HRESULT NUQPrdExtensionServices::HasAnyPGPExt(const Object& object, bool& hasAny) {
  hasAny = false;
  for (const NUQVisPropertyType property : NUQPrdPGPConstants::_AllPGPPropertyTypesArray) {
    Object extension;
    NUQ_RETURN_IF_FAILED(TryGetExtension(object, NUQPrdPGPConstants::PropertyToExtension(property), extension));
    hasAny = extension != nullptr;
    if (hasAny) break;
  }
  return S_OK;
}

HRESULT NUQPrdExtensionServices::RemoveExtension(const Object& object, std::string_view typeName) {
  Object found;
  NUQ_RETURN_IF_FAILED(TryGetExtension(object, NUQPLMTypeH(typeName, NUQPLMRepositoryName_Null), found));
  if (!found) return S_OK;

  const NUQIPLMClientCoreExtension_var extension = found;
  return extension ? NUQIPLMClientCoreExtendable_var(object)->RemoveExtension(extension.Get()) : E_FAIL;
}

HRESULT NUQPrdExtensionServices::RemoveExtension_BULK(const Object& object,
                                                      const std::vector<NUQUnicodeString>& typeNames) {
  if (typeNames.empty()) return E_INVALIDARG;
  for (const NUQUnicodeString& typeName : typeNames) NUQ_RETURN_IF_FAILED(RemoveExtension(object, typeName));
  return S_OK;
}
