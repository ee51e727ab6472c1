// memory_reserve.cpp: the reserve is mapped directly, not taken from the
// allocator, so releasing it gives the address space back to the system
// whatever allocator the process uses.
#include "memory_reserve.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <new>

#include "output_files.hpp"

namespace kestrel::tool {
namespace {

constexpr std::size_t kReserveBytes = std::size_t{128} << 20;
void* gReserve = nullptr;

void out_of_memory() {
    if (gReserve != nullptr) {
        ::munmap(gReserve, kReserveBytes);
        gReserve = nullptr;
        throw std::bad_alloc();
    }
    // Nothing left to unwind with: stop here, allocating nothing.
    remove_staged_temporaries();
    static const char kMessage[] = "kestrel: out of memory\n";
    (void)!::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    ::_exit(1);
}

}  // namespace

void hold_memory_reserve() {
    void* p = ::mmap(nullptr, kReserveBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p != MAP_FAILED) gReserve = p;
    std::set_new_handler(out_of_memory);
}

}  // namespace kestrel::tool
