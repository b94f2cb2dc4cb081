/*
 * Keeps one server connection and runs statements on it, opening it again when it is lost. open()
 * stores the settings and connects, and reconnect() uses the stored copies to build a new handle
 * and to prepare the current insert again. Plain queries and prepared inserts share that handle
 * and the same retry rule: after a lost connection they reconnect and send the statement once
 * more, while any other error ends the call. For inserts the order is prepare_insert(),
 * execute_insert() for each row, then close_insert().
 */
#include "model/exchange/mysql_database.h"

#include <arpa/inet.h>
#include <mysql.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/debug_stream.h"
#include "platform/log_file.h"
#include "platform/sys/pump.h"

namespace {

// 2006 means that the server had gone away, 2013 that the connection was lost during a query.
// Other errors, such as bad SQL, would come back on a new connection too, so they are not retried.
constexpr unsigned int lost_connection_errors[] = {2006, 2013};

void log_module_message(const char* text)
{
    debug_printf(get_debug_stream(DEBUG_MODULES), "%s\n", text);
}

bool is_lost_connection(unsigned int error)
{
    for (unsigned int lost : lost_connection_errors) {
        if (error == lost)
            return true;
    }
    return false;
}

// Writes one to three bytes, which covers values up to U+FFFF; the callers pass a single byte or
// at most four hex digits. U+00E9 becomes C3 A9 and U+2019 becomes E2 80 99.
void append_utf8(std::string* utf8, uint32_t c)
{
    if (c < 0x80) {
        utf8->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        utf8->push_back(static_cast<char>(0xC0 | (c >> 6)));
        utf8->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        utf8->push_back(static_cast<char>(0xE0 | (c >> 12)));
        utf8->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        utf8->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

// Bytes from 0x80 up are taken as the characters of the same number. Characters beyond them stand
// between two 0x01 bytes, so 0x01 ",2019" 0x01 becomes the three bytes E2 80 99. The text must not
// be null, and the old content of the string is dropped.
void latin1_to_utf8(const char* text, std::string* utf8)
{
    utf8->clear();
    for (const char* c = text; *c; c++) {
        // Runs of plain ASCII go over whole.
        const char* run = c;
        // The cast matters where char is signed: 0xE9 would be negative there and pass for ASCII.
        while (*run && static_cast<uint8_t>(*run) < 0x80 && *run != 1)
            run++;
        if (run != c) {
            utf8->append(c, static_cast<size_t>(run - c));
            c = run;
            // Leaves at the terminator, because the loop's own c++ would step past it.
            if (!*c)
                break;
        }
        const auto byte = static_cast<uint8_t>(*c);
        if (byte != 1) {
            append_utf8(utf8, byte);
            continue;
        }
        // An escape run of characters above U+00FF: ",XXXX" each, then 0x01.
        c++;
        while (*c == ',') {
            char digits[5] = {};
            int n = 0;
            // Stops at the end of the text, so a run cut short is not read beyond it. The fifth
            // zero byte of digits ends the number for strtoul.
            while (n < 4 && c[1 + n])
                digits[n] = c[1 + n], n++;
            append_utf8(utf8, static_cast<uint32_t>(std::strtoul(digits, nullptr, 16)));
            c += 1 + n;
        }
        // The loop's c++ is meant to skip the closing 0x01. Without one, c is already at the next
        // ordinary character or the terminator, and stepping back keeps it from being skipped.
        if (*c != 1)
            c--;
    }
}

bool is_local_mysql_host(const char* host)
{
    if (!host || !*host || host[0] == '/')
        return true;
    if (std::strcmp(host, "localhost") == 0 || std::strcmp(host, "::1") == 0)
        return true;
    // Only a numeric loopback address: a name that merely begins "127." is
    // an ordinary DNS name and may point anywhere.
    in_addr address{};
    // inet_pton accepts just a complete dotted IPv4 address, and a name gives 0. After ntohl the
    // first number of the address is the top byte, so the whole 127 block counts as loopback.
    return inet_pton(AF_INET, host, &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

void MYSQL_RESULT::clear()
{
    // Deleting null does nothing, so clearing twice is harmless. With the counts at zero, cell()
    // answers null for every position.
    delete[] cells;
    cells = nullptr;
    row_count = 0;
    column_count = 0;
}

const char* MYSQL_RESULT::cell(int32_t row, int32_t column) const
{
    if (row < 0 || column < 0 || row >= row_count || column >= column_count)
        return nullptr;
    // The counts are at most 32767 each, so the index stays within 32 bits.
    const char* text = cells[row * column_count + column].get_text(PARAMETER_VALUE);
    return text ? text : "";
}

bool MYSQL_DATABASE::resize_result(MYSQL_RESULT* result, int64_t rows, int64_t columns)
{
    result->clear();
    // The counts are stored as int16_t, so anything above 32767 is refused before the casts below
    // could cut it. A query without rows also ends here, with the table left empty.
    if (rows <= 0 || columns <= 0 || rows > INT16_MAX || columns > INT16_MAX)
        return false;
    // PARAMETER's default is a text parameter with no text.
    result->cells = new (std::nothrow) PARAMETER[static_cast<size_t>(rows * columns)];
    if (!result->cells)
        return false;
    result->row_count = static_cast<int16_t>(rows);
    result->column_count = static_cast<int16_t>(columns);
    return true;
}

void MYSQL_DATABASE::open(const char* host_text, const char* user_text, const char* password_text,
                          const char* database_text, uint16_t port_number)
{
    // close() blanks the stored settings, so it has to come before the new ones are copied in.
    close();
    host.set(host_text ? host_text : "");
    user.set(user_text ? user_text : "");
    password.set(password_text ? password_text : "");
    database_name.set(database_text ? database_text : "");
    port = port_number;
    connect();
}

// Works from the stored settings alone, so reconnect() can call it again. It overwrites the
// handle, so the old one must be closed first. On failure the handle is null and last_message is
// set.
bool MYSQL_DATABASE::connect()
{
    handle = mysql_init(nullptr);
    if (!handle) {
        last_message = "MYSQL_DATABASE - Unable to open mysql interface";
        log_module_message(last_message);
        return false;
    }
    // The options belong between mysql_init and mysql_real_connect. They are lost with the handle,
    // so each reconnect sets them again here.
    mysql_optionsv(handle, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // A server that stops answering must not hold the program for ever: a
    // statement waits at most this long, and the lost connection is then
    // reopened as any other.
    unsigned int connect_seconds = MYSQL_CONNECT_TIMEOUT_SECONDS, io_seconds = MYSQL_IO_TIMEOUT_SECONDS;
    mysql_optionsv(handle, MYSQL_OPT_CONNECT_TIMEOUT, &connect_seconds);
    mysql_optionsv(handle, MYSQL_OPT_READ_TIMEOUT, &io_seconds);
    mysql_optionsv(handle, MYSQL_OPT_WRITE_TIMEOUT, &io_seconds);
    if (!is_local_mysql_host(host.c_str())) {
        if (allow_plain_connection) {
            add_to_log_file("MYSQL_DATABASE::open", "TLS switched off by the settings: the connection is not encrypted");
        } else {
            my_bool on = 1;
            mysql_optionsv(handle, MYSQL_OPT_SSL_ENFORCE, &on);
            mysql_optionsv(handle, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
        }
    }
    // For a socket path the library wants "localhost" as the host and the path as a separate
    // argument. CLIENT_FOUND_ROWS makes the affected rows of an UPDATE count matched rows: three
    // matched and one changed gives 3.
    const bool socket = host.c_str()[0] == '/';
    if (!mysql_real_connect(handle, socket ? "localhost" : host.c_str(), user.c_str(), password.c_str(),
                            database_name.c_str(), port, socket ? host.c_str() : nullptr, CLIENT_FOUND_ROWS)) {
        // The error is read before mysql_close frees the handle that holds it. last_message is a
        // bare pointer, so it gets a literal and not this local buffer.
        char text[600];
        std::snprintf(text, sizeof text, "MYSQL_DATABASE - Unable to connection to mysql database (%u: %s)",
                      mysql_errno(handle), mysql_error(handle));
        log_module_message(text);
        mysql_close(handle);
        handle = nullptr;
        last_message = "MYSQL_DATABASE - Unable to connection to mysql database";
        return false;
    }
    last_message = nullptr;
    return true;
}

void MYSQL_DATABASE::close()
{
    // The statement belongs to the connection, so it is closed first. The whole method can be
    // called repeatedly, as open() and the destructor do.
    close_insert();
    if (handle)
        mysql_close(handle);
    handle = nullptr;
    host.set("");
    user.set("");
    password.set("");
    database_name.set("");
}

// With 6 tries and 5000 ms there are five waits, 25 seconds, plus the time of the attempts
// themselves. Once connected there are no further tries: the result is then whether the pending
// insert could be prepared again.
bool MYSQL_DATABASE::reconnect()
{
    for (int32_t attempt = 0; attempt < reconnect_tries; attempt++) {
        // The statement is closed here directly because close_insert() would also clear
        // insert_text, which is needed to prepare it again.
        if (insert_statement) {
            mysql_stmt_close(insert_statement);
            insert_statement = nullptr;
        }
        if (handle)
            mysql_close(handle);
        handle = nullptr;
        if (connect())
            return insert_text.empty() || prepare_again();
        // The window stays alive while the server is away; after the last
        // attempt there is nothing left to wait for.
        if (attempt + 1 < reconnect_tries)
            wait_keeping_window_alive(static_cast<uint32_t>(reconnect_wait_ms));
    }
    return false;
}

uint64_t MYSQL_DATABASE::session_id() const
{
    // The id changes with every reconnect, since that starts a new session.
    return handle ? mysql_thread_id(handle) : 0;
}

uint32_t MYSQL_DATABASE::last_error_number() const
{
    return handle ? mysql_errno(handle) : 0;
}

const char* MYSQL_DATABASE::error_text() const
{
    if (last_message)
        return last_message;
    return handle ? mysql_error(handle) : "";
}

bool MYSQL_DATABASE::run_mysql_query(const char* query, MYSQL_RESULT* result, uint64_t* affected_rows)
{
    if (result)
        result->clear();
    if (!handle || !query || !*query)
        return false;
    while (mysql_query(handle, query) != 0) {
        // Number and text are copied out first, because reconnect() closes the handle they come
        // from.
        const unsigned int error = mysql_errno(handle);
        char text[600];
        std::snprintf(text, sizeof text, "MYSQL_DATABASE::run_mysql_query() - Query Error %u: %s", error,
                      mysql_error(handle));
        log_module_message(text);
        if (!is_lost_connection(error) || !reconnect())
            return false;
    }
    // Fetches the whole answer at once, and gives null for a statement that returns no rows. The
    // affected rows are read after it, since for a SELECT the count is known only then.
    MYSQL_RES* rows = mysql_store_result(handle);
    if (affected_rows)
        *affected_rows = mysql_affected_rows(handle);
    if (rows) {
        if (result && resize_result(result, static_cast<int64_t>(mysql_num_rows(rows)), mysql_num_fields(rows))) {
            for (int32_t r = 0; r < result->row_count; r++) {
                MYSQL_ROW row = mysql_fetch_row(rows);
                for (int32_t c = 0; row && c < result->column_count; c++)
                    result->cells[r * result->column_count + c].set_from_text(PARAMETER_VALUE, row[c]);
            }
        }
        mysql_free_result(rows);
    }
    return true;
}

// columns must equal the number of markers in the statement, because execute_insert() binds that
// many values. The text is kept for preparing again after a lost connection.
bool MYSQL_DATABASE::prepare_insert(const char* statement, int32_t columns)
{
    close_insert();
    insert_text.assign(statement);
    insert_columns = columns;
    utf8_values.resize(static_cast<size_t>(columns));
    return prepare_again();
}

bool MYSQL_DATABASE::prepare_again()
{
    if (!handle)
        return false;
    // Overwrites the pointer, so both callers close the old statement beforehand.
    insert_statement = mysql_stmt_init(handle);
    if (!insert_statement)
        return false;
    if (mysql_stmt_prepare(insert_statement, insert_text.c_str(), insert_text.size()) != 0) {
        char text[600];
        std::snprintf(text, sizeof text, "MYSQL_DATABASE::prepare_insert() - Error %u: %s",
                      mysql_stmt_errno(insert_statement), mysql_stmt_error(insert_statement));
        log_module_message(text);
        mysql_stmt_close(insert_statement);
        insert_statement = nullptr;
        return false;
    }
    return true;
}

bool MYSQL_DATABASE::execute_insert(const char* const* values, INSERT_TEXTS texts)
{
    if (!insert_statement)
        return false;
    // The binds hold pointers into the other two vectors, so all three get their full size here
    // and must not grow before the statement has run.
    std::vector<MYSQL_BIND> binds(static_cast<size_t>(insert_columns));
    std::vector<unsigned long> lengths(static_cast<size_t>(insert_columns));
    std::vector<my_bool> nulls(static_cast<size_t>(insert_columns));
    for (int32_t i = 0; i < insert_columns; i++) {
        MYSQL_BIND& bind = binds[static_cast<size_t>(i)];
        std::memset(&bind, 0, sizeof bind);
        bind.buffer_type = MYSQL_TYPE_STRING;
        nulls[static_cast<size_t>(i)] = values[i] == nullptr;
        bind.is_null = &nulls[static_cast<size_t>(i)];
        if (values[i]) {
            // Each column has its own string, since the bind points into it until the row is sent.
            // The strings are members, so their memory is reused from row to row.
            std::string& utf8 = utf8_values[static_cast<size_t>(i)];
            if (texts == INSERT_TEXTS_UTF8)
                utf8 = values[i];
            else
                latin1_to_utf8(values[i], &utf8);
            bind.buffer = utf8.data();
            lengths[static_cast<size_t>(i)] = utf8.size();
            bind.buffer_length = utf8.size();
            bind.length = &lengths[static_cast<size_t>(i)];
        }
    }
    for (;;) {
        // reconnect() replaces the statement, so each round checks it and binds anew. The values
        // need no second conversion: they lie in members and locals that a reconnect leaves alone.
        if (!insert_statement)
            return false;
        if (mysql_stmt_bind_param(insert_statement, binds.data()) == 0 && mysql_stmt_execute(insert_statement) == 0)
            return true;
        const unsigned int error = mysql_stmt_errno(insert_statement);
        char text[600];
        std::snprintf(text, sizeof text, "MYSQL_DATABASE::execute_insert() - Query Error %u: %s", error,
                      mysql_stmt_error(insert_statement));
        log_module_message(text);
        if (!is_lost_connection(error) || !reconnect())
            return false;
    }
}

void MYSQL_DATABASE::close_insert()
{
    if (insert_statement)
        mysql_stmt_close(insert_statement);
    insert_statement = nullptr;
    // An empty text tells reconnect() that there is no insert to prepare again.
    insert_text.clear();
    insert_columns = 0;
}
