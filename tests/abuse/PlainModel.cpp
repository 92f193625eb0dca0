/*
 * Applies edits to two maps, references and children, and works out positions, colours, cycles and
 * broken ports from them on request. Both maps draw their ids from one counter that starts at 1,
 * which leaves 0 free to mean none. An edit checks before it changes anything, so a refused one
 * leaves the model as it was. Colours, positions and rights are keyed by path and stay behind when
 * a child goes; no later id can match them. `Copy` or `Cut` must come before `Paste`, which reads
 * what they stored.
 */
#include "PlainModel.h"

#include <algorithm>

namespace Plain {
namespace {

// The same child seen from one level further down: [4, 9] becomes [9]. The path must not be empty.
Path Tail(const Path& path) { return {path.begin() + 1, path.end()}; }

// Holds for a pure rotation, whose inverse is its transpose; the translation becomes minus the
// transpose times the old one. A shift of (5, 0, 0) alone gives (-5, 0, 0).
Pose Inverse(const Pose& pose) {
  Pose inverse{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      inverse[3 * row + column] = pose[3 * column + row];
      inverse[9 + row] -= pose[3 * column + row] * pose[9 + column];
    }
  }
  return inverse;
}

// `values` is a copy, so erasing from it leaves the model's own map whole.
template <class Value>
std::map<Path, Value> BeginningWith(Id first, std::map<Path, Value> values) {
  std::erase_if(values, [&](const auto& entry) { return entry.first.front() != first; });
  return values;
}

// With 12 as `first`, a value at [4, 9] is also stored at [12, 9]. The entry in `from` stays.
template <class Value>
void HandOver(const std::map<Path, Value>& from, Id first, std::map<Path, Value>& to) {
  for (const auto& [original, value] : from) {
    Path path = original;
    path.front() = first;
    to[path] = value;
  }
}

template <class Value>
Outcome SetOrErase(std::map<Path, Value>& values, const Path& path, const std::optional<Value>& value) {
  values.erase(path);
  if (value) values[path] = *value;
  return kDone;
}

}  // namespace

// Multiplies the rotations and carries the inner translation through the outer one. A quarter turn
// about z around a shift of (1, 0, 0) puts it at (0, 1, 0).
Pose Compose(const Pose& outer, const Pose& inner) {
  Pose pose{};
  for (int row = 0; row < 3; ++row) {
    pose[9 + row] = outer[9 + row];
    for (int step = 0; step < 3; ++step) {
      const double factor = outer[3 * row + step];
      for (int column = 0; column < 3; ++column) pose[3 * row + column] += factor * inner[3 * step + column];
      pose[9 + row] += factor * inner[9 + step];
    }
  }
  return pose;
}

// The map is sorted by id, so the children come in the order they were made.
Ids Model::ChildrenOf(Id father, Kind kind) const {
  Ids found;
  for (const auto& [id, child] : children) {
    if (child.father == father && child.kind == kind) found.push_back(id);
  }
  return found;
}

Ids Model::InstancesOf(Id reference) const {
  Ids found;
  for (const auto& [id, child] : children) {
    if (child.reference == reference) found.push_back(id);
  }
  return found;
}

// A reference already collected is not expanded again. The recursion ends because edits that would
// close a cycle are refused.
std::set<Id> Model::Below(Id product) const {
  std::set<Id> below;
  for (const Id instance : ChildrenOf(product, Kind::Product)) {
    const Id reference = children.at(instance).reference;
    if (below.insert(reference).second) below.merge(Below(reference));
  }
  return below;
}

std::vector<Path> Model::Paths(Kind kind) const {
  std::vector<Path> paths;
  for (const auto& [id, child] : children) {
    if (child.kind == kind) paths.push_back({id});
  }
  // Grows each path upwards by one level per use of its topmost father: [5] leads to [4, 5] if 4
  // instantiates the father of 5. The vector grows during the loop, hence the index and the copy.
  for (std::size_t next = 0; next < paths.size(); ++next) {
    for (const Id above : InstancesOf(children.at(paths[next].front()).father)) {
      Path longer = paths[next];
      longer.insert(longer.begin(), above);
      paths.push_back(longer);
    }
  }
  return paths;
}

