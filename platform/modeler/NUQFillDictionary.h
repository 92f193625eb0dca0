#pragma once

#include <functional>
#include <vector>

#include "NUQMetaClass.h"

/// Makes a component, or answers null; the result carries one reference.
using NUQComponentFactory = std::function<NUQBaseUnknown*()>;

/// The object modeler's dictionary. Registering the same thing twice changes nothing, and order does not matter.
namespace NUQFillDictionary {

/// Binds an interface on the late types that the class extends, or on a plain class itself. False when one of them
/// already binds it to another class.
bool Register(NUQMetaClass* implementation, NUQMetaClass* interface, NUQCreationEntry entry);

/// Makes an interface known by its identifier. False when the identifier is not the interface's.
bool Register(const IID& iid, const NUQMetaClass* interface);

/// Lets `NUQInstantiateComponent` make a component by name. False, with nothing changed, when the name is taken.
bool RegisterFunctionCreation(std::string_view name, NUQComponentFactory factory);

/// Puts another factory, or none, under a name and gives back the one that was there.
NUQComponentFactory ReplaceFunctionCreation(std::string_view name, NUQComponentFactory factory);

/// The registered interface of an identifier, or null.
const NUQMetaClass* FindInterface(const IID& iid);

/// What a framework has registered.
struct Contents {
  std::vector<const NUQMetaClass*> classes;
  std::vector<const NUQMetaClass*> interfaces;
  std::vector<const NUQMetaClass*> forwardingClasses;
  std::vector<NUQMetaClass::Binding> bindings;
};
Contents ListContents(std::string_view framework);

}  // namespace NUQFillDictionary
