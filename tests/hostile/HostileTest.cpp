#include "HostileTest.h"

#include "Extensions.h"
#include "NUQEntityStore.h"
#include "NUQIPLMPorts.h"
#include "NUQIPrdMultiRepQualificationProfile.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIPrdPositioningSpecTarget.h"
#include "NUQPLMCopyServices.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPLOInfo.h"
#include "RepresentationBuilder.h"

namespace {

struct NamedRole {
  std::string name;
  Argument Specimens::*role;
};

const NamedRole kRoles[] = {
    {"reference", &Specimens::door},
    {"terminal reference", &Specimens::paint},
    {"logical node", &Specimens::node},
    {"axis system", &Specimens::axes},
    {"instance", &Specimens::hinge1},
    {"quantity", &Specimens::paint1},
    {"positioned instance", &Specimens::bolt1},
    {"representation", &Specimens::shape},
    {"representation instance", &Specimens::shape1},
    {"private representation", &Specimens::privateShape},
    {"feature", &Specimens::face},
    {"port", &Specimens::port},
    {"extension", &Specimens::extension},
    {"profile", &Specimens::profile},
    {"occurrence", &Specimens::occurrence},
    {"snapshot", &Specimens::plo},
    {"description", &Specimens::description},
    {"copy record", &Specimens::record},
};

/// Those on which all other entities hang, each before what it instantiates.
Objects TopsOf(const Specimens& specimens) {
  return {specimens.car,   specimens.node,  specimens.door, specimens.hinge,
          specimens.paint, specimens.shape, specimens.axes, specimens.profile};
}

void Require(HRESULT result) {
  if (result != S_OK) throw std::runtime_error("could not build the specimens");
}

}  // namespace

HostileTest::HostileTest() : deleted_(Build()), unloaded_(Build()) {
  for (const Object& top : TopsOf(deleted_)) Require(TryDelete(top));
  for (const Object& top : TopsOf(unloaded_)) Require(NUQPLMLifeCycle::Unload(top.Get()));
  Renew();
}

NUQVisPropertiesValues HostileTest::Red() {
  NUQVisPropertiesValues values;
  values.SetColorOctet(255, 0, 0);
  return values;
}

Specimens HostileTest::Build() {
  Specimens made;
  made.car = Reference("Car");
  made.door = Reference("Door");
  made.hinge = Reference("Hinge");
  made.door1 = Add(made.car, made.door);
  Add(made.car, made.door);
  made.hinge1 = Add(made.door, made.hinge);
  made.pin1 = Add(made.hinge, Reference("Pin"));
  made.extension = Extend(made.hinge, NUQTypeName::kXCADExtension);

  made.paint = Reference("Paint");
  Store(made.paint, NUQAttr::kIsTerminal, true);
  Extend(made.paint, NUQTypeName::kLengthExtension);
  made.paint1 = Entity(NUQTypeName::kContinuousQuantityInstance, "Paint.1", made.car, made.paint);

  made.axes = Reference("Axes", NUQTypeName::kAxisSystemReference);
  made.node = Reference("Node", NUQTypeName::kReferenceExtPos);
  Entity(NUQTypeName::kPositioningArch, {}, made.node, made.axes);
  made.bolt1 = Add(made.node, Reference("Bolt"));
  Require(As<NUQIPrdPositioningSpecTarget>(made.bolt1)->AddPositioningSpec(made.axes));

  made.shape = Rep::Shape("Shape");
  made.shape1 = Rep::Attach(made.hinge, made.shape);
  made.face = Rep::Feature(made.shape, {.alias = "Face"});
  made.ownShape = Rep::OwnShape(made.door, "Skin");
  made.privateShape = Rep::Private(made.door);
  made.profile =
      NUQInstantiateComponent<NUQIPrdMultiRepQualificationProfileFactory>("NUQEPrdMRepQualificationProfileFactory")
          ->CreateQualificationProfile();

  const auto describe = [&](const NUQListValNUQIPrdObject_var& path) -> NUQIPLOInfo_var {
    return NUQMake<NUQPLOInfo>(path, made.shape1, made.face, NUQIPLOInfo::UpdateContract::TIC);
  };
  NUQILinkableObject_var plo;
  NUQIPLMPort_var port;
  Require(describe({made.hinge1})->GetPLO(plo));
  Require(As<NUQIPLMPorts>(made.door)->CreatePort(nullptr, "Face", nullptr, plo, port));
  made.port = port;

  const PathArgument path{{made.door1, made.hinge1}};
  NUQIPrdObject_var occurrence;
  made.description = describe(path);
  Require(As<NUQIPLOInfo>(made.description)->GetPLO(plo));
  Require(As<NUQIPrdLinkableObjectMediator>(plo)->GetOccurrence(occurrence));
  made.plo = plo;
  made.occurrence = occurrence;

  made.graphics =
      NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory")->MakePGPTarget(path, nullptr, nullptr);
  Require(As<NUQIPrdPGPTarget>(made.graphics)->SetAllPersistedPGP(Red()));
  const auto positioners = NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
  Require(positioners->MakePMRRepositionable(*As<NUQIPLMNavInstance>(made.hinge1))->SetRepositionable());
  Require(positioners->MakePMRRepositionable(*As<NUQIPLMNavInstance>(made.pin1))->SetRepositionable());
  made.positioner = positioners->MakePMRTarget(path);
  Require(As<NUQIPrdPMRTarget>(made.positioner)->SetPosition(Translation(0, 0, 1)));

  NUQIPLMClientCoreCCPRecord_var record;
  Require(NUQPLMCopyServices::Copy({{made.door1, made.hinge1}}, record));
  made.record = record;
  return made;
}

