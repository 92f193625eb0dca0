#pragma once

#include "NUQObject.h"

/// The object on whose late type, "NUQPsiPLMFactory", modelers bind their factories.
struct NUQPsiPLMFactory {
  /// Hands out the factory of an interface with one reference, or null and E_NOINTERFACE.
  static HRESULT CreateFactoryObject(const IID& iid, NUQBaseUnknown*& factory) {
    return NUQMake<NUQObject>("NUQPsiPLMFactory")->QueryInterface(iid, factory);
  }

  /// The same as a handle: `NUQPsiPLMFactory::CreateFactoryObject<NUQIPLMPrdFactory>()`.
  template <class Interface>
  static NUQHandle<Interface> CreateFactoryObject() {
    NUQBaseUnknown_var factory;
    // A factory that cannot be made leaves the handle null, which the callers test.
    std::ignore = CreateFactoryObject(Interface::ClassId(), factory.Out());
    return factory;
  }
};
