// Makes the same random edits to an assembly and to a plain model of it, and compares the two after every step.
// VARNHOLT_RANDOM_STEPS=1000000 asks for that many steps in all, by running more seeds.

#include <cstdlib>
#include <random>

#include "Clipboard.h"
#include "LinkableTest.h"
#include "NUQIMovable.h"
#include "NUQIPLMInstanceNameManager.h"
#include "NUQIPLMNavEntityPosition.h"
#include "NUQIPLMNavReference.h"
#include "NUQIPLMProductCloneInstance.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIPrdProductChildren.h"
#include "NUQIProduct.h"
#include "NUQPrdOccPositionServices.h"
#include "PLMIFreeze3DPositionedObject.h"
#include "PLMIPublication.h"
#include "PlainModel.h"
#include "PortBuilder.h"

namespace {

using Plain::Id;
using Plain::Ids;
using Plain::Kind;
using Plain::Outcome;
using Plain::Pose;

// A run ends at the first step count that reaches this. `Reposition` can add several steps at
// once, so it may end slightly above.
constexpr int kStepsPerSeed = 1000;
constexpr int kDefaultSeeds = 3;

// Every path is compared after every step, so the assembly stays small. Few names make for many clashes.
constexpr std::size_t kMaxProducts = 7;
constexpr std::size_t kMaxShapes = 2;
// Counts product instances, shape instances and ports together, over all fathers.
constexpr std::size_t kMaxChildren = 18;
// The first instance of Bolt is also called Bolt.1, so the name of a reference and that of an
// instance can coincide.
const std::vector<std::string> kProductNames{"Axle", "Bolt", "Bolt.1"};
const std::vector<std::string> kShapeNames{"Mesh", "Solid"};
const std::vector<std::string> kPortNames{"In", "Out", "Top"};
// The model compares names as plain text: Axle.02 does not take the place of Axle.2, and an empty
// suffix leaves the bare name.
const std::vector<std::string> kSuffixes{".1", ".2", ".3", ".4", ".0", ".02", ""};

/// Namesakes, and the making and updating of occurrence trees on demand.
const std::vector<std::string> kExpectedLogs{"PRD_GetProductByName_Clash", "PLO_CreateRootOcc",
                                             "PLO_SynchronizeRootOcc"};

// About x, y and z. The last three numbers are left out and become zero, so there is no
// translation. Entries of 0 and 1 keep repeated turns exact.
const std::vector<Pose> kQuarterTurns{
    {1, 0, 0, 0, 0, -1, 0, 1, 0}, {0, 0, 1, 0, 1, 0, -1, 0, 0}, {0, -1, 0, 1, 0, 0, 0, 0, 1}};

// Rounds up to whole seeds: 2500 steps make 3 seeds and 1000000 make 1000. Without the variable,
// or with a smaller number, the default holds.
int SeedCount() {
  const char* steps = std::getenv("VARNHOLT_RANDOM_STEPS");
  return std::max(kDefaultSeeds, steps ? (std::atoi(steps) + kStepsPerSeed - 1) / kStepsPerSeed : 0);
}

// Brings the three ways in which the library can end an edit, a code, a current error and an
// exception, into the model's form. An unexpected code becomes a text such as "code 1", which
// equals no outcome of the model.
template <class Edit>
Outcome OutcomeOf(Edit edit) {
  // An edit that fails without an error of its own leaves an earlier one current.
  NUQError::NUQGetLastError();
  try {
    const HRESULT result = edit();
    if (result == S_OK) return Plain::kDone;
    if (const NUQErrorPtr error = NUQError::NUQGetLastError()) return error->GetMsgId();
    return result == E_FAIL ? Plain::kFailed : "code " + std::to_string(static_cast<std::int32_t>(result));
  } catch (const NUQError& error) {
    return error.GetMsgId();
  }
}

// Joins the parts with spaces: "add" with 3 and 5 gives "add 3 5".
template <class... Values>
std::string Call(const std::string& edit, const Values&... arguments) {
  return (edit + ... + (' ' + testing::PrintToString(arguments)));
}

/// Thrown to give up an edit for which the assembly has no object, or no room.
struct NotNow {};

// Holds the model and the assembly side by side, tied together by `objects_`, which maps the
// model's ids to library objects. An edit picks its arguments from the model, and `Step` then
// applies it to the assembly and checks that both ended alike. `Compare` reads the whole state
// back afterwards.
class RandomEdits : public AssemblyTest, public testing::WithParamInterface<int> {
 protected:
  // Lists the steps after a failure only. The seed repeats the run, and the list shows how the
  // assembly came to be.
  void TearDown() override {
    if (!HasFailure()) return;
    std::string story;
    for (const std::string& step : steps) story += "\n  " + step;
    ADD_FAILURE() << "seed " << GetParam() << " failed at the last of these " << steps.size() << " steps:" << story;
  }

