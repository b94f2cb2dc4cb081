#pragma once
// A connection to a MySQL or MariaDB server through MariaDB's client
// library: it connects, runs one statement at a time, reconnects after a
// lost connection, and returns the rows of a query as a table of texts.
// Texts travel as UTF-8 (utf8mb4). A host beginning with "/" is the path of
// the server's local socket; a host that is neither that nor loopback gets
// TLS with the server's certificate checked unless allow_plain_connection
// is set (which the log states). The password is kept for reconnecting and
// is never logged or shown.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"
#include "platform/parameter.h"

// How long connecting, and one read or write of a statement, may take.
constexpr unsigned int MYSQL_CONNECT_TIMEOUT_SECONDS = 10;
constexpr unsigned int MYSQL_IO_TIMEOUT_SECONDS = 300;

struct st_mysql;
struct st_mysql_stmt;

// The rows of one query: the cell of row r and column c is r * columns + c,
// each a text PARAMETER holding its own copy of the column's text.
struct MYSQL_RESULT {
    int16_t row_count = 0;
    int16_t column_count = 0;
    PARAMETER* cells = nullptr;  // owned array

    MYSQL_RESULT() = default;
    MYSQL_RESULT(const MYSQL_RESULT&) = delete;
    MYSQL_RESULT& operator=(const MYSQL_RESULT&) = delete;

    ~MYSQL_RESULT() { clear(); }
    void clear();
    // The cell's text ("" when it has none); null outside the table.
    const char* cell(int32_t row, int32_t column) const;
};

// How the texts of an insert are encoded.
enum INSERT_TEXTS : int32_t { INSERT_TEXTS_8BIT, INSERT_TEXTS_UTF8 };

class MYSQL_DATABASE {
public:
    MYSQL_DATABASE() = default;
    ~MYSQL_DATABASE() { close(); }
    MYSQL_DATABASE(const MYSQL_DATABASE&) = delete;
    MYSQL_DATABASE& operator=(const MYSQL_DATABASE&) = delete;

    // Copies the settings and connects; the handle tells whether it worked
    // (last_message says why not).
    void open(const char* host, const char* user, const char* password, const char* database, uint16_t port);
    void close();
    // Runs one statement; after error 2006 or 2013 (the connection lost) it
    // reconnects, at most reconnect_tries times reconnect_wait_ms apart
    // (keeping the window alive meanwhile), and sends it again. A given result table is emptied first and filled with
    // the answer; the affected rows go to affected_rows when given.
    bool run_mysql_query(const char* query, MYSQL_RESULT* result = nullptr, uint64_t* affected_rows = nullptr);
    // Empties the table and gives it rows x columns empty cells; false when
    // the counts do not fit or memory runs out (the table stays empty).
    static bool resize_result(MYSQL_RESULT* result, int64_t rows, int64_t columns);
    static void clear_result(MYSQL_RESULT* result) { result->clear(); }

    // One INSERT prepared with a marker per column; each row's values are
    // bound (null for an absent value), never pasted into the text. A lost
    // connection is reopened and the statement prepared again.
    bool prepare_insert(const char* statement, int32_t columns);
    // values[i] null binds NULL; the texts are the program's 8-bit texts,
    // or UTF-8 already (what came from the server) and then bound as they
    // are.
    bool execute_insert(const char* const* values, INSERT_TEXTS texts = INSERT_TEXTS_8BIT);
    void close_insert();

    // The server's id of this session (for tests that end it from outside).
    uint64_t session_id() const;
    // Connection errors, last first.
    uint32_t last_error_number() const;
    // The connection's own message when it has one, else the client
    // library's text of the last error.
    const char* error_text() const;

    st_mysql* handle = nullptr;
    const char* last_message = nullptr;
    KELM_STRING host;
    uint16_t port = 0;
    KELM_STRING user;
    KELM_STRING password;
    KELM_STRING database_name;
    bool allow_plain_connection = false;
    int32_t reconnect_tries = 6;
    int32_t reconnect_wait_ms = 5000;

private:
    bool connect();
    bool reconnect();
    bool prepare_again();

    st_mysql_stmt* insert_statement = nullptr;
    std::string insert_text;
    int32_t insert_columns = 0;
    std::vector<std::string> utf8_values;
};

// Whether the host is a local socket path or a loopback name or address.
bool is_local_mysql_host(const char* host);
// The program's 8-bit text as UTF-8 into a reused string.
void latin1_to_utf8(const char* text, std::string* utf8);
