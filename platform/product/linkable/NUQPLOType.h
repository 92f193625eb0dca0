#pragma once

/// What a product linkable object (PLO) is made of, besides its path of first instances.
enum class NUQPLOType {
  /// Nothing at all.
  None = 0,
  /// The path alone.
  Instance = 1,
  RepInstance = 2,
  /// A representation instance and a target inside its representation.
  TargetInRepresentation = 3,
  /// A target without representation instance: a port, a connection, or something in a root representation.
  Target = 4,
};

/// The type of what has these parts; `bare` is the answer when it has neither.
constexpr NUQPLOType NUQPLOTypeOf(bool hasRepInstance, bool hasTarget, NUQPLOType bare) {
  if (hasRepInstance) return hasTarget ? NUQPLOType::TargetInRepresentation : NUQPLOType::RepInstance;
  return hasTarget ? NUQPLOType::Target : bare;
}