  void EditAtRandom() {
    using Edit = void (RandomEdits::*)();
    static constexpr std::pair<Edit, int> kWeights[] = {
        {&RandomEdits::CreateReference, 6}, {&RandomEdits::DeleteReference, 2},
        {&RandomEdits::AddInstance, 14},    {&RandomEdits::AttachShape, 2},
        {&RandomEdits::RemoveChild, 6},     {&RandomEdits::Rename, 4},
        {&RandomEdits::Replace, 5},         {&RandomEdits::Move, 6},
        {&RandomEdits::Freeze, 2},          {&RandomEdits::Clone, 3},
        {&RandomEdits::CopyOrCut, 4},       {&RandomEdits::Paste, 10},
        {&RandomEdits::Paint, 10},          {&RandomEdits::GrantOrWithdraw, 3},
        {&RandomEdits::Reposition, 7},      {&RandomEdits::Publish, 4}};
    std::vector<Edit> edits;
    // Puts each edit in as often as its weight says, so an even draw follows the weights: 14
    // entries in 88 add an instance.
    for (const auto& [edit, weight] : kWeights) edits.insert(edits.end(), weight, edit);

    // Draws again until a step has been recorded. An edit given up throws `NotNow` before its
    // first step, so it leaves no trace; in an empty model this goes on until `CreateReference` is
    // drawn.
    for (const std::size_t before = steps.size(); steps.size() == before;) {
      try {
        (this->*OneOf(edits))();
      } catch (const NotNow&) {
      }
    }
  }

  void Compare() {
    // Runs first, so that the comparisons below look up living objects only. Deleting a product
    // also takes its children, and they must have become null as well.
    for (auto entry = objects_.begin(); entry != objects_.end();) {
      const bool exists = model_.Exists(entry->first);
      EXPECT_EQ(!entry->second->IsNull(), exists) << entry->first;
      // Erasing invalidates the iterator, so the loop goes on from the one that `erase` returns.
      entry = exists ? std::next(entry) : objects_.erase(entry);
    }
    for (const Id product : References(Kind::Product)) {
      CompareChildren(product);
      CompareDescent(product);
      ComparePorts(product);
    }
    for (const Id shape : References(Kind::Shape)) {
      EXPECT_EQ(IdsOf(Rep::InstancesOf(objects_.at(shape))), model_.InstancesOf(shape)) << "uses of " << shape;
    }
    for (const Ids& path : model_.Paths(Kind::Product)) {
      ComparePosition(path);
      CompareOccurrence(path);
      CompareColor(path);
    }
    for (const Ids& path : model_.Paths(Kind::Shape)) CompareColor(path);

    EXPECT_THAT(recorder.Reports(), testing::Each(testing::AnyOfArray(kExpectedLogs)));
    // Leaves the next step to be judged by its own reports.
    recorder.Clear();
  }

  // Its size drives the loop in `EditAtRandom` and the end of the test, so an edit has to record
  // itself here.
  std::vector<std::string> steps;

