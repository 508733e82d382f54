#include "support/RefusingPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test
{
RefusingPort::RefusingPort()
    : socketHandle (::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    socklen_t length = sizeof (address);

    if (socketHandle >= 0 && ::bind (socketHandle, reinterpret_cast<sockaddr*> (&address), length) == 0
        && ::getsockname (socketHandle, reinterpret_cast<sockaddr*> (&address), &length) == 0)
        port = ntohs (address.sin_port);

    jassert (port != 0);
}

RefusingPort::~RefusingPort()
{
    if (socketHandle >= 0)
        ::close (socketHandle);
}

juce::String RefusingPort::getUrl (const juce::String& path) const
{
    return "http://127.0.0.1:" + juce::String (port) + path;
}

const RefusingPort& RefusingPort::getShared()
{
    static const RefusingPort shared;
    return shared;
}
} // namespace test
