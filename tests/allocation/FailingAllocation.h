#pragma once

#include <cstddef>

/// Counts the allocations of the program through `operator new`, and makes one of them fail as if memory had run out:
/// the throwing forms throw `std::bad_alloc`, the others answer null. Only one thread may allocate while it is armed.
namespace FailingAllocation {

/// Arms it: the allocation of that number, counting from 1, fails; those after it succeed.
void FailAt(std::size_t number);
/// Disarms it, and answers whether the allocation of the number has been reached and failed.
bool Disarm();

}  // namespace FailingAllocation
