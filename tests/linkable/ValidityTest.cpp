#include "LinkableTest.h"
#include "NUQIOmbDelegateMigration.h"
#include "NUQIOmbProxy.h"
#include "NUQIPLOUnfold.h"
#include "NUQOmbULRForPLO.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQRegistration.h"

using Validity = LinkableTest;

/// A feature of an older format.
class LegacyFeature final : public NUQOmbFeature {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQOmbFeature;
  explicit LegacyFeature(Object successor) : NUQOmbFeature({}), successor_(std::move(successor)) {}
  Object GetMigratedObject() const { return successor_; }

 private:
  Object successor_;
};
NUQ_DEFINE_PLAIN(LegacyFeature, "NUQNull");

class MigrationOfLegacyFeature final : public NUQIOmbDelegateMigration {
  NUQ_DECLARE_CLASS;

 public:
  Object GetMigratedObject() const override { return NUQHandle<LegacyFeature>(this)->GetMigratedObject(); }
};
NUQ_DEFINE_EXTENSION(MigrationOfLegacyFeature, ClassKind::Stateless, "LegacyFeature");
NUQ_BIND_BOA(NUQIOmbDelegateMigration, MigrationOfLegacyFeature);

/// A feature that stands for another one.
class ProxyFeature final : public NUQOmbFeature {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQOmbFeature;
  explicit ProxyFeature(Object original) : NUQOmbFeature({}), original_(std::move(original)) {}
  Object GetProxiedObject() const { return original_; }

 private:
  Object original_;
};
NUQ_DEFINE_PLAIN(ProxyFeature, "NUQNull");

class ProxyOfProxyFeature final : public NUQIOmbProxy {
  NUQ_DECLARE_CLASS;

 public:
  Object GetProxiedObject() const override { return NUQHandle<ProxyFeature>(this)->GetProxiedObject(); }
};
NUQ_DEFINE_EXTENSION(ProxyOfProxyFeature, ClassKind::Stateless, "ProxyFeature");
NUQ_BIND_BOA(NUQIOmbProxy, ProxyOfProxyFeature);

namespace {

HRESULT CheckInput(const Object& root, const Path& path, const Object& repInstance, const Object& target) {
  return NUQPrdPLOPrivateServices::CheckPLOInput(root, path, As<NUQIPrdRepInstance>(repInstance).Get(), target.Get());
}

}  // namespace

TEST_F(Validity, TheCheckAndTheBuildRefuseAlike) {
  const Object otherShape = Rep::Shape("Other");
  Rep::Attach(handle, otherShape);
  const Object otherFace = Rep::Feature(otherShape, {});
  const Object weld = Entity(NUQTypeName::kConnection, "Weld", door);
  const struct {
    NUQIPLOInfo_var description;
    const char* error;
  } cases[] = {{Describe({seat1, handle1}), "ProductERR_1200"},
               {Describe({door1, nullptr}), "ProductERR_1200"},
               {Describe({door1}, shape1), "ProductERR_1204"},
               {Describe({door1}, shape1, face), "ProductERR_1204"},
               {Describe({door1, handle1}, shape1, otherFace), "ProductERR_1205"},
               {Describe({door1, handle1}, nullptr, face), "ProductERR_1201"},
               {Describe({seat1}, nullptr, weld), "ProductERR_1202"}};
  for (const auto& [description, error] : cases) {
    NUQILinkableObject_var plo = face;
    EXPECT_THAT(description->CheckPLOInfo(), IsRefusedWith(error));
    EXPECT_THAT(description->GetPLO(plo), IsRefusedWith(error));
    EXPECT_EQ(plo, nullptr);
  }
  EXPECT_EQ(Describe({door1}, nullptr, weld)->CheckPLOInfo(), S_OK);
  EXPECT_NO_THROW(Plo({door1}, nullptr, weld));
}

