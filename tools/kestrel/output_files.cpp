// output_files.cpp: staged outputs, renamed into place together.
#include "output_files.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace kestrel::tool {
namespace {

// Temporary files a signal handler removes: fixed storage, since the handler
// may neither allocate nor lock. A slot whose first byte is 0 is free.
constexpr int kMaxTemporaries = 16;
constexpr std::size_t kMaxPath = 4096;
char gTemporaries[kMaxTemporaries][kMaxPath];
volatile std::sig_atomic_t gHandlersInstalled = 0;

extern "C" void remove_temporaries_and_stop(int signal_number) {
    remove_staged_temporaries();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void install_handlers() {
    if (gHandlersInstalled) return;
    gHandlersInstalled = 1;
    std::signal(SIGINT, remove_temporaries_and_stop);
    std::signal(SIGTERM, remove_temporaries_and_stop);
    // A write past the file-size limit then fails with EFBIG, which is
    // reported, instead of ending the process with a half-written file.
    std::signal(SIGXFSZ, SIG_IGN);
}

// SIGINT and SIGTERM wait while one lives: a temporary file is created and
// remembered with no signal in between, so the handler always knows it.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

void remember(const std::filesystem::path& path) {
    const std::string& s = path.native();
    if (s.size() >= kMaxPath) return;
    for (auto& slot : gTemporaries) {
        if (slot[0] != '\0') continue;
        std::memcpy(slot + 1, s.c_str() + 1, s.size());  // all but the first byte, which frees the slot
        slot[0] = s[0];
        return;
    }
}

void forget(const std::filesystem::path& path) {
    for (auto& slot : gTemporaries) {
        if (slot[0] != '\0' && path.native() == slot) slot[0] = '\0';
    }
}

[[noreturn]] void fail(const std::filesystem::path& file, int error) {
    throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(error));
}

// Writes all of text to fd; false with errno set when a write fails.
bool write_all(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes text to file from its start; every failure is reported under the
// name the user gave.
void write_file(const std::filesystem::path& file, const std::string& text, const std::filesystem::path& name) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) fail(name, errno);
    const bool written = write_all(fd, text);
    const int write_error = errno;
    if (::close(fd) != 0 && written) fail(name, errno);
    if (!written) fail(name, write_error);
}

std::string read_whole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

}  // namespace

void remove_staged_temporaries() noexcept {
    for (auto& path : gTemporaries) {
        if (path[0] != '\0') ::unlink(path);
    }
}

OutputFiles::OutputFiles() { install_handlers(); }

OutputFiles::~OutputFiles() { discard(); }

void OutputFiles::discard() noexcept {
    for (const Staged& s : staged_) {
        std::error_code ignored;
        std::filesystem::remove(s.temporary, ignored);
        forget(s.temporary);
    }
    staged_.clear();
}

std::filesystem::path OutputFiles::stage(const std::string& target) {
    if (target.empty()) throw std::runtime_error("an output file name is empty");
    std::filesystem::path path(target);
    std::error_code ec;
    // A link is followed, so the file it names is replaced and the link kept.
    if (std::filesystem::is_symlink(path, ec)) path = std::filesystem::weakly_canonical(path, ec);
    const auto status = std::filesystem::status(path, ec);
    const bool in_place = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    for (const Staged& s : staged_) {
        if (s.target == path || std::filesystem::weakly_canonical(s.target, ec) == std::filesystem::weakly_canonical(path, ec))
            throw std::runtime_error("two outputs name the same file " + target);
    }
    const std::filesystem::path folder = in_place                 ? std::filesystem::temp_directory_path()
                                         : path.has_parent_path() ? path.parent_path()
                                                                  : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".kestrel-XXXXXX")).string();
    staged_.reserve(staged_.size() + 1);
    const SignalsHeld held;
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) fail(path, errno);
    ::close(fd);
    staged_.push_back({path, pattern, in_place});
    remember(staged_.back().temporary);
    return staged_.back().temporary;
}

void OutputFiles::add_text(const std::string& target, const std::string& text) {
    if (target == "-") {
        if (has_standard_output_) throw std::runtime_error("two outputs name standard output");
        has_standard_output_ = true;
        standard_output_ = text;
        return;
    }
    write_file(stage(target), text, target);
}

void OutputFiles::add_file(const std::string& target, const std::function<void(const std::filesystem::path&)>& write) {
    const std::filesystem::path temporary = stage(target);
    try {
        write(temporary);
    } catch (const std::exception& e) {
        // The writer names the file it was given: name the user's instead.
        std::string message = e.what();
        for (std::size_t at; (at = message.find(temporary.string())) != std::string::npos;)
            message.replace(at, temporary.string().size(), target);
        throw std::runtime_error(message);
    }
}

void OutputFiles::commit() {
    if (has_standard_output_) {
        std::cout << standard_output_;
        check_standard_output();
    }
    for (const Staged& s : staged_) {
        if (s.in_place) {
            // An existing device or pipe is written, never replaced.
            write_file(s.target, read_whole(s.temporary), s.target);
            std::error_code ignored;
            std::filesystem::remove(s.temporary, ignored);
            forget(s.temporary);
            continue;
        }
        // mkstemp makes the file readable by its owner alone; give it the
        // permissions a newly created file would have.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(s.temporary.c_str(), 0666 & ~mask);
        std::error_code ec;
        std::filesystem::rename(s.temporary, s.target, ec);
        if (ec) throw std::runtime_error("cannot write " + s.target.string() + ": " + ec.message());
        forget(s.temporary);
    }
    staged_.clear();
}

void check_standard_output() {
    std::cout.flush();
    if (!std::cout) throw std::runtime_error("cannot write standard output");
}

}  // namespace kestrel::tool
