#pragma once

#include <array>
#include <memory>
#include <optional>
#include <typeinfo>

#include "NUQAnnex.h"
#include "NUQComponentId.h"
#include "NUQIPLMClientCoreEntity.h"

class NUQNameIndex;

/// The stored form of every reference, instance, port, connection, business object, relation and extension.
///
/// An entity hangs under at most one father and points at at most one target: the reference of an instance, the far
/// end of a relation. The session owns all entities, so these links are plain pointers, valid until the next deletion.
class NUQEntity final : public NUQIPLMClientCoreSpecializedEntity {
  /// The two chains that an entity is a link of: its father's children of its core type, and its target's users.
  enum class Among : std::uint8_t { Siblings, Users };
  /// The entity's neighbours on both chains. Leaving rewrites each neighbour's links to the entity, which lie side by
  /// side: among many children the neighbours on both chains are mostly the same entities, and each is then rewritten
  /// in one line of the cache.
  struct Neighbours {
    std::array<NUQEntity*, 2> previous{};
    std::array<NUQEntity*, 2> next{};
  };
  struct Chain {
    NUQEntity* first = nullptr;
    NUQEntity* last = nullptr;
    int size = 0;
  };

 public:
  /// Entities in the order in which they joined. Do not delete one while iterating; copy them to a list first.
  class Range {
   public:
    struct Iterator {
      NUQEntity* operator*() const { return entity; }
      void operator++() { entity = entity->neighbours_.next[Side(among)]; }
      bool operator==(std::nullptr_t) const { return entity == nullptr; }

      NUQEntity* entity;
      Among among;
    };

    Range(const Chain& chain, Among among) : first_{chain.first, among}, size_(chain.size) {}

    Iterator begin() const { return first_; }
    std::nullptr_t end() const { return nullptr; }
    int Size() const { return size_; }
    bool IsEmpty() const { return size_ == 0; }
    /// Null when there is none.
    NUQEntity* First() const { return *first_; }

   private:
    Iterator first_;
    int size_;
  };

  /// The entity behind any of its interfaces, whatever became of it; null for another object.
  static NUQEntity* From(const NUQBaseUnknown* object);
  /// The same, but null for a deleted or unloaded entity too.
  static NUQEntity* Loaded(const NUQBaseUnknown* object) {
    return object && !object->IsNull() ? From(object) : nullptr;
  }
  /// For an extension of an entity's late type, which knows what it extends.
  static NUQEntity& Of(const NUQBaseUnknown* extension) { return static_cast<NUQEntity&>(*extension->GetImpl()); }

  static const char* ClassName();
  static NUQMetaClass* MetaObject();
  NUQMetaClass* GetMetaObject() const override { return type_.LateType(); }

  const NUQPLMType& GetType() const override { return type_; }
  NUQEntitySR GetSpecializedEntity(NUQModelerKey key, std::string_view typeName) const override;
  HRESULT SetDiscipline(const NUQUnicodeString& discipline) override;
  HRESULT SetCustoDiscipline(const NUQUnicodeString& discipline) override;
  using NUQIPLMClientCoreSpecializedEntity::QueryComponent;
  HRESULT QueryComponent(const IID& iid, NUQBaseUnknown*& component) const override;

  NUQPLMCoreType CoreType() const { return type_.CoreType(); }
  /// Of a product or of a representation.
  bool IsInstance() const {
    return CoreType() == NUQPLMCoreType::Instance || CoreType() == NUQPLMCoreType::RepInstance;
  }
  bool IsDeleted() const { return state_ == State::Deleted; }
  /// Unique in the process, and growing with the time of creation.
  std::uint64_t PhysicalId() const { return physicalId_; }
  /// Null once deleted.
  NUQPLMID_Simple PLMID() const;
  /// What the entity with this physical identifier has until it is given a logical one.
  static NUQPLMID_Simple FirstPLMID(std::uint64_t physicalId);
  void SetLogicalId(std::string_view logicalId);
  NUQPLMLogStatus TodoStatus() const { return todoStatus_; }
  void SetTodoStatus(NUQPLMLogStatus status);
  bool IsModified() const { return isModified_; }

  /// The value of one of the type's attributes; none when it is unset. A string or a list is copied.
  NUQOmxAny Value(const NUQPLMAttribute& attribute) const;
  /// Whether one of the type's attributes holds a value. Unset differs from zero and from false.
  bool IsSet(const NUQPLMAttribute& attribute) const { return Bit(0, attribute); }
  /// None for an undeclared attribute too.
  std::optional<NUQOmxAny> FindValue(std::string_view attribute) const;
  /// The value of a string attribute, empty when there is none. It is valid until the attribute is written.
  std::string_view Text(const NUQPLMAttribute& attribute) const;
  std::string_view Text(std::string_view attribute) const;
  /// The elements of a multi-valued attribute, valid until it is written; null while it has none.
  const NUQOmxAny::List* Elements(const NUQPLMAttribute& attribute) const;
  /// Whether a boolean attribute holds true.
  bool Flag(std::string_view attribute) const;
  /// The same for one of the type's attributes, read in place.
  bool Flag(const NUQPLMAttribute& attribute) const;
  /// "PLM_ExternalID".
  std::string_view Name() const;

