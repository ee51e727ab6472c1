// memory_reserve.hpp: what the command line does when memory runs out.
//
// Some destructors allocate (a large JSON value flattens its children onto a
// stack as it is freed), so unwinding from a failed allocation can itself
// fail inside a noexcept destructor and abort the process. The first failed
// allocation therefore gives back a reserve of address space held since the
// start and throws std::bad_alloc, which leaves room to unwind: the host
// answers the plug-in "out of memory", or the command reports it. A failure
// after that, with no reserve left, stops the process where it stands:
// "kestrel: out of memory" on standard error, the staged temporary outputs
// removed, exit code 1. Never an abort, never a partial file.
//
//   int main() { kestrel::tool::hold_memory_reserve(); ... }
#pragma once

namespace kestrel::tool {

// Maps the reserve (untouched, so it costs address space only) and installs
// the new-handler. Call once, first thing.
void hold_memory_reserve();

}  // namespace kestrel::tool