TEST_F(Validity, OfAnInputDependsOnTheKindOfItsRoot) {
  const Object foreignFace = Rep::Feature(Rep::Shape("Foreign"), {});
  const Object foreignAside = Rep::Feature(Rep::Shape("Aside"), {.isInMainSD = false});
  const Object aside = Rep::Feature(shape, {.isInMainSD = false});

  EXPECT_THAT(CheckInput(door1, {}, {}, face), IsRefusedWith("ProductERR_1206"));
  EXPECT_THAT(CheckInput(car, {}, {}, {}), IsRefusedWith("ProductERR_1200"));
  EXPECT_THAT(CheckInput(car, {nullptr}, shape1, face), IsRefusedWith("ProductERR_1200"));
  EXPECT_THAT(CheckInput(car, {door1}, {}, seat), IsRefusedWith("ProductERR_1202"));
  EXPECT_THAT(CheckInput(handle, {}, shape1, foreignAside), IsRefusedWith("ProductERR_1207"));
  EXPECT_EQ(CheckInput(handle, {}, shape1, aside), S_OK);

  EXPECT_THAT(CheckInput(shape, {door1}, {}, face), IsRefusedWith("ProductERR_1208"));
  EXPECT_THAT(CheckInput(shape, {}, {}, foreignFace), IsRefusedWith("ProductERR_1210"));
  EXPECT_THAT(CheckInput(shape, {}, {}, door), IsRefusedWith("ProductERR_1210"));
  EXPECT_THAT(CheckInput(shape, {}, {}, aside), IsRefusedWith("ProductERR_1207"));
  EXPECT_EQ(CheckInput(shape, {}, {}, factory), E_UNEXPECTED);

  // Only the build notices a representation that the last reference does not show.
  NUQILinkableObject_var plo;
  EXPECT_EQ(Describe({}, shape1, foreignFace)->CheckPLOInfo(), S_OK);
  EXPECT_THAT(Describe({}, shape1, foreignFace)->GetPLO(plo), IsRefusedWith("ProductERR_1205"));
}

TEST_F(Validity, IsLostWithADeletedPart) {
  const NUQIPLOInfo_var description = Describe({door1, handle1}, shape1, face);
  ASSERT_EQ(TryRemove(door, handle1), S_OK);
  NUQILinkableObject_var plo;
  EXPECT_THAT(description->CheckPLOInfo(), IsRefusedWith("ProductERR_1200"));
  EXPECT_THAT(description->GetPLO(plo), IsRefusedWith("ProductERR_1200"));
}

TEST_F(Validity, ALegacyTargetIsCheckedButItsSuccessorIsLinked) {
  const auto legacy = NUQMake<LegacyFeature>(face);
  Rep::Content(shape).AddFeature(legacy);
  NUQILinkableObject_var linked;
  EXPECT_EQ(Mediator(Plo({}, shape1, legacy))->GetRefObj(linked), S_OK);
  EXPECT_EQ(linked, face);

  NUQILinkableObject_var plo;
  EXPECT_THAT(Describe({}, shape1, NUQMake<LegacyFeature>(face))->GetPLO(plo), IsRefusedWith("ProductERR_1205"));

  // A record that computes its target passes only when that is a proxy, or when it finds none.
  const auto record = [](const Object& result) {
    return NUQOmbULRForPLO::CreateULRWithFunctionCall(NUQMake<LegacyFeature>(result).Get());
  };
  EXPECT_EQ(CheckInput(handle, {}, shape1, record(face)), E_FAIL);
  EXPECT_EQ(CheckInput(handle, {}, shape1, record(NUQMake<ProxyFeature>(face))), S_OK);
  EXPECT_EQ(CheckInput(handle, {}, shape1, record(nullptr)), S_OK);
  EXPECT_EQ(CheckInput(handle, {}, shape1, NUQMake<NUQOmbULRForPLO>(face.Get())), S_OK);
}

