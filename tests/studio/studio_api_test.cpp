// kestrel studio's server and session through HTTP on 127.0.0.1: the safety
// checks and malformed requests, and the dialog run through the live modal
// loop with preview, Cancel, OK, Undo, Redo, Repeat and the saved record.
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/kestrel/studio/studio_server.hpp"
#include "tools/kestrel/studio/studio_session.hpp"

namespace {

using kestrel::tool::studio::StudioServer;
using kestrel::tool::studio::StudioSession;

// Every request in these tests carries this 32-character value in the X-Kestrel-Token header; the
// refusal cases send a different token of the same length and a shorter one.
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

// One studio on a free port of 127.0.0.1, on the Wanderlust sample.
class Studio : public ::testing::Test {
protected:
    // Session, server and client are built in this order because the server is built on the
    // session and the client needs the port that bind returns.
    void SetUp() override {
        session_ = std::make_unique<StudioSession>(kestrel::tool::studio::SessionOptions{KESTREL_PLUGIN_DIR, "", 1});
        server_ = std::make_unique<StudioServer>(*session_, kToken);
        // Port 0 lets the system pick a free port; the real one is kept in port_ for the client,
        // for the foreign Host case and for ATakenPortIsRefused.
        port_ = server_->bind(0);
        // run() is served on its own thread so that this thread can act as the client.
        thread_ = std::thread([this] { server_->run(); });
        // Waits at most 500 × 10 ms = 5 s for running() before the assertion gives up on the
        // server.
        for (int i = 0; i < 500 && !server_->running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(server_->running());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client_->set_connection_timeout(5);
        // Reads may take up to 60 s, so the client waits for requests that run filters or render
        // exports.
        client_->set_read_timeout(60);
        // Each test starts with the wanderlust sample open; a failure here ends the test before
        // its body runs.
        ASSERT_EQ(post("/api/open", {{"sample", "wanderlust"}})->status, 200);
    }

    // Teardown runs in reverse of SetUp: the serving thread is stopped and joined before the
    // server is destroyed, and the session the server was built on goes last.
    void TearDown() override {
        client_.reset();
        server_->stop();
        thread_.join();
        server_.reset();
        session_.reset();
    }

    // The token travels as a header on API calls; only the page request in ThePageNeedsTheToken
    // sends it in the query.
    httplib::Headers headers() const { return {{"X-Kestrel-Token", kToken}}; }

    // The JSON body is serialised with dump(); the Result is empty when no answer arrives, which
    // ok() reports.
    httplib::Result post(const std::string& path, const nlohmann::json& body) {
        return client_->Post(path.c_str(), headers(), body.dump(), "application/json");
    }

    // The state a successful request answers.
    nlohmann::json ok(const httplib::Result& r) {
        // EXPECT rather than ASSERT, so a failed request is recorded and the test goes on with a
        // null value.
        EXPECT_TRUE(r) << "no answer";
        if (!r) return nlohmann::json();
        EXPECT_EQ(r->status, 200) << r->body;
        // Parsing with exceptions off yields a discarded value on bad JSON instead of throwing, so
        // a broken body fails the later comparisons instead of aborting.
        return nlohmann::json::parse(r->body, nullptr, false);
    }

    nlohmann::json state() { return ok(client_->Get("/api/state", headers())); }
    // Sends exactly one dialog event; a body holding two events joined by ';' is refused with 400.
    nlohmann::json event(const std::string& text) { return ok(post("/api/event", {{"event", text}})); }

    // Declaration order also means default destruction would remove the session last; std::thread
    // must be joined before it is destroyed, which TearDown does.
    std::unique_ptr<StudioSession> session_;
    std::unique_ptr<StudioServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::thread thread_;
    int port_ = 0;
};

// A refused request: its status and a JSON message.
struct Refusal {
    // Shown through SCOPED_TRACE, so a failure names its case.
    const char* name;
    // Gets the port as well as the client, because the foreign Host case must build a Host header
    // with the right port.
    std::function<httplib::Result(httplib::Client&, int port)> send;
    int status;
    // Must appear in the "error" field of the answer; the empty part in the file-by-path case
    // checks only the status and the JSON shape.
    const char* message_part;
};

// Headers is a multimap, so emplace adds the token beside any Host or Origin the caller passed in.
httplib::Headers with_token(httplib::Headers h = {}) {
    h.emplace("X-Kestrel-Token", kToken);
    return h;
}

// All cases go to the same server in turn; the final state() check shows that none of them stopped
// it.
TEST_F(Studio, RefusesMalformedAndForeignRequestsWithAMessage) {
    const std::vector<Refusal> cases = {
        {"no token", [](httplib::Client& c, int) { return c.Get("/api/state"); }, 403, "token"},
        {"no token for the page", [](httplib::Client& c, int) { return c.Get("/"); }, 403, "token"},
        {"wrong token", [](httplib::Client& c, int) { return c.Get("/?token=00000000000000000000000000000000"); }, 403, "token"},
        {"token of another length", [](httplib::Client& c, int) { return c.Get("/?token=0123"); }, 403, "token"},
        {"foreign Host", [](httplib::Client& c, int port) {
             // A Host header with the right port but another host name is refused, and the message
             // names 127.0.0.1.
             return c.Get("/api/state", with_token({{"Host", "attacker.example:" + std::to_string(port)}}));
         }, 403, "127.0.0.1"},
        {"foreign Origin", [](httplib::Client& c, int) {
             // A POST that carries a foreign Origin header is refused even when the token is
             // valid.
             return c.Post("/api/undo", with_token({{"Origin", "http://attacker.example"}}), "{}", "application/json");
         }, 403, "other sites"},
        {"unknown address", [](httplib::Client& c, int) { return c.Get("/etc/passwd", with_token()); }, 404, "nothing at"},
        {"a file by path", [](httplib::Client& c, int) { return c.Get("/../../README.md", with_token()); }, 404, ""},
        {"body not JSON", [](httplib::Client& c, int) { return c.Post("/api/event", with_token(), "set 4 5", "text/plain"); }, 400, "JSON object"},
        {"body a JSON list", [](httplib::Client& c, int) { return c.Post("/api/event", with_token(), "[1]", "application/json"); }, 400, "JSON object"},
        {"event not a string", [](httplib::Client& c, int) { return c.Post("/api/event", with_token(), R"({"event": 4})", "application/json"); }, 400, "\"event\""},
        {"two events at once", [](httplib::Client& c, int) { return c.Post("/api/event", with_token(), R"({"event": "ok; ok"})", "application/json"); }, 400, "one event"},
        {"event without a dialog", [](httplib::Client& c, int) { return c.Post("/api/event", with_token(), R"({"event": "ok"})", "application/json"); }, 409, "no dialog"},
        {"unknown filter", [](httplib::Client& c, int) { return c.Post("/api/dialog", with_token(), R"({"filter": "nonesuch"})", "application/json"); }, 404, "nonesuch"},
        {"object out of range", [](httplib::Client& c, int) { return c.Post("/api/select", with_token(), R"({"objects": [0, 9999]})", "application/json"); }, 400, "no such object"},
        {"object not a number", [](httplib::Client& c, int) { return c.Post("/api/select", with_token(), R"({"objects": ["0"]})", "application/json"); }, 400, "indexes"},
        {"negative seed", [](httplib::Client& c, int) { return c.Post("/api/seed", with_token(), R"({"seed": -1})", "application/json"); }, 400, "seed"},
        {"seed past 32 bits", [](httplib::Client& c, int) { return c.Post("/api/seed", with_token(), R"({"seed": 4294967296})", "application/json"); }, 400, "seed"},
        {"nothing to undo", [](httplib::Client& c, int) { return c.Post("/api/undo", with_token(), "{}", "application/json"); }, 409, "undo"},
        {"nothing to repeat", [](httplib::Client& c, int) { return c.Post("/api/repeat", with_token(), "{}", "application/json"); }, 409, "repeat"},
        {"export in an unknown format", [](httplib::Client& c, int) { return c.Get("/api/export?format=gif", with_token()); }, 400, "svg, png or json"},
        {"About without a filter", [](httplib::Client& c, int) { return c.Get("/api/about", with_token()); }, 400, "filter"},
        {"parameters without a run", [](httplib::Client& c, int) {
             // The SVG is well formed, but no filter has run since the sample was opened, so
             // nothing can take the parameters.
             return c.Post("/api/parameters", with_token(), R"({"name": "a.svg", "text": "<svg xmlns='http://www.w3.org/2000/svg'/>"})", "application/json");
         }, 400, "no filter run"},
        {"parameters not XML", [](httplib::Client& c, int) {
             // A truncated tag fails the well-formedness check.
             return c.Post("/api/parameters", with_token(), R"({"name": "a.svg", "text": "<svg"})", "application/json");
         }, 400, "well-formed"},
        {"parameters of an unknown field", [](httplib::Client& c, int) {
             // A JSON preset that names the filter correctly but has a field the filter lacks is
             // refused, and the message names that field.
             return c.Post("/api/parameters", with_token(),
                           R"({"name": "p.json", "text": "{\"filter\": \"TK57_Wanderlust\", \"parameters\": {\"nonesuch\": 1}}"})",
                           "application/json");
         }, 400, "nonesuch"},
        {"body past the limit", [](httplib::Client& c, int) {
             // One byte over StudioServer::kMaxBody is enough for 413.
             return c.Post("/api/event", with_token(), std::string(StudioServer::kMaxBody + 1, ' '), "application/json");
         }, 413, "larger than"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case goes through the fixture's client, so it carries that client's timeouts.
        const httplib::Result r = c.send(*client_, port_);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status) << r->body;
        const nlohmann::json body = nlohmann::json::parse(r->body, nullptr, false);
        // A discarded (unparsable) body is not an object, so this catches answers that are not
        // JSON.
        ASSERT_TRUE(body.is_object()) << r->body;
        // value("error", "") gives "" when the key is missing, so any non-empty part then fails to
        // match.
        EXPECT_NE(body.value("error", "").find(c.message_part), std::string::npos) << r->body;
    }
    // Still serving after all of them.
    EXPECT_EQ(state()["dialog"], nullptr);
}

// A second server on the same session, binding the port the fixture's server already holds, must
// throw std::runtime_error.
TEST_F(Studio, ATakenPortIsRefused) {
    StudioServer second(*session_, kToken);
    EXPECT_THROW(second.bind(port_), std::runtime_error);
}

// The page takes its token from the query string, not a header.
TEST_F(Studio, ThePageNeedsTheTokenAndAllowsOnlyItsOwnScript) {
    const httplib::Result r = client_->Get((std::string("/?token=") + kToken).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    const std::string csp = r->get_header_value("Content-Security-Policy");
    // The policy lets scripts run only with the nonce; the page's script tag must carry it.
    EXPECT_NE(csp.find("script-src 'nonce-"), std::string::npos) << csp;
    EXPECT_NE(r->body.find("<script nonce=\""), std::string::npos);
    // The <!--SCRIPT--> placeholder must be gone from the served page.
    EXPECT_EQ(r->body.find("<!--SCRIPT-->"), std::string::npos);
}

// Opening the dialog previews at once, so the document changes before any event is sent.
TEST_F(Studio, PreviewFollowsEachEventAndCancelRestoresTheDocument) {
    const nlohmann::json before = state();
    const nlohmann::json opened = ok(post("/api/dialog", {{"filter", "wanderlust"}}));
    ASSERT_TRUE(opened["dialog"].is_object());
    EXPECT_EQ(opened["dialog"]["filter"], "TK57_Wanderlust");
    // Preview is on: the chain is drawn before anything is touched.
    EXPECT_NE(opened["document"]["svg"], before["document"]["svg"]);

    // Item 4 holds the copy count, as UndoAndRedo's "set 4 6" giving copies 6 shows.
    const nlohmann::json five = event("set 4 5");
    EXPECT_NE(five["document"]["svg"], opened["document"]["svg"]);
    // A refused event leaves the dialog open and changes nothing.
    const httplib::Result refused = post("/api/event", {{"event", "set 999 1"}});
    // An out-of-range item (999) is answered with 400 and a message naming it, while the dialog
    // stays open and the preview from "set 4 5" stays drawn.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_NE(refused->body.find("999"), std::string::npos) << refused->body;
    const nlohmann::json still = state();
    ASSERT_TRUE(still["dialog"].is_object());
    EXPECT_EQ(still["document"]["svg"], five["document"]["svg"]);
    // Another dialog cannot open over it, nor can the document change under it.
    EXPECT_EQ(post("/api/dialog", {{"filter", "ziggurat"}})->status, 409);
    EXPECT_EQ(post("/api/select", {{"objects", nlohmann::json::array()}})->status, 409);

    const nlohmann::json cancelled = event("cancel");
    EXPECT_EQ(cancelled["dialog"], nullptr);
    // Cancel restores the SVG exactly and leaves no undo entry.
    EXPECT_EQ(cancelled["document"]["svg"], before["document"]["svg"]);
    EXPECT_FALSE(cancelled["can_undo"]);
}

TEST_F(Studio, UndoAndRedoRebuildWholeRunsExactly) {
    const nlohmann::json original = state();
    ok(post("/api/dialog", {{"filter", "wanderlust"}}));
    // The copy count becomes 6 before OK, so last_run records copies 6.
    event("set 4 6");
    const nlohmann::json after = event("ok");
    EXPECT_EQ(after["dialog"], nullptr);
    EXPECT_TRUE(after["can_undo"]);
    EXPECT_EQ(after["last_run"]["parameters"]["copies"], 6);
    // The run used seed 1, and the session's seed moves on to 2 for the next run.
    EXPECT_EQ(after["last_run"]["seed"], 1);
    EXPECT_EQ(after["seed"], 2);  // the next run draws anew

    // Undo and redo take an empty JSON object as the body; each must give back the exact SVG of
    // its state.
    const nlohmann::json undone = ok(post("/api/undo", nlohmann::json::object()));
    EXPECT_EQ(undone["document"]["svg"], original["document"]["svg"]);
    EXPECT_TRUE(undone["can_redo"]);
    const nlohmann::json redone = ok(post("/api/redo", nlohmann::json::object()));
    EXPECT_EQ(redone["document"]["svg"], after["document"]["svg"]);

    // Repeat runs the filter again without its dialog, on what is selected now.
    ok(post("/api/select", {{"objects", {0, 1}}}));
    // Repeat uses the stored run's fields with the current selection of objects 0 and 1, so the
    // object count grows.
    const nlohmann::json repeated = ok(post("/api/repeat", nlohmann::json::object()));
    EXPECT_GT(repeated["document"]["objects"], redone["document"]["objects"]);
    // The repeated run takes the seed that was current (2), not the first run's 1.
    EXPECT_EQ(repeated["last_run"]["seed"], 2);
    const nlohmann::json back = ok(post("/api/undo", nlohmann::json::object()));
    // Undoing the repeat restores both the SVG after the first OK and the selection made before
    // the repeat.
    EXPECT_EQ(back["document"]["svg"], after["document"]["svg"]);
    EXPECT_EQ(back["document"]["selection"], nlohmann::json::array({0, 1}));
}

TEST_F(Studio, SavedResultsCarryTheirRunAndLoadBackAsAPreset) {
    // Seed 42 is set before the run, so the exported record must show 42.
    ok(post("/api/seed", {{"seed", 42}}));
    ok(post("/api/dialog", {{"filter", "wanderlust"}}));
    event("set 4 9");
    event("ok");
    const httplib::Result svg = client_->Get("/api/export?format=svg", headers());
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->status, 200);
    EXPECT_EQ(svg->get_header_value("Content-Type"), "image/svg+xml");
    // The SVG export embeds the run: a kestrel:run element with the filter and seed, and one
    // kestrel:field per parameter.
    EXPECT_NE(svg->body.find("<kestrel:run filter=\"TK57_Wanderlust\""), std::string::npos);
    EXPECT_NE(svg->body.find("seed=\"42\""), std::string::npos);
    EXPECT_NE(svg->body.find("<kestrel:field name=\"copies\" value=\"9\"/>"), std::string::npos);
    const httplib::Result json = client_->Get("/api/export?format=json", headers());
    ASSERT_TRUE(json);
    EXPECT_EQ(nlohmann::json::parse(json->body)["run"]["parameters"]["copies"], 9);
    const httplib::Result png = client_->Get("/api/export?format=png", headers());
    ASSERT_TRUE(png);
    // Byte 0 of the PNG signature is not text, so only bytes 1 to 3 ("PNG") are compared.
    EXPECT_EQ(png->body.substr(1, 3), "PNG");

    // Loaded back, the fields open the next dialog and the seed is the run's.
    ok(post("/api/dialog", {{"filter", "wanderlust"}}));
    // A second run with 3 copies replaces the current fields, so loading the saved 9 below shows a
    // real change.
    event("set 4 3");
    event("ok");
    // The saved SVG text itself is sent back as the preset.
    const nlohmann::json loaded = ok(post("/api/parameters", {{"name", "saved.svg"}, {"text", svg->body}}));
    EXPECT_EQ(loaded["loaded"], "TK57_Wanderlust");
    EXPECT_EQ(loaded["seed"], 42);
    const nlohmann::json opened = ok(post("/api/dialog", {{"filter", "wanderlust"}}));
    for (const auto& item : opened["dialog"]["items"]) {
        // Item 4 (copies) in the next dialog must show the loaded 9 rather than the last run's 3.
        if (item["id"] == 4) {
            EXPECT_EQ(item["value"], 9);
        }
    }
    event("cancel");
}

// Uses a session without a server: open_sample returns the state directly.
TEST(StudioLargeDocument, ReachesThePageAsPng) {
    kestrel::tool::studio::SessionOptions options{KESTREL_PLUGIN_DIR, "", 1};
    // With a limit of 1, every document is sent as PNG instead of inline SVG.
    options.inline_svg_limit = 1;  // every document counts as very large
    StudioSession session(options);
    const nlohmann::json state = session.open_sample("wanderlust");
    EXPECT_EQ(state["document"]["svg"], nullptr);
    // Base64 of the PNG signature.
    EXPECT_EQ(state["document"]["png"].get<std::string>().rfind("iVBORw0KGgo", 0), 0u);
    EXPECT_GT(state["document"]["objects"], 0);
}

TEST_F(Studio, AboutShowsTheFiltersBox) {
    // The About box is asked for by the filter's short name in the query.
    const nlohmann::json about = ok(client_->Get("/api/about?filter=ziggurat", headers()));
    EXPECT_EQ(about["caption"], "Ziggurat Plugin About");
    bool named = false;
    // Passes if any line of the box names the plug-in.
    for (const auto& line : about["lines"]) named = named || line == "Plugin Name: Ziggurat Plugin";
    EXPECT_TRUE(named);
}

}  // namespace