 private:
  void CreateReference() {
    const bool isShape = OneIn(5);
    const Kind kind = isShape ? Kind::Shape : Kind::Product;
    // Gives up before the model is touched. After the call to `model_` below, the assembly would
    // have to follow.
    if (References(kind).size() == (isShape ? kMaxShapes : kMaxProducts)) throw NotNow();
    const std::string name = OneOf(isShape ? kShapeNames : kProductNames);
    Step(Call("create", name), model_.Create(kind, name), [&] {
      made_ = isShape ? Rep::Shape(name) : Reference(name);
      return S_OK;
    });
  }

  void DeleteReference() {
    const Id reference = OneOf(References(OneIn(4) ? Kind::Shape : Kind::Product));
    // May choose a reference still in use, which both sides must refuse. If the model has deleted
    // it, `objects_` still has the entry, because `Compare` clears it later.
    Step(Call("delete", reference), model_.Delete(reference), [&] { return TryDelete(objects_.at(reference)); });
  }

  void AddInstance() {
    RequireRoom();
    const Id father = AnyProduct();
    const Id reference = AnyProduct();
    // The model's edit is an argument and so is complete before `Step` begins. Father and
    // reference may be the same or form a cycle; such refusals are compared too.
    Step(Call("add", father, reference), model_.Add(father, reference),
         [&] { return Get<NUQIPLMProducts>(father)->AddProduct(Get<NUQIPLMProducts>(reference).Get(), made_.Out()); });
  }

  void AttachShape() {
    RequireRoom();
    const Id father = AnyProduct();
    const Id shape = OneOf(References(Kind::Shape));
    Step(Call("attach", father, shape), model_.Add(father, shape), [&] {
      return Get<NUQIPLMRepInstances>(father)->AddRepInstance({}, Get<NUQIPsiRepresentationReference>(shape).Get(),
                                                              made_.Out());
    });
  }

  void RemoveChild() {
    // Below nine children nothing is removed, which keeps the assembly from melting away.
    if (model_.children.size() < kMaxChildren / 2) throw NotNow();
    // A copy, taken with both objects beforehand: when the lambda runs, the model no longer knows
    // the child.
    const auto entry = OneOf(model_.children);
    const Object child = objects_.at(entry.first);
    const Object father = objects_.at(entry.second.father);
    Step(Call("remove", entry.first), model_.Remove(entry.first), [&] {
      if (entry.second.kind == Kind::Port) return As<NUQIPLMPorts>(father)->RemovePort(child.Get());
      if (entry.second.kind == Kind::Shape) return As<NUQIPLMRepInstances>(father)->RemoveRepInstance(child.Get());
      return TryRemove(father, child);
    });
  }

  void Rename() {
    const Id instance = AnyInstance();
    std::string name = OneOf(kProductNames);
    // A statement of its own, so that the two draws have a fixed order.
    name += OneOf(kSuffixes);
    const bool mustBeUnique = OneIn(2);
    Step(Call("rename", instance, name, mustBeUnique), model_.Rename(instance, name, mustBeUnique), [&] {
      // Two ways to rename: this one lets siblings share a name, the name manager refuses a taken
      // one.
      if (!mustBeUnique) return Get<NUQIProduct>(instance)->SetPrdInstanceName(name);
      return Get<NUQIPLMInstanceNameManager>(FatherOf(instance))
          ->UpdatePLMInstanceName(objects_.at(instance).Get(), name);
    });
  }

  void Replace() {
    const Id instance = AnyInstance();
    const Id reference = AnyProduct();
    const bool everywhere = OneIn(3);
    Step(Call("replace", instance, reference, everywhere), model_.Replace(instance, reference, everywhere), [&] {
      NUQIPLMProducts_var replaced;
      return Get<NUQIPLMProducts>(FatherOf(instance))
          ->ReplaceProduct(Get<NUQIPLMProducts>(instance).Get(), Get<NUQIPLMProducts>(reference).Get(), everywhere,
                           replaced.Out());
    });
  }

