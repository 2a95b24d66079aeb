/*
 * Runs an ENet host whose datagrams travel over the class's own UDP socket and pass a filter in
 * both directions. The two global functions at the end take the place of ENet's socket calls and
 * hand over to SocketHook, which finds the host through a thread-local pointer; an ENet call that
 * may send or receive therefore has to be made while a SocketHook lives on that thread. One slot
 * number indexes ENet's peers, m_peerIds and m_farewellEnds alike. A graceful disconnection sets a
 * deadline in m_farewellEnds; if it runs out, AbandonFarewell frees the slot and leaves an event
 * in m_abandoned, which Service hands out.
 */
#include "gamelink/transport/EnetHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

namespace cb {

using DatagramBuffer = std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU + kEncryptionOverhead>;

namespace {

// How often the last wait for acknowledgements looks for them: a small share of a round trip on loopback.
constexpr std::chrono::milliseconds kFarewellPoll{2};

// A server repeats its answer to a call until it is acknowledged, so a call that was given up mid-way is still answered
// after the next one has begun, on the same slot. ENet ends the call under way when such an answer names another call;
// it is dropped here instead.
bool AnswersAnEarlierCall(const ENetHost& a_host, std::span<const uint8_t> a_datagram)
{
    if (a_datagram.size() < sizeof(enet_uint16))
        return false;
    // The first two bytes are big-endian: the low 12 bits are the receiver's peer slot, the high
    // ones are flags. Bytes 0x80 0x01 give 0x8001, which is slot 1 with the sent-time flag.
    const unsigned header = a_datagram[0] << 8 | a_datagram[1];
    const size_t slot = header & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    // False lets ENet have the datagram. Only a slot that is still calling can be misled, and the
    // commands of a compressed datagram cannot be walked here.
    if (slot >= a_host.peerCount || a_host.peers[slot].state != ENET_PEER_STATE_CONNECTING ||
        (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0)
        return false;

    // The commands begin after the header, which is 4 bytes with a sent time and 2 without, and
    // after the 4 bytes of a checksum if the host uses one.
    size_t offset = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : 2;
    if (a_host.checksum != nullptr)
        offset += sizeof(enet_uint32);
    // The answer follows the acknowledgements; a command that carries data ends the search.
    while (offset + sizeof(ENetProtocolCommandHeader) <= a_datagram.size()) {
        const uint8_t command = a_datagram[offset] & ENET_PROTOCOL_COMMAND_MASK;
        const size_t size = enet_protocol_command_size(command);
        // An unknown command has size 0 and would keep the loop on the same spot for ever. The
        // second test keeps the copy below inside the datagram.
        if (size == 0 || offset + size > a_datagram.size())
            return false;
        if (command == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
            ENetProtocolVerifyConnect answer;
            std::memcpy(&answer, a_datagram.data() + offset, sizeof(answer));
            // ENet puts connectID on the wire without swapping its bytes, so the two compare as
            // they stand.
            return answer.connectID != a_host.peers[slot].connectID;
        }
        if (command != ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
            return false;
        offset += size;
    }
    return false;
}

} // namespace

// While one exists, ENet's sends and receives on this thread go through its host.
struct SocketHook {
    // Hooks must not nest on one thread: the destructor clears the pointer and does not restore an
    // earlier one, so ENet calls after an inner hook would find no host.
    explicit SocketHook(EnetHost& a_host) { host = &a_host; }
    ~SocketHook() { host = nullptr; }

    // Joins ENet's pieces into one datagram, because the filter needs it whole, then sends what
    // the filter gives back. The result is the plain size even when the filter drops the datagram,
    // so ENet takes it for sent, and a reliable command is repeated later as after any loss. -1
    // reports a failed send.
    static int Send(const ENetAddress& a_address, std::span<const ENetBuffer> a_pieces)
    {
        DatagramBuffer plain;
        size_t size = 0;
        for (const ENetBuffer& piece : a_pieces) {
            if (piece.dataLength > plain.size() - size)
                return -1;
            std::copy_n(static_cast<const uint8_t*>(piece.data), piece.dataLength, plain.begin() + size);
            size += piece.dataLength;
        }

        DatagramBuffer buffer;
        const Endpoint& endpoint = host->EndpointOf(a_address.host);
        if (const auto datagram = host->m_filter.OnSend(host->PeerAt(endpoint), std::span(plain).first(size), buffer))
            host->m_socket.Send(endpoint, *datagram);
        return static_cast<int>(size);
    }

    // Gives ENet the next datagram that passes the filter, with the sender's alias as its address.
    // The result is the plain length, or 0 when nothing more waits.
    static int Receive(ENetAddress& a_address, const ENetBuffer& a_target)
    {
        DatagramBuffer received;
        DatagramBuffer buffer;
        Endpoint from;
        // ENet opens peers for new callers between two calls of this function, so their slots get
        // an id here before the next datagram is looked up.
        if (host->m_isListening)
            host->NameCallers();
        // ENet stops at the first empty answer, so dropped datagrams are passed over here; but not without end.
        for (int attempt = 0; attempt < 256; ++attempt) {
            const auto datagram = host->m_socket.Receive(received, from);
            if (!datagram)
                break;
            const PeerId peer = host->PeerAt(from);
            // A client hears only endpoints it has a named slot for. A listening host goes on with
            // None, since the datagram may be a first request to connect.
            if (peer == PeerId::None && !host->m_isListening)
                continue;
            const auto plain = host->m_filter.OnReceive(peer, *datagram, buffer);
            // An empty datagram would be returned as 0 and end ENet's reading early; one larger
            // than the target would be copied past its end.
            if (!plain || plain->empty() || plain->size() > a_target.dataLength)
                continue;
            if (!host->m_isListening && AnswersAnEarlierCall(*host->m_host, *plain))
                continue;
            std::ranges::copy(*plain, static_cast<uint8_t*>(a_target.data));
            a_address = {host->AliasOf(from), from.port};
            return static_cast<int>(plain->size());
        }
        return 0;
    }

    static inline thread_local EnetHost* host = nullptr;
};

// Also undoes the constructor's enet_initialize, which has to hold for as long as the host exists.
void EnetHost::HostDeleter::operator()(ENetHost* a_host) const
{
    enet_host_destroy(a_host);
    enet_deinitialize();
}

EnetHost::EnetHost(const Settings& a_settings, DatagramFilter& a_filter)
    : m_filter(a_filter), m_socket(a_settings.listenOn), m_isListening(a_settings.listenOn.has_value()),
      m_peerIds(a_settings.peerCount), m_farewellEnds(a_settings.peerCount)
{
    if (enet_initialize() != 0)
        throw std::runtime_error("ENet initialization failed.");
    // The address is null even for a listening host: m_socket is the one bound to listenOn, and
    // ENet's own socket carries no datagrams.
    m_host.reset(enet_host_create(nullptr, a_settings.peerCount, a_settings.channelLimit, a_settings.incomingBandwidth,
                                  a_settings.outgoingBandwidth));
    if (!m_host)
        throw std::runtime_error("Client creation failed");
}

EnetHost::~EnetHost() = default;

PeerId EnetHost::Connect(const Endpoint& a_remote, uint32_t a_channelCount, uint32_t a_data)
{
    // Comes first because enet_host_connect takes a slot that is already free, and fails if there
    // is none.
    MakeRoomFor(a_remote);
    const ENetAddress address{AliasOf(a_remote), a_remote.port};
    // This only queues the request, so no hook is needed; it leaves with the next Service or
    // Flush.
    const ENetPeer* peer = enet_host_connect(m_host.get(), &address, a_channelCount, a_data);
    if (!peer)
        return PeerId::None;
    return IdOf(peer) = NewId();
}

void EnetHost::Disconnect(PeerId a_peer, uint32_t a_data)
{
    if (ENetPeer* peer = FindPeer(a_peer)) {
        const SocketHook hook(*this);
        enet_peer_disconnect_now(peer, a_data);
        // Cleared only after ENet has sent, because SocketHook::Send looks the id up by endpoint
        // to tell the filter whom the datagram is for.
        IdOf(peer) = PeerId::None;
        m_farewellEnds[SlotOf(peer)].reset();
    }
}

bool EnetHost::DisconnectGracefully(PeerId a_peer, uint32_t a_data, std::chrono::milliseconds a_patience)
{
    ENetPeer* peer = FindPeer(a_peer);
    if (!peer)
        return false;
    {
        // ENet tells one that has not answered the call yet at once, and frees it.
        const SocketHook hook(*this);
        enet_peer_disconnect(peer, a_data);
    }
    const size_t slot = SlotOf(peer);
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
        m_peerIds[slot] = PeerId::None;
        return false;
    }
    // A repeated call keeps the first deadline: asked with 500 ms, then again 400 ms later, the
    // wait still ends 500 ms after the first call.
    if (!m_farewellEnds[slot])
        m_farewellEnds[slot] = std::chrono::steady_clock::now() + a_patience;
    return true;
}

// Deadlines are only ever brought forward: with a bound of 1 s, a patience of 3 s is cut to 1 s,
// and one of 200 ms stays. The loop must end, since Service abandons each farewell whose deadline
// has passed. Service runs at least once, even when no farewell is pending.
std::vector<EnetEvent> EnetHost::FinishDisconnections(std::chrono::milliseconds a_bound)
{
    const TimePoint end = std::chrono::steady_clock::now() + a_bound;
    for (std::optional<TimePoint>& farewellEnd : m_farewellEnds) {
        if (farewellEnd)
            farewellEnd = std::min(*farewellEnd, end);
    }
    std::vector<EnetEvent> events;
    for (;;) {
        std::ranges::move(Service(), std::back_inserter(events));
        if (!IsSayingFarewell())
            return events;
        std::this_thread::sleep_for(kFarewellPoll);
    }
}

bool EnetHost::Send(PeerId a_peer, uint8_t a_channel, std::span<const uint8_t> a_packet, EEnetPacketFlag a_flags)
{
    ENetPeer* peer = FindPeer(a_peer);
    if (!peer)
        return false;

    // With NO_ALLOCATE the packet would point into the caller's bytes, which may be gone by the
    // time ENet sends or repeats it.
    const uint32_t flags = static_cast<uint32_t>(a_flags) & ~ENET_PACKET_FLAG_NO_ALLOCATE;
    ENetPacket* packet = enet_packet_create(a_packet.data(), a_packet.size(), flags);
    if (packet && enet_peer_send(peer, a_channel, packet) == 0)
        return true;
    // ENet owns the packet only once enet_peer_send has succeeded; until then it is ours to free.
    // A null packet is accepted here.
    enet_packet_destroy(packet);
    return false;
}

std::vector<EnetEvent> EnetHost::Service()
{
    const SocketHook hook(*this);
    std::vector<EnetEvent> events;
    ENetEvent event;
    while (enet_host_service(m_host.get(), &event, 0) > 0) {
        const size_t slot = SlotOf(event.peer);
        PeerId& id = m_peerIds.at(slot);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            events.push_back({EnetEvent::EType::Connect, id, event.data});
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // The event copies the id before the slot gives it up. On a listening host NameCallers
            // then gives the slot's next caller a new one.
            events.push_back({EnetEvent::EType::Disconnect, id, event.data});
            id = PeerId::None;
            m_farewellEnds[slot].reset();
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // A received packet belongs to the caller, and this frees it even if storing the event
            // throws. Empty packets yield no event.
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            if (packet->dataLength > 0)
                events.push_back({EnetEvent::EType::Receive, id, 0, {packet->data, packet->data + packet->dataLength}});
        }
    }
    // Deadlines are checked after ENet has read what arrived, so an acknowledgement that came just
    // in time still counts. Slots given up earlier by MakeRoomFor are reported here too.
    AbandonFarewells(std::chrono::steady_clock::now());
    std::ranges::move(m_abandoned, std::back_inserter(events));
    m_abandoned.clear();
    return events;
}

void EnetHost::Flush()
{
    const SocketHook hook(*this);
    enet_host_flush(m_host.get());
}

void EnetHost::IgnoreBandwidthOf(PeerId a_peer)
{
    if (ENetPeer* peer = FindPeer(a_peer)) {
        // ENet counts the peers that announced a limit. The count must drop before the field is
        // zeroed, and only once, so a second call for the same peer leaves it alone.
        if (peer->incomingBandwidth != 0)
            --m_host->bandwidthLimitedPeers;
        peer->incomingBandwidth = 0;
        peer->windowSize = ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE;
        peer->packetThrottle = ENET_PEER_PACKET_THROTTLE_SCALE;
    }
}

// With three slots, bytes 0x80 0x02 name slot 2. A request to connect carries 4095, the highest
// number, which lies beyond the last slot and gives None.
PeerId EnetHost::AddresseeOf(std::span<const uint8_t> a_datagram) const
{
    if (a_datagram.size() < 2)
        return PeerId::None;
    const size_t slot = (a_datagram[0] << 8 | a_datagram[1]) & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    return slot < m_peerIds.size() ? m_peerIds[slot] : PeerId::None;
}

ENetPeer* EnetHost::FindPeer(PeerId a_peer) const
{
    const auto slot = std::ranges::find(m_peerIds, a_peer);
    // None also marks the free slots in m_peerIds, so without the first test a search for None
    // would return an unused peer.
    return a_peer != PeerId::None && slot != m_peerIds.end() ? &m_host->peers[slot - m_peerIds.begin()] : nullptr;
}

size_t EnetHost::SlotOf(const ENetPeer* a_peer) const
{
    return static_cast<size_t>(a_peer - m_host->peers);
}

// A filter must tell connections apart during their handshake, when ENet has not announced them yet.
void EnetHost::NameCallers()
{
    for (size_t slot = 0; slot < m_peerIds.size(); ++slot) {
        // A handshake that fails before ENet announces it ends without an event, so its id is
        // taken back here.
        if (m_host->peers[slot].state == ENET_PEER_STATE_DISCONNECTED)
            m_peerIds[slot] = PeerId::None;
        else if (m_peerIds[slot] == PeerId::None)
            m_peerIds[slot] = NewId();
    }
}

PeerId EnetHost::PeerAt(const Endpoint& a_endpoint) const
{
    for (size_t slot = 0; slot < m_peerIds.size(); ++slot) {
        // The id is tested first: a slot that has not been used has host 0, which is no alias, and
        // EndpointOf would throw. A freed slot still holds its old address and must not match.
        if (m_peerIds[slot] != PeerId::None && EndpointOf(m_host->peers[slot].address.host) == a_endpoint)
            return m_peerIds[slot];
    }
    return PeerId::None;
}

bool EnetHost::IsSayingFarewell() const
{
    return std::ranges::any_of(m_farewellEnds, [](const std::optional<TimePoint>& a_end) { return a_end.has_value(); });
}

// A graceful disconnection gives way to a new connection: to one with the same other end, whose datagrams nothing
// would tell from its own, and to any other when it holds the last slot.
void EnetHost::MakeRoomFor(const Endpoint& a_remote)
{
    std::optional<size_t> oldest;
    bool isFull = true;
    for (size_t slot = 0; slot < m_peerIds.size(); ++slot) {
        if (m_farewellEnds[slot] && EndpointOf(m_host->peers[slot].address.host) == a_remote)
            AbandonFarewell(slot);
        else if (m_farewellEnds[slot] && (!oldest || m_peerIds[slot] < m_peerIds[*oldest]))
            oldest = slot;
        // Read after a possible AbandonFarewell, so a slot freed in this pass counts as room. If
        // all three slots are taken and one is saying farewell to a_remote, only that one is given
        // up.
        isFull &= m_host->peers[slot].state != ENET_PEER_STATE_DISCONNECTED;
    }
    if (isFull && oldest)
        AbandonFarewell(*oldest);
}

void EnetHost::AbandonFarewells(TimePoint a_now)
{
    for (size_t slot = 0; slot < m_farewellEnds.size(); ++slot) {
        if (m_farewellEnds[slot] && *m_farewellEnds[slot] <= a_now)
            AbandonFarewell(slot);
    }
}

// ENet sends nothing when it resets a peer: the other end hears no more of it, sealed or plain.
void EnetHost::AbandonFarewell(size_t a_slot)
{
    enet_peer_reset(&m_host->peers[a_slot]);
    // The event takes the old id and the slot loses it in one step, so the slot can be reused
    // before Service reports the end.
    m_abandoned.push_back({EnetEvent::EType::Disconnect, std::exchange(m_peerIds[a_slot], PeerId::None)});
    m_farewellEnds[a_slot].reset();
}

// Aliases are positions plus one: the first endpoint gets 1, and 0, ENet's "any host", stays
// unused. Entries must not be removed or reordered, because ENet's peers hold these numbers. The
// port is part of the comparison, so two ports at one address have two aliases.
uint32_t EnetHost::AliasOf(const Endpoint& a_endpoint)
{
    auto known = std::ranges::find(m_endpoints, a_endpoint);
    if (known == m_endpoints.end())
        known = m_endpoints.insert(known, a_endpoint);
    return static_cast<uint32_t>(known - m_endpoints.begin()) + 1;
}

} // namespace cb

// The dynamic linker gives the shared library these two in place of its own.

int enet_socket_send(ENetSocket, const ENetAddress* a_address, const ENetBuffer* a_buffers, size_t a_bufferCount)
{
    return cb::SocketHook::Send(*a_address, {a_buffers, a_bufferCount});
}

int enet_socket_receive(ENetSocket, ENetAddress* a_address, ENetBuffer* a_buffers, size_t)
{
    // ENet reads into a single buffer, so the count is not needed.
    return cb::SocketHook::Receive(*a_address, *a_buffers);
}
