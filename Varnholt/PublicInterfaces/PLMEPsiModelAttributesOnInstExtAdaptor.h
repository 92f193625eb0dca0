#pragma once

#include "NUQEPsiModelAttributesPsiAdaptor2.h"
#include "VarnholtExport.h"

/// The base of the model attributes of a PLM extension. Its events name the entity that carries the extension.
///
/// An empty name gives E_INVALIDARG, and a component that is no PLM extension E_FAIL. Multiple values are never empty:
/// writing none, reading none and reading past the last date give E_FAIL. A multi-value write whose values are not all
/// accepted leaves the old ones. Like its base it has no binary attributes, and none of the client core's properties.
class VARNHOLT_EXPORT PLMEPsiModelAttributesOnInstExtAdaptor : public NUQEPsiModelAttributesPsiAdaptor2 {
 public:
  PLMEPsiModelAttributesOnInstExtAdaptor();
  ~PLMEPsiModelAttributesOnInstExtAdaptor() override;

  HRESULT SetStringSva(std::string_view name, const NUQUnicodeString& value) override;
  HRESULT SetStringMva(std::string_view name, const NUQListValNUQUnicodeString& values) override;
  HRESULT GetStringSva(std::string_view name, NUQUnicodeString& value) const override;
  HRESULT GetStringMva(std::string_view name, NUQListValNUQUnicodeString& values) const override;

  HRESULT SetBooleanSva(std::string_view name, bool value) override;
  HRESULT SetBooleanMva(std::string_view name, const NUQListValNUQBoolean& values) override;
  HRESULT GetBooleanSva(std::string_view name, bool& value) const override;
  HRESULT GetBooleanMva(std::string_view name, NUQListValNUQBoolean& values) const override;

  HRESULT SetDoubleSva(std::string_view name, double value) override;
  HRESULT SetDoubleMva(std::string_view name, const NUQRawColldouble& values) override;
  HRESULT GetDoubleSva(std::string_view name, double& value) const override;
  HRESULT GetDoubleMva(std::string_view name, NUQRawColldouble& values) const override;

  HRESULT SetIntegerSva(std::string_view name, int value) override;
  HRESULT SetIntegerMva(std::string_view name, const NUQRawCollint& values) override;
  HRESULT GetIntegerSva(std::string_view name, int& value) const override;
  HRESULT GetIntegerMva(std::string_view name, NUQRawCollint& values) const override;

  HRESULT SetDateSva(std::string_view name, const NUQTime& value) override;
  HRESULT SetDateMva(std::string_view name, const NUQTime& value, int position) override;
  HRESULT GetDateSva(std::string_view name, NUQTime& value) const override;
  HRESULT GetDateMva(std::string_view name, NUQTime& value, int position) const override;

  HRESULT Unset(std::string_view name, bool notify) override;
  HRESULT Reset(std::string_view name, bool notify) override;
  HRESULT IsValuated(std::string_view name) const override;

 protected:
  HRESULT LogModifyAttrEvent() override;

 private:
  /// Checks the name and the component, then calls `operation` with the extension's attribute manager.
  template <class Operation>
  HRESULT WithManager(std::string_view name, Operation operation) const;
  /// The same with the collection of a multi-valued attribute and its size.
  template <class Operation>
  HRESULT WithCollection(std::string_view name, Operation operation) const;

  HRESULT SetOne(std::string_view name, const NUQOmxAny& value);
  template <class T>
  HRESULT GetOne(std::string_view name, T& value) const;
  template <class T>
  HRESULT SetAll(std::string_view name, const NUQList<T>& values);
  template <class T>
  HRESULT GetAll(std::string_view name, NUQList<T>& values) const;
};