Pose Model::PositionOf(const Path& path) const {
  if (path.empty()) return kIdentity;
  const Pose frame = PositionOf({path.begin(), path.end() - 1});
  // For [a, b, c] this tries [a, b, c], then [b, c], then falls back to the pose stored in c, so
  // the widest context wins. A repositioning counts only while the levels below its first are
  // granted; withdrawing a right silences it without erasing it.
  for (Path end = path; end.size() > 1; end = Tail(end)) {
    if (positions_.contains(end) && IsRepositionable(Tail(end))) return Compose(frame, positions_.at(end));
  }
  return Compose(frame, children.at(path.back()).pose);
}

Pose Model::StoredPositionOf(const Path& path) const {
  Pose pose = kIdentity;
  for (const Id instance : path) pose = Compose(pose, children.at(instance).pose);
  return pose;
}

// Looks up [2, 5, 9], then [5, 9], then [9]. A colour on [2, 5] is not consulted, so instances do
// not pass colour down to their children.
Color Model::OverridingColorOf(const Path& path) const {
  if (path.empty()) return std::nullopt;
  return colors_.contains(path) ? colors_.at(path) : OverridingColorOf(Tail(path));
}

Color Model::ColorOf(const Path& path) const {
  const Color color = OverridingColorOf(path);
  return color ? color : OverridingColorOf({children.at(path.back()).reference});
}

// Each shorter ending of the path must be granted too, down to the last child alone.
bool Model::IsRepositionable(const Path& path) const {
  return path.empty() || (repositionable_.contains(path) && IsRepositionable(Tail(path)));
}

bool Model::IsBroken(Id port) const {
  const Path& path = children.at(port).published;
  Id father = children.at(port).father;
  for (const Id step : path) {
    // A step must still hang under what the step before refers to. If 4 is replaced by another
    // reference, a port that publishes [4, 7] breaks although 7 still exists.
    if (!Exists(step) || children.at(step).father != father) return true;
    father = children.at(step).reference;
  }
  // A port that publishes a port is as broken as that one. The chain ends, since a port can name
  // only children made before it.
  return children.at(path.back()).kind == Kind::Port && IsBroken(path.back());
}

bool Model::IsTaken(Id father, Kind kind, const std::string& name, Id except) const {
  const Ids siblings = ChildrenOf(father, kind);
  return std::any_of(siblings.begin(), siblings.end(),
                     [&](Id sibling) { return sibling != except && children.at(sibling).name == name; });
}

Model::Snapshot Model::SnapshotOf(Id instance) const {
  return {children.at(instance), BeginningWith(instance, colors_), BeginningWith(instance, positions_)};
}

// Gives an instance the first free name: with Bolt.1 and Bolt.3 taken it becomes Bolt.2. A port
// has reference 0, skips the loop and keeps its name.
Child& Model::Insert(Child child) {
  for (int number = 1; child.reference; ++number) {
    child.name = references.at(child.reference).name + '.' + std::to_string(number);
    if (!IsTaken(child.father, child.kind, child.name)) break;
  }
  return children.emplace(++newest_, child).first->second;
}

// Pose and frozen state come from the snapshot, the name anew from `Insert`. That call also sets
// `newest_` to the copy's id, so it must run before the values are handed over.
Child& Model::Restore(const Snapshot& snapshot, Id father) {
  Child child = snapshot.child;
  child.father = father;
  Child& copy = Insert(child);
  HandOver(snapshot.colors, newest_, colors_);
  HandOver(snapshot.positions, newest_, positions_);
  return copy;
}

Outcome Model::Create(Kind kind, const std::string& name) {
  references.emplace(++newest_, Reference{kind, name});
  return kDone;
}

// Takes the children along, but not the references they point to.
Outcome Model::Delete(Id reference) {
  if (!InstancesOf(reference).empty()) return kFailed;
  std::erase_if(children, [&](const auto& entry) { return entry.second.father == reference; });
  references.erase(reference);
  return kDone;
}

Outcome Model::Add(Id father, Id reference) {
  if (WouldCycle(father, reference)) return "ProductERR_35";
  Insert({.kind = references.at(reference).kind, .father = father, .reference = reference});
  return kDone;
}