  void Move() {
    const Id instance = AnyInstance();
    const Pose pose = AnyPose();
    const bool isOnwards = OneIn(2);
    // Moving on applies the new pose after the present one: a shift of 5 takes x = 10 to 15, and a
    // quarter turn about z swings (10, 0, 0) round to (0, 10, 0). It is worked out before
    // `model_.Move` overwrites the old pose.
    const Pose end = isOnwards ? Plain::Compose(pose, model_.children.at(instance).pose) : pose;
    Step(Call(isOnwards ? "move on" : "move", instance, pose), model_.Move(instance, end), [&] {
      const auto movable = Get<NUQIMovable>(instance);
      const NUQMathTransformation transformation(pose);
      return isOnwards ? movable->ApplyTransformation(transformation) : movable->SetAbsPosition(transformation);
    });
  }

  void Freeze() {
    const Id instance = AnyInstance();
    const bool isFrozen = OneIn(2);
    // Freezing what is frozen already, or freeing what is free, is expected to succeed.
    Step(Call("freeze", instance, isFrozen), model_.Freeze(instance, isFrozen), [&] {
      const auto freeze = Get<PLMIFreeze3DPositionedObject>(instance);
      return isFrozen ? freeze->Freeze3DPositionedObject() : freeze->UnFreeze3DPositionedObject();
    });
  }

  void Clone() {
    RequireRoom();
    const Id instance = AnyInstance();
    Step(Call("clone", instance), model_.Clone(instance), [&] {
      NUQListPtrNUQIPLMComponent clones;
      const HRESULT result =
          Get<NUQIPLMProductCloneInstance>(FatherOf(instance))->CloneInstances({objects_.at(instance)}, clones);
      // Any other number of clones leaves `made_` empty, and `Step` then reports the difference.
      if (clones.Size() == 1) made_ = clones.First();
      return result;
    });
  }

  /// The record stays on the clipboard through whatever edits follow.
  void CopyOrCut() {
    const Kind kind = OneIn(5) ? Kind::Shape : Kind::Product;
    const bool isReference = OneIn(6);
    const Ids path = isReference ? Ids{OneOf(References(kind))} : OneOf(model_.Paths(kind));
    // A reference alone is not cut, because cutting removes the last element as a child.
    const bool isCut = !isReference && OneIn(4);
    // The conditional runs just one of the two edits on the model. After a cut the lambda can
    // still find the child, since `objects_` is cleared later.
    Step(Call(isCut ? "cut" : "copy", path), isCut ? model_.Cut(path) : model_.Copy(path),
         [&] { return (isCut ? NUQPLMCopyServices::Cut : NUQPLMCopyServices::Copy)({ListOf(path)}, clipboard_); });
  }

  void Paste() {
    RequireRoom();
    // Until something has been copied, the model has no path to paste from either.
    if (!clipboard_) throw NotNow();
    const Ids path = OneIn(2) ? Ids() : OneOf(model_.Paths(Kind::Product));
    const Id root = path.empty() ? AnyProduct() : FatherOf(path.front());
    const Id target = path.empty() ? root : path.back();
    // For [4, 9] the root is the father of 4, the target is instance 9, and the copy goes under
    // the reference of 9. With an empty path a product serves as root, target and father.
    const Id father = path.empty() ? root : model_.children.at(target).reference;
    // An empty path is a context too, namely the root itself. That differs from no context, where
    // the copy keeps its stored pose.
    const auto context = OneIn(4) ? std::nullopt : std::optional(path);
    Step(Call("paste", target, context), model_.Paste(father, context), [&] {
      // The library wants the context with its root in front, then the instances downwards.
      Objects destination{objects_.at(root)};
      destination.AppendAll(ListOf(path));
      Objects pasted;
      const HRESULT result =
          Clipboard::TryPaste(objects_.at(target), clipboard_, context ? destination : Objects(), pasted);
      if (pasted.Size() == 1) made_ = pasted.First();
      return result;
    });
  }

