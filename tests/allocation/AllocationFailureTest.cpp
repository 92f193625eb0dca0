// Makes each allocation of an operation fail in turn, on a fresh assembly in a session of its own, and checks what the
// failure leaves: the call throws std::bad_alloc, every index agrees with the data, the structure is as it was but for
// what the operation had done before (see the README), the session works on, and ends cleanly.
// Every allocation is tried, which takes seconds; VARNHOLT_FAILURE_STRIDE=N tries only every Nth.

#include <cstdlib>
#include <functional>
#include <new>

#include "Clipboard.h"
#include "FailingAllocation.h"
#include "LinkableTest.h"
#include "NUQIMovable.h"
#include "NUQIPLMInstanceNameManager.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIProduct.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdInternalFlags.h"
#include "PortBuilder.h"
#include "StructureDump.h"

namespace {

/// The whole sweep takes a few seconds under the sanitizers.
constexpr std::size_t kDefaultStride = 1;

std::size_t Stride() {
  const char* stride = std::getenv("VARNHOLT_FAILURE_STRIDE");
  return stride && std::atoi(stride) > 0 ? std::atoi(stride) : kDefaultStride;
}

/// The builders of the assembly tests, for a test that opens a session for each failure.
struct Build : AssemblyTest {
  using AssemblyTest::Add;
  using AssemblyTest::Reference;
  using AssemblyTest::TryAdd;
  using AssemblyTest::TryDelete;
  using AssemblyTest::TryRemove;
};

NUQVisPropertiesValues Red() {
  NUQVisPropertiesValues values;
  values.SetColorOctet(255, 0, 0);
  return values;
}

/// A car with two doors, whose hinge holds a pin and shows a shape. The door publishes the pin as "Pin", and the
/// hinge in the first door is red, repositioned and copied. The car has a handle that has been cut.
struct Assembly {
  Assembly() {
    const NUQIPLMNavInstance_var hinge1 = this->hinge1;
    if (positions->MakePMRRepositionable(*hinge1)->SetRepositionable() != S_OK ||
        positions->MakePMRTarget({door1, hinge1})->SetPosition(Translation(0, 0, 1)) != S_OK ||
        colours->MakePGPTarget({door1, hinge1}, nullptr, nullptr)->SetAllPersistedPGP(Red()) != S_OK ||
        Port::TryPublish(door, "Pin", PinPlace()) != S_OK) {
      throw std::runtime_error("could not build the assembly");
    }
    port = Port::Find(door, "Pin");
    record = Clipboard::Copy({{door1, hinge1}});
    cut = Clipboard::Cut({{Build::Add(car, Build::Reference("Handle"))}});
    if (!Occurrence({door1, hinge1})) throw std::runtime_error("could not resolve an occurrence");
  }

  /// The place of the pin in the door.
  Object PinPlace() const {
    NUQILinkableObject_var place;
    NUQMake<NUQPLOInfo>(Path{hinge1, pin1}, nullptr, nullptr, Contract::TIC)->GetPLO(place);
    return place;
  }
  Object Occurrence(const Path& path) const {
    NUQIPrdObject_var occurrence;
    places->GetOccurrenceFromPathOfFirstInstances(path, occurrence);
    return occurrence;
  }

  const NUQIPrdLinkableObjectFactory_var places = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
  const NUQIPrdPGPTargetFactory_var colours =
      NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const NUQIPrdPMRTargetFactory_var positions =
      NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");

