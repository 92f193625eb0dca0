#pragma once

#include "NUQIHyxObject.h"
#include "NUQPLMClientCore.h"

/// What the knowledge language knows of an object that it asks for.
class NUQInstanciationContext {
 public:
  explicit NUQInstanciationContext(NUQBaseUnknown_var proxy) : proxy_(std::move(proxy)) {}

  /// The attribute values that the object is to get; may be null.
  const NUQBaseUnknown_var& RetrieveProxy() const { return proxy_; }

 private:
  NUQBaseUnknown_var proxy_;
};

/// A component, made by name, that creates objects for the knowledge language.
class NUQIDelegateInstanciation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIDelegateInstanciation);

 public:
  /// `type` and `context` may be null.
  virtual HRESULT Instanciate(const NUQIHyxObject_var& father, const NUQIType_var& type, std::string_view name,
                              NUQIHyxObject_var& object, const NUQInstanciationContext* context) = 0;
  /// Deletes an object that `Instanciate` has made. E_INVALIDARG for what is no loaded entity.
  virtual HRESULT SuppressObject(const NUQIHyxObject_var& object) = 0;
  /// Whether objects are made whole by one call, and whether they can be completed by later ones.
  virtual bool SupportFullCreation() const = 0;
  virtual bool SupportIncrementalCreation() const = 0;
};

/// For a delegate that makes its objects in one call.
class NUQDelegateInstanciationAdapter : public NUQIDelegateInstanciation {
 public:
  HRESULT SuppressObject(const NUQIHyxObject_var& object) override {
    NUQPLMClientCore* transaction = NUQPLMClientCore::GetCurrent();
    return transaction ? transaction->DeleteEntities({NUQEntitySR(object)}) : E_INVALIDARG;
  }
  bool SupportFullCreation() const override { return true; }
  bool SupportIncrementalCreation() const override { return false; }
};
