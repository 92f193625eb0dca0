#pragma once

/// Asks the processor to bring the cache line at `address` into its caches, for a read soon: for a walk whose next
/// objects are known but lie all over the heap. Never faults, whatever the address, null included.
///
/// The empty statement keeps the hint: the compiler takes a prefetch for an operation without effect, and drops a call
/// of a function that does nothing else.
inline void NUQPrefetch(const void* address) {
  __builtin_prefetch(address);
  asm volatile("" : : "r"(address));
}