void HostileTest::Renew() {
  static_cast<Specimens&>(*this) = Build();
  before_.emplace(NUQEntity::Of(car.Get()));
}

Outcome HostileTest::Run(const std::function<Outcome()>& call) {
  NUQError::NUQGetLastError();
  recorder.Clear();
  out.Clear();
  try {
    const Outcome outcome = call();
    return outcome.With(NUQError::NUQGetLastError());
  } catch (const NUQError&) {
    return kThrows;
  }
}

void HostileTest::Expect(const std::function<Outcome()>& call, const Outcome& expected, std::string_view given,
                         Where where) {
  Outcome outcome = Run(call);
  if (outcome == S_OK && expected == kStores && !before_->FindChange().empty()) {
    outcome = kStores;
    Renew();
  }
  if (outcome != expected) {
    ADD_FAILURE_AT(where.file_name(), where.line()) << "Given " << given << ": " << outcome << ", not " << expected;
  }
  if (outcome.IsRefusal() && !recorder.events.empty()) {
    ADD_FAILURE_AT(where.file_name(), where.line()) << "Given " << given << ", it refuses but sends an event";
  }
  ExpectNoChange(given, where);
}

void HostileTest::ExpectNoChange(std::string_view given, Where where) {
  const std::string change = before_->FindChange();
  if (change.empty()) return;
  ADD_FAILURE_AT(where.file_name(), where.line()) << "Given " << given << ", it leaves a change: " << change;
  Renew();
}

void HostileTest::SweepDead(const Call& call, Where where) {
  for (const NamedRole& each : kRoles) {
    Run([&] { return call(deleted_.*each.role); });
    Run([&] { return call(unloaded_.*each.role); });
  }
  ExpectNoChange("some deleted or unloaded specimen", where);
}

void HostileTest::Sweep(const Call& call, Where where) {
  SweepDead(call, where);
  for (const NamedRole& each : kRoles) {
    if (Run([&] { return call(this->*each.role); }).IsRefusal()) {
      ExpectNoChange("a live " + each.name, where);
    } else if (!before_->FindChange().empty()) {
      Renew();
    }
  }
}

void HostileTest::CheckArgument(Role right, Role wrong, const Call& call, const std::array<Outcome, 3>& expected,
                                Where where) {
  Expect([&] { return call(nullptr); }, expected[0], "null", where);
  Expect([&] { return call(deleted_.*right); }, expected[1], "a deleted object", where);
  Expect([&] { return call(this->*wrong); }, expected[2], "the wrong kind", where);
  Sweep(call, where);
}

void HostileTest::CheckReceiver(Role role, const Call& call, const Outcome& expected, Where where) {
  Expect([&] { return call(deleted_.*role); }, expected, "a deleted receiver", where);
  SweepDead(call, where);
}

void HostileTest::CheckPath(const std::function<Outcome(const PathArgument&)>& call,
                            const std::array<Outcome, 5>& expected, Where where) {
  Expect([&] { return call({}); }, expected[0], "an empty path", where);
  Expect([&] { return call({{door1, pin1}}); }, expected[1], "a disconnected path", where);
  Expect([&] { return call({{door1, nullptr}}); }, expected[2], "a path to null", where);
  Expect([&] { return call({{door1, deleted_.hinge1}}); }, expected[3], "a path to a deleted instance", where);
  Expect([&] { return call({{door1, hinge}}); }, expected[4], "a path to a reference", where);
  SweepDead([&](const Argument& first) { return call({{first, pin1}}); }, where);
  Sweep([&](const Argument& only) { return call({{only}}); }, where);
}
