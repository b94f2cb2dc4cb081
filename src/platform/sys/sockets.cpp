/*
 * Runs IPv4 TCP connections without blocking the program's main loop. A TCPIP object, reached
 * through its holder, keeps groups of listening sockets and slots for accepted clients.
 * accept_connection puts a client into a free slot, and send_all gives the socket what it takes at
 * once and queues the rest, which pump_socket_queues sends later for every live object. A client
 * that fails, passes the queue limit or misses the send deadline is closed with a reset. Work that
 * was done sets skip_next_wait, so the next pump comes back without waiting.
 */
#include "platform/sys/sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/config_file.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/sys/pump.h"

namespace {

int16_t live_tcpip_count = 0;
bool sockets_started = false;
// Head of the list of live objects, linked through next_live; pump_socket_queues walks it. The
// constructor adds and the destructor removes, with no lock, so both belong on the thread that
// pumps.
TCPIP* first_live_tcpip = nullptr;

constexpr int MAX_LISTEN_ADDRESSES = 32;

// A count of 0 gives null, which the loops over counts accept as an empty array. Callers do not
// test for a failed allocation because it goes to fatal_error here.
void* allocate_zeroed(size_t count, size_t size)
{
    if (count == 0)
        return nullptr;
    void* block = std::calloc(count, size);
    if (block == nullptr)
        fatal_error(11);
    return block;
}

// A negative value means closed. Writing -1 back makes a second call harmless, and keeps it from
// closing a descriptor number the system has given out again.
void close_socket(int* socket)
{
    if (*socket >= 0)
        close(*socket);
    *socket = -1;
}

void close_groups(SOCKET_GROUP* groups, int16_t count)
{
    for (int16_t g = 0; groups != nullptr && g < count; ++g) {
        for (int16_t s = 0; s < groups[g].count; ++s)
            close_socket(&groups[g].sockets[s]);
        std::free(groups[g].sockets);
        // Null marks the group as free for first_free_listen_group.
        groups[g].sockets = nullptr;
        groups[g].count = 0;
    }
}

// Four decimal numbers of 0 to 255 between dots, nothing else.
bool parse_dotted_address(const char* text, uint32_t* address)
{
    uint8_t bytes[4];
    const char* p = text;
    for (int n = 0; n < 4; ++n) {
        if (*p < '0' || *p > '9')
            return false;
        int value = 0;
        int digits = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p++ - '0');
            // Tested at each digit, so the value stays small however long the text is: "256" fails
            // on its value and "0001" on its fourth digit.
            if (++digits > 3 || value > 255)
                return false;
        }
        bytes[n] = uint8_t(value);
        if (n < 3 && *p++ != '.')
            return false;
    }
    if (*p != '\0')
        return false;
    // The bytes keep their written order, which is network order, so the result goes into sin_addr
    // without conversion.
    std::memcpy(address, bytes, 4);
    return true;
}

// The host's IPv4 addresses in the order the resolver gives them.
int32_t lookup_addresses(const char* host, uint32_t* addresses, int32_t size)
{
    addrinfo hints = {};
    // IPv4 only, which makes the cast to sockaddr_in below valid. The stream type keeps the
    // resolver from listing an address once for each socket type.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host == nullptr || host[0] == '\0' || getaddrinfo(host, nullptr, &hints, &found) != 0)
        return 0;
    int32_t count = 0;
    for (addrinfo* entry = found; entry != nullptr && count < size; entry = entry->ai_next)
        addresses[count++] = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return count;
}

