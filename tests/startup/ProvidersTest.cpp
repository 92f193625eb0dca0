#include "AssemblyTest.h"
#include "NUQDocument.h"
#include "NUQPLMProvidersAdapter.h"
#include "ScopedComponent.h"

namespace {

constexpr IID kKind = IID::FromName("Tooltip");

class RefusingProviders final : public NUQPLMProvidersAdapter {
 public:
  HRESULT AddProvider(const IID&, NUQBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT ListProviders(const IID&, const NUQListPtrNUQBaseUnknown**) override { return E_NOTIMPL; }
};

Objects ProvidersOf(const NUQIProviders_var& providers, const IID& kind = kKind) {
  const NUQListPtrNUQBaseUnknown* list = nullptr;
  return providers->ListProviders(kind, &list) == S_OK ? Objects(list->begin(), list->end()) : Objects();
}

}  // namespace

class Providers : public testing::Test {
 protected:
  const NUQIProviders_var product = NUQMake<NUQDocument>(NUQDocument::kProductType);
  const Object provider = NUQMake<NUQObject>("Provider");
  const Object refusing = NUQMake<RefusingProviders>();
};

TEST_F(Providers, AreRemovedFromAnyDocumentButAProduct) {
  const NUQIProviders_var part = NUQMake<NUQDocument>(NUQDocument::kPartType);
  for (const NUQIProviders_var& document : {part, product}) {
    EXPECT_EQ(document->AddProvider(kKind, provider.Get()), S_OK);
    EXPECT_THAT(ProvidersOf(document), ElementsAre(provider));
    EXPECT_THAT(ProvidersOf(document, IID::FromName("Other")), IsEmpty());
    EXPECT_EQ(document->ListProviders(kKind, nullptr), E_FAIL);
  }
  EXPECT_EQ(part->RemoveProvider(kKind, provider.Get()), S_OK);
  EXPECT_THAT(ProvidersOf(part), IsEmpty());
  EXPECT_EQ(product->RemoveProvider(kKind, provider.Get()), E_FAIL);
  EXPECT_THAT(ProvidersOf(product), ElementsAre(provider));
}

TEST_F(Providers, GoToTheFirstComponentThatAcceptsThem) {
  const auto model = ScopedComponent("NUQPrdModelProviders", refusing);
  const auto third = ScopedComponent("NUQRepVisuProviders", nullptr);
  const NUQListPtrNUQBaseUnknown* list = nullptr;
  EXPECT_EQ(product->ListProviders(kKind, &list), E_NOTIMPL);
  EXPECT_EQ(product->AddProvider(kKind, provider.Get()), S_OK);
  EXPECT_THAT(ProvidersOf(product), ElementsAre(provider));
}

TEST_F(Providers, OfTheThirdComponentAreNeverListed) {
  const auto model = ScopedComponent("NUQPrdModelProviders", refusing);
  const auto visual = ScopedComponent("NUQPrdVisuProviders", refusing);
  EXPECT_EQ(product->AddProvider(kKind, provider.Get()), S_OK);
  EXPECT_THAT(ProvidersOf(product), IsEmpty());
}

TEST_F(Providers, CannotBeListedUntilTheVisualComponentCanBeCreated) {
  {
    const auto visual = ScopedComponent("NUQPrdVisuProviders", nullptr);
    EXPECT_EQ(product->AddProvider(kKind, provider.Get()), S_OK);
    EXPECT_THAT(ProvidersOf(product), IsEmpty());
  }
  EXPECT_THAT(ProvidersOf(product), ElementsAre(provider));
}
