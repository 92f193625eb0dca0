// The replaceable allocation functions of the program, all of them, so that each allocation and its release meet the
// same allocator.

#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

// Allocations still to come up to and including the one that fails; zero means that none is due.
// Constant initialisation sets it before any dynamic initialiser can call operator new.
constinit std::size_t countdown = 0;
constinit bool hasFailed = false;

// Fires once for each arming. After FailAt(3) the count goes 3, 2, 1, 0 and the third allocation
// fails; it then rests at zero, so later ones go through.
bool MustFail() {
  if (countdown == 0 || --countdown != 0) return false;
  hasFailed = true;
  return true;
}

void* Allocate(std::size_t size, std::size_t alignment = 0) noexcept {
  if (MustFail()) return nullptr;
  // malloc(0) may return null, which AllocateOrThrow would take for a failure.
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at
  // alignment 32 become 64.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
  void* memory = Allocate(size, alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

// Counts from the next allocation, so 1 fails that one, while 0 arms nothing.
void FailingAllocation::FailAt(std::size_t number) {
  countdown = number;
  hasFailed = false;
}

// The flag outlives the disarming and is cleared by the next FailAt.
bool FailingAllocation::Disarm() {
  countdown = 0;
  return hasFailed;
}

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms share the countdown, but their caller sees a null pointer instead of
// std::bad_alloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// free takes memory from both malloc and aligned_alloc, so every form below can ignore size and
// alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
