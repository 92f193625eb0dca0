#pragma once

#include "NUQIPsiModelAttributes.h"
#include "NUQPsiPrdModelerKeyRegistration.h"

/// The plain attributes of the extended entity. It has none of the properties that the client core manages.
class NUQEPsiModelAttributesPsiAdaptor2 : public NUQIPsiModelAttributes {
 public:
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

  HRESULT SetBinary(std::string_view, NUQBinary) override { return E_INVALIDARG; }
  HRESULT GetBinary(std::string_view, NUQBinary&) const override { return E_INVALIDARG; }

  HRESULT SetDateSva(std::string_view name, const NUQTime& value) override;
  HRESULT SetDateMva(std::string_view name, const NUQTime& value, int position) override;
  HRESULT GetDateSva(std::string_view name, NUQTime& value) const override;
  HRESULT GetDateMva(std::string_view name, NUQTime& value, int position) const override;

  /// It calls the virtual setters, so that a derived class's routing applies, and never the knowledge view.
  HRESULT InitialSetValue(std::string_view name, const NUQIValue* value) override;

  HRESULT SetTerminalProperty(const bool&) override { return E_FAIL; }
  HRESULT GetTerminalProperty(bool&) const override { return E_FAIL; }
  HRESULT SetUsage(const NUQUnicodeString&) override { return E_FAIL; }
  HRESULT SetDiscipline(const NUQUnicodeString&) override { return E_FAIL; }
  HRESULT SetCustoDiscipline(const NUQUnicodeString&) override { return E_FAIL; }
  HRESULT SetNature(const NUQUnicodeString&) override { return E_FAIL; }
  HRESULT GetOnceInstanciableProperty(bool&) const override { return E_FAIL; }
  HRESULT SetOnceInstanciableProperty(bool) override { return E_FAIL; }
  HRESULT GetisUptodateProperty(NUQUnicodeString&) const override { return E_FAIL; }

  HRESULT Unset(std::string_view name, bool notify) override;
  HRESULT Reset(std::string_view name, bool notify) override;
  HRESULT IsValuated(std::string_view name) const override;

 protected:
  virtual NUQModelerKey GetModelerKey() const { return uDefaultKey; }
  /// Sends the event that announces a write.
  virtual HRESULT LogModifyAttrEvent();

  /// Passes on the result of a write, which it announces if it succeeded.
  HRESULT Announced(HRESULT result) {
    // The announcement is a notice; the write is made.
    if (SUCCEEDED(result)) std::ignore = LogModifyAttrEvent();
    return result;
  }

 private:
  HRESULT Write(std::string_view name, NUQOmxAny value);
  HRESULT WriteThroughSetter(std::string_view name, const NUQOmxAny& value);
  HRESULT WriteListThroughSetter(const NUQPLMAttribute& attribute, const NUQOmxAny::List& values);
};
