#pragma once
// A small TCP/IP layer for the built-in web server: listening sockets on
// 127.0.0.1 and on the addresses a setting names, one connection accepted at
// a time, and answers queued and sent as the client takes them. Every socket
// is non-blocking and served on the program's one thread, which never waits
// for a client: what a socket has no room for waits in its connection's queue
// and goes out at the next pumps; traffic makes the next pump skip its wait.

#include <cstdint>

constexpr int32_t TCPIP_BUFFER_SIZE = 2048;
// A connection whose queued bytes are not all taken this long after the
// queue started is closed.
constexpr int32_t TCPIP_SEND_DEADLINE_MS = 30000;
// A connection whose queue would grow beyond this is closed.
constexpr int32_t TCPIP_SEND_QUEUE_LIMIT = 8 << 20;
// How long a connect-mode socket may take to connect.
constexpr int32_t TCPIP_CONNECT_TIMEOUT_MS = 3000;
// The app.cfg setting naming the addresses the web server listens on besides
// 127.0.0.1: dotted addresses or host names, separated by blanks or commas.
constexpr const char* TCPIP_LISTEN_ADDRESSES_KEY = "web_server_listen_addresses";

// The sockets listening on one port.
struct SOCKET_GROUP {
    int* sockets = nullptr;  // -1 for a socket that does not listen
    int16_t count = 0;
    uint16_t port = 0;
};

struct CONNECTION_SLOT {
    int socket = -1;  // -1 when the slot is free
    char* receive_buffer = nullptr;  // TCPIP_BUFFER_SIZE bytes
    int32_t received = 0;
    void* data = nullptr;  // a block the user of the slot allocated with malloc
    int32_t data_size = 0;
    // Bytes taken by send_all that the socket had no room for yet: the
    // unsent ones run from queue_start to queue_end of a malloc'd block.
    uint8_t* queue = nullptr;
    int32_t queue_start = 0;
    int32_t queue_end = 0;
    int32_t queue_capacity = 0;
    uint32_t queued_since = 0;  // tick at which the queue last began
    bool close_when_sent = false;
};

class TCPIP;

// What the socket calls are given: the layer and the size of the sockets'
// send and receive buffers.
struct TCPIP_HOLDER {
    TCPIP* tcpip = nullptr;
    int32_t buffer_size = TCPIP_BUFFER_SIZE;
};

enum : int32_t {
    SOCKET_MODE_CONNECT = 0,
    SOCKET_MODE_BIND = 1,
    SOCKET_MODE_LISTEN = 2,
};

class TCPIP {
public:
    // The arrays start zeroed; the object enters itself into the holder.
    // Running out of memory is fatal error 11.
    TCPIP(int16_t listen_group_count, TCPIP_HOLDER* holder, int16_t other_group_count);
    // Closes every connection and socket; the last object stops the socket
    // library.
    ~TCPIP();
    TCPIP(const TCPIP&) = delete;
    TCPIP& operator=(const TCPIP&) = delete;

    // Closes the slot's socket at once, dropping what is queued, and frees
    // its data block; -1 closes all.
    void close_connection(int16_t slot);
    // Closes the slot once its queue is sent (at once when nothing is
    // queued); the deadline still holds.
    void close_connection_when_sent(int16_t slot);

    SOCKET_GROUP* listen_groups = nullptr;
    int16_t listen_group_count = 0;
    SOCKET_GROUP* other_groups = nullptr;
    int16_t other_group_count = 0;
    CONNECTION_SLOT* connections = nullptr;
    int16_t connection_count = 0;
    int32_t send_deadline_ms = TCPIP_SEND_DEADLINE_MS;
    int32_t send_queue_limit = TCPIP_SEND_QUEUE_LIMIT;
    TCPIP* next_live = nullptr;  // the layers pump_socket_queues serves
};

// The socket library needs no start here; the flag only records that a
// socket call ran. True.
bool start_sockets();

// Listens on the port on the addresses of the app.cfg setting
// TCPIP_LISTEN_ADDRESSES_KEY and on 127.0.0.1 (only there without the
// setting), in the first listen group without sockets; true when at least
// one socket listens. Names that do not resolve are logged and left out.
bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port);
// The same on the given addresses (IPv4, network order) and 127.0.0.1.
bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port, const uint32_t* addresses, int32_t address_count);

// Accepts a waiting connection into the first free slot; a connection that
// finds no free slot is closed at once.
bool accept_connection(TCPIP_HOLDER* holder, int16_t* slot, uint16_t* port);

// Sends what the socket has room for now and queues the rest behind what is
// already queued, without waiting: the length taken, -1 for bad arguments, -2
// when the connection failed or the queue would pass the layer's limit (the
// slot is then closed). A caller that answers and is done calls
// close_connection_when_sent.
int32_t send_all(int16_t slot, TCPIP_HOLDER* holder, const void* data, int32_t length);

// Sends what fits of each connection's queue; closes a connection that
// failed, that passed its deadline, or that was to close once sent and is.
void send_queued_data(TCPIP_HOLDER* holder);
// send_queued_data for every live layer; every message pump runs it.
void pump_socket_queues();

// Opens a TCP socket on the address and port into *socket (-1 on failure).
// Connect mode connects without blocking and gives up after
// TCPIP_CONNECT_TIMEOUT_MS.
bool open_socket(int32_t mode, const char* address, uint16_t port, TCPIP_HOLDER* holder, int* socket);

// A dotted address of four numbers is taken as it is; anything else is
// looked up by name. The IPv4 address in network order, 0 when unknown.
uint32_t resolve_address(const char* name);
// The host's first address as "%d.%d.%d.%d" (static buffer), or "".
const char* get_host_address_text(const char* host_name);
