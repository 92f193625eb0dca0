// A program that knows only the platform, and loads the module at run time.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "NUQFillDictionary.h"
#include "NUQInstantiateComponent.h"
#include "NUQOMModule.h"
#include "NUQObject.h"
#include "PLMIMacroModelerAccess.h"

namespace {

constexpr IID kPrivateAxisSystem = IID::Parse("{8F76440A-C60F-4F1D-9517-353A647F5C91}");

TEST(Loading, TheModuleMakesItselfKnownWhenItIsLoaded) {
  // This object is created before the library is loaded and asked again afterwards, so a refused
  // adaptation must not stick to it.
  const NUQBaseUnknown_var reference = NUQMake<NUQObject>("PCCMemWEQReference");
  EXPECT_FALSE(NUQInstantiateComponent<NUQBaseUnknown>("PRODUCT_INIT"));
  EXPECT_FALSE(PLMIMacroModelerAccess_var(reference));
  EXPECT_EQ(NUQOMModule::Find("Varnholt"), nullptr);

  // RTLD_NOW resolves undefined function symbols at once, so a missing one fails here and not at a
  // later call. RTLD_LOCAL keeps the library's names out of the global scope, which is why the
  // lookups below go through its handle.
  void* library = dlopen(VARNHOLT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();

  EXPECT_STREQ(NUQInstantiateComponent<NUQBaseUnknown>("PRODUCT_INIT")->IsA(), "PRODUCT_INIT");
  EXPECT_EQ(PLMIMacroModelerAccess_var(reference)->GetMacroModelerName(), "Product");
  ASSERT_NE(NUQFillDictionary::FindInterface(kPrivateAxisSystem), nullptr);
  EXPECT_STREQ(NUQFillDictionary::FindInterface(kPrivateAxisSystem)->IsA(), "NUQIPLMPrivateAxisSystem");

  // An exact count: a class added to or taken from the module's dictionary has to be counted here
  // too.
  EXPECT_EQ(NUQFillDictionary::ListContents("Varnholt").classes.size(), 187U);

  const auto* exportedId = static_cast<const IID*>(dlsym(library, "IID_NUQIPLMPrivateAxisSystem"));
  EXPECT_TRUE(exportedId && *exportedId == kPrivateAxisSystem);
  EXPECT_NE(dlsym(library, "CreateBOAPLMIMacroModelerAccessPLMEPrdMacroModelerAccess"), nullptr);
  // The mangled name of PLMEPrdMacroModelerAccess::MetaObject(). The creation function is
  // exported, but this member of the class behind it must stay hidden.
  EXPECT_EQ(dlsym(library, "_ZN25PLMEPrdMacroModelerAccess10MetaObjectEv"), nullptr);
}

}  // namespace
