// input_error.hpp: the base of every error that refuses something from
// outside the host: a document, a command-line value, a draws file, a dialog
// event script, a run record. Callers that must tell a refused input from a
// failed run (the command line's exit codes) catch InputError; the rest catch
// std::runtime_error as before.
#pragma once

#include <stdexcept>

namespace kestrel::host {

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kestrel::host
