/*
 * Sends GET and POST requests as coroutines and turns their outcome into an optional string. A GET
 * hands back the body untouched, while a POST is built with its headers, sent, and its reply
 * unwrapped from a JSON envelope. Failures end in the log and an empty result; one shared listener
 * also hears failed POST results and service error codes. That listener should be installed before
 * the first POST.
 */
#include "framework/http/HttpManager.h"

#include "core/Logger.h"
#include "core/util/StringExtensions.h"
#include "engine/base/Json.h"
#include "engine/net/WebRequest.h"

namespace VFramework::HotFix {
namespace {

using namespace Engine;
using Core::Logger;
using Core::StringExtensions::IsValid;

constexpr int kGetTimeOutSeconds = 5000;
constexpr int kPostTimeOutSeconds = 3;
// Codes 0 and 1 count as success, as does any negative one.
constexpr int kFirstErrorCode = 2;

struct State {
    Action<int> onNetError;
};

Ref<WebRequest> BuildPost(const std::string& url, const std::string& postData, const HttpManager::Headers& header) {
    const auto request = Make<WebRequest>(url);
    request->IsPost = true;
    if (IsValid(postData)) request->Upload = postData;
    request->TimeoutSeconds = kPostTimeOutSeconds;
    request->RedirectLimit = 0;
    request->Headers.emplace_back("Content-Type", "text/plain");
    for (const auto& [name, value] : header) {
        if (value) request->Headers.emplace_back(name, *value);
    }
    return request;
}

// A string is taken as it is, because dump would put quotes around it; the number 12 becomes the
// text 12.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Throws for a reply of another shape than the service's.
HttpManager::Reply Unwrap(const std::string& body) {
    if (!IsValid(body)) return std::nullopt;
    const Json reply = Json::parse(body);
    // Nested objects and arrays are refused, even in fields that are not used; structured data has
    // to arrive encoded as a string.
    if (!reply.is_object() || !std::all_of(reply.begin(), reply.end(), std::mem_fn(&Json::is_primitive))) {
        throw std::runtime_error("the reply is not an object of plain values");
    }
    // Must come before the lookup below, since indexing a constant object with a key it lacks is
    // undefined.
    if (!reply.contains("code")) return std::nullopt;

    // Going through text accepts the code both as a number and as a string, so 5 and "5" are the
    // same error.
    const std::optional<int> code = ParseNumber<int>(TextOf(reply["code"]));
    if (!code) throw std::runtime_error("the reply's code is not an integer");
    if (*code >= kFirstErrorCode) {
        HttpManager::OnNetErrorAction()(*code);
        return std::nullopt;
    }
    // A missing data field throws here and is logged by Post, whereas a null one is a quiet empty
    // reply.
    const Json& data = reply.at("data");
    return data.is_null() ? HttpManager::Reply() : TextOf(data);
}

}  // namespace

// One listener hears two kinds of number, transport results and service codes, and gets nothing to
// tell them apart.
Action<int>& HttpManager::OnNetErrorAction() {
    return Single<State>().onNetError;
}

// A failure here is only logged; the error listener is not called.
Task<HttpManager::Reply> HttpManager::Get(std::string url) {
    try {
        const auto request = Make<WebRequest>(url);
        request->TimeoutSeconds = kGetTimeOutSeconds;
        co_await request->Send();
        if (request->Result() == WebResult::Success) co_return request->Body();
        Logger::LogError("HttpManager.Get() => Get请求失败,error:" + request->Error());
    } catch (const std::exception& error) {
        Logger::LogError(fmt::format("HttpManager.Get() => Get请求出错,Error:{}", error.what()));
    }
    co_return std::nullopt;
}

// Exceptions, such as those for a malformed reply, are logged without reaching the listener. The
// listener itself runs inside the try, so a standard exception it throws is caught here too.
Task<HttpManager::Reply> HttpManager::Post(std::string url, std::string postData, Headers header) {
    try {
        const Ref<WebRequest> request = BuildPost(url, postData, header);
        co_await request->Send();
        if (request->Result() == WebResult::Success) co_return Unwrap(request->Body());
        OnNetErrorAction()(ToInt(request->Result()));
        Logger::LogError("HttpManager.Post() => Post请求失败,result:" + NameOf(request->Result()));
    } catch (const std::exception& error) {
        Logger::LogError(fmt::format("HttpManager.Post() => Post请求异常,Error:{}", error.what()));
    }
    co_return std::nullopt;
}

}  // namespace VFramework::HotFix
