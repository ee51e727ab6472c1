// progress.hpp: one line on standard error that tells a person at a terminal
// what long work is doing. Nothing is written unless standard error is a
// terminal and the stage has lasted a second, so short runs, pipes and logs
// see no progress at all.
//
//   Progress progress;                    // starts its ticker when stderr is a terminal
//   progress.stage("dialog events");
//   progress.count(120, 10000);           // "kestrel: dialog events 120/10000 (3 s)"
//   progress.stage("writing outputs");
//   progress.clear();                     // the line is gone; the destructor does it too
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace kestrel::tool {

class Progress {
public:
    Progress();
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void stage(std::string what);                     // a new stage, its count cleared
    void count(std::size_t done, std::size_t total);  // how far the stage is
    void clear();                                     // no stage; the line is wiped

private:
    void tick();
    void wipe_line();  // with mutex_ held

    bool active_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::string stage_;
    std::chrono::steady_clock::time_point stage_start_;
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_{0};
    bool line_shown_ = false;
    std::thread ticker_;
};

}  // namespace kestrel::tool
