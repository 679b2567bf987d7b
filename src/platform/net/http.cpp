/*
 * Runs requests on libcurl's multi interface without blocking the frame. `Send` hands a `Transfer`
 * to the engine's one `Client`, whose `Pump` moves the data along each frame, finishes what is
 * done and only then calls the callbacks. A request that cannot start is finished at once but
 * reported by the next `Pump`, so a callback never runs inside `Send`. `Fetch` wraps the same path
 * for routines.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "engine/core/faults.h"
#include "platform/net/installation.h"
#include "platform/net/pumped.h"
#include "platform/net/server_link.h"
#include "protocol/fields.h"
#include "protocol/web.h"

namespace Http {
namespace {

constexpr long kConnectMilliseconds = 5000;
constexpr long kMaxConnections = 6;
constexpr long kUploadBytesPerFrame = 512 << 10;
constexpr int kFirstErrorStatus = 400;
constexpr size_t kMaxErrorBytes = 200;

/// One request, from its sending to its reply.
class Transfer {
public:
    // Everything needed from `request` is copied here, by libcurl or into members, so the caller's
    // object may go once `Send` returns.
    Transfer(const Request& request, Callback done) : done_(std::move(done)), maxReplyBytes_(request.maxReplyBytes) {
        curl_easy_setopt(easy_, CURLOPT_URL, Url(request.path).c_str());
        curl_easy_setopt(easy_, CURLOPT_PROXY, "");  // Rooms need a direct route to the same host anyway.
        curl_easy_setopt(easy_, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, kConnectMilliseconds);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        curl_easy_setopt(easy_, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBytesPerFrame);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer, so a `Transfer` must never move. It is not copyable and
        // lives in a `std::list`, whose elements keep their address even when spliced.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

        for (const std::string& header : request.headers) AddHeader(header);
        AddHeader(fmt::format("{}: {}", protocol::kTokenHeader, Installation::Token()));
        if (const char* token = std::getenv(protocol::kOperatorVariable)) {
            AddHeader(fmt::format("{}: {}", protocol::kOperatorHeader, token));
        }
        if (!request.form.empty()) SetForm(request.form);
        if (!request.json.empty()) {
            AddHeader("Content-Type: application/json");
            // The copying option is needed, as `request.json` does not outlive the transfer. It
            // also turns the request into a POST.
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.json.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, because it still refers to the form and the header list.
        curl_easy_cleanup(easy_);
        curl_mime_free(form_);
        curl_slist_free_all(headers_);
    }

    CURL* Handle() const { return easy_; }
    bool Finished() const { return finished_; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        reply_.status = static_cast<int>(status);
        finished_ = true;
        // An error status comes before libcurl's result, since the server's own words say more. An
        // error page that broke off still gives its first part as the message.
        if (status >= kFirstErrorStatus) {
            reply_.error = fmt::format("{} (HTTP {})", protocol::OneLine(reply_.body, kMaxErrorBytes), status);
        } else if (result != CURLE_OK) {
            reply_.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
            // A cut-off body must not pass for a whole one. The status stays, so a reply may have
            // status 200 and still not be `Ok`.
            reply_.body.clear();
        }
    }

    void Report() const {
        if (done_) Faults::Guard(typeid(Reply), [&] { done_(reply_); });
    }

private:
    // Returning fewer bytes than were offered makes libcurl stop with `CURLE_WRITE_ERROR`, which
    // `Finish` reports as too large. A body of exactly `maxReplyBytes_` still fits.
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, Transfer* self) {
        if (self->reply_.body.size() + count > self->maxReplyBytes_) return 0;
        self->reply_.body.append(bytes, count);
        return count;
    }

    void AddHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

    void SetForm(const std::vector<FormPart>& parts) {
        form_ = curl_mime_init(easy_);
        for (const FormPart& part : parts) {
            curl_mimepart* added = curl_mime_addpart(form_);
            curl_mime_name(added, part.name.c_str());
            curl_mime_data(added, part.content.data(), part.content.size());
            if (!part.fileName.empty()) curl_mime_filename(added, part.fileName.c_str());
            if (!part.contentType.empty()) curl_mime_type(added, part.contentType.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_MIMEPOST, form_);
    }

    CURL* easy_ = curl_easy_init();
    curl_mime* form_ = nullptr;
    curl_slist* headers_ = nullptr;
    Callback done_;
    size_t maxReplyBytes_;
    Reply reply_;
    bool finished_ = false;
};

class Client {
public:
    Client() { curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections); }
    Client(const Client&) = delete;
    ~Client() {
        // Handles have to leave the multi handle before either is cleaned up; the transfers
        // themselves are destroyed after this body, with the list.
        for (const Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.Handle());
        curl_multi_cleanup(multi_);
    }

    void Start(const Request& request, Callback done) {
        Transfer& transfer = transfers_.emplace_back(request, std::move(done));
        // With no server chosen the handle is never added to libcurl. `Finish` then finds status
        // 0, and the reply carries libcurl's text for a failed connection.
        const bool started = ServerLink::Address() && curl_multi_add_handle(multi_, transfer.Handle()) == CURLM_OK;
        if (!started) transfer.Finish(CURLE_COULDNT_CONNECT);
    }

    void Pump() {
        if (transfers_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            Transfer& transfer = *std::ranges::find(transfers_, message->easy_handle, &Transfer::Handle);
            // Removing the handle invalidates `message`, so its result is read first.
            transfer.Finish(message->data.result);
            curl_multi_remove_handle(multi_, transfer.Handle());
        }

        // Set aside first, since a callback may send the next request.
        std::list<Transfer> finished;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // The iterator steps on before the splice; afterwards the element's successor would be
            // in the other list.
            const auto transfer = next++;
            if (transfer->Finished()) finished.splice(finished.end(), transfers_, transfer);
        }
        for (const Transfer& transfer : finished) transfer.Report();
    }

    // Counts requests that are finished but not yet reported, too.
    int Pending() const { return static_cast<int>(transfers_.size()); }

private:
    CURLM* multi_ = curl_multi_init();
    std::list<Transfer> transfers_;
};

}  // namespace

void Send(const Request& request, Callback done) {
    Pumped<Client>().Start(request, std::move(done));
}

void Send(const Request& request, const Object& owner, Callback done) {
    // The `Ref` is tested when the reply arrives, not when the request is sent.
    Send(request, [owner = Ref<const Object>(owner), done = std::move(done)](const Reply& reply) {
        if (owner && done) done(reply);
    });
}

Routine Fetch(const Request& request, Reply& reply) {
    // Shared with the callback, which outlives a routine that is stopped.
    const auto arrived = std::make_shared<std::optional<Reply>>();
    Send(request, [arrived](const Reply& answer) { *arrived = answer; });
    while (!*arrived) co_await NextFrame();
    reply = std::move(**arrived);
}

std::string Escape(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const bool plain = protocol::IsWord({&c, 1}, "-._~");
        // The cast keeps the byte positive: 0xC3 becomes "%C3", where a signed char would be
        // formatted as a negative number.
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

// Without a server this is the bare path; `Client::Start` does not send such a request.
std::string Url(std::string_view path) {
    const auto& address = ServerLink::Address();
    return address ? fmt::format("http://{}/{}", address->Text(), path) : std::string(path);
}

int Pending() {
    return Pumped<Client>().Pending();
}

}  // namespace Http
