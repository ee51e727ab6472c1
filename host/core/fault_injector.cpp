/*
 * Counts calls per interned operation and decides on each call whether that call fails with a
 * chosen code. A per-operation fault fires at a call count measured from the calls already made
 * when it was armed. The overall fault fires once at a given total call number, and suite refusals
 * answer acquisitions by name and optional version. on_call is the per-call hook. calls and trace
 * read the counters, and record_sequence keeps the order in which operations were called.
 */
#include "host/core/fault_injector.hpp"

#include <algorithm>

namespace kestrel::host {

// The target count is relative. With 3 calls already counted and nth 2, the fault fires on the 5th
// call. An nth of 0 or less counts as 1, meaning the next call. With repeat set, every later call
// fails too.
void FaultInjector::fail_call(std::string_view operation, std::int64_t nth, KResult code, bool repeat) {
    const OperationId op = intern_operation(operation);
    if (counts_.size() <= op) counts_.resize(op + 1, 0);
    faults_.push_back({op, counts_[op] + std::max<std::int64_t>(nth, 1), code, repeat});
}

void FaultInjector::refuse_suite(std::string_view name, std::optional<std::int32_t> version, KResult code) {
    refusals_.push_back({std::string(name), version, code});
}

// Only one overall fault exists at a time: arming again replaces the previous one and forgets
// which operation the last one failed.
void FaultInjector::fail_overall(std::int64_t nth, KResult code) {
    overall_at_ = total_ + std::max<std::int64_t>(nth, 1);
    overall_code_ = code;
    failed_overall_.reset();
}

void FaultInjector::record_sequence(bool on) {
    recording_ = on;
    if (!on) sequence_.clear();
}

// Counts and the total stay as they are. An overall_at_ of 0 never matches, because total_ is
// raised before the comparison in on_call.
void FaultInjector::clear_faults() {
    faults_.clear();
    refusals_.clear();
    overall_at_ = 0;
}

void FaultInjector::reset_counts() { std::fill(counts_.begin(), counts_.end(), 0); }

// The call is counted before any fault is checked, so a failing call still counts. The overall
// fault is checked first and wins over a per-operation fault that matches the same call. Among
// per-operation faults, the first matching one in arming order wins.
KResult FaultInjector::on_call(OperationId op) {
    if (counts_.size() <= op) counts_.resize(op + 1, 0);
    const std::int64_t count = ++counts_[op];
    ++total_;
    if (recording_) sequence_.push_back(op);
    if (total_ == overall_at_) {
        overall_at_ = 0;
        failed_overall_ = op;
        return overall_code_;
    }
    if (faults_.empty()) return kNoErr;
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->op != op) continue;
        // A repeating fault with at_count 5 fires on calls 5, 6, 7 and so on. A one-shot fault is
        // erased, and the return that follows at once keeps the invalidated iterator from being
        // used.
        if (count == it->at_count || (it->repeat && count > it->at_count)) {
            const KResult code = it->code;
            if (!it->repeat) faults_.erase(it);
            return code;
        }
    }
    return kNoErr;
}

// The first refusal in arming order wins when its name matches and it has either no version or the
// same version.
KResult FaultInjector::on_acquire(std::string_view name, std::int32_t version) const {
    for (const SuiteRefusal& r : refusals_) {
        if (r.name == name && (!r.version || *r.version == version)) return r.code;
    }
    return kNoErr;
}

std::int64_t FaultInjector::calls(std::string_view operation) const {
    const OperationId op = intern_operation(operation);
    return op < counts_.size() ? counts_[op] : 0;
}

// Operations with a zero count are left out, so after reset_counts the map is empty.
std::map<std::string, std::int64_t> FaultInjector::trace() const {
    std::map<std::string, std::int64_t> out;
    for (OperationId op = 0; op < counts_.size(); ++op) {
        if (counts_[op] != 0) out.emplace(operation_name(op), counts_[op]);
    }
    return out;
}

}  // namespace kestrel::host
