// studio_server.hpp: the studio's HTTP server (cpp-httplib) on 127.0.0.1:
// the page and a small JSON API over one StudioSession.
//
// Every request needs the token made at start (?token= in the address, or
// the X-Kestrel-Token header), a Host header naming this server, and, when
// it carries an Origin, this server's origin. Bodies are limited in size;
// a malformed request gets a 4xx with {"error": message}.
//
//   StudioServer server(session, make_token());
//   int port = server.bind(0);         // a free port
//   std::cout << server.address();     // http://127.0.0.1:PORT/?token=...
//   server.run();                      // until stop()
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace kestrel::tool::studio {

class StudioSession;

// 32 hexadecimal digits from the system's random device.
std::string make_token();

class StudioServer {
public:
    static constexpr std::size_t kMaxBody = 16u << 20;  // bytes of one request body

    StudioServer(StudioSession& session, std::string token);
    ~StudioServer();
    StudioServer(const StudioServer&) = delete;
    StudioServer& operator=(const StudioServer&) = delete;

    // Listen on 127.0.0.1 at port (0: any free one); answers the port. Throws
    // std::runtime_error when the port cannot be had.
    int bind(int port);
    std::string address() const;  // the page's address with the token
    void run();                   // serve until stop()
    bool running() const;         // run() is serving
    void stop();                  // from any thread, once running

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kestrel::tool::studio
