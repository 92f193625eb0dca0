#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "NUQMetaClass.h"
#include "NUQSourceLocation.h"

/// Makes a component, or answers null; the result carries one reference.
using NUQComponentFactory = std::function<NUQBaseUnknown*()>;

/// The object modeler's dictionary. Registering the same thing twice changes nothing, and order does not matter.
namespace NUQFillDictionary {

/// What a registration found: nothing to say, or the place that it wanted and that another holds. The first
/// registration keeps its place; the later one is refused and changes nothing there. Names point into meta objects and
/// the dictionary, which live until the process ends.
struct Verdict {
  enum class Conflict {
    None,
    /// `lateType` binds `interface` to `kept` already; `refused` is the class that wanted it too.
    BindingTaken,
    /// The interface `kept` holds the identifier that the interface `refused` states.
    IdentifierTaken,
    /// `interface` was first described with another identifier than the one registered with it.
    IdentifierMismatch,
    /// A creation function is registered under the name `interface` already.
    NameTaken,
  };

  Conflict conflict = Conflict::None;
  std::string_view lateType;
  std::string_view interface;
  std::string_view kept;
  std::string_view refused;
  /// Where the refused registration is stated; set by the dictionary-fill function.
  NUQSourceLocation where;

  explicit operator bool() const { return conflict == Conflict::None; }
  Verdict At(NUQSourceLocation location) const {
    Verdict stated = *this;
    stated.where = location;
    return stated;
  }
};

/// A person's account of a refused registration, naming both parties and what they contend for.
std::string Describe(const Verdict& verdict);

/// Binds an interface on the late types that the class extends, or on a plain class itself. Refused, for the first
/// late type in the order stated, when one of them already binds it to another class; the others are bound. `create`
/// is given for a class that derives from the interface, whose entry does no more than give the component's extension
/// of the class, made by `create` when it has none; a query then does that itself.
Verdict Register(NUQMetaClass* implementation, NUQMetaClass* interface, NUQCreationEntry entry,
                 NUQCreationFunction create = nullptr);

/// Makes an interface known by its identifier. Refused when another interface holds the identifier, or when the
/// identifier is not the interface's.
Verdict Register(const IID& iid, const NUQMetaClass* interface);

/// Lets `NUQInstantiateComponent` make a component by name. Refused, with nothing changed, when the name is taken.
Verdict RegisterFunctionCreation(std::string_view name, NUQComponentFactory factory);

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
