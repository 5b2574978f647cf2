/// libcurl's side of one request in flight. It belongs to the multi handle from its construction to its destruction.
#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>

#include "engine/net/WebRequest.h"

namespace Engine {

class WebTransfer {
public:
    WebTransfer(CURLM* multi, Ref<WebRequest> request);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    bool Owns(const CURL* easy) const { return easy == _easy.get(); }
    bool HasEnded() const { return _request->_result != WebResult::InProgress; }
    /// Reports the progress, and ends a transfer that is out of time.
    void Watch();
    void End(CURLcode code);

    Signal<> Ended;

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer) noexcept;
    void SetHeaders();
    void Fail(WebResult result, std::string error);

    CURLM* _multi;
    Ref<WebRequest> _request;
    double _startTime;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace Engine