Outcome Model::Remove(Id child) {
  children.erase(child);
  return kDone;
}

Outcome Model::Rename(Id instance, const std::string& name, bool mustBeUnique) {
  Child& child = children.at(instance);
  if (mustBeUnique && IsTaken(child.father, child.kind, name, instance)) return kFailed;
  child.name = name;
  return kDone;
}

Outcome Model::Replace(Id instance, Id reference, bool everywhere) {
  const Child& given = children.at(instance);
  if (given.reference == reference) return "ProductERR_33";
  if (WouldCycle(given.father, reference)) return "ProductERR_35";

  // The list is complete before the loop starts, so changing `given` on the way does no harm. Uses
  // where the new reference would close a cycle are passed over silently.
  for (const Id id : everywhere ? InstancesOf(given.reference) : Ids{instance}) {
    if (!WouldCycle(children.at(id).father, reference)) children.at(id).reference = reference;
  }
  return kDone;
}

Outcome Model::Move(Id instance, const Pose& pose) {
  if (children.at(instance).isFrozen) return kFailed;
  children.at(instance).pose = pose;
  return kDone;
}

Outcome Model::Freeze(Id instance, bool isFrozen) {
  children.at(instance).isFrozen = isFrozen;
  return kDone;
}

Outcome Model::Clone(Id instance) {
  Restore(SnapshotOf(instance), children.at(instance).father).isFrozen = false;
  return kDone;
}

Outcome Model::Copy(const Path& path) {
  copiedPath_ = path;
  copiedInstance_.reset();
  // The snapshot fixes the instance as it is now; later edits or its removal do not reach it.
  if (children.contains(path.back())) copiedInstance_ = SnapshotOf(path.back());
  return kDone;
}

Outcome Model::Cut(const Path& path) {
  Copy(path);
  return Remove(path.back());
}

Outcome Model::Paste(Id father, const std::optional<Path>& context) {
  const Id reference = copiedInstance_ ? copiedInstance_->child.reference : copiedPath_.back();
  if (!Exists(reference)) return kFailed;
  if (WouldCycle(father, reference)) return "ProductERR_803";
  if (!copiedInstance_) return Add(father, reference);

  Child& copy = Restore(*copiedInstance_, father);
  const auto breaksOff = [&](Id upper, Id lower) { return children.at(upper).reference != children.at(lower).father; };
  // Existence is tested first, because `breaksOff` looks the ids up with `at`, which throws for a
  // missing one.
  const bool isOriginalThere =
      std::all_of(copiedPath_.begin(), copiedPath_.end(), [&](Id id) { return Exists(id); }) &&
      std::adjacent_find(copiedPath_.begin(), copiedPath_.end(), breaksOff) == copiedPath_.end();
  if (!isOriginalThere || (copy.kind == Kind::Product && !context)) return kDone;

  if (copy.kind == Kind::Product) {
    copy.isFrozen = false;
    // Keeps the copy where the original is seen: an original at x = 30 pasted into a context at x
    // = 10 gets x = 20.
    copy.pose = Compose(Inverse(PositionOf(*context)), PositionOf(copiedPath_));
  }
  if (const Color color = OverridingColorOf(copiedPath_)) Paint({newest_}, color);
  return kDone;
}

Outcome Model::Paint(const Path& path, Color color) { return SetOrErase(colors_, path, color); }

Outcome Model::SetRepositionable(const Path& path, bool isRepositionable) {
  if (!isRepositionable) {
    repositionable_.erase(path);
    return kDone;
  }
  // Rights are granted from the bottom up: [c] before [b, c]. Withdrawing needs no such order.
  if (!IsRepositionable(Tail(path))) return kFailed;
  repositionable_.insert(path);
  return kDone;
}

Outcome Model::Reposition(const Path& path, const std::optional<Pose>& pose) {
  return pose && !IsRepositionable(Tail(path)) ? kFailed : SetOrErase(positions_, path, pose);
}

Outcome Model::Publish(const std::string& name, const Path& path) {
  const Id owner = children.at(path.front()).father;
  if (IsTaken(owner, Kind::Port, name)) return "ProductERR_2302";
  Insert({.kind = Kind::Port, .father = owner, .name = name, .published = path});
  return kDone;
}

}  // namespace Plain
