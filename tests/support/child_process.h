#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// A program whose standard input and output are one socket to the test. It dies with this object, or with the test.
class ChildProcess {
public:
    /// The first word is the program's path.
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    int Socket() const { return socket_; }
    bool Running() const { return id_ > 0; }
    /// Sends the signal, 0 for none, and gives the wait status once it has ended.
    int End(int signal);

private:
    pid_t id_ = 0;
    int socket_ = -1;
};

/// Nothing if the other end closes, or stays silent for that long.
std::optional<std::string> ReadBytes(int socket, size_t count, int timeoutSeconds);
void WriteBytes(int socket, std::string_view bytes);
