#include "server/http/listener.h"

// The shared library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>

#include <array>
#include <mutex>
#include <ranges>
#include <unordered_map>
#include <utility>

#include "protocol/fields.h"
#include "protocol/web.h"

using namespace std::chrono_literals;

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kWorkers = 8;
constexpr size_t kMaxBodyBytes = protocol::kMaxMapBytes + (4 << 10);  // With room for the form around a map.
constexpr size_t kMaxHeadBytes = 32 << 10;
/// A game sends the head of a request at once; only a body may take its time.
constexpr auto kMaxHeadTime = 5s;
constexpr auto kMaxSilence = 10s;
constexpr auto kMaxExchange = 60s;
constexpr auto kMaxLinger = 2s;
constexpr size_t kMaxClients = 2000;
/// A household or a club may share an address, but never has many requests under way at once.
constexpr size_t kMaxClientsPerAddress = 32;
/// Of the bodies still arriving and the replies still going, over all clients.
constexpr size_t kMaxHeldBytes = 256 << 20;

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

/// What the front needs of a head: how long the body is that it waits for, when there is one to take.
struct Head {
    size_t bytes = 0;
    size_t bodyBytes = 0;
    bool continueFirst = false;  ///< The client waits to be told to send it.
};

std::optional<Head> ReadHead(std::string_view text) {
    size_t end = text.find("\r\n\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    Head head{.bytes = end + 4};
    const auto lower = [](std::string_view from) {
        std::string lowered(from);
        for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return lowered;
    };
    std::optional<size_t> length;
    bool plain = text.starts_with("POST ");
    for (size_t line = text.find("\r\n") + 2; line < end;) {
        const size_t next = text.find("\r\n", line);
        const std::string_view field = text.substr(line, next - line);
        line = next + 2;
        const size_t colon = field.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = lower(field.substr(0, colon));
        std::string_view value = field.substr(colon + 1);
        while (value.starts_with(' ')) value.remove_prefix(1);
        while (value.ends_with(' ')) value.remove_suffix(1);
        if (name == "content-length") length = protocol::ParseNumber<size_t>(value);
        if (name == "transfer-encoding" || name == "content-encoding") plain = false;
        if (name == "expect") head.continueFirst = lower(value) == "100-continue";
    }
    // Anything else is turned down from its head alone.
    if (plain && length && *length <= kMaxBodyBytes) head.bodyBytes = *length;
    return head;
}

/// One exchange as the library sees it: the request from memory, and the reply into memory.
class Exchange : public httplib::Stream {
public:
    Exchange(std::string_view request, std::string& reply, std::string address)
        : request_(request), reply_(reply), address_(std::move(address)) {}

    bool is_readable() const override { return !request_.empty(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override {
        const size_t count = request_.copy(bytes, size);
        request_.remove_prefix(count);
        return count == 0 ? -1 : static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        reply_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = address_; }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view request_;
    std::string& reply_;
    std::string address_;
};

Request Translate(const httplib::Request& raw) {
    Request request{.post = raw.method == "POST",
                    .path = raw.path,
                    .query = {raw.params.begin(), raw.params.end()},
                    .body = raw.body,
                    .token = raw.get_header_value(protocol::kTokenHeader),
                    .operatorToken = raw.get_header_value(protocol::kOperatorHeader),
                    .session = raw.get_header_value(protocol::kSessionHeader),
                    .address = raw.remote_addr};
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

std::string Busy() {
    constexpr std::string_view kWhy = "The server is busy: try again in a moment";
    return fmt::format(
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
        kWhy.size(), kWhy);
}

/// One thread reads every request whole and sends every reply, so that a slow client holds only its bytes; a few
/// workers answer the requests that have arrived.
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
    }

    ~HttpListener() override {
        if (front_.joinable()) {
            stopping_ = true;
            front_.join();
        }
        workers_.shutdown();
        for (const auto& [id, client] : clients_) close(client.socket);
        if (listening_ >= 0) close(listening_);
        if (wake_ >= 0) close(wake_);
    }

    bool Start(const ServerAddress& address) {
        addrinfo* found = nullptr;
        const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
        if (getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found) != 0) return false;
        listening_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Unlike SO_REUSEPORT, this lets no second server share the port.
        const int yes = 1;
        setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        const bool bound =
            ::bind(listening_, found->ai_addr, found->ai_addrlen) == 0 && ::listen(listening_, SOMAXCONN) == 0;
        freeaddrinfo(found);
        sockaddr_in local{};
        socklen_t size = sizeof local;
        if (!bound || getsockname(listening_, reinterpret_cast<sockaddr*>(&local), &size) != 0) return false;
        port_ = ntohs(local.sin_port);
        // Were there no descriptor left to accept with, the waiting connection would wake the front at once, forever.
        if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0)
            maxClients_ = std::min<size_t>(kMaxClients, files.rlim_cur / 2);
        wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        front_ = std::thread([this] { RunFront(); });
        return true;
    }

    uint16_t Port() const override { return port_; }

private:
    struct Client {
        enum class Phase { Reading, Working, Writing, Closing };
        uint64_t id = 0;
        int socket = -1;
        uint32_t address = 0;
        Phase phase = Phase::Reading;
        std::string bytes;  ///< The request as it arrives, then the reply as it goes.
        std::optional<Head> head;
        size_t reserved = 0;  ///< Of `kMaxHeldBytes`, for the body or the reply.
        size_t written = 0;
        Clock::time_point since;  ///< The start of the phase.
        Clock::time_point heard;  ///< The last time the client made progress.
    };

    void RunFront() {
        std::vector<pollfd> watched;
        std::vector<uint64_t> ids;
        while (!stopping_) {
            watched.assign({{listening_, clients_.size() < maxClients_ ? short(POLLIN) : short(0)}, {wake_, POLLIN}});
            ids.clear();
            for (const auto& [id, client] : clients_) {
                using enum Client::Phase;
                // A client being answered is not watched: were it gone, its hang-up would wake the front at once, and
                // again on every turn, until the answer came.
                const int socket = client.phase == Working ? -1 : client.socket;
                watched.push_back({socket, client.phase == Writing ? short(POLLOUT) : short(POLLIN)});
                ids.push_back(id);
            }
            poll(watched.data(), watched.size(), 20);
            const auto now = Clock::now();
            if (watched[0].revents & POLLIN) Accept(now);
            if (watched[1].revents & POLLIN) TakeReplies(now);
            for (size_t i = 0; i < ids.size(); ++i) {
                const auto found = clients_.find(ids[i]);
                if (found != clients_.end() && watched[i + 2].revents) Serve(found->second, now);
            }
            for (auto client = clients_.begin(); client != clients_.end();) {
                client = Expired(client->second, now) ? clients_.erase(client) : std::next(client);
            }
        }
    }

    void Accept(Clock::time_point now) {
        while (clients_.size() < maxClients_) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const int socket =
                accept4(listening_, reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) return;
            if (std::ranges::count(clients_ | std::views::values, from.sin_addr.s_addr, &Client::address) >=
                static_cast<std::ptrdiff_t>(kMaxClientsPerAddress)) {
                close(socket);
                continue;
            }
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const uint64_t id = nextId_++;
            clients_[id] = {.id = id, .socket = socket, .address = from.sin_addr.s_addr, .since = now, .heard = now};
        }
    }

    void Serve(Client& client, Clock::time_point now) {
        using enum Client::Phase;
        if (client.phase == Working) return;
        if (client.phase == Writing) {
            const ssize_t count = send(client.socket, client.bytes.data() + client.written,
                                       client.bytes.size() - client.written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && errno != EAGAIN && errno != EINTR) return Close(client);
            if (count > 0) client.heard = now;
            client.written += std::max<ssize_t>(count, 0);
            if (client.written < client.bytes.size()) return;
            // Closing with bytes unread would reset the connection, and could lose the refusal of an oversized upload.
            shutdown(client.socket, SHUT_WR);
            Release(client);
            client = {.id = client.id,
                      .socket = client.socket,
                      .address = client.address,
                      .phase = Closing,
                      .since = now,
                      .heard = now};
            return;
        }

        std::array<char, 16 << 10> buffer{};
        const ssize_t count = recv(client.socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (client.phase == Closing) return count > 0 ? void() : Close(client);
        if (count <= 0) {
            // The client has sent all it will: it is answered on what it sent.
            return client.bytes.empty() || count < 0 ? Close(client) : Dispatch(client, now);
        }
        client.heard = now;
        client.bytes.append(buffer.data(), count);
        const bool headArrived = !client.head && (client.head = ReadHead(client.bytes)).has_value();
        if (headArrived && client.head->bodyBytes > 0) {
            if (!Reserve(client, client.head->bodyBytes)) return Answer(client, Busy(), now);
            if (client.head->continueFirst && client.bytes.size() == client.head->bytes) {
                constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                send(client.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        if (!client.head) {
            if (client.bytes.size() >= kMaxHeadBytes) Dispatch(client, now);  // To be turned down.
            return;
        }
        const size_t whole = client.head->bytes + client.head->bodyBytes;
        if (client.bytes.size() < whole) return;
        client.bytes.resize(whole);
        Dispatch(client, now);
    }

    void Dispatch(Client& client, Clock::time_point now) {
        client.phase = Client::Phase::Working;
        client.since = now;
        std::array<char, INET_ADDRSTRLEN> address{};
        inet_ntop(AF_INET, &client.address, address.data(), address.size());
        workers_.enqueue(
            [this, id = client.id, request = std::move(client.bytes), address = std::string(address.data())] {
                std::string reply;
                Exchange exchange(request, reply, address);
                bool closed = false;
                process_request(exchange, true, closed, [](httplib::Request& head) {
                    head.ranges.clear();
                    head.headers.erase("Accept-Encoding");
                    head.headers.erase("Expect");  // The front has answered it.
                });
                {
                    const std::scoped_lock lock(repliesMutex_);
                    replies_.emplace_back(id, std::move(reply));
                }
                const uint64_t one = 1;
                [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
            });
    }

    void TakeReplies(Clock::time_point now) {
        uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
        std::vector<std::pair<uint64_t, std::string>> taken;
        {
            const std::scoped_lock lock(repliesMutex_);
            taken.swap(replies_);
        }
        for (auto& [id, reply] : taken) {
            const auto found = clients_.find(id);
            if (found != clients_.end()) Answer(found->second, std::move(reply), now);
        }
    }

    void Answer(Client& client, std::string reply, Clock::time_point now) {
        Release(client);
        if (!Reserve(client, reply.size())) reply = Busy();
        client.bytes = std::move(reply);
        client.written = 0;
        client.phase = Client::Phase::Writing;
        client.since = client.heard = now;
        Serve(client, now);
    }

    void Close(Client& client) {
        Release(client);
        close(std::exchange(client.socket, -1));
    }

    bool Reserve(Client& client, size_t bytes) {
        if (held_ + bytes > kMaxHeldBytes) return false;
        client.reserved += bytes;
        held_ += bytes;
        return true;
    }
    void Release(Client& client) { held_ -= std::exchange(client.reserved, 0); }

    bool Expired(Client& client, Clock::time_point now) {
        using enum Client::Phase;
        if (client.socket < 0) return true;
        const auto age = now - client.since;
        const bool late = client.phase == Reading   ? age > (client.head ? kMaxExchange : kMaxHeadTime)
                          : client.phase == Writing ? age > kMaxExchange
                          : client.phase == Closing ? age > kMaxLinger
                                                    : false;
        if (!late && (client.phase == Working || now - client.heard <= kMaxSilence)) return false;
        Close(client);
        return true;
    }

    int port_ = 0;
    size_t maxClients_ = kMaxClients;
    int listening_ = -1;
    int wake_ = -1;
    std::atomic<bool> stopping_ = false;
    // Only the front touches these.
    std::unordered_map<uint64_t, Client> clients_;
    uint64_t nextId_ = 1;
    size_t held_ = 0;
    // Filled by the workers.
    std::mutex repliesMutex_;
    std::vector<std::pair<uint64_t, std::string>> replies_;
    httplib::ThreadPool workers_{kWorkers};
    std::thread front_;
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
