// studio_server.cpp: routes, the safety checks in front of them, and the page.
#include "tools/kestrel/studio/studio_server.hpp"

#include <cstdio>
#include <random>
#include <stdexcept>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/kestrel/studio/studio_page.hpp"
#include "tools/kestrel/studio/studio_session.hpp"

namespace kestrel::tool::studio {
namespace {

// The same address is used to bind the socket, to check the Host and Origin headers and to build
// the printed address, so all three always agree.
constexpr const char* kLoopback = "127.0.0.1";
// A request may carry the token in this header instead of the ?token= query parameter; when the
// header is present, only the header is compared.
constexpr const char* kTokenHeader = "X-Kestrel-Token";

// Each word is one 32-bit draw from std::random_device printed as exactly eight lowercase hex
// digits, so 4 words give 32 characters; the 9-byte buffer holds those eight digits plus the
// terminating NUL.
std::string random_hex(std::size_t words) {
    std::random_device device;
    std::string out;
    for (std::size_t i = 0; i < words; ++i) {
        char buffer[9];
        std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(device()));
        out += buffer;
    }
    return out;
}

// Compares in time that does not depend on where the texts differ.
bool same_secret(const std::string& a, const std::string& b) {
    // Only a length mismatch returns early; for texts of equal length every byte is visited
    // whatever their content.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Any differing byte leaves a bit set in diff, e.g. 'a' ^ 'c' is 2, so one mismatch anywhere
    // makes the result false.
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Status defaults to 200; the body is serialised compactly by dump().
void send_json(httplib::Response& res, const nlohmann::json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// Every error the API sends has the same {"error": message} shape.
void send_error(httplib::Response& res, int status, const std::string& message) {
    send_json(res, {{"error", message}}, status);
}

// The request body as a JSON object; StudioError 400 otherwise.
nlohmann::json body_object(const httplib::Request& req) {
    // Parsing with exceptions off yields a discarded value instead of throwing, so malformed JSON
    // becomes a 400 rather than reaching the 500 handler; valid JSON that is not an object, such
    // as [1], is refused as well.
    nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw StudioError(400, "the request body must be a JSON object");
    return j;
}

std::string string_field(const nlohmann::json& j, const char* name) {
    // A missing field and a field of another type, such as a number, both give the same 400 naming
    // the field.
    if (!j.contains(name) || !j[name].is_string()) throw StudioError(400, std::string("\"") + name + "\" must be a string");
    return j[name].get<std::string>();
}

// Only a missing parameter is refused; a present but empty value is returned as it is.
std::string query(const httplib::Request& req, const char* name) {
    if (!req.has_param(name)) throw StudioError(400, std::string("the parameter \"") + name + "\" is missing");
    return req.get_param_value(name);
}

}  // namespace

// Four words make 32 hex digits, the token length the header documents.
std::string make_token() { return random_hex(4); }

// Keeps a reference to the session, which must outlive the server, the token, the httplib server
// and the bound port that the Host and Origin checks compare against.
struct StudioServer::Impl {
    StudioSession& session;
    std::string token;
    httplib::Server server;
    // Stays 0 until bind() succeeds, so before that the checks expect ":0".
    int port = 0;

    Impl(StudioSession& s, std::string t) : session(s), token(std::move(t)) {}

    bool host_allowed(const httplib::Request& req) const {
        const std::string host = req.get_header_value("Host");
        const std::string suffix = ":" + std::to_string(port);
        return host == kLoopback + suffix || host == "localhost" + suffix;
    }

    bool origin_allowed(const httplib::Request& req) const {
        // Requests without an Origin header, such as page loads from the address bar, pass this
        // check; only requests that carry one are compared.
        if (!req.has_header("Origin")) return true;
        const std::string origin = req.get_header_value("Origin");
        const std::string suffix = ":" + std::to_string(port);
        // The Origin must be the http scheme with this exact host and port.
        return origin == std::string("http://") + kLoopback + suffix || origin == "http://localhost" + suffix;
    }

    // When the header is present the query parameter is not consulted, so a wrong header fails
    // even if ?token= is right.
    bool token_given(const httplib::Request& req) const {
        if (req.has_header(kTokenHeader)) return same_secret(req.get_header_value(kTokenHeader), token);
        return req.has_param("token") && same_secret(req.get_param_value("token"), token);
    }

    // Runs before routing: Unhandled lets httplib go on to the route, Handled ends the request
    // with the 403 just written. The checks run in the order host, origin, token, and the first
    // one that fails sets the message.
    httplib::Server::HandlerResponse check(const httplib::Request& req, httplib::Response& res) const {
        if (!host_allowed(req)) {
            send_error(res, 403, "this server answers only requests addressed to 127.0.0.1:" + std::to_string(port));
        } else if (!origin_allowed(req)) {
            send_error(res, 403, "requests from other sites are refused");
        } else if (!token_given(req)) {
            send_error(res, 403, "the token is missing or wrong: open the address kestrel studio printed");
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        return httplib::Server::HandlerResponse::Handled;
    }

    // A fresh nonce is made for every page load and appears both in script-src and in the inline
    // script tag built by studio_page, so only that script runs; style-src allows the inline style
    // block, and connect-src limits the script's requests to this origin.
    void page(const httplib::Request&, httplib::Response& res) const {
        const std::string nonce = random_hex(4);
        res.set_header("Content-Security-Policy", "default-src 'none'; script-src 'nonce-" + nonce +
                                                      "'; style-src 'unsafe-inline'; img-src data: blob:; "
                                                      "connect-src 'self'; base-uri 'none'; form-action 'none'; "
                                                      "frame-ancestors 'none'");
        res.set_content(studio_page(nonce), "text/html; charset=utf-8");
    }

    // A JSON API route: the answer of action, or its StudioError.
    template <class Action>
    httplib::Server::Handler api(Action action) {
        // The action is captured by value. Its JSON is sent with status 200, a StudioError keeps
        // its own status, and any other std::exception becomes a 500 carrying its message.
        return [action](const httplib::Request& req, httplib::Response& res) {
            try {
                send_json(res, action(req));
            } catch (const StudioError& e) {
                send_error(res, e.status(), e.what());
            } catch (const std::exception& e) {
                send_error(res, 500, e.what());
            }
        };
    }

    // The API routes capture the session by reference; only the page route needs this.
    void routes() {
        StudioSession& s = session;
        server.Get("/", [this](const httplib::Request& req, httplib::Response& res) { page(req, res); });
        server.Get("/api/state", api([&s](const httplib::Request&) { return s.state(); }));
        server.Post("/api/dialog", api([&s](const httplib::Request& r) { return s.open_dialog(string_field(body_object(r), "filter")); }));
        server.Post("/api/event", api([&s](const httplib::Request& r) { return s.event(string_field(body_object(r), "event")); }));
        server.Post("/api/select", api([&s](const httplib::Request& r) {
            const nlohmann::json j = body_object(r);
            std::vector<int> objects;
            // Each entry must be an integer. The range check runs before narrowing to int, so a
            // value such as 4294967296 is refused instead of wrapping.
            if (!j.contains("objects") || !j["objects"].is_array()) throw StudioError(400, "\"objects\" must be a list of indexes");
            for (const nlohmann::json& i : j["objects"]) {
                if (!i.is_number_integer()) throw StudioError(400, "\"objects\" must be a list of indexes");
                const std::int64_t v = i.get<std::int64_t>();
                if (v < 0 || v > INT32_MAX) throw StudioError(400, "no such object to select");
                objects.push_back(static_cast<int>(v));
            }
            return s.select(objects);
        }));
        server.Post("/api/undo", api([&s](const httplib::Request&) { return s.undo(); }));
        server.Post("/api/redo", api([&s](const httplib::Request&) { return s.redo(); }));
        server.Post("/api/repeat", api([&s](const httplib::Request&) { return s.repeat(); }));
        server.Post("/api/seed", api([&s](const httplib::Request& r) {
            const nlohmann::json j = body_object(r);
            // Only the type is checked here; the session checks the value's range.
            if (!j.contains("seed") || !j["seed"].is_number_integer()) throw StudioError(400, "\"seed\" must be an integer");
            return s.set_seed(j["seed"].get<std::int64_t>());
        }));
        server.Post("/api/open", api([&s](const httplib::Request& r) {
            const nlohmann::json j = body_object(r);
            // A body with "sample" opens that filter's sample document; any other object, even {},
            // reopens the input document.
            return j.contains("sample") ? s.open_sample(string_field(j, "sample")) : s.open_input();
        }));
        server.Post("/api/parameters", api([&s](const httplib::Request& r) {
            const nlohmann::json j = body_object(r);
            // Both "text" and "name" are required before the session is called.
            return s.load_parameters(string_field(j, "text"), string_field(j, "name"));
        }));
        server.Get("/api/about", api([&s](const httplib::Request& r) { return s.about(query(r, "filter")); }));
        // This route does not use api() because it answers with file bytes and a content type
        // instead of JSON; errors are mapped the same way. The file name comes from stem_of, which
        // keeps only letters, digits, '.', '-' and '_', so it cannot break the quoted header
        // value.
        server.Get("/api/export", [&s](const httplib::Request& req, httplib::Response& res) {
            try {
                const Export file = s.export_document(query(req, "format"));
                res.set_header("Content-Disposition", "attachment; filename=\"" + file.file_name + "\"");
                res.set_content(file.bytes, file.content_type);
            } catch (const StudioError& e) {
                send_error(res, e.status(), e.what());
            } catch (const std::exception& e) {
                send_error(res, 500, e.what());
            }
        });
    }

    // The constructor calls this before routes(), so every limit and handler is in place before
    // any route exists.
    void safety() {
        // The library's default also sets SO_REUSEPORT, which would let a
        // second server share a port that one is listening on: only
        // SO_REUSEADDR here, so that a taken port is refused.
        server.set_socket_options([](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // At most 16 << 20 = 16777216 bytes; a larger body gets the library's 413, which the error
        // handler words.
        server.set_payload_max_length(kMaxBody);
        // A connection that sends or receives nothing for 10 seconds is dropped.
        server.set_read_timeout(10, 0);
        server.set_write_timeout(10, 0);
        // Because this runs before routing, an unknown path without a valid token is refused with
        // 403 rather than answered with 404.
        server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) { return check(req, res); });
        // These headers are added after a route has answered.
        server.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
            res.set_header("Cache-Control", "no-store");
            res.set_header("X-Content-Type-Options", "nosniff");
            res.set_header("Referrer-Policy", "no-referrer");
        });
        // Statuses the library sets itself (no route, body too large, bad
        // request line) get a message too.
        server.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
            // Responses that already have a body, such as JSON errors from a route or from
            // check(), keep it unchanged.
            if (!res.body.empty()) return;
            std::string message = "request refused";
            // Statuses not listed below keep the generic "request refused".
            if (res.status == 404) message = "nothing at " + req.path;
            if (res.status == 413) message = "the request body is larger than " + std::to_string(kMaxBody) + " bytes";
            if (res.status == 405) message = "this address does not take " + req.method;
            if (res.status == 400) message = "malformed request";
            send_error(res, res.status, message);
        });
        // The exception itself is ignored, so its text never reaches the client; the reply is
        // always a plain 500.
        server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            send_error(res, 500, "internal error");
        });
    }
};

