/*
 * Carries values over a socket as JSON text, one message for each value; Receive blocks until a
 * message or the end of the connection comes.
 */
#include "tools/drive/Channel.h"

#include "engine/base/Json.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cb::drive {

Channel::~Channel()
{
    close(m_socket);
}

void Channel::Send(const Value& a_message) const
{
    const std::string text = WriteJson(a_message);
    // Without MSG_NOSIGNAL, writing to an end that is gone would stop this process with SIGPIPE.
    send(m_socket, text.data(), text.size(), MSG_NOSIGNAL);
}

bool Channel::WaitForMessage(double a_seconds) const
{
    pollfd watched{m_socket, POLLIN};
    return poll(&watched, 1, static_cast<int>(a_seconds * 1000)) > 0;
}

std::optional<Value> Channel::Receive() const
{
    // Peeking with MSG_TRUNC gives the full length of the next message and leaves it queued, so
    // the buffer below fits exactly.
    const ssize_t size = recv(m_socket, nullptr, 0, MSG_PEEK | MSG_TRUNC);
    if (size <= 0)
        return std::nullopt;
    std::string text(size, '\0');
    recv(m_socket, text.data(), text.size(), 0);
    return ParseJson(text);
}

} // namespace cb::drive
