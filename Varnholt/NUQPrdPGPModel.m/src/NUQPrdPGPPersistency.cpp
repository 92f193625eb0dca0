/*
 * Stores graphic properties in two kinds of place and reads them back: on an entity, as one
 * extension per property, and on a relation, as one attribute block per property. Encode and
 * Decode convert between value codes and stored values for both, so a change to one needs the
 * matching change to the other. NUQPrdPGPConstants supplies the extension type and attribute name.
 * Writers and removers go property by property and stop at the first failure, without undoing what
 * earlier properties already changed.
 */
#include "NUQPrdPGPPersistency.h"

#include "NUQDiagnostics.h"
#include "NUQIPC2Component.h"
#include "NUQIPCCSRAttributes.h"
#include "NUQIPLMClientCoreExtendable.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdPGPConstants.h"

namespace {

using Property = NUQVisPropertyType;
using Constants = NUQPrdPGPConstants;

constexpr int kColorSize = 3;

// NUQShowFreeAttr is stored as true just like NUQShowAttr, and Decode turns true into NUQShowAttr,
// so a free show reads back as a plain one.
bool IsShown(int show) {
  NUQOmxAssert(show <= NUQNoShowFreeAttr, R"(!"invalid show attribute")");
  return show == NUQShowAttr || show == NUQShowFreeAttr;
}

NUQOmxAny Encode(Property property, const NUQVisPropertiesValues& values) {
  // The _unchecked functions leave it to their callers that each property has a value; this
  // assertion is the only test here.
  NUQOmxAssert(values.GetDefinedProperties().Contains(property), "IsPGPPropertyDefined(property, iCVP)");
  const int code = values.GetCode(property);
  switch (property) {
    case Property::Color: {
      NUQVisColor color;
      // The caller asks for the colour only when the values hold one.
      std::ignore = values.GetColor(color);
      return NUQOmxAny::CreateList({color.red, color.green, color.blue});
    }
    case Property::Show:
      return IsShown(code);
    case Property::Pick:
      // Unlike show, whose code 0 is stored as true.
      return code != 0;
    default:
      return code;
  }
}

/// E_FAIL for a stored value of the wrong kind. A colour must have three items at least.
HRESULT Decode(Property property, const NUQOmxAny& stored, NUQVisPropertiesValues& values) {
  int number = 0;
  bool flag = false;
  switch (property) {
    case Property::Color: {
      int green = 0;
      int blue = 0;
      // Stored lists count from 1. The colour is set only once all three items have been read, so
      // a bad item leaves values unchanged.
      if (!stored.Get(1).TryGet(number) || !stored.Get(2).TryGet(green) || !stored.Get(3).TryGet(blue)) return E_FAIL;
      values.SetColorOctet(number, green, blue);
      return S_OK;
    }
    case Property::Show:
      if (!stored.TryGet(flag)) return E_FAIL;
      values.SetShowAttr(flag ? NUQShowAttr : NUQNoShowAttr);
      return S_OK;
    case Property::Pick:
      if (!stored.TryGet(flag)) return E_FAIL;
      // A stored true means no pick, whereas for show it means shown; this matches the code != 0
      // test in Encode.
      values.SetPick(flag ? NUQNoPickAttr : NUQPickAttr);
      return S_OK;
    default:
      if (!stored.TryGet(number)) return E_FAIL;
      values.SetCode(property, number);
      return S_OK;
  }
}

// Only logs; the caller decides whether to go on. The default argument makes the logged location
// that of the call, not of this function.
void CheckColorSize(int size, std::string_view logId, const char* store,
                    NUQSourceLocation where = NUQSourceLocation::current()) {
  if (size == kColorSize) return;
  NUQOmx::LogError(NUQSeverity::DamagedData, logId,
                   NUQString("error while reading PGPColorExtension::V_PGP_ColorRGB on ") + store +
                       ". Possible corruption : expected list of 3 values, found " + std::to_string(size) + " values",
                   where);
}

NUQPLMClientCoreAttrMgr AttributesOf(const NUQBaseUnknown_var& extension) { return {extension.Get(), kPrdModelerKey}; }

HRESULT WriteAttribute(NUQPLMClientCoreAttrMgr attributes, Property property, const NUQOmxAny& value) {
  const std::string_view name = Constants::PropertyToAttribute(property);
  if (property != Property::Color) return attributes.Set(name, value);

  NUQPLMClientCoreAttrCollection items(attributes, name);
  int oldSize = 0;
  NUQ_RETURN_IF_FAILED(items.GetSize(oldSize));
  // The new items go in behind the old ones, so if an append fails, an old colour of three items
  // is still at positions 1 to 3.
  for (int position = 1; position <= kColorSize; ++position) NUQ_RETURN_IF_FAILED(items.Append(value.Get(position)));
  // Removed from the back so that the positions still to be removed do not shift. With oldSize 3
  // the list now holds six items; removing 3, 2 and 1 leaves the new three at positions 1 to 3.
  for (int position = oldSize; position >= 1; --position) NUQ_RETURN_IF_FAILED(items.Remove(position));
  return S_OK;
}

HRESULT ReadColor(const NUQPLMClientCoreAttrCollection& items, NUQOmxAny& value) {
  int size = 0;
  NUQ_RETURN_IF_FAILED(items.GetSize(size));
  // A wrong size is logged but does not by itself end the read: of four items, the first three are
  // used.
  CheckColorSize(size, "PRD_ReadPGPOnEntity_RGBAttr_Error", "entity");

  std::array<int, kColorSize> color{};
  for (int index = 0; index < kColorSize; ++index) NUQ_RETURN_IF_FAILED(items.Get(index + 1, color[index]));
  value = NUQOmxAny::CreateList({color[0], color[1], color[2]});
  return S_OK;
}

// T must match the kind Encode stored, bool for flags and int for codes, since Decode later asks
// the value for exactly that kind.
template <class T>
HRESULT ReadSingle(const NUQPLMClientCoreAttrMgr& attributes, std::string_view name, NUQOmxAny& value) {
  T stored{};
  NUQ_RETURN_IF_FAILED(attributes.Get(name, stored));
  value = stored;
  return S_OK;
}

HRESULT ReadAttribute(const NUQPLMClientCoreAttrMgr& attributes, Property property, NUQOmxAny& value) {
  const std::string_view name = Constants::PropertyToAttribute(property);
  if (property == Property::Color) return ReadColor({attributes, name}, value);
  const bool isFlag = property == Property::Show || property == Property::Pick;
  return isFlag ? ReadSingle<bool>(attributes, name, value) : ReadSingle<int>(attributes, name, value);
}

/// S_OK or S_FALSE.
HRESULT HoldsAnyOf(const NUQIPCCSRAttributes& attributes, PGPPropertySet properties) {
  NUQOmxKeyValueBlock block;
  for (const Property property : properties) {
    const HRESULT found = attributes.GetBlock(Constants::PropertyToExtension(property), block);
    // S_FALSE means this property has no block, so the search goes on; S_OK or a failure is
    // already the answer. An empty set gives S_FALSE.
    if (found != S_FALSE) return found;
  }
  return S_FALSE;
}

}  // namespace

