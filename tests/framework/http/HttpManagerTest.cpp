/*
 * Sends requests to a loopback server through the static Get and Post calls and checks what the
 * caller gets back. Serve picks its answer by path alone: it echoes the body, describes the
 * request, redirects, or fails with status 500. The fixture gathers the codes handed to the net
 * error callback, while the app gathers logged errors until TakeErrors drains them. Each test
 * therefore checks three separate outcomes: the optional reply, the log, and the callback.
 */
#include "framework/http/HttpManager.h"

#include "engine/net/WebRequest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestApp.h"

namespace VFramework::HotFix {
namespace {

using namespace testing;

void Serve(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/echo") {
        response.body = request.body;
    } else if (request.path == "/describe") {
        // The doubled braces are format escapes, so the reply is a JSON object with code 0 and one
        // line of data. The pieces go in unescaped: a quote in the request body would break the
        // JSON.
        response.body = fmt::format(R"({{"code":0,"data":"{} {} {} {} [{}]"}})", request.method,
                                    request.get_header_value("Content-Type"), request.get_header_value("X-Token"),
                                    request.has_header("X-None"), request.body);
    } else if (request.path == "/moved") {
        response.set_redirect("/describe");
    } else {
        response.status = 500;
    }
}

struct Http : Test {
    Http() {
        // Assigned in the constructor body, when netErrors already exists. Each test has its own
        // fixture, so this also replaces a callback that pointed into the former one.
        HttpManager::OnNetErrorAction() = [this](int code) { netErrors.push_back(code); };
    }

    Testing::TestApp app;
    Testing::LoopbackServer server{Serve};
    std::vector<int> netErrors;
};

TEST_F(Http, GetFollowsRedirectsAndGivesNothingOnFailure) {
    // /moved points to /describe, which names the method it was called with, so finding GET shows
    // that the redirect was followed.
    EXPECT_THAT(app.Await(HttpManager::Get(server.Url() + "/moved")), Optional(HasSubstr("GET")));
    EXPECT_EQ(app.Await(HttpManager::Get(server.Url() + "/broken")), std::nullopt);
    EXPECT_EQ(app.Await(HttpManager::Get("file:///etc/passwd")), std::nullopt);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("500"), HasSubstr("Get请求失败")));
}

TEST_F(Http, PostSendsItsHeadersAndFollowsNoRedirect) {
    const std::string url = server.Url() + "/describe";
    // A header with no value is left out, hence "false" for X-None. The text "0" is expected to
    // arrive as an empty body, hence the empty brackets.
    EXPECT_EQ(app.Await(HttpManager::Post(url, "0", {{"X-Token", "t"}, {"X-None", std::nullopt}})),
              "POST text/plain t false []");
    // The caller's content type replaces the default text/plain although its name is in lower
    // case.
    EXPECT_EQ(app.Await(HttpManager::Post(url, "hi", {{"content-type", "a/b"}})), "POST a/b  false [hi]");

    // A line break in a header value ends the request with a logged exception, and the callback
    // does not hear of it. The unfollowed redirect below counts as a connection error and does
    // reach the callback.
    EXPECT_EQ(app.Await(HttpManager::Post(url, "", {{"X-Token", "t\r\nX-None: 1"}})), std::nullopt);
    EXPECT_EQ(app.Await(HttpManager::Post(server.Url() + "/moved", "")), std::nullopt);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Post请求异常"), HasSubstr("ConnectionError")));
    EXPECT_THAT(netErrors, ElementsAre(ToInt(Engine::WebResult::ConnectionError)));
}

TEST_F(Http, PostUnwrapsTheReply) {
    struct Case {
        const char* body;
        HttpManager::Reply result;
        size_t errors = 0;
    };
    // Codes 1 and -3 pass, as text or as a number, and numeric data comes back as text. Code 2
    // gives nothing and goes to the callback, a missing code gives nothing silently, and malformed
    // replies log one error each.
    const Case cases[] = {
        {R"({"code":"1","data":"ok"})", "ok"},
        {R"({"code":-3,"data":12})", "12"},
        {R"({"code":2,"data":"refused"})"},
        {R"({"data":"no code"})"},
        {""},
        {R"({"code":"x","data":"bad code"})", {}, 1},
        {R"({"code":0})", {}, 1},
        {R"({"code":0,"data":{}})", {}, 1},
        {"not json", {}, 1},
    };
    for (const Case& sample : cases) {
        // The server echoes, so the text posted here is also the reply that gets unwrapped.
        EXPECT_EQ(app.Await(HttpManager::Post(server.Url() + "/echo", sample.body)), sample.result) << sample.body;
        EXPECT_THAT(app.TakeErrors(), SizeIs(sample.errors)) << sample.body;
    }
    EXPECT_THAT(netErrors, ElementsAre(2));
}

}  // namespace
}  // namespace VFramework::HotFix
