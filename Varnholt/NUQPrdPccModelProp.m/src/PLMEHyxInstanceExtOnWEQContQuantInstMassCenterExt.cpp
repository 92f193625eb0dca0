#include "NUQHyxGlobalFunctions.h"
#include "NUQIInstanceDelegation.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMTypeNames.h"
#include "NUQParmDictionary.h"
#include "NUQPrdModelerKey.h"
#include "NUQRegistration.h"
#include "NUQZmoInstanceExtensionAdapter.h"

/// Shows a mass centre to the knowledge language as a list of three lengths.
class PLMEHyxInstanceExtOnWEQContQuantInstMassCenterExt final : public NUQPrdInstanceExtensionAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) override {
    if (name.empty() || !value) return E_FAIL;
    const NUQIPsiModelAttributes_var attributes = name == NUQAttr::kMassCenter ? this : nullptr;
    return attributes ? attributes->InitialSetValue(name, value.Get())
                      : NUQPrdInstanceExtensionAdapter::SetValue(name, value);
  }

  NUQIValue_var GetValue(std::string_view name) const override {
    return name == NUQAttr::kMassCenter ? ReadMassCenter() : NUQZmoInstanceExtensionAdapter::GetValue(name);
  }

 private:
  NUQIValue_var ReadMassCenter() const {
    const NUQPLMClientCoreAttrMgr attributes(this, kPrdModelerKey);
    const NUQPLMClientCoreAttrCollection stored(attributes, NUQAttr::kMassCenter);
    const NUQIHyxParmFactory* factory = NUQHyxGlobalFunctions::GetVolatileFactory();
    int size = 0;
    if (FAILED(stored.GetSize(size)) || size != 3 || !factory) return nullptr;

    NUQListValNUQIValue_var coordinates;
    for (int position = 1; position <= size; ++position) {
      double coordinate = 0.0;
      if (FAILED(stored.Get(position, coordinate))) return nullptr;
      coordinates.Append(
          factory->CreateDimension(NUQParmDictionary::FindMagnitude(NUQTypeName::kLength), {}, coordinate));
      if (!coordinates.Last()) return nullptr;
    }
    return factory->CreateList(NUQAttr::kMassCenter, std::move(coordinates));
  }
};
NUQ_DEFINE_EXTENSION(PLMEHyxInstanceExtOnWEQContQuantInstMassCenterExt, ClassKind::Stateless,
                     NUQLateType::kMassCenterExtension);
NUQ_BIND_BOA(NUQIInstanceExtension, PLMEHyxInstanceExtOnWEQContQuantInstMassCenterExt);
NUQ_BIND_TIE(NUQIInstanceDelegation, PLMEHyxInstanceExtOnWEQContQuantInstMassCenterExt);
