#pragma once

#include <optional>
#include <variant>

#include "PrdComponentOrId.h"

/// The role of a product reference in deformation: it is plain, deformable, or deformed from one deformable source.
/// Each of the two roles is reached only from plain; any other transition gives E_INVALIDARG.
class NUQIPrdDeformabilityTarget : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdDeformabilityTarget);

 public:
  /// The reference is deformed, but its source has been deleted or the link is damaged.
  struct UnreadableLink {};
  /// Empty when the reference is not deformed; only an identifier when the source is not loaded.
  using Source = std::optional<PrdComponentOrId>;
  using DeformedFrom = std::variant<UnreadableLink, Source>;

  virtual bool IsDeformable() const = 0;

  /// S_OK too when it is deformable already.
  virtual HRESULT SetDeformable() = 0;

  virtual DeformedFrom GetDeformedFrom() const = 0;

  /// The source must be deformable and, unless the deformability rules are switched off, agree with this reference in
  /// its type ("ProductERR_3102"), in being a 3D part ("ProductERR_3103") and in its CAD origin ("ProductERR_3104").
  virtual HRESULT SetDeformedFrom(NUQIPrdDeformabilityTarget* source) = 0;

  /// S_OK too when the reference is plain.
  virtual HRESULT UnsetDeformedFrom() = 0;

  /// Whether it is linked to a source, readable or not.
  bool IsDeformed() const {
    const DeformedFrom link = GetDeformedFrom();
    const Source* source = std::get_if<Source>(&link);
    return !source || source->has_value();
  }
};

using NUQIPrdDeformabilityTarget_var = NUQHandle<NUQIPrdDeformabilityTarget>;
