#pragma once
// A small TCP/IP layer for the built-in web server: listening sockets on the
// host's addresses and on 127.0.0.1, one connection accepted at a time, and
// answers sent whole. Every socket is non-blocking and polled once per frame
// on the program's one thread; traffic makes the next pump skip its wait.

#include <cstdint>

constexpr int32_t TCPIP_BUFFER_SIZE = 2048;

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

    // Closes the slot's socket and frees its data block; -1 closes all.
    void close_connection(int16_t slot);

    SOCKET_GROUP* listen_groups = nullptr;
    int16_t listen_group_count = 0;
    SOCKET_GROUP* other_groups = nullptr;
    int16_t other_group_count = 0;
    CONNECTION_SLOT* connections = nullptr;
    int16_t connection_count = 0;
};

// The socket library needs no start here; the flag only records that a
// socket call ran. True.
bool start_sockets();

// Listens on the port on each of the host name's addresses and on
// 127.0.0.1, in the first listen group without sockets; true when at least
// one socket listens.
bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port);
// The same on the given addresses (IPv4, network order) and 127.0.0.1.
bool open_listen_sockets(TCPIP_HOLDER* holder, uint16_t port, const uint32_t* addresses, int32_t address_count);

// Accepts a waiting connection into the first free slot; a connection that
// finds no free slot is closed at once.
bool accept_connection(TCPIP_HOLDER* holder, int16_t* slot, uint16_t* port);

// Sends everything; the bytes sent, -1 for bad arguments, -2 when the
// connection failed (the slot is then closed).
int32_t send_all(int16_t slot, TCPIP_HOLDER* holder, const void* data, int32_t length);

// Opens a TCP socket on the address and port into *socket (-1 on failure).
bool open_socket(int32_t mode, const char* address, uint16_t port, TCPIP_HOLDER* holder, int* socket);

// A dotted address of four numbers is taken as it is; anything else is
// looked up by name. The IPv4 address in network order, 0 when unknown.
uint32_t resolve_address(const char* name);
// The host's first address as "%d.%d.%d.%d" (static buffer), or "".
const char* get_host_address_text(const char* host_name);
