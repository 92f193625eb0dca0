#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// What a product structure should be after a series of edits. It shares no code with the library and has no index:
/// every answer is found by looking through everything.
namespace Plain {

/// Names a reference or a child. Ids grow with time and are never used again.
using Id = int;
using Ids = std::vector<Id>;
/// Children from the top down, each under the reference of the one before.
using Path = std::vector<Id>;
using Color = std::optional<int>;

/// A rotation, row by row, and a translation.
using Pose = std::array<double, 12>;
inline constexpr Pose kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
/// `inner` first, then `outer`.
Pose Compose(const Pose& outer, const Pose& inner);

/// How an edit ends: one of these two, or the id of a catalogued error.
using Outcome = std::string;
inline const Outcome kDone = "done";
inline const Outcome kFailed = "E_FAIL";

enum class Kind { Product, Shape, Port };

struct Reference {
  Kind kind;
  std::string name;
};

/// A product instance, a representation instance or a port.
struct Child {
  Kind kind;
  Id father;
  /// 0 for a port.
  Id reference = 0;
  std::string name;
  Pose pose = kIdentity;
  bool isFrozen = false;
  /// What a port publishes.
  Path published;
};

class Model {
 public:
  std::map<Id, Reference> references;
  std::map<Id, Child> children;

  /// What the last edit that made something made.
  Id Newest() const { return newest_; }
  bool Exists(Id id) const { return references.contains(id) || children.contains(id); }
  Ids ChildrenOf(Id father, Kind kind) const;
  Ids InstancesOf(Id reference) const;
  /// The references of the product instances at any depth under a product.
  std::set<Id> Below(Id product) const;
  /// Every path that begins under some reference and ends in a child of the kind.
  std::vector<Path> Paths(Kind kind) const;
  /// With repositioning; without it.
  Pose PositionOf(const Path& path) const;
  Pose StoredPositionOf(const Path& path) const;
  Color ColorOf(const Path& path) const;
  bool IsRepositionable(const Path& path) const;
  bool IsBroken(Id port) const;

  Outcome Create(Kind kind, const std::string& name);
  Outcome Delete(Id reference);
  Outcome Add(Id father, Id reference);
  Outcome Remove(Id child);
  Outcome Rename(Id instance, const std::string& name, bool mustBeUnique);
  Outcome Replace(Id instance, Id reference, bool everywhere);
  Outcome Move(Id instance, const Pose& pose);
  Outcome Freeze(Id instance, bool isFrozen);
  Outcome Clone(Id instance);
  /// Here and in `Paint`, a path may also be a reference alone.
  Outcome Copy(const Path& path);
  Outcome Cut(const Path& path);
  /// `context` leads to `father`. Without it an instance keeps its position in its father, and its own colour.
  Outcome Paste(Id father, const std::optional<Path>& context);
  Outcome Paint(const Path& path, Color color);
  Outcome SetRepositionable(const Path& path, bool isRepositionable);
  Outcome Reposition(const Path& path, const std::optional<Pose>& pose);
  Outcome Publish(const std::string& name, const Path& path);

 private:
  /// An instance, with the values of the paths that begin with it.
  struct Snapshot {
    Child child;
    std::map<Path, int> colors;
    std::map<Path, Pose> positions;
  };

  bool WouldCycle(Id father, Id reference) const { return father == reference || Below(reference).contains(father); }
  bool IsTaken(Id father, Kind kind, const std::string& name, Id except = 0) const;
  Color OverridingColorOf(const Path& path) const;
  Snapshot SnapshotOf(Id instance) const;
  Child& Insert(Child child);
  Child& Restore(const Snapshot& snapshot, Id father);

  Id newest_ = 0;
  std::map<Path, int> colors_;
  std::map<Path, Pose> positions_;
  std::set<Path> repositionable_;
  Path copiedPath_;
  /// None when a reference was copied.
  std::optional<Snapshot> copiedInstance_;
};

}  // namespace Plain
