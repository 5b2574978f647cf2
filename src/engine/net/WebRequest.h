/// One HTTP(S) exchange, carried on a little each frame without ever blocking it. Certificates and host names are
/// always verified, and an error status of the server is a failure.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Enum.h"

namespace Engine {

ENUM(WebResult, InProgress, Success, ConnectionError, ProtocolError);

class WebRequest : public Object {
public:
    explicit WebRequest(std::string url) : Url(std::move(url)) {}

    std::string Url;
    bool IsPost = false;
    std::string Upload;
    /// A later header replaces an earlier one of its name.
    std::vector<std::pair<std::string, std::string>> Headers;
    /// For the whole exchange, in real time; 0 for none.
    int TimeoutSeconds = 0;
    int RedirectLimit = 32;

    /// Ends in a later frame, however the exchange went. Throws for a header that holds a line break.
    Task<> Send();

    WebResult Result() const { return _result; }
    /// Empty unless the request failed.
    const std::string& Error() const { return _error; }
    const std::string& Body() const { return _body; }
    /// From 0 to 1; it stays 0 until the end when the server announces no length.
    float DownloadProgress() const { return _progress; }

private:
    friend class WebTransfer;

    WebResult _result = WebResult::InProgress;
    std::string _error;
    std::string _body;
    float _progress = 0;
};

}  // namespace Engine