  /// The values of consecutive single-valued real attributes. An unset one leaves its element of `values` as it is.
  void ReadReals(std::span<const NUQPLMAttribute> attributes, std::span<double> values) const;
  /// The same values where the entity keeps them, when every one of them is set; else null. Valid until the next write.
  const double* AllReals(std::span<const NUQPLMAttribute> attributes) const;
  /// Those of the type's `PositionAttributes`, where the type has found them once.
  const double* AllPositionReals() const {
    const NUQPLMType::PositionWords& layout = type_.PositionLayout();
    if (!layout.presence || (Words()[layout.presenceWord] & layout.presence) != layout.presence) return nullptr;
    return reinterpret_cast<const double*>(Words() + layout.firstValue);
  }
  /// Stores them all as one write; E_INVALIDARG, with nothing written, when one of them is not such an attribute.
  HRESULT WriteReals(std::span<const NUQPLMAttribute> attributes, std::span<const double> values);

  /// Stores a value, a list of values, or none. The codes are those of `NUQPLMClientCoreAttrMgr`.
  HRESULT Write(const NUQPLMAttribute& attribute, NUQOmxAny value);
  HRESULT Write(std::string_view attribute, NUQOmxAny value);
  /// `Write` of a text, for which no value need be made. `index`, when given, is the father's index of the attribute,
  /// one of the type's naming attributes, which the caller has found already; else the write finds it.
  HRESULT WriteText(const NUQPLMAttribute& attribute, std::string_view text, const NUQNameIndex* index = nullptr);
  /// For a multi-valued attribute and a valid position.
  HRESULT InsertElement(const NUQPLMAttribute& attribute, int position, NUQOmxAny value);
  HRESULT RemoveElement(const NUQPLMAttribute& attribute, int position);

  NUQEntity* Father() const { return father_; }
  /// Null too when the target has been unloaded.
  NUQEntity* Target() const { return target_; }
  /// The children of the core type `Relation` are the relations that leave the entity.
  Range Children(NUQPLMCoreType type) const;
  /// The instances of a product or representation reference.
  Range Instances() const;
  Range IncomingRelations() const;
  /// Null while no child of the core type has had a value for the attribute.
  const NUQNameIndex* FindNameIndex(NUQPLMCoreType type, std::string_view attribute) const;

  /// Points an instance at another reference, keeping everything else. The codes are those of `CreateEntity`.
  HRESULT SetTarget(NUQEntity& target);

  NUQEntity* FindExtension(std::string_view typeName) const;
  /// Null when the name is that of no extension type, or the entity is not loaded.
  NUQEntity* GetOrCreateExtension(std::string_view typeName);

  /// What a store may keep with the entity for the occurrences below it. A store raises its mark when it first keeps
  /// something there, and the mark stays: a lowered one means that there is nothing to ask.
  enum class Mark : std::uint8_t { SemanticRelations = 1, LegacyPositions = 2, MovableSubPaths = 4 };
  void Raise(Mark mark) { marks_ |= static_cast<std::uint8_t>(mark); }
  bool IsRaised(Mark mark) const { return (marks_ & static_cast<std::uint8_t>(mark)) != 0; }

  /// The entity's data of a class (see `NUQAnnex`). The entity must be loaded.
  template <class T>
  T& Annex() {
    return Annexes().Get<T>();
  }
  template <class T>
  T* FindAnnex() const {
    const NUQAnnexes* annexes = FindAnnexes();
    return annexes ? annexes->Find<T>() : nullptr;
  }
  /// All of them; may be null.
  const NUQAnnexes* FindAnnexes() const;

 private:
  friend class NUQEntityStore;

  enum class State : std::uint8_t { Loaded, BeingDeleted, Unloaded, Deleted };
  struct Dependents;

  /// An entity keeps its values after itself, in one allocation.
  static NUQEntity* Make(const NUQPLMType& type, std::uint64_t physicalId);
  NUQEntity(const NUQPLMType& type, std::uint64_t physicalId);
  ~NUQEntity() override;
  static void* operator new(std::size_t, void* place) { return place; }
  static void operator delete(void* memory) { ::operator delete(memory); }

