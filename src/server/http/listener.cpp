#include "server/http/listener.h"

// The shared library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>
#include <poll.h>

#include <array>

#include "protocol/fields.h"
#include "protocol/web.h"

using namespace std::chrono_literals;

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kThreads = 32;
constexpr size_t kMaxBodyBytes = protocol::kMaxMapBytes + (4 << 10);  // With room for the form around a map.
constexpr size_t kMaxHeadBytes = 32 << 10;
constexpr auto kMaxExchange = 60s;
constexpr auto kMaxSilence = 10s;
constexpr auto kMaxLinger = 2s;

/// The socket of one exchange. The library's own would read a request of any length, however slowly it came.
class Connection : public httplib::Stream {
public:
    Connection(int socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}
    Connection(const Connection&) = delete;

    /// Closing with bytes unread would reset the connection, and lose the refusal of an oversized upload.
    ~Connection() override {
        shutdown(socket_, SHUT_WR);
        deadline_ = std::min(deadline_, Clock::now() + kMaxLinger);
        while (unread && Refill()) {
        }
        close(socket_);
    }

    size_t allowance = kMaxHeadBytes;  ///< How much more may be read.
    bool unread = false;               ///< The client is still sending a body that was turned down.

    bool is_readable() const override { return !buffered_.empty() || Await(POLLIN); }
    bool is_writable() const override { return Await(POLLOUT); }
    ssize_t read(char* bytes, size_t size) override {
        if (allowance == 0 || (buffered_.empty() && !Refill())) return -1;
        const size_t count = buffered_.copy(bytes, std::min(size, allowance));
        buffered_.remove_prefix(count);
        allowance -= count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        return Await(POLLOUT) ? send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    bool Await(short events) const {
        constexpr int kSliceMilliseconds = 20;  // How soon a stop is noticed.
        const auto end = std::min(deadline_, Clock::now() + kMaxSilence);
        pollfd watched{socket_, events};
        while (Clock::now() < end) {
            if (poll(&watched, 1, kSliceMilliseconds) > 0) return true;
            if (stopping_) break;
        }
        return false;
    }

    bool Refill() {
        const ssize_t count = !stopping_ && Await(POLLIN) ? recv(socket_, buffer_.data(), buffer_.size(), 0) : 0;
        buffered_ = {buffer_.data(), static_cast<size_t>(std::max<ssize_t>(count, 0))};
        return !buffered_.empty();
    }

    int socket_;
    const std::atomic<bool>& stopping_;
    Clock::time_point deadline_ = Clock::now() + kMaxExchange;
    std::array<char, 16 << 10> buffer_{};
    std::string_view buffered_;
};

/// What is wrong with a request, as far as its head shows.
std::optional<Refusal> Objection(const httplib::Request& request) {
    if (request.method == "GET") return std::nullopt;
    const auto length = protocol::ParseNumber<size_t>(request.get_header_value("Content-Length"));
    if (request.method != "POST" || !length || request.has_header("Transfer-Encoding") ||
        request.has_header("Content-Encoding")) {
        return Refusal(Status::BadRequest, "Send a GET, or a plain POST with its length");
    }
    if (*length > kMaxBodyBytes) return Refusal(Status::TooLarge, "The upload is too large");
    return std::nullopt;
}

Request Translate(const httplib::Request& raw) {
    Request request{.post = raw.method == "POST",
                    .path = raw.path,
                    .query = {raw.params.begin(), raw.params.end()},
                    .body = raw.body,
                    .token = raw.get_header_value(protocol::kTokenHeader),
                    .operatorToken = raw.get_header_value(protocol::kOperatorHeader),
                    .session = raw.get_header_value(protocol::kSessionHeader)};
    // An upload has two parts named "file": a plain field, and the file itself.
    for (const auto& [name, part] : raw.files) {
        if (name != "file" || part.filename.empty()) continue;
        request.fileName = part.filename;
        request.body = part.content;
    }
    return request;
}

void Fill(httplib::Response& response, const Reply& reply) {
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, reply.contentType);
}

class HttpListener final : public Listener, private httplib::Server {
public:
    explicit HttpListener(Listener::Handler handler) {
        const auto answer = [handler = std::move(handler)](const httplib::Request& raw, httplib::Response& response) {
            Fill(response, handler(Translate(raw)));
        };
        set_pre_routing_handler([answer](const httplib::Request& raw, httplib::Response& response) {
            if (const auto refusal = Objection(raw)) {
                Fill(response, refusal->AsReply());
            } else if (raw.method == "GET") {
                answer(raw, response);
            } else {
                return HandlerResponse::Unhandled;  // The library reads the body, and goes on to the route below.
            }
            return HandlerResponse::Handled;
        });
        Post(".{1,64}", answer);
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_address_family(AF_INET);
        set_tcp_nodelay(true);
        // The default options would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    ~HttpListener() override {
        if (!thread_.joinable()) return;
        stopping_ = true;
        stop();
        thread_.join();
    }

    bool Start(const ServerAddress& address) {
        if (address.port == 0) port_ = bind_to_any_port(address.host);
        if (address.port != 0 && bind_to_port(address.host, address.port)) port_ = address.port;
        if (port_ <= 0) return false;
        ::listen(svr_sock_, SOMAXCONN);  // The library's backlog is 5.
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();  // Until then, `stop` would do nothing.
        return true;
    }

    uint16_t Port() const override { return port_; }

private:
    /// One request for each connection, so that an idle client holds no thread.
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, stopping_);
        bool closed = false;
        return process_request(connection, true, closed, [&](httplib::Request& head) {
            head.ranges.clear();
            head.headers.erase("Accept-Encoding");
            connection.allowance = kMaxBodyBytes;
            connection.unread = Objection(head).has_value();
        });
    }

    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Listener> Listener::Open(const ServerAddress& address, Handler handler) {
    auto listener = std::make_unique<HttpListener>(std::move(handler));
    if (!listener->Start(address)) return nullptr;
    return listener;
}

std::optional<std::string> Probe(const ServerAddress& address, const std::string& path) {
    httplib::Client client(address.host, address.port);
    client.set_connection_timeout(1s);
    client.set_read_timeout(1s);
    const auto result = client.Get(path);
    return result && result->status == static_cast<int>(Status::Ok) ? std::optional(result->body) : std::nullopt;
}

}  // namespace server
