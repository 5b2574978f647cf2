/*
 * Drives all web requests from one curl multi handle, polled in the Services phase of the loop.
 * Send adds a transfer to the shared list and returns a task that waits for its Ended signal. Poll
 * lets curl work, marks what finished or ran out of time, drops those transfers and then wakes
 * their waiters.
 */
#include "engine/net/WebRequest.h"

#include <list>

#include "engine/Loop.h"
#include "engine/Prelude.h"
#include "engine/net/WebTransfer.h"

namespace Engine {
namespace {

constexpr int kFrameMilliseconds = 16;

class Network {
public:
    Network() { Loop::Add(Phase::Services, {this, &Network::Poll}); }

    Task<> Start(Ref<WebRequest> request) { return _transfers.emplace_back(_multi.get(), request).Ended.Wait(); }

private:
    void Poll() {
        if (_transfers.empty()) return;
        // Virtual frames take no time, so without this wait they would run into the time-out of a healthy server.
        if (Clock::IsVirtual()) curl_multi_poll(_multi.get(), nullptr, 0, kFrameMilliseconds, nullptr);
        // Comes before Watch, so an exchange that completes in this frame is not failed for its
        // time-out.
        Exchange();

        // Signals are set after the walk, since code they resume may call Start and change the
        // list.
        std::vector<Signal<>> ended;
        _transfers.remove_if([&](WebTransfer& transfer) {
            transfer.Watch();
            if (transfer.HasEnded()) ended.push_back(transfer.Ended);
            return transfer.HasEnded();
        });
        for (const Signal<>& signal : ended) signal.Set();
    }

    void Exchange() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            for (WebTransfer& transfer : _transfers) {
                if (message->msg == CURLMSG_DONE && transfer.Owns(message->easy_handle))
                    transfer.End(message->data.result);
            }
        }
    }

    static CURLM* OpenMulti() {
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    // Declared before the transfers and so destroyed after them, as their destructors still use
    // this handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{OpenMulti(), curl_multi_cleanup};
    std::list<WebTransfer> _transfers;
};

}  // namespace

Task<> WebRequest::Send() {
    return Single<Network>().Start(this);
}

}  // namespace Engine