  /// After the entity: a presence bit for each attribute, then a bit for each flag in the words that follow them,
  /// as the type lays them out; then the words of the other values.
  static std::size_t BitWords(const NUQPLMType& type) { return type.InitialFlagBits().size(); }
  /// The first of the flags' bits.
  std::size_t FlagBits() const { return type_.Attributes().size(); }
  std::uint64_t* Words() const { return reinterpret_cast<std::uint64_t*>(const_cast<NUQEntity*>(this) + 1); }
  /// Of the presence bits at 0, of the flags at `FlagBits`.
  bool Bit(std::size_t first, const NUQPLMAttribute& attribute) const {
    const std::size_t bit = first + type_.SlotOf(attribute);
    return (Words()[bit / 64] >> (bit % 64) & 1) != 0;
  }
  void SetBit(std::size_t first, const NUQPLMAttribute& attribute, bool value);
  std::byte* SlotOf(const NUQPLMAttribute& attribute) const;
  /// An attribute's value as its words hold it, with its flag; the words own what they point at.
  struct Slot {
    std::array<std::uint64_t, 2> words{};
    bool isSet = false;
    bool flag = false;
  };
  static std::size_t WordsOf(const NUQPLMAttribute& attribute);
  /// Takes of the heap what the value needs: the only step that may throw.
  static Slot Encode(const NUQPLMAttribute& attribute, NUQOmxAny value);
  static Slot EncodeText(std::string_view text);
  /// Puts a checked and encoded value in place of the attribute's, keeping the name index in step: `index`, or the
  /// father's index that it finds when that is null.
  HRESULT Replace(const NUQPLMAttribute& attribute, const Slot& fresh, const NUQNameIndex* index = nullptr);
  static void Free(const NUQPLMAttribute& attribute, const Slot& slot);
  /// Hands over the attribute's value and leaves it unset.
  Slot Take(const NUQPLMAttribute& attribute);
  /// Into an unset attribute.
  void Place(const NUQPLMAttribute& attribute, const Slot& slot);
  /// Unsets the attribute, and frees what its value had on the heap.
  void Clear(const NUQPLMAttribute& attribute);
  /// A value that suits the attribute and means something, into an unset attribute.
  void Store(const NUQPLMAttribute& attribute, NUQOmxAny value);
  NUQOmxAny::List* MutableElements(const NUQPLMAttribute& attribute) const;

  Dependents& GetDependents();
  NUQAnnexes& Annexes();
  void Touch();

  /// Whether an entity of the type may point at this one.
  HRESULT CheckAsTargetOf(const NUQPLMType& type) const;
  /// Of a new entity, which holds its initial values alone.
  void JoinFather(NUQEntity& father);
  void LeaveFather();
  void JoinTarget(NUQEntity& target);
  void LeaveTarget();
  static std::size_t Side(Among among) { return static_cast<std::size_t>(among); }
  void Join(Chain& chain, Among among);
  void Leave(Chain& chain, Among among);
  Chain& UsersChainIn(NUQEntity& target) const;
  void NotifyFather() const;
  /// Whether the entity has a father that indexes its children by the attribute, one of its type's `NamingAttributes`.
  bool IsIndexedName(const NUQPLMAttribute& attribute) const;
  /// For an indexed name: the father's index, null while no child has had a value for the attribute.
  NUQNameIndex* NameIndexFor(const NUQPLMAttribute& attribute) const;
  NUQNameIndex& MakeNameIndex(const NUQPLMAttribute& attribute) const;
  /// Enters a name that is not empty into the father's index.
  void IndexName(const NUQPLMAttribute& attribute);
  /// Calls `visit(index, name)` for each index of the father that holds a name of this entity.
  template <class Visit>
  void ForEachIndexedName(Visit visit) const;

  /// Asks the processor for what `Isolate` will change in other entities and in the father's name indexes, and for
  /// what freeing the entity reads after its block: among many children these lie far apart, and arrive while the
  /// deletion's hooks run.
  void PrefetchLinks() const;
  /// Cuts every link to and from the entity.
  void Isolate();
  /// Tells the extensions and drops the annexes of an isolated entity.
  void Retire(State state);

  State state_ = State::Loaded;
  bool isModified_ = false;
  std::uint8_t marks_ = 0;
  /// Whether a value has ever gone to the heap: most entities keep all of theirs in place, and then have none to free.
  bool hasHeldHeap_ = false;
  NUQPLMLogStatus todoStatus_ = NUQPLMLogStatus::NeverSaved;
  /// After the base and the eight bytes above, at a multiple of 16 bytes from the entity's start, as the heap aligns
  /// it: so neither pair of links crosses a line of the cache.
  Neighbours neighbours_;
  const NUQPLMType& type_;
  NUQEntity* father_ = nullptr;
  NUQEntity* target_ = nullptr;
  std::uint64_t physicalId_;
  /// What few instances have, and so is kept apart.
  std::unique_ptr<Dependents> dependents_;
};

// These two are inline: a walk of positions asks them at every level.

inline NUQEntity* NUQEntity::From(const NUQBaseUnknown* object) {
  if (!object) return nullptr;
  // The class is final, so the component's own type says it all, without a look-up of its late type.
  const NUQBaseUnknown& component = *object->GetImpl();
  return typeid(component) == typeid(NUQEntity) ? &Of(object) : nullptr;
}

inline const double* NUQEntity::AllReals(std::span<const NUQPLMAttribute> attributes) const {
  if (attributes.empty()) return nullptr;
  // Consecutive reals take consecutive words, and their presence bits follow each other.
  const std::size_t bit = type_.SlotOf(attributes.front());
  const std::size_t count = attributes.size();
  if (bit % 64 + count > 64) return nullptr;
  const std::uint64_t all = (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1) << (bit % 64);
  if ((Words()[bit / 64] & all) != all) return nullptr;
  return reinterpret_cast<const double*>(Words() + BitWords(type_) + type_.WordOf(attributes.front()));
}
