#include "midi/service/AlsaLibSequencer.h"

#include <cerrno>
#include <unistd.h>

namespace midi
{
namespace
{
// Where the kernel offers the sequencer; the library's "default" opens it.
constexpr const char* sequencerDevice = "/dev/snd/seq";
} // namespace

std::unique_ptr<AlsaLibSequencer> AlsaLibSequencer::open (juce::String& errorMessage)
{
    snd_seq_t* handle = nullptr;

    // Without the device node the library would also print its own complaint
    // to stderr, which the command-line tool's users should not see next to ours.
    const auto openResult = ::access (sequencerDevice, R_OK | W_OK) == 0
                                ? snd_seq_open (&handle, "default", SND_SEQ_OPEN_DUPLEX, 0)
                                : -errno;

    if (openResult < 0)
    {
        errorMessage = "ALSA sequencer is not available: " + juce::String (snd_strerror (openResult));
        return nullptr;
    }

    return std::unique_ptr<AlsaLibSequencer> (new AlsaLibSequencer (handle));
}

AlsaLibSequencer::AlsaLibSequencer (snd_seq_t* h) noexcept
    : handle (h)
{
}

AlsaLibSequencer::~AlsaLibSequencer()
{
    snd_seq_close (handle);
}

int AlsaLibSequencer::getClientId()
{
    return snd_seq_client_id (handle);
}

int AlsaLibSequencer::setClientName (const char* name)
{
    return snd_seq_set_client_name (handle, name);
}

int AlsaLibSequencer::setClientPoolInput (size_t cells)
{
    return snd_seq_set_client_pool_input (handle, cells);
}

int AlsaLibSequencer::setInputBufferSize (size_t bytes)
{
    return snd_seq_set_input_buffer_size (handle, bytes);
}

std::vector<AlsaSequencer::PortRecord> AlsaLibSequencer::queryPorts()
{
    std::vector<PortRecord> ports;
    snd_seq_client_info_t* clientInfo;
    snd_seq_port_info_t* portInfo;
    snd_seq_client_info_alloca (&clientInfo);
    snd_seq_port_info_alloca (&portInfo);
    snd_seq_client_info_set_client (clientInfo, -1);

    // The queries end with a negative result when there is nothing more.
    while (snd_seq_query_next_client (handle, clientInfo) >= 0)
    {
        const auto clientId = snd_seq_client_info_get_client (clientInfo);
        snd_seq_port_info_set_client (portInfo, clientId);
        snd_seq_port_info_set_port (portInfo, -1);

        while (snd_seq_query_next_port (handle, portInfo) >= 0)
            ports.push_back ({juce::String::fromUTF8 (snd_seq_client_info_get_name (clientInfo)),
                              juce::String::fromUTF8 (snd_seq_port_info_get_name (portInfo)),
                              {clientId, snd_seq_port_info_get_port (portInfo)},
                              snd_seq_port_info_get_capability (portInfo),
                              snd_seq_port_info_get_type (portInfo)});
    }

    return ports;
}

int AlsaLibSequencer::createSimplePort (const char* name, unsigned int capabilities, unsigned int type)
{
    return snd_seq_create_simple_port (handle, name, capabilities, type);
}

int AlsaLibSequencer::deleteSimplePort (int port)
{
    return snd_seq_delete_simple_port (handle, port);
}

int AlsaLibSequencer::connectFrom (int ownPort, PortAddress source)
{
    return snd_seq_connect_from (handle, ownPort, source.client, source.port);
}

int AlsaLibSequencer::connectTo (int ownPort, PortAddress destination)
{
    return snd_seq_connect_to (handle, ownPort, destination.client, destination.port);
}

int AlsaLibSequencer::disconnectFrom (int ownPort, PortAddress source)
{
    return snd_seq_disconnect_from (handle, ownPort, source.client, source.port);
}

int AlsaLibSequencer::disconnectTo (int ownPort, PortAddress destination)
{
    return snd_seq_disconnect_to (handle, ownPort, destination.client, destination.port);
}

int AlsaLibSequencer::eventOutput (snd_seq_event_t* event)
{
    return snd_seq_event_output (handle, event);
}

int AlsaLibSequencer::drainOutput()
{
    return snd_seq_drain_output (handle);
}

int AlsaLibSequencer::dropOutput()
{
    return snd_seq_drop_output (handle);
}

std::vector<pollfd> AlsaLibSequencer::getPollDescriptors()
{
    std::vector<pollfd> descriptors;
    const auto count = snd_seq_poll_descriptors_count (handle, POLLIN);

    if (count > 0)
    {
        descriptors.resize (static_cast<size_t> (count));
        const auto filled = snd_seq_poll_descriptors (handle, descriptors.data(),
                                                      static_cast<unsigned int> (count), POLLIN);
        descriptors.resize (static_cast<size_t> (juce::jmax (0, filled)));
    }

    return descriptors;
}

int AlsaLibSequencer::poll (pollfd* descriptors, nfds_t count, int timeoutMilliseconds)
{
    return ::poll (descriptors, count, timeoutMilliseconds);
}

int AlsaLibSequencer::eventInput (snd_seq_event_t** event)
{
    return snd_seq_event_input (handle, event);
}

int AlsaLibSequencer::eventInputPending (int fetchFromKernel)
{
    return snd_seq_event_input_pending (handle, fetchFromKernel);
}

int AlsaLibSequencer::dropInput()
{
    return snd_seq_drop_input (handle);
}
} // namespace midi