// The Impl keeps the session by reference, so the session must outlive this server.
StudioServer::StudioServer(StudioSession& session, std::string token)
    : impl_(std::make_unique<Impl>(session, std::move(token))) {
    impl_->safety();
    impl_->routes();
}

// Stops a server that is still listening; otherwise nothing happens.
StudioServer::~StudioServer() { stop(); }

// With port 0 the library picks a free port and returns it, or a negative value on failure; with
// an explicit port, such as 8123, the result is 8123 on success or -1 on failure. The result is
// stored so the Host and Origin checks match the real port.
int StudioServer::bind(int port) {
    const int bound = port == 0 ? impl_->server.bind_to_any_port(kLoopback)
                                : (impl_->server.bind_to_port(kLoopback, port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on " + std::string(kLoopback) + ":" + std::to_string(port));
    impl_->port = bound;
    return bound;
}

// The token rides in the query string, so the first page load passes token_given without any
// header.
std::string StudioServer::address() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(impl_->port) + "/?token=" + impl_->token;
}

// Blocks the calling thread until stop() is called.
void StudioServer::run() { impl_->server.listen_after_bind(); }

bool StudioServer::running() const { return impl_->server.is_running(); }

// Checking is_running first makes a call before run(), or a second call, do nothing.
void StudioServer::stop() {
    if (impl_->server.is_running()) impl_->server.stop();
}

}  // namespace kestrel::tool::studio
