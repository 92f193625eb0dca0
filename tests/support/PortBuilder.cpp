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
  return Find(owner, name);
}

NUQIPLMPort_var Port::Find(const Object& owner, std::string_view name) {
  NUQIPLMPort_var port;
  As<NUQIPLMPorts>(owner)->FindPort(name, port);
  return port;
}

std::vector<std::string> Port::Names(const Object& owner) {
  NUQIPrdIterator_var ports;
  As<NUQIPLMPorts>(owner)->GetPortIterator(ports.Out());
  std::vector<std::string> names;
  for (const Object& port : ports->TakeRest()) {
    NUQUnicodeString name;
    As<NUQIPLMPort>(port)->GetName(name);
    names.push_back(name.Utf8());
  }
  return names;
}

NUQIPLOInfo_var Port::Pointed(const NUQIPLMPort_var& port) {
  NUQIPLOInfo_var description;
  port->GetPointedObjectAsPLO(description);
  return description;
}
