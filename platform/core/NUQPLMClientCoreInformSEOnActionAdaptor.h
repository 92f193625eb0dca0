/*
 * Gives each hook a default that answers S_OK, so that a derived class overrides only those it
 * cares about.
 */
#pragma once

#include "NUQIPLMClientCoreInformSEOnAction.h"

/// Accepts every action and does nothing about it. Bind a derived class by TIE.
class NUQPLMClientCoreInformSEOnActionAdaptor : public NUQBaseUnknown {
 public:
  virtual HRESULT BeforeDelete() { return S_OK; }
  virtual HRESULT BeforeDeleteInContext(NUQDeletionContext) { return S_OK; }
  virtual HRESULT CheckBeforeDeleteInContext(NUQDeletionContext) { return S_OK; }
  // The two forms do not call each other, so a class that needs both must override both.
  // Overriding one also hides the other from calls made through the derived class.
  virtual HRESULT BeforeSynchronize(const NUQUnicodeString&, int) { return S_OK; }
  virtual HRESULT BeforeSynchronize(const NUQUnicodeString&) { return S_OK; }
  virtual HRESULT BeforeBreak(const NUQUnicodeString&, int) { return S_OK; }
  virtual HRESULT BeforeBreak(const NUQUnicodeString&) { return S_OK; }
  virtual HRESULT AfterAttributeModification(std::string_view) { return S_OK; }
  virtual HRESULT AfterReplace(const NUQIPLMClientCoreSpecializedEntity*) { return S_OK; }
  // This hook is const, unlike the others; an override without const would be a separate method.
  virtual HRESULT BeforeReplace() const { return S_OK; }
};

/// Product objects need nothing more.
using NUQPrdPLMClientCoreInformSEOnActionAdaptor = NUQPLMClientCoreInformSEOnActionAdaptor;
