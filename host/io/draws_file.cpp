// draws_file.cpp: reads scripted draws line by line, refusing what is not one.
#include "host/io/draws_file.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include "host/core/input_error.hpp"

namespace kestrel::host {
namespace {

// A draws file holds at most this many draws, each on a short line.
constexpr std::size_t kMaxDraws = 10'000'000;
constexpr std::size_t kMaxDrawLine = 100;

// The next line of in, without its newline; false at the end. A line longer
// than kMaxDrawLine is refused before it is read whole (/dev/zero has none).
bool draw_line(std::istream& in, std::string& line, const std::string& where) {
    line.clear();
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') return true;
        if (line.size() == kMaxDrawLine) throw InputError(where + ": a line of more than 100 characters");
        line += c;
    }
    return any;
}

}  // namespace

std::vector<float> read_draws(std::istream& in, const std::string& name) {
    std::vector<float> out;
    std::string line;
    long long number = 0;
    while (draw_line(in, line, name + ":" + std::to_string(number + 1))) {
        ++number;
        const std::string where = name + ":" + std::to_string(number);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream is(line);
        double v;
        std::string rest;
        if (!(is >> v) || (is >> rest) || !(v >= 0.0 && v < 1.0)) {
            throw InputError(where + ": a draw must be a real in [0, 1), got \"" + line + "\"");
        }
        if (out.size() == kMaxDraws) throw InputError(where + ": more than " + std::to_string(kMaxDraws) + " draws");
        // A draw just below 1 stays below 1 in 32 bits.
        float f = static_cast<float>(v);
        if (f >= 1.0f) f = std::nextafter(1.0f, 0.0f);
        out.push_back(f);
    }
    if (in.bad()) throw InputError("cannot read the draws file " + name);
    return out;
}

std::vector<float> read_draws_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputError("cannot read the draws file " + file.string());
    return read_draws(in, file.string());
}

}  // namespace kestrel::host
