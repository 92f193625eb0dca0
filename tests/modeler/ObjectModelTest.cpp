#include <algorithm>
#include <atomic>
#include <thread>

#include "AssemblyTest.h"
#include "NUQInstantiateComponent.h"
#include "NUQObject.h"
#include "NUQRegistration.h"
#include "NUQSysWeakRef.h"
#include "NUQTie.h"

class ICounter : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(ICounter);

 public:
  virtual int Increment() = 0;
};

class IDial : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(IDial);

 public:
  virtual int Read() const = 0;
};

template <class Implementation>
class TIEIDial : public NUQTie<IDial, Implementation> {
 public:
  int Read() const override { return this->Target().Read(); }
};

class Odometer final : public ICounter {
  NUQ_DECLARE_CLASS;

 public:
  int Increment() override { return ++count_; }
  int Read() const { return count_; }

 private:
  int count_ = 0;
};
NUQ_DEFINE_EXTENSION(Odometer, ClassKind::Stateful, "Vehicle");
NUQ_BIND_BOA(ICounter, Odometer);
NUQ_BIND_TIE(IDial, Odometer);

class StuckDial final : public IDial {
  NUQ_DECLARE_CLASS;

 public:
  int Read() const override { return -1; }
};
NUQ_DEFINE_EXTENSION(StuckDial, ClassKind::Stateless, "Wreck");
NUQ_BIND_BOA(IDial, StuckDial);

class Clicker : public ICounter {
  NUQ_DECLARE_CLASS;

 public:
  int Increment() override { return ++count_; }
  int Read() const { return count_; }

 private:
  int count_ = 0;
};
NUQ_DEFINE_PLAIN(Clicker, "NUQNull");
NUQ_BIND_BOA(ICounter, Clicker);
NUQ_BIND_TIE(IDial, Clicker, TieKind::Chained);
NUQ_REGISTER_CLASS_CREATION(Clicker);

class BrassClicker final : public Clicker {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = Clicker;
};
NUQ_DEFINE_PLAIN(BrassClicker, "NUQNull");

