/*
 * Runs a program with one end of a socket pair as its input and output, and moves whole byte
 * counts over the other end. `id_` is above zero only until `End` has reaped the child.
 */
#include "support/child_process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    int ends[2];
    const pid_t parent = getpid();
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.at(0));
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        close_range(STDERR_FILENO + 1, ~0U, 0);
        // If the parent died before `prctl`, no death signal would come; the changed parent ID
        // shows this, and the child exits.
        if (getppid() == parent) execv(words[0], words.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
    End(SIGKILL);
    close(socket_);
}

int ChildProcess::End(int signal) {
    int status = 0;
    if (!Running()) return status;
    kill(id_, signal);
    // Clearing the ID makes a second `End` return 0 rather than signal a process that has since
    // taken that number.
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
}

std::optional<std::string> ReadBytes(int socket, size_t count, int timeoutSeconds) {
    std::string bytes(count, '\0');
    for (size_t done = 0; done < count;) {
        pollfd readable{socket, POLLIN, 0};
        // The timeout starts again with each chunk that arrives.
        const ssize_t got =
            poll(&readable, 1, timeoutSeconds * 1000) > 0 ? read(socket, &bytes[done], count - done) : 0;
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

void WriteBytes(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // With this flag a closed peer gives an error, not a SIGPIPE that would end the test.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}
