// output_files.hpp: the files a kestrel command writes, staged and then
// committed together, so that a failed or interrupted run never leaves a
// truncated file over an existing one, nor one new output beside a failed one.
//
//   OutputFiles out;
//   out.add_text("out.svg", svg);          // written to a temporary file beside out.svg
//   out.add_file("out.png", [&](const std::filesystem::path& tmp) { write_png(svg, tmp); });
//   out.commit();                           // renames every temporary file into place
//
// Each output is written in full to a temporary file in its target's folder,
// flushed and closed with every error reported; commit() renames them into
// place only when all were written. Standard output ("-") is written at
// commit() and checked, and so is an existing target that is not a regular
// file (/dev/null, a pipe), which is written in place. A run that throws, or is stopped by SIGINT or SIGTERM,
// removes its temporary files and leaves the old files as they were.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kestrel::tool {

class OutputFiles {
public:
    OutputFiles();
    ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Stages text for target ("-": standard output). Throws std::runtime_error
    // naming the file when it cannot be written in full, or when the target is
    // empty or already staged.
    void add_text(const std::string& target, const std::string& text);
    // Stages a file that write() makes at the temporary path it is given.
    void add_file(const std::string& target, const std::function<void(const std::filesystem::path&)>& write);
    // Moves every staged file into place and writes the staged standard output.
    void commit();

private:
    struct Staged {
        std::filesystem::path target;
        std::filesystem::path temporary;
        bool in_place;  // an existing device or pipe: written at commit, never replaced
    };
    std::filesystem::path stage(const std::string& target);
    void discard() noexcept;

    std::vector<Staged> staged_;
    std::string standard_output_;
    bool has_standard_output_ = false;
};

// Removes every staged temporary file at once, allocating nothing: for a
// process that must stop where it stands (a signal, memory run out).
void remove_staged_temporaries() noexcept;

// Flushes standard output and throws std::runtime_error when anything written
// to it was lost (a full disk, a closed pipe).
void check_standard_output();

}  // namespace kestrel::tool