// Stateless extensions of a vehicle, so many that several fall in each group of classes whose attachments a component
// counts.
#define PROBE(N)                                                   \
  class IProbe##N : public NUQBaseUnknown {                        \
    NUQ_DECLARE_INTERFACE(IProbe##N);                              \
  };                                                               \
  class Probe##N final : public IProbe##N {                        \
    NUQ_DECLARE_CLASS;                                             \
  };                                                               \
  NUQ_DEFINE_EXTENSION(Probe##N, ClassKind::Stateless, "Vehicle"); \
  NUQ_BIND_BOA(IProbe##N, Probe##N);
// clang-format off
#define PROBES(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) \
                  X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24)
// clang-format on
PROBES(PROBE)
#define PROBE_META(N) Probe##N::MetaObject(),
#define PROBE_ASK(N) As<IProbe##N>(car),

class NeverRegistered final : public NUQBaseUnknown {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NeverRegistered, ClassKind::Stateless, "Kite", "Balloon");

namespace {

TEST(ObjectModel, BoaAndTieShareOneStateForTheLifeOfTheObject) {
  const Object car = NUQMake<NUQObject>("Vehicle");
  As<ICounter>(car)->Increment();
  As<ICounter>(car)->Increment();

  const auto dial = As<IDial>(car);
  EXPECT_EQ(dial->Read(), 2);
  EXPECT_EQ(As<IDial>(car).Get(), dial.Get());
  EXPECT_EQ(As<IDial>(NUQMake<NUQObject>("Vehicle"))->Read(), 0);
}

TEST(ObjectModel, AStatefulExtensionOutlivesAnyNumberOfOthersThatComeAndGo) {
  const std::vector<const NUQMetaClass*> probes{PROBES(PROBE_META)};
  const unsigned odometerGroup = Odometer::MetaObject()->GetAttachmentUnit();
  ASSERT_GE(std::ranges::count(probes, odometerGroup, &NUQMetaClass::GetAttachmentUnit), 3)
      << "too few probes share the odometer's group to fill it";

  const Object car = NUQMake<NUQObject>("Vehicle");
  EXPECT_EQ(As<ICounter>(car)->Increment(), 1);
  const auto dial = As<IDial>(car);
  for (int round = 2; round <= 3; ++round) {
    const Objects held{PROBES(PROBE_ASK)};
    for (const Object& probe : held) EXPECT_TRUE(probe);
    EXPECT_EQ(As<ICounter>(car)->Increment(), round);
    EXPECT_EQ(As<IDial>(car).Get(), dial.Get());
  }
  EXPECT_EQ(As<ICounter>(car)->Increment(), 4);
  EXPECT_EQ(As<IDial>(car).Get(), dial.Get());
  EXPECT_TRUE(As<IProbe1>(car));
}

TEST(ObjectModel, ADerivedLateTypeInheritsAndOverrides) {
  const Object wreck = NUQMake<NUQObject>("Wreck");
  EXPECT_FALSE(As<ICounter>(wreck));

  wreck->GetMetaObject()->SetBase(qzl::internal::fct_FindMetaObject("Vehicle"));
  EXPECT_EQ(As<ICounter>(wreck)->Increment(), 1);
  EXPECT_EQ(As<IDial>(wreck)->Read(), -1);
  EXPECT_STREQ(wreck->IsA(), "Wreck");
  for (const char* kind : {"Wreck", "Vehicle", "ICounter"}) EXPECT_TRUE(As<IDial>(wreck)->IsAKindOf(kind)) << kind;
  EXPECT_FALSE(wreck->IsAKindOf("Clicker"));
  EXPECT_FALSE(wreck->IsAKindOf("NeverHeardOf"));
}

TEST(ObjectModel, AnyInterfaceKeepsTheObjectAliveAndAWeakReferenceDoesNot) {
  for (const Object& object : {Object(NUQMake<NUQObject>("Vehicle")), Object(NUQMake<BrassClicker>())}) {
    EXPECT_EQ(As<IDial>(object)->GetComponentWeakRef()->GetComponent().Get(), object.GetImpl());
  }

  auto dial = As<IDial>(NUQMake<NUQObject>("Vehicle"));
  const auto weak = dial->GetComponentWeakRef();
  EXPECT_EQ(As<ICounter>(dial)->Increment(), 1);
  EXPECT_EQ(weak->GetComponent(), dial);
  dial = nullptr;
  EXPECT_FALSE(weak->GetComponent());
}

TEST(ObjectModel, IdentityIsThatOfTheComponent) {
  const Object car = NUQMake<NUQObject>("Vehicle");
  const Objects list{NUQMake<NUQObject>("Vehicle"), As<IDial>(car)};

  EXPECT_EQ(As<IDial>(car), As<ICounter>(car));
  EXPECT_EQ(list.Locate(As<ICounter>(car)), 2);
  EXPECT_NE(list[1], car);
  EXPECT_EQ(std::hash<Object>{}(list[2]), std::hash<Object>{}(car));

  Object component;
  ASSERT_EQ(list[2]->QueryInterface(CLSID_NUQBaseUnknown, component.Out()), S_OK);
  EXPECT_EQ(component.Get(), car.Get());
}

TEST(ObjectModel, APlainClassIsMadeByNameButNeverThroughItsBinding) {
  const auto dial = NUQInstantiateComponent<IDial>("Clicker");
  As<ICounter>(dial)->Increment();
  EXPECT_EQ(dial->Read(), 1);
  EXPECT_EQ(dial->GetMetaObject()->GetTieKind(), TieKind::Chained);
  EXPECT_EQ(NUQInstantiateComponent<IDial>("Clicker")->Read(), 0);

  const Object stranger = NUQMake<NUQObject>("Vehicle");
  EXPECT_EQ(CreateBOAICounterClicker(stranger.Get(), nullptr), nullptr);
  EXPECT_EQ(CreateTIEIDialClicker(nullptr, nullptr), nullptr);

  NUQIPLMProducts_var other;
  EXPECT_EQ(NUQInstantiateComponent("Clicker", other.Out()), E_NOINTERFACE);
  EXPECT_EQ(NUQInstantiateComponent("Nobody", other.Out()), E_FAIL);
}

TEST(ObjectModel, ANullHandleCastsToNullAndThrowsWhenUsed) {
  int reports = 0;
  const NUQSubscription subscription = NUQDiagnostics::Subscribe([&](const NUQDiagnostic&) { ++reports; });
  const auto dial = As<IDial>(nullptr);
  EXPECT_FALSE(dial);
  EXPECT_THROW(dial->Read(), NUQPreconditionError);
  EXPECT_EQ(reports, 1);
}

TEST(ObjectModel, AnInterfaceIsFiledUnderTheLibraryWhoseHeaderDeclaresIt) {
  EXPECT_EQ(ICounter::MetaObject()->GetFramework(), "Application");
  EXPECT_EQ(IDial::MetaObject()->GetFramework(), "Application");
  EXPECT_EQ(NUQIPLMProducts::MetaObject()->GetFramework(), "VarnholtPlatform");
}

TEST(ObjectModel, FirstUseFromSeveralThreadsGivesOneMetaObject) {
  std::array<const NUQMetaClass*, 8> seen{};
  std::atomic<int> answered = 0;
  std::vector<std::jthread> threads;
  for (const NUQMetaClass*& meta : seen) {
    threads.emplace_back([&] {
      meta = NeverRegistered::MetaObject();
      answered += As<IDial>(NUQMake<BrassClicker>()) ? 1 : 0;
    });
  }
  threads.clear();

  EXPECT_THAT(seen, testing::Each(qzl::internal::fct_FindMetaObject("NeverRegistered")));
  EXPECT_EQ(seen[0]->GetExtendedTypes().size(), 2U);
  EXPECT_EQ(answered, 8);
}

}  // namespace
