// fuzz_draws.cpp: any bytes as a scripted-draws file: refused with a message
// or read as draws in [0, 1).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "host/io/draws_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        for (const float d : kestrel::host::read_draws(in, "fuzz.txt")) {
            if (!(d >= 0.0f && d < 1.0f)) kestrel::fuzz::broken("a draw outside [0, 1) was taken");
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
