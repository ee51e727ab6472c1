// command_errors.cpp: how a command reports the error that ended it, and the
// exit code that tells a refused input from a failed run.
#include <iostream>
#include <new>

#include "commands.hpp"
#include "host/core/input_error.hpp"

namespace kestrel::tool {

int report_failure(const std::string& command, const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        std::cerr << command << ": out of memory\n";
        return kExitFailed;
    }
    std::cerr << command << ": " << e.what() << "\n";
    return dynamic_cast<const host::InputError*>(&e) != nullptr ? kExitRefusedInput : kExitFailed;
}

}  // namespace kestrel::tool