  void Paint() {
    const Ids path = OneIn(8) ? Ids{AnyProduct()} : OneOf(model_.Paths(OneIn(4) ? Kind::Shape : Kind::Product));
    // No colour means removing it. It needs a value apart from the numbers, because 0 is a colour
    // as well.
    const Plain::Color color = OneIn(4) ? Plain::Color() : Below(1 << 24);
    Step(Call("paint", path, color), model_.Paint(path, color), [&] {
      if (!color) return ColorTarget(path)->RemoveAllPersistedPGP();
      NUQVisPropertiesValues values;
      values.SetCode(NUQVisPropertyType::Color, *color);
      return ColorTarget(path)->SetAllPersistedPGP(values);
    });
  }

  void GrantOrWithdraw() {
    const Ids path = OneOf(model_.Paths(Kind::Product));
    // May be refused where the level below is not granted; `Reposition` covers the orderly way.
    SetRepositionable(path, OneIn(2));
  }

  void SetRepositionable(const Ids& path, bool isRepositionable) {
    // A step of its own, so grants made on behalf of `Reposition` appear in the story as well.
    Step(Call("repositionable", path, isRepositionable), model_.SetRepositionable(path, isRepositionable), [&] {
      const auto target = positions_->MakePMRRepositionable(ListOf<NUQOmxList<NUQBaseUnknown>>(path));
      return isRepositionable ? target->SetRepositionable() : target->UnsetRepositionable();
    });
  }

  /// Left to chance, the levels of a long path would hardly ever be granted in the right order.
  void Reposition() {
    const Ids path = OneOf(model_.Paths(Kind::Product));
    // `PositionOf` looks for repositionings from two levels on; a single instance is placed by its
    // own pose.
    if (path.size() < 2) throw NotNow();
    // One time in four the rights are left as they are, so that refusals occur too.
    const bool grants = !OneIn(4);
    // For [a, b, c] this grants [c] and then [b, c], the order that `SetRepositionable` demands.
    // The full path needs no right of its own.
    for (auto level = path.end() - 1; grants && level != path.begin(); --level) {
      if (!model_.IsRepositionable({level, path.end()})) SetRepositionable({level, path.end()}, true);
    }
    const auto pose = OneIn(5) ? std::nullopt : std::optional(AnyPose());
    Step(Call("reposition", path, pose), model_.Reposition(path, pose), [&] {
      const auto target = positions_->MakePMRTarget(ListOf<NUQOmxList<NUQBaseUnknown>>(path));
      return pose ? target->SetPosition(NUQMathTransformation(*pose)) : target->UnsetPosition();
    });
  }

  void Publish() {
    RequireRoom();
    const Kind kind = OneOf(std::array{Kind::Product, Kind::Shape, Kind::Port});
    const Ids path = OneOf(model_.Paths(kind));
    // A port is published from above, through at least one instance, and only while what it shows
    // can still be found.
    if (kind == Kind::Port && (path.size() < 2 || model_.IsBroken(path.back()))) throw NotNow();
    const std::string name = OneOf(kPortNames);
    Step(Call("publish", name, path), model_.Publish(name, path), [&] {
      const Object last = objects_.at(path.back());
      // The instances go in as a path, and a shape or port at its end in a separate argument. A
      // product is simply the path's last instance.
      const auto description = NUQMake<NUQPLOInfo>(InstancesIn<Path>(path), kind == Kind::Shape ? last : nullptr,
                                                   kind == Kind::Port ? last : nullptr, Contract::TIC);
      NUQILinkableObject_var place;
      // Leaves the lambda with the failure, so `CreatePort` is not called without a place.
      NUQ_RETURN_IF_FAILED(description->GetPLO(place));
      NUQIPLMPort_var port;
      const HRESULT result = Get<NUQIPLMPorts>(FatherOf(path.front()))->CreatePort(nullptr, name, nullptr, place, port);
      // Stays null when the port was refused, which is what `Step` expects of an edit that makes
      // nothing.
      made_ = port;
      return result;
    });
  }

