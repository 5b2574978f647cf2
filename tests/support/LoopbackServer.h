// A real web server on a free loopback port, on threads of its own, that hands every request to one handler.
#pragma once

#include <httplib.h>
#include <openssl/x509.h>

#include <mutex>
#include <thread>

namespace Testing {

// The handler runs on the server's threads while the test runs on its own, so whatever both of
// them touch needs a lock or an atomic, as _requests has here.
class LoopbackServer {
public:
    enum class Security { None, UntrustedCertificate };

    explicit LoopbackServer(httplib::Server::Handler handler, Security security = Security::None)
        : _server(security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer()) {
        // Keeps clients that honour this variable from sending loopback requests through a proxy.
        // It replaces an earlier value and stays set for the whole process.
        setenv("no_proxy", "127.0.0.1", 1);
        // The request is noted before the handler answers, so a client that has its response can
        // already find the request in TakeRequests.
        const auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
            Record(request.target);
            handler(request, response);
        };
        // One request per connection, so that no idle client keeps a server thread busy.
        _server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        // Binding comes before the thread starts, because the URL needs the port that the system
        // picked.
        const int port = _server->bind_to_any_port("127.0.0.1");
        _url = (security == Security::None ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
        // The constructor returns only once the server runs, so a test can connect at once and
        // stop() finds a running server.
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        // Makes listen_after_bind return. Without it the join would wait forever, and without the
        // join the thread's destructor would end the process.
        _server->stop();
        _thread.join();
    }

    const std::string& Url() const { return _url; }

    /// The paths, with their queries, asked for since the last call.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

    /// Announces the whole body, sends its first half and hangs up.
    static void CutOff(httplib::Response& response, const std::string& body) {
        // The provider runs after the handler has returned, hence the copy of the body. For 10
        // bytes the header promises 10, 5 are sent, and false breaks the connection off.
        response.set_content_provider(body.size(), "text/plain", [body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
    }

    /// Sends the first half of the body and then nothing, for as long as the client stays.
    static void Stall(httplib::Response& response, const std::string& body) {
        response.set_content_provider(body.size(), "text/plain", [body](size_t sent, size_t, httplib::DataSink& sink) {
            // `sent` is the offset reached so far. A body of 10 bytes gets 5 in the first call,
            // and later calls arrive with 5 and add nothing.
            if (sent == 0) return sink.write(body.data(), body.size() / 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Turns false when the client has gone, which ends the response and frees its thread.
            return sink.is_writable();
        });
    }

private:
    void Record(const std::string& target) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(target);
    }

    static std::unique_ptr<httplib::Server> SelfSignedServer() {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        // Valid from an hour ago to an hour ahead, so the dates are no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same and the key signs its own certificate, so no authority
        // that a client trusts stands behind it.
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    }

    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace Testing
