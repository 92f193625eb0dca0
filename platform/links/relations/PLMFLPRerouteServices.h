#pragma once

#include "PLMLinkFacade.h"

/// Semantic relations, each with the path that it is to point at instead.
class NUQOmbRerouteRequest {
 public:
  void AddExplicitReroute(PLMLinkFacade relation, NUQComplexId target) {
    reroutes_.emplace_back(std::move(relation), std::move(target));
  }
  bool IsEmpty() const { return reroutes_.empty(); }

 private:
  friend struct PLMFLPRerouteServices;

  std::vector<std::pair<PLMLinkFacade, NUQComplexId>> reroutes_;
};

/// Carries out reroute requests.
struct PLMFLPRerouteServices {
  /// Re-points all the relations, which keep their attributes and their places, or none: a broken relation or an
  /// empty path gives E_INVALIDARG.
  static HRESULT ExecuteExplicitReroute(const NUQOmbRerouteRequest& request);
};