  /// Does to the assembly what has just been done to the model. An edit that makes an object leaves it in `made_`.
  template <class Edit>
  void Step(const std::string& call, const Outcome& expected, Edit edit) {
    // An edit makes at most one object, and then the newest id exists but has no entry yet. After
    // a refusal the newest id is either known already or gone from the model.
    const bool makes = model_.Exists(model_.Newest()) && !objects_.contains(model_.Newest());
    // Recorded before the assembly is touched, so a failing step stands last in the story.
    steps.push_back(call + ": " + (makes ? "makes " + std::to_string(model_.Newest()) : expected));
    ASSERT_EQ(OutcomeOf(edit), expected);
    ASSERT_EQ(made_ != nullptr, makes);
    // Empties `made_` for the next step; a leftover object would make an edit without a result
    // look like one that made something.
    if (makes) objects_[model_.Newest()] = std::exchange(made_, nullptr);
  }

  void CompareChildren(Id product) {
    const auto products = Get<NUQIPLMProducts>(product);
    NUQIPrdIterator_var iterator;
    ASSERT_EQ(products->Iterator(iterator.Out()), S_OK);
    const Ids instances = model_.ChildrenOf(product, Kind::Product);
    // Compares the order too: by id, that is, by the time the instances were made.
    EXPECT_EQ(IdsOf(iterator->TakeRest()), instances) << "children of " << product;

    std::map<std::string, Id> firstNamed;
    for (const Id instance : instances) {
      const Plain::Child& child = model_.children.at(instance);
      NUQIPLMProducts_var found;
      EXPECT_EQ(products->GetProductByName(child.name, found.Out()), S_OK);
      // `emplace` keeps the first entry of a name. If 5 and 8 are both called Bolt.2, both
      // searches must find 5, the older one.
      EXPECT_EQ(IdOf(found), firstNamed.emplace(child.name, instance).first->second) << child.name;
      bool isFrozen = false;
      EXPECT_EQ(Get<PLMIFreeze3DPositionedObject>(instance)->Is3DPositionedObjectFrozen(isFrozen), S_OK);
      EXPECT_EQ(isFrozen, child.isFrozen) << instance;
      CompareInstance(instance);
    }

    const Ids shapes = model_.ChildrenOf(product, Kind::Shape);
    EXPECT_EQ(IdsOf(Rep::Shown(objects_.at(product))), shapes) << "shapes of " << product;
    for (const Id instance : shapes) CompareInstance(instance);
  }

  void CompareInstance(Id instance) {
    const Plain::Child& child = model_.children.at(instance);
    const auto object = Get<NUQIPrdObject>(instance);
    EXPECT_EQ(NameOf(object), child.name) << instance;
    EXPECT_EQ(IdOf(object->FatherProduct<NUQBaseUnknown>()), child.father) << instance;
    EXPECT_EQ(IdOf(object->ReferenceObject<NUQBaseUnknown>()), child.reference) << instance;
  }

  void CompareDescent(Id product) {
    NUQListPtrNUQIPLMNavInstance uses;
    EXPECT_EQ(Get<NUQIPLMNavReference>(product)->ListInstances(uses), S_OK);
    // Order counts here as well: an instance that `Replace` moved to this product is expected in
    // its place by id, not at the end.
    EXPECT_EQ(IdsOf(uses), model_.InstancesOf(product)) << "uses of " << product;

    Objects references;
    EXPECT_EQ(Get<NUQIPrdProductChildren>(product)->GetAllChildrenReferences(references), S_OK);
    EXPECT_FALSE(references.Contains(objects_.at(product))) << product << " lies below itself";
    Ids below = IdsOf(references);
    // The order of the descendants is left open. A reference listed twice would still fail,
    // because the expected ids come from a set.
    std::sort(below.begin(), below.end());
    const std::set<Id> expected = model_.Below(product);
    EXPECT_EQ(below, Ids(expected.begin(), expected.end())) << "below " << product;
  }

