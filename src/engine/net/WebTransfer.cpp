/*
 * Sets up one curl easy handle from a WebRequest and writes the outcome back into it. During the
 * exchange Receive appends to the body, while Watch updates the progress and checks the time
 * limit. End or Fail then sets the result, which is what HasEnded looks at. Curl holds pointers to
 * this object and its error buffer, so it must stay at one address.
 */
#include "engine/net/WebTransfer.h"

#include "engine/Prelude.h"

namespace Engine {

// Joins the multi handle as the last step. If anything throws earlier, the destructor does not
// run, and the members free what they hold.
WebTransfer::WebTransfer(CURLM* multi, Ref<WebRequest> request)
    : _multi(multi), _request(std::move(request)), _startTime(Time::Real()) {
    CURL* easy = _easy.get();
    if (!easy) throw std::runtime_error("Cannot start a web request");
    curl_easy_setopt(easy, CURLOPT_URL, _request->Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect must not take a verified exchange somewhere unverified.
    const bool isSecure = ToLower(_request->Url).starts_with("https:");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(_request->RedirectLimit));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (_request->IsPost) {
        // The size must be set before the data, because curl copies that many bytes at the next
        // call; the upload may thus contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request->Upload.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, _request->Upload.data());
    }
    SetHeaders();
    curl_multi_add_handle(_multi, easy);
}

// The handle has to leave the multi handle before the members are destroyed. The easy handle then
// goes before the header list and error buffer it points to.
WebTransfer::~WebTransfer() {
    curl_multi_remove_handle(_multi, _easy.get());
}

// Lower-cased names are the keys, so "Accept" and "accept" share one line and the later wins. A
// caller's own Expect header replaces the default the same way.
void WebTransfer::SetHeaders() {
    // libcurl leaves out "Name:", here the 100-continue hand-shake, and sends "Name;" as an empty value.
    OrderedMap<std::string, std::string> lines{{"expect", "Expect:"}};
    for (const auto& [name, value] : _request->Headers) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("A header holds a line break");
        lines[ToLower(name)] = line;
    }
    for (const auto& [name, line] : lines) _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    curl_easy_setopt(_easy.get(), CURLOPT_HTTPHEADER, _headers.get());
}

// An exception must not pass through curl's C code, so it becomes an error code that fails the
// transfer.
size_t WebTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) noexcept {
    try {
        static_cast<WebTransfer*>(transfer)->_request->_body.append(bytes, size * count);
        return size * count;
    } catch (const std::exception&) {
        return CURL_WRITEFUNC_ERROR;
    }
}

void WebTransfer::Watch() {
    if (HasEnded()) return;
    curl_off_t length = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl reports -1 for an unknown length, which leaves the progress alone; 50 of 200 bytes give
    // 0.25.
    if (length > 0) _request->_progress = std::min(1.0f, static_cast<float>(_request->_body.size()) / length);

    const int limit = _request->TimeoutSeconds;
    if (limit > 0 && Time::Real() - _startTime >= limit) Fail(WebResult::ConnectionError, "Request timeout");
}

void WebTransfer::End(CURLcode code) {
    if (code != CURLE_OK) {
        // Curl's error buffer tells more than the general text for the code, but it can be empty.
        return Fail(WebResult::ConnectionError, _errorText[0] ? _errorText.data() : curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the hundreds: 204 gives 2 and succeeds, 404 gives 4 and fails. The
    // body received so far stays readable either way.
    if (status / 100 != 2) return Fail(WebResult::ProtocolError, fmt::format("HTTP status {}", status));
    _request->_result = WebResult::Success;
    _request->_progress = 1;
}

void WebTransfer::Fail(WebResult result, std::string error) {
    _request->_result = result;
    _request->_error = std::move(error);
}

}  // namespace Engine
