#include "Builders.h"
#include "Measure.h"
#include "NUQIPLMPorts.h"
#include "NUQIPrdLinkableObjectFactory.h"

namespace {

/// N ports on one reference, which all publish the same child.
void CreatePort(benchmark::State& state) {
  std::vector<std::string> names;
  for (std::int64_t number = 1; number <= state.range(0); ++number) names.push_back("Pin." + std::to_string(number));

  Measure measure(state);
  for (auto _ : state) {
    const VarnholtHost::Session session;
    const NUQIPLMPorts_var board = CreateReference("Board");
    const auto places = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
    NUQILinkableObject_var socket;
    Require(places->CreatePLOType1(NUQIPrdObject_var(board).Get(), {Add(board, CreateReference("Socket"))}, socket));

    measure(state.range(0), [&] {
      for (const std::string& name : names) {
        NUQIPLMPort_var port;
        Require(board->CreatePort(nullptr, name, nullptr, socket, port));
      }
    });
    int count = 0;
    Require(board->CountPorts(count));
    measure.Check(count == state.range(0), "ports are missing");
  }
}

BENCHMARK(CreatePort)->Arg(1000)->Arg(10000);

}  // namespace
