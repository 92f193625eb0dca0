#pragma once

#include <string_view>

#include "NUQIPsiRepresentationLoadMode.h"

using NUQListOfRepMode = NUQList<NUQIPsiRepresentationLoadMode::LoadingMode>;

/// The modes in which the representations of a product are loaded. An instance answers for its reference. A mode
/// belongs to the representation reference, so all products that show it see the change.
class NUQIPrdWorkMode : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdWorkMode);

 public:
  /// To the setters, a value that is none of the enumerators counts as `PLM`.
  using RepMode = NUQIPsiRepresentationLoadMode::LoadingMode;

  /// `SetWorkMode` for the whole structure: "VisuMode" and "ProdMode" mean `Visualization`, "BRepMode" means `BRep`,
  /// "EditMode" and every other name `Edit`.
  virtual HRESULT SetWorkModeByName(std::string_view modeName) = 0;
  /// Sets the mode of one representation directly, past the switch engine. E_FAIL for an unknown name.
  virtual HRESULT SetRepInstanceWorkMode(RepMode mode, std::string_view repInstanceName) = 0;
  /// Switches the product's representations and, when `recursive`, all those below it; each reference is visited once.
  /// S_FALSE when there is none. A refused or failed switch (see `NUQOmbRepLoader`) gives E_FAIL, with its error
  /// current if it is the only refusal, or else the only failure; the other representations are switched all the same.
  virtual HRESULT SetWorkMode(RepMode mode, bool recursive) = 0;
  /// A failure leaves `mode` as it is.
  virtual HRESULT GetRepInstanceWorkMode(RepMode& mode, std::string_view repInstanceName) const = 0;
  /// Appends the modes of the product's own representations, as far as they can be read. S_FALSE when it has none.
  virtual HRESULT ListRepWorkModes(NUQListOfRepMode& modes) const = 0;
};

using NUQIPrdWorkMode_var = NUQHandle<NUQIPrdWorkMode>;