const char* dotted_text(uint32_t address)
{
    static char text[20];
    const auto* bytes = reinterpret_cast<const uint8_t*>(&address);
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

bool set_option(int socket, int level, int name, const void* value, socklen_t size)
{
    return setsockopt(socket, level, name, value, size) == 0;
}

// Non-blocking, keep-alive and the holder's buffer sizes; a linger time of
// 0 only for bound sockets, so closing them resets at once.
void set_socket_options(int socket, int32_t mode, const TCPIP_HOLDER* holder)
{
    int flags = fcntl(socket, F_GETFL, 0);
    // Adds to the flags already set instead of replacing them.
    if (flags >= 0)
        fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    if (mode == SOCKET_MODE_BIND) {
        linger value = {1, 0};
        set_option(socket, SOL_SOCKET, SO_LINGER, &value, sizeof value);
    }
    int on = 1;
    set_option(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    int size = holder != nullptr ? holder->buffer_size : TCPIP_BUFFER_SIZE;
    set_option(socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    set_option(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

// A group counts as taken from the moment open_listen_sockets gives it an array, whichever of its
// sockets could be opened, until close_groups frees it.
SOCKET_GROUP* first_free_listen_group(TCPIP* tcpip)
{
    for (int16_t g = 0; g < tcpip->listen_group_count; ++g)
        if (tcpip->listen_groups[g].sockets == nullptr)
            return &tcpip->listen_groups[g];
    return nullptr;
}

// The addresses the app.cfg setting names, without 127.0.0.1 (always
// listened on) and without repeats.
int32_t read_listen_addresses(uint32_t* addresses, int32_t size)
{
    FOLDER folder;
    if (!folder.set_to_macro("$MYPREFDATA", false, nullptr, true) || !folder.file_exists("app.cfg"))
        return 0;
    CONFIG_FILE settings(&folder, "app.cfg", false);
    char value[CONFIG_VALUE_SIZE];
    if (!settings.get_value(TCPIP_LISTEN_ADDRESSES_KEY, value))
        return 0;
    uint32_t loopback = 0;
    parse_dotted_address("127.0.0.1", &loopback);
    int32_t count = 0;
    char* rest = nullptr;
    for (char* item = strtok_r(value, " ,\t", &rest); item != nullptr; item = strtok_r(nullptr, " ,\t", &rest)) {
        // An item may also be a host name; the first address the resolver gives for it counts.
        const uint32_t address = resolve_address(item);
        if (address == 0) {
            platform_debug_printf(DEBUG_PLATFORM, "Web server: %s is not an address to listen on\n", item);
            continue;
        }
        bool known = address == loopback;
        for (int32_t n = 0; n < count && !known; ++n)
            known = addresses[n] == address;
        if (!known && count < size)
            addresses[count++] = address;
    }
    return count;
}

// Connects the non-blocking socket, waiting at most the time-out for the
// peer to answer.
bool connect_within(int socket, const sockaddr_in& target, int timeout_ms)
{
    // A non-blocking connect returns at once, and the waiting is left to poll, which takes a time
    // limit.
    const int flags = fcntl(socket, F_GETFL, 0);
    if (flags < 0 || fcntl(socket, F_SETFL, flags | O_NONBLOCK) != 0)
        return false;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
        return true;
    // With these two errors the connection is still being made in the background; others are
    // final.
    if (errno != EINPROGRESS && errno != EINTR)
        return false;
    pollfd waiting = {socket, POLLOUT, 0};
    const uint32_t start = get_tick_count();
    for (;;) {
        // Worked out again in each round, so a signal does not restart the time-out: of 1000 ms,
        // interrupted after 400, poll gets the remaining 600. The unsigned difference stays right
        // when the tick wraps.
        const int left = timeout_ms - int(get_tick_count() - start);
        if (left <= 0)
            return false;
        const int ready = poll(&waiting, 1, left);
        if (ready > 0)
            break;
        if (ready == 0 || errno != EINTR)
            return false;
    }
    // The socket also becomes ready when the connection was refused; only SO_ERROR tells the two
    // apart.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// ---- Send queues ----------------------------------------------------------

int32_t queued_bytes(const CONNECTION_SLOT& connection)
{
    // The unsent bytes lie from queue_start up to queue_end; those before queue_start have gone
    // out already.
    return connection.queue_end - connection.queue_start;
}

void free_queue(CONNECTION_SLOT* connection)
{
    std::free(connection->queue);
    connection->queue = nullptr;
    connection->queue_start = connection->queue_end = connection->queue_capacity = 0;
    connection->queued_since = 0;
    // Cleared with the queue, or the slot's next client would be closed as soon as its own queue
    // ran empty.
    connection->close_when_sent = false;
}

// Appends behind what is queued; false when the block cannot grow.
bool append_to_queue(CONNECTION_SLOT* connection, const uint8_t* bytes, int32_t length)
{
    if (queued_bytes(*connection) == 0) {
        connection->queue_start = connection->queue_end = 0;
        // The deadline runs from the moment an empty queue gets its first bytes. Later appends and
        // partial sends do not move it.
        connection->queued_since = get_tick_count();
    } else if (connection->queue_start > 0 && connection->queue_end + length > connection->queue_capacity) {
        // Reuses the room of bytes already sent before growing. With start 600, end 1000 and
        // capacity 1024, 100 more bytes do not fit; moving the 400 unsent ones to the front ends
        // them at 400, and the 100 fit without a new block. The ranges may overlap, hence memmove.
        std::memmove(connection->queue, connection->queue + connection->queue_start,
                     size_t(queued_bytes(*connection)));
        connection->queue_end -= connection->queue_start;
        connection->queue_start = 0;
    }
    const int64_t needed = int64_t(connection->queue_end) + length;
    if (needed > connection->queue_capacity) {
        // At least doubles, so many small appends do not each copy the whole queue: a capacity of
        // 1024 that needs 1100 becomes 2048.
        int64_t capacity = std::max<int64_t>(needed, int64_t(connection->queue_capacity) * 2);
        capacity = std::min<int64_t>(capacity, INT32_MAX);
        void* grown = std::realloc(connection->queue, size_t(capacity));
        // The old block stays valid and still belongs to the slot. send_all then aborts the
        // connection, which frees it.
        if (grown == nullptr)
            return false;
        connection->queue = static_cast<uint8_t*>(grown);
        connection->queue_capacity = int32_t(capacity);
    }
    std::memcpy(connection->queue + connection->queue_end, bytes, size_t(length));
    connection->queue_end += length;
    return true;
}

// Sends as much as the socket takes now; false when the connection failed.
bool send_now(int socket, const uint8_t* bytes, int32_t length, int32_t* sent)
{
    *sent = 0;
    // send may take only part of the bytes, so it is repeated until all are out or the socket is
    // full.
    while (*sent < length) {
        // No SIGPIPE: a client that went away is a failed send, not the end
        // of the program.
        const ssize_t n = send(socket, bytes + *sent, size_t(length - *sent), MSG_NOSIGNAL);
        if (n > 0) {
            *sent += int32_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A full socket is no failure: the result is true and *sent tells the caller how much is
        // left to queue.
        return n == 0 || errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
}

// Closes a connection that is given up with a reset: the bytes it did not
// take are dropped at once, not kept by the system for a client that may
// never read them.
void abort_connection(TCPIP* tcpip, int16_t slot)
{
    const int socket = tcpip->connections[slot].socket;
    if (socket >= 0) {
        linger value = {1, 0};
        // Has to come before the close, because the linger time decides what closing does.
        set_option(socket, SOL_SOCKET, SO_LINGER, &value, sizeof value);
    }
    tcpip->close_connection(slot);
}

// Sends what fits of the slot's queue and closes the slot when it failed,
// is done, or passed its deadline. True when bytes moved.
bool serve_queue(TCPIP* tcpip, int16_t slot)
{
    CONNECTION_SLOT& connection = tcpip->connections[slot];
    // A free slot has nothing to serve.
    if (connection.socket < 0)
        return false;
    int32_t sent = 0;
    if (queued_bytes(connection) > 0) {
        if (!send_now(connection.socket, connection.queue + connection.queue_start, queued_bytes(connection), &sent)) {
            platform_debug_printf(DEBUG_PLATFORM, "Connection %d failed with %d bytes unsent\n", int(slot),
                                  int(queued_bytes(connection)));
            abort_connection(tcpip, slot);
            return true;
        }
        connection.queue_start += sent;
    }
    // Looked at after sending, so a queue that empties in this call is not closed for being late.
    // A close asked for by close_connection_when_sent happens here.
    if (queued_bytes(connection) == 0) {
        connection.queue_start = connection.queue_end = 0;
        if (connection.close_when_sent)
            tcpip->close_connection(slot);
    } else if (int32_t(get_tick_count() - connection.queued_since) >= tcpip->send_deadline_ms) {
        // The time is the difference of two ticks, so a wrapped tick does no harm.
        platform_debug_printf(DEBUG_PLATFORM, "Connection %d closed: %d bytes not taken within %d ms\n", int(slot),
                              int(queued_bytes(connection)), int(tcpip->send_deadline_ms));
        abort_connection(tcpip, slot);
    }
    return sent > 0;
}

void serve_queues(TCPIP* tcpip)
{
    bool moved = false;
    // serve_queue stands left of the || so that it runs for each slot, even after one has moved
    // bytes.
    for (int16_t n = 0; n < tcpip->connection_count; ++n)
        moved = serve_queue(tcpip, n) || moved;
    // A client that just took bytes may soon take more, so the next pump should not sit waiting
    // for input.
    if (moved)
        skip_next_wait = true;
}

}  // namespace

// Only notes the start; sockets need no set-up here, so it succeeds each time and may be called
// repeatedly.
bool start_sockets()
{
    sockets_started = true;
    return true;
}

// ---------------------------------------------------------------------------

TCPIP::TCPIP(int16_t listen_group_count, TCPIP_HOLDER* holder, int16_t other_group_count)
{
    // A negative count would turn into a huge size_t in the allocation.
    if (listen_group_count < 0)
        listen_group_count = 0;
    if (other_group_count < 0)
        other_group_count = 0;
    listen_groups = static_cast<SOCKET_GROUP*>(allocate_zeroed(size_t(listen_group_count), sizeof(SOCKET_GROUP)));
    this->listen_group_count = listen_group_count;
    other_groups = static_cast<SOCKET_GROUP*>(allocate_zeroed(size_t(other_group_count), sizeof(SOCKET_GROUP)));
    this->other_group_count = other_group_count;
    connections = static_cast<CONNECTION_SLOT*>(allocate_zeroed(1, sizeof(CONNECTION_SLOT)));
    connection_count = 1;
    for (int16_t n = 0; n < connection_count; ++n) {
        // The zeroed memory would otherwise read as descriptor 0, an open socket, and
        // accept_connection would find no free slot.
        connections[n].socket = -1;
        connections[n].receive_buffer = static_cast<char*>(allocate_zeroed(TCPIP_BUFFER_SIZE, 1));
    }
    // The functions that take a holder reach this object only through this pointer.
    if (holder != nullptr)
        holder->tcpip = this;
    ++live_tcpip_count;
    next_live = first_live_tcpip;
    first_live_tcpip = this;
}

TCPIP::~TCPIP()
{
    // Comes first because it needs the slots that are freed below. The receive buffers are freed
    // separately, since closing a connection keeps them for the slot's next client.
    close_connection(-1);
    for (int16_t n = 0; n < connection_count; ++n)
        std::free(connections[n].receive_buffer);
    std::free(connections);
    close_groups(listen_groups, listen_group_count);
    close_groups(other_groups, other_group_count);
    std::free(listen_groups);
    std::free(other_groups);
    // Walks the links instead of the objects, so removing the head is the same step as removing
    // one from the middle.
    for (TCPIP** link = &first_live_tcpip; *link != nullptr; link = &(*link)->next_live) {
        if (*link == this) {
            *link = next_live;
            break;
        }
    }
    --live_tcpip_count;
    if (live_tcpip_count == 0 && sockets_started)
        sockets_started = false;
}

// Slot -1 closes all connections and other slots out of range are ignored. Unsent queued bytes are
// dropped; close_connection_when_sent is the way to let them go out first.
void TCPIP::close_connection(int16_t slot)
{
    if (slot < -1 || slot >= connection_count)
        return;
    int16_t first = slot == -1 ? 0 : slot;
    int16_t last = slot == -1 ? int16_t(connection_count - 1) : slot;
    for (int16_t n = first; n <= last; ++n) {
        CONNECTION_SLOT& connection = connections[n];
        close_socket(&connection.socket);
        std::free(connection.data);
        connection.data = nullptr;
        connection.data_size = 0;
        connection.received = 0;
        free_queue(&connection);
    }
}

// With an empty queue the connection closes right here. Otherwise serve_queue closes it once the
// queue has gone out, or with a reset at the deadline.
void TCPIP::close_connection_when_sent(int16_t slot)
{
    if (slot < 0 || slot >= connection_count || connections[slot].socket < 0)
        return;
    if (queued_bytes(connections[slot]) == 0)
        close_connection(slot);
    else
        connections[slot].close_when_sent = true;
}

// ---------------------------------------------------------------------------

bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port)
{
    if (holder == nullptr || holder->tcpip == nullptr)
        return false;
    start_sockets();
    // Tested before the settings are read, because reading them may mean looking up host names.
    if (first_free_listen_group(holder->tcpip) == nullptr)
        return false;
    // Only this machine reaches the server unless the user opens it wider.
    uint32_t addresses[MAX_LISTEN_ADDRESSES];
    const int32_t count = read_listen_addresses(addresses, MAX_LISTEN_ADDRESSES);
    return open_listen_sockets(holder, port, addresses, count);
}

bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port, const uint32_t* addresses, int32_t address_count)
{
    // The loopback socket adds one and the group's count has 16 bits: 32766 addresses make 32767,
    // the largest that fits.
    if (holder == nullptr || holder->tcpip == nullptr || address_count < 0
        || address_count >= INT16_MAX || (address_count > 0 && addresses == nullptr))
        return false;
    start_sockets();
    SOCKET_GROUP* group = first_free_listen_group(holder->tcpip);
    if (group == nullptr)
        return false;
    // The zeroed entries are not yet marked as closed; open_socket writes -1 into each one before
    // it tries anything that can fail.
    group->sockets = static_cast<int*>(allocate_zeroed(size_t(address_count) + 1, sizeof(int)));
    group->count = int16_t(address_count + 1);
    group->port = port;
    bool listening = false;
    for (int32_t n = 0; n < address_count; ++n) {
        char text[20];
        std::snprintf(text, sizeof text, "%s", dotted_text(addresses[n]));
        // The |= calls open_socket for each address even after a success. One working socket is
        // enough for a true result; the others stay at -1 and accept_connection passes over them.
        listening |= open_socket(SOCKET_MODE_LISTEN, text, port, holder, &group->sockets[n]);
    }
    listening |= open_socket(SOCKET_MODE_LISTEN, "127.0.0.1", port, holder, &group->sockets[address_count]);
    skip_next_wait = true;
    return listening;
}

bool open_socket(int32_t mode, const char* address, uint16_t port, TCPIP_HOLDER* holder, int* socket_slot)
{
    // These refusals leave the caller's slot untouched; later failures leave -1 in it.
    if (socket_slot == nullptr || address == nullptr || mode < SOCKET_MODE_CONNECT || mode > SOCKET_MODE_LISTEN)
        return false;
    *socket_slot = -1;
    start_sockets();
    uint32_t resolved = resolve_address(address);
    if (resolved == 0)
        return false;
    sockaddr_in target = {};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = resolved;

    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    int on = 1;
    // Has to be set before bind. It lets a restarted server take its port again while old
    // connections on it are still timing out.
    if (!set_option(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on)) {
        close(s);
        return false;
    }
    // An unreachable host would hold the program's only thread for minutes.
    if (mode == SOCKET_MODE_CONNECT && !connect_within(s, target, TCPIP_CONNECT_TIMEOUT_MS)) {
        close(s);
        return false;
    }
    // Set before listen because on Linux accepted sockets inherit the keep-alive and the buffer
    // sizes.
    set_socket_options(s, mode, holder);
    if (mode != SOCKET_MODE_CONNECT) {
        // As many clients may wait as there are connection slots, or one without a TCPIP object.
        int backlog = holder != nullptr && holder->tcpip != nullptr ? holder->tcpip->connection_count : 1;
        // The bind mode stops after bind; only the listen mode goes on to listen.
        if (bind(s, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0
            || (mode == SOCKET_MODE_LISTEN && listen(s, backlog) != 0)) {
            close(s);
            return false;
        }
    }
    *socket_slot = s;
    return true;
}

// Takes at most one client for each call and returns false when none could be placed. Both outputs
// are optional and are written only on success.
bool accept_connection(TCPIP_HOLDER* holder, int16_t* slot, uint16_t* port)
{
    if (holder == nullptr || holder->tcpip == nullptr)
        return false;
    TCPIP* tcpip = holder->tcpip;
    for (int16_t g = 0; g < tcpip->listen_group_count; ++g) {
        SOCKET_GROUP& group = tcpip->listen_groups[g];
        for (int16_t s = 0; s < group.count; ++s) {
            if (group.sockets[s] < 0)
                continue;
            // Non-blocking like the socket it came from.
            int accepted = accept4(group.sockets[s], nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            // Mostly this means that nobody is waiting on this socket, so the next one is tried.
            if (accepted < 0)
                continue;
            int16_t free_slot = -1;
            for (int16_t n = 0; n < tcpip->connection_count && free_slot < 0; ++n)
                if (tcpip->connections[n].socket < 0)
                    free_slot = n;
            // With all slots in use the client is closed at once, not left hanging in the backlog.
            if (free_slot < 0) {
                close(accepted);
                continue;
            }
            CONNECTION_SLOT& connection = tcpip->connections[free_slot];
            // The new client starts with an empty queue and without a pending close.
            free_queue(&connection);
            connection.socket = accepted;
            connection.received = 0;
            if (slot != nullptr)
                *slot = free_slot;
            if (port != nullptr)
                *port = group.port;
            skip_next_wait = true;
            return true;
        }
    }
    return false;
}

// Returns length once all bytes are sent or queued, so a good result does not mean that the client
// has them. -1 means bad arguments or a closed slot, and -2 that the connection was given up and
// its slot is closed.
int32_t send_all(int16_t slot, TCPIP_HOLDER* holder, const void* data, int32_t length)
{
    if (holder == nullptr || holder->tcpip == nullptr || slot < 0 || slot >= holder->tcpip->connection_count
        || holder->tcpip->connections[slot].socket < 0 || data == nullptr || length <= 0)
        return -1;
    TCPIP* tcpip = holder->tcpip;
    CONNECTION_SLOT& connection = tcpip->connections[slot];
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Bytes go out in the order taken: behind a queue, everything queues.
    const bool behind_queue = queued_bytes(connection) > 0;
    int32_t sent = 0;
    if (!behind_queue && !send_now(connection.socket, bytes, length, &sent)) {
        abort_connection(tcpip, slot);
        return -2;
    }
    if (sent < length) {
        const int32_t rest = length - sent;
        // The limit counts unsent bytes only: with a limit of 1000 and 700 queued, 400 more close
        // the connection. The sum has 64 bits so that it cannot overflow.
        if (int64_t(queued_bytes(connection)) + rest > tcpip->send_queue_limit) {
            platform_debug_printf(DEBUG_PLATFORM, "Connection %d closed: %d more bytes would pass the queue limit\n",
                                  int(slot), int(rest));
            abort_connection(tcpip, slot);
            return -2;
        }
        if (!append_to_queue(&connection, bytes + sent, rest)) {
            abort_connection(tcpip, slot);
            return -2;
        }
    }
    // The new bytes went behind older ones, so the socket is offered the queue from its front now
    // instead of at the next pump. Without an earlier queue the socket has just refused more.
    if (behind_queue) {
        if (!send_now(connection.socket, connection.queue + connection.queue_start, queued_bytes(connection), &sent)) {
            abort_connection(tcpip, slot);
            return -2;
        }
        connection.queue_start += sent;
    }
    if (sent > 0)
        skip_next_wait = true;
    return length;
}

void send_queued_data(TCPIP_HOLDER* holder)
{
    if (holder != nullptr && holder->tcpip != nullptr)
        serve_queues(holder->tcpip);
}

void pump_socket_queues()
{
    for (TCPIP* tcpip = first_live_tcpip; tcpip != nullptr; tcpip = tcpip->next_live)
        serve_queues(tcpip);
}

uint32_t resolve_address(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return 0;
    uint32_t address = 0;
    if (parse_dotted_address(name, &address))
        return address;
    uint32_t found = 0;
    return lookup_addresses(name, &found, 1) == 1 ? found : 0;
}

// Gives an empty text when the host has no address. The buffer is static, so the next call
// overwrites the earlier result.
const char* get_host_address_text(const char* host_name)
{
    static char text[20];
    uint32_t address = 0;
    text[0] = '\0';
    if (lookup_addresses(host_name, &address, 1) == 1)
        std::snprintf(text, sizeof text, "%s", dotted_text(address));
    return text;
}
