#pragma once

/// The hook by which a modeler asks that publications be redrawn when they change. This platform draws nothing, so it
/// only remembers the request for an application that does.
class NUQPublicationRedrawListener {
 public:
  /// A second call changes nothing.
  static void InstantiateAndRegister();
  static bool IsRegistered();
};