  void ComparePorts(Id product) {
    std::vector<std::string> names;
    for (const Id port : model_.ChildrenOf(product, Kind::Port)) {
      names.push_back(model_.children.at(port).name);
      EXPECT_EQ(IdOf(Port::Find(objects_.at(product), names.back())), port);
      // Zero means not broken, so the start value makes sure that a status left unwritten does not
      // pass for it.
      int status = -1;
      EXPECT_EQ(Get<NUQIPLMPort>(port)->GetStatus(status, kPublicationBroken), S_OK);
      EXPECT_EQ(status != 0, model_.IsBroken(port)) << "port " << port;
    }
    EXPECT_EQ(Port::Names(objects_.at(product)), names) << "ports of " << product;
  }

  void ComparePosition(const Ids& path) {
    NUQMathTransformation position;
    // This service takes repositioning into account, unlike the position of an occurrence below.
    EXPECT_EQ(NUQPrdOccPositionServices::GetAbsPosition(ListOf<NUQOmxList<NUQIPLMNavInstance>>(path), position), S_OK);
    EXPECT_THAT(position, IsAt(NUQMathTransformation(model_.PositionOf(path)))) << Call("at", path);
  }

  /// Occurrences outlive a step, so this shows whether their trees follow the edits.
  void CompareOccurrence(const Ids& path) {
    NUQIPrdObject_var occurrence;
    // An assertion, because what follows dereferences the occurrence.
    ASSERT_EQ(places_->GetOccurrenceFromPathOfFirstInstances(ListOf<Path>(path), occurrence), S_OK) << Call("at", path);
    NUQIPLMNavReference_var reference;
    EXPECT_EQ(As<NUQIPLMNavOccurrence>(occurrence)->GetRelatedReference(reference.Out()), S_OK);
    EXPECT_EQ(IdOf(reference), model_.children.at(path.back()).reference) << Call("at", path);
    NUQMathTransformation position;
    EXPECT_EQ(As<NUQIPLMNavEntityPosition>(occurrence)->GetAbsPosition(position), S_OK);
    // Occurrences are expected to show the stored poses of their instances, without repositioning.
    EXPECT_THAT(position, IsAt(NUQMathTransformation(model_.StoredPositionOf(path)))) << Call("at", path);
  }

  void CompareColor(const Ids& path) {
    NUQVisPropertiesValues values;
    EXPECT_EQ(ColorTarget(path)->GetAllInheritedPGP(values), S_OK);
    Plain::Color color;
    // Read only if something is defined; otherwise a missing colour could not be told from colour
    // 0.
    if (!values.GetDefinedProperties().IsEmpty()) color = values.GetCode(NUQVisPropertyType::Color);
    EXPECT_EQ(color, model_.ColorOf(path)) << Call("at", path);
  }

  // The generator's sequence is fixed by the standard, and a plain remainder adds nothing that
  // depends on the library, so a seed repeats its numbers. `limit` must not be 0.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool OneIn(int chances) { return Below(chances) == 0; }

  template <class Range>
  typename Range::value_type OneOf(const Range& range) {
    // Makes an empty choice give up the edit, and guards `Below` against a limit of 0. The element
    // is returned as a copy, so it outlives changes to the range.
    if (range.empty()) throw NotNow();
    return *std::next(range.begin(), Below(range.size()));
  }

  Id AnyProduct() { return OneOf(References(Kind::Product)); }
  // Draws the father first, so it gives up when that product has no instances, even if others have
  // some.
  Id AnyInstance() { return OneOf(model_.ChildrenOf(AnyProduct(), Kind::Product)); }