TEST_F(Validity, AProxyIsLinkedButUnfoldsToWhatItStandsFor) {
  const auto proxy = NUQMake<ProxyFeature>(face);
  Rep::Content(shape).AddFeature(proxy);
  const Object plo = Plo({}, shape1, proxy);
  NUQILinkableObject_var object;
  EXPECT_EQ(Mediator(plo)->GetRefObj(object), S_OK);
  EXPECT_EQ(object, proxy);
  EXPECT_EQ(As<NUQIPLOUnfold>(plo)->GetRefObj(object), S_OK);
  EXPECT_EQ(object, face);
}

TEST_F(Validity, HoldsForAFeatureOfAPrivateRepresentationOnlyThroughItsInstance) {
  const Object own = Rep::Private(handle);
  const Object ownInstance = Rep::InstancesOf(own).First();
  const Object sketch = Rep::Feature(own, {});
  EXPECT_EQ(Describe({handle1}, ownInstance, sketch)->CheckPLOInfo(), S_OK);
  EXPECT_NO_THROW(Plo({handle1}, ownInstance, sketch));
  NUQILinkableObject_var plo;
  EXPECT_THAT(Describe({handle1}, shape1, sketch)->GetPLO(plo), IsRefusedWith("ProductERR_1205"));
}

TEST_F(Validity, TheFactoryNamesWhatIsWrongWithItsArguments) {
  const auto root = [](const Object& object) { return As<NUQIPrdObject>(object); };
  NUQILinkableObject_var plo = seat;
  const auto type1 = [&](const Object& top, const Path& path) {
    return factory->CreatePLOType1(root(top).Get(), path, plo);
  };
  const auto type3 = [&](const Object& top, const Object& repInstance, const Object& target) {
    return factory->CreatePLOType3(root(top).Get(), {}, repInstance.Get(), target.Get(), Contract::TIC, plo);
  };
  const auto type4 = [&](const Object& top, const Object& target) {
    return factory->CreatePLOType4(root(top).Get(), {}, target.Get(), Contract::TIC, plo);
  };

  EXPECT_THAT(type1(nullptr, {door1}), IsRefusedWith("ProductERR_1206"));
  EXPECT_THAT(type1(door1, {handle1}), IsRefusedWith("ProductERR_1206"));
  EXPECT_THAT(type1(car, {}), IsRefusedWith("ProductERR_1200"));
  EXPECT_THAT(type1(car, {handle1}), IsRefusedWith("ProductERR_1208"));
  EXPECT_THAT(factory->CreatePLOType2(root(car).Get(), {door1}, nullptr, plo), IsRefusedWith("ProductERR_1209"));
  EXPECT_THAT(type3(handle, shape1, nullptr), IsRefusedWith("ProductERR_1203"));
  EXPECT_THAT(type3(handle, nullptr, face), IsRefusedWith("ProductERR_1209"));
  EXPECT_THAT(type3(door, shape1, face), IsRefusedWith("ProductERR_1211"));
  EXPECT_THAT(type4(shape, factory), IsRefusedWith("ProductERR_1201"));
  EXPECT_THAT(type4(door, face), IsRefusedWith("ProductERR_1212"));
  EXPECT_EQ(plo, seat);

  const auto made = [&](const Object& expected) { return Mediator(plo)->IsSamePLO(Mediator(expected).Get()); };
  EXPECT_EQ(type1(NewRootOccurrence(car), {door1}), S_OK);
  EXPECT_TRUE(made(Plo({door1})));
  EXPECT_EQ(factory->CreatePLOType2(root(door).Get(), {handle1}, shape1.Get(), plo), S_OK);
  EXPECT_TRUE(made(Plo({handle1}, shape1)));
  EXPECT_EQ(type3(handle, shape1, face), S_OK);
  EXPECT_TRUE(made(Plo({}, shape1, face)));
  EXPECT_EQ(type4(shape, face), S_OK);
  EXPECT_TRUE(made(Plo({}, nullptr, face)));
}
