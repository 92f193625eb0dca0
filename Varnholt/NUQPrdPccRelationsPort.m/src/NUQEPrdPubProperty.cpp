/*
 * Implements the property interface as a permanently empty set: writes and deletions are ignored,
 * reads that return a result code fail, and reads that return a value give an empty one.
 */
#include "NUQIProperty.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// A port has no free properties, and accepts none.
class NUQEPrdPubProperty final : public NUQIProperty {
  NUQ_DECLARE_CLASS;

 public:
  // The call is void, so the caller is not told that the property was dropped; IsPropertyDefined
  // still answers false afterwards.
  void DefineProperty(std::string_view, const CORBAAny&) override {}
  void DefineProperties(const _SEQUENCE_Property&) override {}
  int CountProperties() const override { return 0; }

  // Fails and leaves the sequence alone, whereas PropertyNames answers the same question with an
  // empty sequence.
  HRESULT GetPropertyNames(_SEQUENCE_PropertyName&) const override { return E_FAIL; }
  _SEQUENCE_PropertyName PropertyNames() const override { return {}; }
  HRESULT GetPropertyValue(std::string_view, CORBAAny&) const override { return E_FAIL; }
  CORBAAny PropertyValue(std::string_view) const override { return {}; }
  HRESULT GetProperties(const _SEQUENCE_PropertyName&, _SEQUENCE_Property&) const override { return E_FAIL; }
  _SEQUENCE_Property Properties(const _SEQUENCE_PropertyName&) const override { return {}; }
  HRESULT GetAllProperties(_SEQUENCE_Property&) const override { return E_FAIL; }
  _SEQUENCE_Property AllProperties() const override { return {}; }

  void DeleteProperty(std::string_view) override {}
  void DeleteProperties(const _SEQUENCE_PropertyName&) override {}
  // False comes back although the set is empty, so it is no sign that properties remain.
  bool DeleteAllProperties() override { return false; }
  bool IsPropertyDefined(std::string_view) const override { return false; }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPubProperty, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIProperty, NUQEPrdPubProperty);