  Pose AnyPose() {
    Pose pose = Plain::kIdentity;
    for (int turns = Below(4); turns > 0; --turns) pose = Plain::Compose(OneOf(kQuarterTurns), pose);
    // Whole numbers from -100 to 100. With quarter turns and small depths the sums stay exact, so
    // rounding cannot cause a difference.
    for (int axis = 0; axis < 3; ++axis) pose[9 + axis] = Below(201) - 100;
    return pose;
  }

  void RequireRoom() const {
    // Equality is enough, since an edit adds at most one child and those that add one ask here
    // first.
    if (model_.children.size() == kMaxChildren) throw NotNow();
  }

  Ids References(Kind kind) const {
    Ids ids;
    for (const auto& [id, reference] : model_.references) {
      if (reference.kind == kind) ids.push_back(id);
    }
    return ids;
  }

  Id FatherOf(Id child) const { return model_.children.at(child).father; }

  template <class Interface>
  NUQHandle<Interface> Get(Id id) const {
    // The conversion to the handle asks the object for the interface. An id without an object
    // throws in `at`.
    return objects_.at(id);
  }

  template <class List = Objects>
  List ListOf(const Ids& ids) const {
    std::vector<Object> objects;
    for (const Id id : ids) objects.push_back(objects_.at(id));
    return List(objects.begin(), objects.end());
  }

  /// Without a last element that is no product instance.
  template <class List>
  List InstancesIn(Ids path) const {
    // Works on a copy of the path. The path of a shape or port directly under its product becomes
    // empty.
    if (model_.children.at(path.back()).kind != Kind::Product) path.pop_back();
    return ListOf<List>(path);
  }

  /// 0 for null and for a stranger.
  Id IdOf(const Object& object) const {
    // Searches by identity through the whole map, which is affordable while the assembly is small.
    for (const auto& [id, known] : objects_) {
      if (known == object) return id;
    }
    return 0;
  }

  template <class Range>
  Ids IdsOf(const Range& objects) const {
    Ids ids;
    // Unknown objects stay in the list as 0, so a stray one spoils the comparison instead of
    // vanishing.
    for (const auto& object : objects) ids.push_back(IdOf(object));
    return ids;
  }

  NUQOmxSR<NUQIPrdPGPTarget> ColorTarget(const Ids& path) const {
    const Object last = objects_.at(path.back());
    // A reference alone must be handled first: it is no child, and `children.at` below would throw
    // for it.
    if (model_.references.contains(path.back())) return colors_->MakePGPTarget(NUQNavReferenceSR(last));
    const bool isShape = model_.children.at(path.back()).kind == Kind::Shape;
    return colors_->MakePGPTarget(InstancesIn<NUQOmxList<NUQBaseUnknown>>(path), isShape ? last.Get() : nullptr,
                                  nullptr);
  }

  // The parameter is the seed, so each seed is a separate test with its own sequence of edits.
  std::mt19937 random_{static_cast<std::mt19937::result_type>(GetParam())};
  Plain::Model model_;
  // Gains entries in `Step` and loses them in `Compare`; in between it may still hold objects that
  // an edit has just deleted.
  std::map<Id, Object> objects_;
  // Carries a new object from an edit's lambda to `Step`, and is null between steps.
  Object made_;
  // The library's counterpart of the path and snapshot that the model keeps after a copy.
  NUQIPLMClientCoreCCPRecord_var clipboard_;
  const NUQIPrdPGPTargetFactory_var colors_ =
      NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const NUQIPrdPMRTargetFactory_var positions_ =
      NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
  const NUQIPrdLinkableObjectFactory_var places_ = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
};

TEST_P(RandomEdits, LeaveTheAssemblyAsThePlainModel) {
  // Stops at the first difference, because from then on model and assembly no longer match and
  // further failures would say nothing new.
  while (steps.size() < kStepsPerSeed && !HasFailure()) {
    EditAtRandom();
    if (!HasFailure()) Compare();
  }
}

// The upper bound is not included: by default the seeds are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seed, RandomEdits, testing::Range(0, SeedCount()));

}  // namespace
