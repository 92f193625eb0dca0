#include "Builders.h"
#include "Measure.h"
#include "NUQIPLMClientCoreInformSEOnAction.h"
#include "NUQIPLMPorts.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "PLMIPublication.h"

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

int StatusOf(const NUQIPLMPort_var& port) {
  int status = -1;
  Require(port->GetStatus(status, kPublicationBroken));
  return status;
}

/// N ports on one reference: the first publishes a child, and each other one the port made before it. Every port,
/// from the head of the chain down, hears that it is about to be synchronised, which asks for its status.
void PortChainStatus(benchmark::State& state) {
  Measure measure(state);
  for (auto _ : state) {
    const VarnholtHost::Session session;
    const Product board = CreateReference("Board");
    const NUQIPLMPorts_var ports = board;
    const Product socket = Add(board, CreateReference("Socket"));
    std::vector<NUQIPLMPort_var> chain;
    NUQILinkableObject_var pointed = socket;
    for (std::int64_t number = 1; number <= state.range(0); ++number) {
      NUQIPLMPort_var port;
      Require(ports->CreatePort(nullptr, "Pin." + std::to_string(number), nullptr, pointed, port));
      pointed = port;
      chain.push_back(port);
    }

    measure(state.range(0), [&] {
      for (auto port = chain.rbegin(); port != chain.rend(); ++port) {
        Require(NUQIPLMClientCoreInformSEOnAction_var(*port)->BeforeSynchronize(""));
      }
    });
    const bool isWhole = StatusOf(chain.front()) == 0 && StatusOf(chain.back()) == 0;
    Require(board->RemoveProduct(socket.Get()));
    const bool isBrokenThroughout = StatusOf(chain.back()) != 0 && StatusOf(chain[chain.size() / 2]) != 0;
    measure.Check(isWhole && isBrokenThroughout, "a status does not follow the chain");
  }
}

BENCHMARK(PortChainStatus)->Arg(1000)->Arg(16000);

}  // namespace
