// fuzz_dialog_events.cpp: the first byte picks a deliverable, the rest is a
// dialog event script played on its dialog over its sample document, then
// "AI Go" when the dialog ended with OK. Whatever the script, nothing the
// plug-in allocated may be left after its shut-down.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "host/adm/dialog_manager.hpp"
#include "host/plugins/plugin_manager.hpp"

namespace kh = kestrel::host;

namespace {

// Scripts longer than this are cut: each event may regenerate a preview.
constexpr std::size_t kMaxScript = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& libraries = kestrel::fuzz::deliverables();
    if (size == 0 || libraries.empty()) return 0;
    kh::Host host;
    kh::Filter* filter = &kestrel::fuzz::start_on_sample(host, libraries[data[0] % libraries.size()]);

    host.dialogs().push_script(std::string(reinterpret_cast<const char*>(data + 1), std::min(size - 1, kMaxScript)));
    const KResult r = host.plugins().get_parameters(*filter);
    (void)host.dialogs().take_error();
    if (r == kNoErr) host.plugins().go(*filter);

    kestrel::fuzz::shut_down_and_check(host);
    return 0;
}
