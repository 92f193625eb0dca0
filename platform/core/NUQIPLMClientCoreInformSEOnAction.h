#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQTie.h"

/// Why an entity is being deleted.
enum class NUQDeletionContext : short {
  /// The application insists: business rules do not apply.
  Forced = 0,
  Explicit = 1,
  /// Its owner is being deleted.
  Cascade = 2,
};

/// How the client core tells a modeler what it does with one of its entities.
class NUQIPLMClientCoreInformSEOnAction : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreInformSEOnAction);

 public:
  virtual HRESULT BeforeDelete() = 0;
  /// The deletion is decided; the entity is still in place.
  virtual HRESULT BeforeDeleteInContext(NUQDeletionContext context) = 0;
  /// A failure refuses the whole deletion. Entities that go with their owner are not asked.
  virtual HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) = 0;
  virtual HRESULT BeforeSynchronize(const NUQUnicodeString& name, int index) = 0;
  virtual HRESULT BeforeSynchronize(const NUQUnicodeString& name) = 0;
  virtual HRESULT BeforeBreak(const NUQUnicodeString& name, int index) = 0;
  virtual HRESULT BeforeBreak(const NUQUnicodeString& name) = 0;
  virtual HRESULT AfterAttributeModification(std::string_view attribute) = 0;
  virtual HRESULT AfterReplace(const NUQIPLMClientCoreSpecializedEntity* replacement) = 0;
  virtual HRESULT BeforeReplace() const = 0;
};

using NUQIPLMClientCoreInformSEOnAction_var = NUQHandle<NUQIPLMClientCoreInformSEOnAction>;

template <class Implementation>
class TIENUQIPLMClientCoreInformSEOnAction : public NUQTie<NUQIPLMClientCoreInformSEOnAction, Implementation> {
 public:
  HRESULT BeforeDelete() override { return this->Target().BeforeDelete(); }
  HRESULT BeforeDeleteInContext(NUQDeletionContext context) override {
    return this->Target().BeforeDeleteInContext(context);
  }
  HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) override {
    return this->Target().CheckBeforeDeleteInContext(context);
  }
  HRESULT BeforeSynchronize(const NUQUnicodeString& name, int index) override {
    return this->Target().BeforeSynchronize(name, index);
  }
  HRESULT BeforeSynchronize(const NUQUnicodeString& name) override { return this->Target().BeforeSynchronize(name); }
  HRESULT BeforeBreak(const NUQUnicodeString& name, int index) override {
    return this->Target().BeforeBreak(name, index);
  }
  HRESULT BeforeBreak(const NUQUnicodeString& name) override { return this->Target().BeforeBreak(name); }
  HRESULT AfterAttributeModification(std::string_view attribute) override {
    return this->Target().AfterAttributeModification(attribute);
  }
  HRESULT AfterReplace(const NUQIPLMClientCoreSpecializedEntity* replacement) override {
    return this->Target().AfterReplace(replacement);
  }
  HRESULT BeforeReplace() const override { return this->Target().BeforeReplace(); }
};
