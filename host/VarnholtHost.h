#pragma once

/// The application around the module.
namespace VarnholtHost {

/// Declares the product schema, the message texts and the knowledge libraries. Only the first call does anything.
void DeclareResources();

/// `DeclareResources`, then has the product modeler initialise itself. Only the first call does anything.
void Start();

/// Starts the host if need be, and keeps a session open for as long as it lives. One may exist at a time.
class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();
};

}  // namespace VarnholtHost
