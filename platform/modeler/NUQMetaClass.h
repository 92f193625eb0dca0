#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "NUQBaseUnknown.h"
#include "NUQString.h"

/// How the objects of a class live.
enum class ClassKind {
  /// An interface, a forwarding class, or a late type without a class.
  None = 0,
  /// A component, made by its constructor or by name.
  Plain = 1,
  /// An extension with state: it lives as long as its component.
  Stateful = 2,
  /// An extension without state that is reached only through forwarding objects.
  Forwarded = 3,
  /// An extension without state: it may go with its last handle.
  Stateless = 4,
};
using ENUMTypeOfClass = ClassKind;

/// The kind of a forwarding class. It is only recorded: one forwarding object serves an object and interface in both.
enum class TieKind { None = 0, Plain = 6, Chained = 7 };

/// The exported entry of a binding: it hands out, with one reference, the interface on `component`. `requester` is
/// the interface through which it was asked.
using NUQCreationEntry = IUnknown* (*)(NUQBaseUnknown* component, NUQBaseUnknown* requester);
/// Makes an object of the class `meta` and attaches it to `component` as its extension of that class, with one
/// reference; null when the class cannot be made without arguments.
using NUQCreationFunction = NUQBaseUnknown* (*)(NUQBaseUnknown& component, const NUQMetaClass* meta);

/// Describes a class, an interface or a late type. One exists for each name, until the process ends.
class NUQMetaClass {
 public:
  /// An interface that a late type answers. Without an entry the component itself implements it.
  struct Binding {
    IID iid;
    NUQCreationEntry entry = nullptr;
    const NUQMetaClass* interface = nullptr;
    const NUQMetaClass* implementation = nullptr;
    /// Of an extension class that derives from the interface: what the entry does, which is to give the component's
    /// extension of that class, made with this function when it has none. A query does it without calling the entry.
    NUQCreationFunction create = nullptr;
  };

  NUQMetaClass(const NUQMetaClass&) = delete;
  NUQMetaClass& operator=(const NUQMetaClass&) = delete;

  const char* IsA() const { return name_.c_str(); }
  /// Whether the name is this one's or that of one of its bases.
  bool IsAKindOf(std::string_view name) const;

  const IID& GetClassId() const { return id_; }
  ClassKind GetKind() const { return kind_; }
  TieKind GetTieKind() const { return tieKind_; }
  bool IsInterface() const { return isInterface_; }
  const NUQMetaClass* GetBase() const { return base_; }
  const NUQString& GetFramework() const { return framework_; }
  std::size_t GetObjectSize() const { return objectSize_; }
  /// One in the place of this class's count among those that a component keeps of its attachments (see
  /// `NUQAttachments`).
  unsigned GetAttachmentUnit() const { return attachmentUnit_; }
  /// The late types that a class extends, in the order in which they were stated.
  const std::vector<NUQMetaClass*>& GetExtendedTypes() const { return extendedTypes_; }

  /// Makes a class an extension of one more late type. Call it before the class's bindings are registered.
  void SetExtensionOf(NUQMetaClass* lateType);
  /// Makes a late type inherit the bindings of another.
  void SetBase(NUQMetaClass* base);

  /// The own and inherited bindings of a late type, hashed by identifier.
  struct Table {
    std::size_t mask = 0;
    std::vector<Binding> slots;
    /// Of each `Question` that is kept, whether it has been answered and how, at its place.
    mutable std::atomic<std::uint64_t> answers = 0;

    const Binding* Find(const IID& iid) const {
      for (std::size_t slot = iid.high & mask;; slot = (slot + 1) & mask) {
        const Binding& binding = slots[slot];
        if (!binding.interface) return nullptr;
        if (binding.iid == iid) return &binding;
      }
    }
  };

  /// How the objects of this late type answer an interface, the most derived binding first; null when they do not.
  const Binding* FindBinding(const IID& iid) const { return CurrentTable()->Find(iid); }
  /// The table that `FindBinding` reads, or null until it is needed again after a registration.
  const Table* ResolvedTable() const { return table_.load(std::memory_order_acquire); }

  /// A question about a late type's bindings, such as whether a given class answers an interface, whose answer each
  /// late type keeps with its bindings: asked again, it costs no look-up until a registration changes them. The answers
  /// to the first `kKept` questions asked in the process are kept; any others are found afresh each time.
  class Question {
   public:
    using Answer = bool (*)(const NUQMetaClass& lateType);
    static constexpr int kKept = 32;

    /// `answer` must depend on the late type's bindings alone.
    explicit constexpr Question(Answer answer) : answer_(answer) {}

    bool operator()(const NUQMetaClass& lateType) const {
      const int place = place_.load(std::memory_order_relaxed);
      if (place >= 0 && place < kKept) {
        const std::uint64_t answers = lateType.CurrentTable()->answers.load(std::memory_order_relaxed);
        if (answers >> (2 * place + 1) & 1) return (answers >> 2 * place & 1) != 0;
      }
      return AnswerAndKeep(lateType);
    }

   private:
    bool AnswerAndKeep(const NUQMetaClass& lateType) const;

    Answer answer_;
    /// Two bits of a table's answers, one that says whether the answer is known and one for the answer; -1 until the
    /// first question.
    mutable std::atomic<int> place_ = -1;
  };

 private:
  friend class NUQMetaRegistry;

  explicit NUQMetaClass(std::string_view name);
  const Table* Resolve() const;
  const Table* CurrentTable() const {
    const Table* table = table_.load(std::memory_order_acquire);
    if (!table) [[unlikely]]
      table = Resolve();
    return table;
  }

  mutable std::atomic<const Table*> table_ = nullptr;
  ClassKind kind_ = ClassKind::None;
  TieKind tieKind_ = TieKind::None;
  bool isInterface_ = false;
  NUQString name_;
  NUQString framework_;
  IID id_;
  /// Of one of eight groups, taken from the identifier, which is a hash of the name.
  std::uint16_t attachmentUnit_;
  std::size_t objectSize_ = 0;
  NUQMetaClass* base_ = nullptr;
  std::vector<NUQMetaClass*> extendedTypes_;
  std::vector<Binding> bindings_;
};

/// Whether the objects of a late type answer `Interface` through the extension class `Implementation`, as the binding
/// of the most derived late type that binds it says; kept with the late type's bindings.
template <class Interface, class Implementation>
bool NUQBindsTo(const NUQMetaClass& lateType) {
  static constinit const NUQMetaClass::Question question([](const NUQMetaClass& type) {
    const NUQMetaClass::Binding* binding = type.FindBinding(Interface::ClassId());
    return binding && binding->implementation == Implementation::MetaObject();
  });
  return question(lateType);
}

namespace qzl::internal {

/// Holds the object modeler's lock, which is recursive, for a scope.
class om_guard {
 public:
  om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
  ~om_guard();
};

/// The meta object of a name, made on first mention. Never null.
NUQMetaClass* fct_FindMetaObject(std::string_view name);

/// Describes a class with the late types that it extends.
NUQMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, NUQMetaClass* base,
                                     std::initializer_list<std::string_view> lateTypes, const char* framework,
                                     std::size_t objectSize);

/// The two steps of describing an interface; the second gives it its framework.
NUQMetaClass* fct_InitMetaObjectItf(const IID& iid, NUQMetaClass* base, const char* name);
void fct_InitMetaObjectItfEpilog(NUQMetaClass* interface, const char* framework);

/// Describes the forwarding class of an interface and an implementation class.
NUQMetaClass* Tie_InitMetaObject(NUQMetaClass* interface, const NUQMetaClass* implementation, TieKind kind);

}  // namespace qzl::internal