HRESULT NUQPrdPGP::PersistPGPOnEntity_unchecked(PGPPropertySet properties, const NUQVisPropertiesValues& values,
                                                NUQBaseUnknown& entity) {
  const NUQIPC2Component_var component = &entity;
  const NUQIPLMClientCoreExtendable_var extendable = &entity;
  if (!component || !extendable) return E_INVALIDARG;

  for (const Property property : properties) {
    // Encoded first: a bad value must not leave an empty extension, which would read as an override.
    const NUQOmxAny value = Encode(property, values);
    const NUQPLMTypeH& type = Constants::PropertyToExtension(property);
    // An existing extension is reused, so setting a property again replaces its value instead of
    // adding a second extension.
    NUQIPLMClientCoreExtension_var extension = component->FindExtension(type);
    if (!extension) NUQ_RETURN_IF_FAILED(extendable->CreateExtension(type, extension));
    NUQOmxAssert(extension != nullptr, "spExtension_tmp");

    if (const HRESULT result = WriteAttribute(AttributesOf(extension), property, value); FAILED(result)) {
      NUQOmx::LogError(NUQSeverity::DamagedData, "PRD_PersistPGPOnEntity_Error",
                       "error while persisting PGP property " + std::to_string(static_cast<int>(property)));
      return result;
    }
  }
  return S_OK;
}

