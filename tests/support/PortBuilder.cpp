/*
 * Creates, finds and reads ports through the owner's NUQIPLMPorts interface. Publish is TryPublish
 * followed by Find; TryPublish gives back only the code, which suits tests that expect a refusal.
 */
#include "PortBuilder.h"

#include "NUQHyxTypeServices.h"

HRESULT Port::TryPublish(const Object& owner, std::string_view name, const Object& pointed, std::string_view type) {
  NUQIPLMPort_var port;
  return As<NUQIPLMPorts>(owner)->CreatePort(NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(type), name, nullptr,
                                             pointed, port);
}

NUQIPLMPort_var Port::Publish(const Object& owner, std::string_view name, const Object& pointed,
                              std::string_view type) {
  if (FAILED(TryPublish(owner, name, pointed, type))) {
    throw std::runtime_error("could not publish " + std::string(name));
  }
  // Looks the port up by name, because TryPublish drops the one it received.
  return Find(owner, name);
}

NUQIPLMPort_var Port::Find(const Object& owner, std::string_view name) {
  NUQIPLMPort_var port;
  // An absent port is null, which the tests compare.
  std::ignore = As<NUQIPLMPorts>(owner)->FindPort(name, port);
  return port;
}

std::vector<std::string> Port::Names(const Object& owner) {
  NUQIPrdIterator_var ports;
  EXPECT_EQ(As<NUQIPLMPorts>(owner)->GetPortIterator(ports.Out()), S_OK);
  std::vector<std::string> names;
  // TakeRest gives what the iterator has left, which here is the whole list, as nothing was taken
  // before.
  for (const Object& port : ports->TakeRest()) {
    NUQUnicodeString name;
    EXPECT_EQ(As<NUQIPLMPort>(port)->GetName(name), S_OK);
    names.push_back(name.Utf8());
  }
  return names;
}

NUQIPLOInfo_var Port::Pointed(const NUQIPLMPort_var& port) {
  NUQIPLOInfo_var description;
  // A port that points at nothing has no description.
  std::ignore = port->GetPointedObjectAsPLO(description);
  return description;
}
