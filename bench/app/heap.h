// What the process holds, and how often it asks for more. This program has its own operator new, to count with.
#pragma once

#include <cstddef>

namespace Bench {

// The engine's pools of blocks (see large_pages.h) count as heap in each of these.

/// The calls of operator new that this thread has made, and the blocks that it has taken from the pools.
size_t AllocationCount();

/// Allocated and not yet freed, by any thread. With a software driver, that includes what is on the graphics device.
double HeapBytes();
/// What operator new and the pools have handed out and not yet taken back: the C++ objects of the module and its host,
/// without what C libraries such as the graphics driver allocate for themselves.
double ObjectBytes();
/// Freed, and kept by the C library for its next allocations. Much of it is resident.
double HeapFreeBytes();

double ResidentBytes();

}  // namespace Bench