  const Object car = Build::Reference("Car");
  const Object door = Build::Reference("Door");
  const Object hinge = Build::Reference("Hinge");
  const Object pin = Build::Reference("Pin");
  const Object latch = Build::Reference("Latch");
  const Object door1 = Build::Add(car, door);
  const Object door2 = Build::Add(car, door);
  const Object hinge1 = Build::Add(door, hinge);
  const Object pin1 = Build::Add(hinge, pin);
  const Object shape = Rep::Shape("Shape");
  const Object shape1 = Rep::Attach(hinge, shape);
  NUQIPLMPort_var port;
  Object record;
  Object cut;
};

struct Operation {
  std::string name;
  std::function<HRESULT(Assembly&)> run;
  /// The change that a failure may leave, as the dump names it: what has been done before memory ran out. Anything
  /// else must be as it was.
  std::string mayLeave;
};

HRESULT AddSeveral(Assembly& a) {
  NUQListValNUQBaseUnknown_var instances;
  return As<NUQIPLMProducts>(a.door)->AddProducts({a.latch, a.pin}, instances);
}

HRESULT Replace(Assembly& a) {
  NUQIPLMProducts_var replaced;
  return As<NUQIPLMProducts>(a.door)->ReplaceProduct(As<NUQIPLMProducts>(a.hinge1).Get(),
                                                     As<NUQIPLMProducts>(a.latch).Get(), false, replaced.Out());
}

HRESULT Copy(Assembly& a) {
  NUQIPLMClientCoreCCPRecord_var record;
  return NUQPLMCopyServices::Copy({{a.door2, a.hinge1}}, record);
}

HRESULT Cut(Assembly& a) {
  NUQIPLMClientCoreCCPRecord_var record;
  return NUQPLMCopyServices::Cut({{a.door2}}, record);
}

HRESULT Rename(Assembly& a) {
  return As<NUQIPLMInstanceNameManager>(a.door)->UpdatePLMInstanceName(a.hinge1.Get(), "Hinge.7");
}

HRESULT CreatePort(Assembly& a) {
  NUQIPLMPort_var port;
  return As<NUQIPLMPorts>(a.door)->CreatePort(nullptr, "Tip", nullptr, a.PinPlace(), port);
}

HRESULT ResolvePort(Assembly& a) {
  NUQILinkableObject_var place;
  NUQ_RETURN_IF_FAILED(
      a.places->CreatePLOType4(As<NUQIPrdObject>(a.car).Get(), {a.door2}, a.port.Get(), Contract::TIC, place));
  NUQIPrdObject_var occurrence;
  return As<NUQIPLOUnfold>(place)->GetUnfoldedOccurrence(occurrence);
}

HRESULT ResolveOccurrence(Assembly& a) {
  NUQIPrdObject_var occurrence;
  return a.places->GetOccurrenceFromPathOfFirstInstances({a.door2, a.hinge1, a.pin1}, occurrence);
}

const Operation kOperations[] = {
    {"Add", [](Assembly& a) { return Build::TryAdd(a.door, a.latch); }, "a new WEQInstance"},
    {"AddSeveral", AddSeveral, "a new WEQInstance"},
    {"Remove", [](Assembly& a) { return Build::TryRemove(a.door, a.hinge1); },
     "the existence of WEQInstance 'Hinge.1'"},
    {"Replace", Replace, "the place of WEQInstance 'Hinge.1'"},
    {"Copy", Copy, ""},
    {"Paste", [](Assembly& a) { return Clipboard::TryPaste(a.car, a.record, {a.car}); }, "a new WEQInstance"},
    {"Cut", Cut, "the existence of WEQInstance 'Door.2'"},
    {"PasteACut", [](Assembly& a) { return Clipboard::TryPaste(a.door, a.cut); }, "a new WEQInstance"},
    {"Colour",
     [](Assembly& a) {
       return a.colours->MakePGPTarget({a.door2, a.hinge1}, nullptr, nullptr)->SetAllPersistedPGP(Red());
     },
     "the semantic relations of WEQInstance 'Door.2'"},
    {"Recolour",
     [](Assembly& a) {
       return a.colours->MakePGPTarget({a.door1, a.hinge1}, nullptr, nullptr)->RemoveAllPersistedPGP();
     },
     "the semantic relations of WEQInstance 'Door.1'"},
    {"Reposition",
     [](Assembly& a) {
       return a.positions->MakePMRTarget({a.door2, a.hinge1})->SetPosition(Translation(1, 2, 3));
     },
     "the semantic relations of WEQInstance 'Door.2'"},
    {"Move", [](Assembly& a) { return As<NUQIMovable>(a.hinge1)->SetAbsPosition(Translation(1, 2, 3)); },
     "the attributes of WEQInstance 'Hinge.1'"},
    {"Rename", Rename, "the attributes of WEQInstance 'Hinge.7'"},
    {"CreatePort", CreatePort, "a new WEQPort"},
    {"RemovePort", [](Assembly& a) { return As<NUQIPLMPorts>(a.door)->RemovePort(a.port.Get()); },
     "the existence of WEQPort"},
    {"AttachShape", [](Assembly& a) { return Rep::TryAttach(a.door, a.shape); }, "a new WEQRepInstance"},
    {"ResolvePort", ResolvePort, ""},
    {"ResolveOccurrence", ResolveOccurrence, ""},
    {"Delete", [](Assembly& a) { return Build::TryDelete(a.car); }, "the existence of WEQReference 'Car'"},
};

/// What one failure has done; empty when the operation needed fewer allocations.
struct Probe {
  bool hasFailed = false;
  std::vector<std::string> faults;
};

Probe FailAt(const Operation& operation, std::size_t allocation) {
  Probe probe;
  const VarnholtHost::Session session;
  NUQPrdInternalFlags::Current() = {};
  const Recorder quiet;
  Assembly assembly;
  const StructureDump before(NUQEntity::Of(assembly.car.Get()));

  bool threw = false;
  FailingAllocation::FailAt(allocation);
  try {
    operation.run(assembly);
  } catch (const std::bad_alloc&) {
    threw = true;
  } catch (...) {
    probe.faults.emplace_back("it throws something else");
  }
  probe.hasFailed = FailingAllocation::Disarm();
  if (!probe.hasFailed) return probe;

  if (!threw) probe.faults.emplace_back("the call does not throw std::bad_alloc");
  if (const std::string index = before.FindDisagreement(); !index.empty()) {
    probe.faults.push_back("it leaves a disagreeing " + index);
  }
  const std::string change = before.FindChange();
  if (change.empty()) {
    NUQError::NUQGetLastError();
    if (const HRESULT again = operation.run(assembly); FAILED(again)) {
      probe.faults.push_back("it fails again with " + std::to_string(again));
    }
  } else if (operation.mayLeave.empty() || !change.starts_with(operation.mayLeave)) {
    probe.faults.push_back("it changes " + change);
  }
  return probe;
}

class AllocationFailure : public testing::TestWithParam<Operation> {};

TEST_P(AllocationFailure, ThrowsAndLeavesTheStructureAsItWas) {
  const std::size_t stride = Stride();
  for (std::size_t allocation = 1;; allocation += stride) {
    const Probe probe = FailAt(GetParam(), allocation);
    if (!probe.hasFailed) break;
    for (const std::string& fault : probe.faults) ADD_FAILURE() << "At allocation " << allocation << ", " << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Of, AllocationFailure, testing::ValuesIn(kOperations),
                         [](const auto& operation) { return operation.param.name; });

}  // namespace