HRESULT NUQPrdPGP::ReadPGPFromEntity(PGPPropertySet properties, const NUQBaseUnknown& entity,
                                     NUQVisPropertiesValues& values, PGPPropertySet& retrieved) {
  const NUQIPC2Component_var component = &entity;
  if (!component) return E_INVALIDARG;

  for (const Property property : properties) {
    const NUQBaseUnknown_var extension = component->FindExtension(Constants::PropertyToExtension(property));
    // No extension means no override for this property: it is left out of retrieved and is not an
    // error.
    if (!extension) continue;
    NUQOmxAny stored;
    NUQ_RETURN_IF_FAILED(ReadAttribute(AttributesOf(extension), property, stored));
    NUQ_RETURN_IF_FAILED(Decode(property, stored, values));
    retrieved.Add(property);
  }
  return S_OK;
}

HRESULT NUQPrdPGP::RemovePGPFromEntity(PGPPropertySet properties, NUQBaseUnknown& entity) {
  const NUQIPC2Component_var component = &entity;
  const NUQIPLMClientCoreExtendable_var extendable = &entity;
  if (!component || !extendable) return E_INVALIDARG;

  for (const Property property : properties) {
    const NUQBaseUnknown_var found = component->FindExtension(Constants::PropertyToExtension(property));
    if (!found) continue;
    const NUQIPLMClientCoreExtension_var extension = found;
    // An extension that is present but does not offer the interface needed to remove it is a
    // failure; an absent one was skipped above.
    NUQ_RETURN_IF_FAILED(extension ? extendable->RemoveExtension(extension.Get()) : E_FAIL);
  }
  return S_OK;
}

HRESULT NUQPrdPGP::PersistPGPOnSR_unchecked(PGPPropertySet properties, const NUQVisPropertiesValues& values,
                                            const PLMLinkFacade& relation) {
  NUQIPCCSRAttributes_var attributes;
  NUQ_RETURN_IF_FAILED(NUQIPCCSRAttributes::Bind(relation, attributes));

  for (const Property property : properties) {
    NUQOmxKeyValueBlock block;
    NUQ_RETURN_IF_FAILED(block.SetValue(Constants::PropertyToAttribute(property), Encode(property, values)));
    NUQ_RETURN_IF_FAILED(attributes->SetBlock(Constants::PropertyToExtension(property), std::move(block)));
  }
  return S_OK;
}

HRESULT NUQPrdPGP::ReadPGPFromSR(PGPPropertySet properties, const PLMLinkFacade& relation,
                                 NUQVisPropertiesValues& values, PGPPropertySet& retrieved) {
  NUQIPCCSRAttributes_var attributes;
  NUQ_RETURN_IF_FAILED(NUQIPCCSRAttributes::Bind(relation, attributes));

  for (const Property property : properties) {
    NUQOmxKeyValueBlock block;
    const HRESULT found = attributes->GetBlock(Constants::PropertyToExtension(property), block);
    NUQ_RETURN_IF_FAILED(found);
    // S_FALSE is a success code, so the failure check above lets it through and it needs its own
    // test.
    if (found == S_FALSE) continue;

    const NUQOmxAny* stored = block.Find(Constants::PropertyToAttribute(property));
    // A block without its attribute is a failure, unlike a missing block.
    if (!stored) return E_FAIL;
    if (property == Property::Color) {
      CheckColorSize(stored->Size(), "PRD_ReadPGPOnSR_RGBAttr_Error", "SR");
      // Too short to decode: the colour is left out of retrieved while the remaining properties
      // are still read.
      if (stored->Size() < kColorSize) continue;
    }
    NUQ_RETURN_IF_FAILED(Decode(property, *stored, values));
    retrieved.Add(property);
  }
  return S_OK;
}

HRESULT NUQPrdPGP::RemovePGPFromSR(PGPPropertySet properties, const PLMLinkFacade& relation) {
  NUQIPCCSRAttributes_var attributes;
  NUQ_RETURN_IF_FAILED(NUQIPCCSRAttributes::Bind(relation, attributes));

  // Looks at what would remain. If Color is to go and Show is also stored, only Color's block is
  // emptied; if nothing outside the set is stored, the whole relation is broken.
  const HRESULT holdsOthers = HoldsAnyOf(*attributes, PGPPropertySet::All() - properties);
  NUQ_RETURN_IF_FAILED(holdsOthers);
  if (holdsOthers == S_FALSE) return relation.Break();

  for (const Property property : properties) {
    NUQ_RETURN_IF_FAILED(attributes->SetBlock(Constants::PropertyToExtension(property), {}));
  }
  return S_OK;
}
