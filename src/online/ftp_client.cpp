/*
 * Drives FTP transfers and folder commands through libcurl, with one easy handle for the requests
 * and a multi handle that steps file transfers so progress and cancelling work. Requests start
 * from apply_connection, which resets the handle, and then add their own URL and options. Short
 * commands go through run_command, file data through transfer. The debug callback feeds a REQUEST
 * on the caller's stack, from which server answers are read back. The current folder is kept
 * locally as an encoded path and sent again with the requests, so open must succeed before cd,
 * get, put or the other remote calls can work.
 */
#include "online/ftp_client.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"

namespace {

// libcurl's own bounds of its upload buffer; a setting outside them would
// be ignored without a word, so it is clamped and the clamped size traced.
constexpr int32_t UPLOAD_BUFFER_MIN = 16 * 1024;
constexpr int32_t UPLOAD_BUFFER_MAX = 2 * 1024 * 1024;
// The session log is kept for the trace; a long session must not grow it
// without bound.
constexpr size_t SESSION_LOG_MAX = 256 * 1024;
// A listing larger than this is not a folder of ours: refused, not kept.
constexpr size_t LISTING_MAX = 8 * 1024 * 1024;
// The largest size a SIZE answer may give before it is taken as damage.
constexpr int64_t SIZE_MAX_ACCEPTED = int64_t(1) << 50;

bool curl_ready()
{
    // The function-local static runs the global initialisation once, at the first call, and keeps
    // its result. A failure is therefore remembered and not tried again.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

uint32_t tick_ms()
{
    using namespace std::chrono;
    // Cutting to 32 bits makes the count wrap after about 49.7 days, so only differences of two
    // ticks mean anything. The steady clock keeps those differences right when the system time is
    // changed.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The text must not be null; callers test that first. Bytes from 128 up pass, so UTF-8 names are
// accepted. The cast matters: as a signed char such a byte would be negative and count as below
// 32.
bool has_control_character(const char* text)
{
    for (const char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < 32 || *c == 127)
            return true;
    return false;
}

// Appends to out and does not clear it. Bytes outside the unreserved URL characters become a
// percent sign and two hex digits: a space (0x20) gives "%20", and the two UTF-8 bytes C3 A9 give
// "%C3%A9".
void encode_level(const std::string& level, std::string* out)
{
    static const char digits[] = "0123456789ABCDEF";
    for (unsigned char c : level) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            *out += static_cast<char>(c);
        } else {
            *out += '%';
            *out += digits[c >> 4];
            *out += digits[c & 15];
        }
    }
}

// The percentage of a transfer, exact for any size.
int32_t percent_of(int64_t done, int64_t total)
{
    if (total <= 0 || done <= 0)
        return 0;
    // 100 is reached only when all bytes are done, because the division below rounds down: 999 of
    // 1000 gives 99. An unknown total of 0 has already given 0.
    if (done >= total)
        return 100;
    // In 64 bits the product done * 100 would overflow from about 92 * 10^15 bytes on; the 128-bit
    // step avoids that.
    return static_cast<int32_t>((static_cast<__int128>(done) * 100) / total);
}

// The digits of a "213 …" answer, or an empty text.
std::string reply_argument(const std::string& replies, const char* code)
{
    // Searches from the end, so the latest answer with this code counts. The code must stand at
    // the start of a line: "200 ok\n213 1024\n" with "213" gives "1024", while a "213 " in the
    // middle of a line gives an empty text.
    size_t at = replies.rfind(std::string(code) + " ");
    if (at == std::string::npos || (at != 0 && replies[at - 1] != '\n'))
        return "";
    at += std::strlen(code) + 1;
    size_t end = at;
    while (end < replies.size() && replies[end] != '\r' && replies[end] != '\n')
        ++end;
    return replies.substr(at, end - at);
}

// Checks only the first count characters; what follows them is left to the caller. A shorter text
// fails.
bool all_digits(const std::string& text, size_t count)
{
    if (text.size() < count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Expects digits that all_digits has already checked, since atoi reports no errors. For
// "20240131120000", from 4 and count 2 give "01", so 1.
int32_t field(const std::string& text, size_t from, size_t count)
{
    return std::atoi(text.substr(from, count).c_str());
}

}  // namespace

bool ftp_read_mod_time(const std::string& argument, std::string* digits)
{
    // Takes 14 digits, YYYYMMDDhhmmss, optionally followed by a fraction. "20240131120000.250" is
    // accepted and gives "20240131120000"; a 15th digit or any other tail is refused. On failure
    // digits keeps its old value.
    if (!all_digits(argument, 14) || (argument.size() > 14 && argument[14] != '.'))
        return false;
    const int32_t month = field(argument, 4, 2), day = field(argument, 6, 2);
    const int32_t hour = field(argument, 8, 2), minute = field(argument, 10, 2), second = field(argument, 12, 2);
    // No lower bounds are needed for the time fields, because digits alone cannot give a negative
    // number. Second 60 is let through for leap seconds.
    if (field(argument, 0, 4) < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || second > 60)
        return false;
    *digits = argument.substr(0, 14);
    return true;
}

bool ftp_read_size(const std::string& argument, int64_t* size)
{
    *size = 0;
    // At most 18 digits stay below the 64-bit limit of about 9.22 * 10^18, so strtoll below cannot
    // overflow. The size is already 0 here, which is what a caller sees after any refusal.
    if (argument.empty() || argument.size() > 18)
        return false;
    for (char c : argument)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    const long long value = std::strtoll(argument.c_str(), nullptr, 10);
    if (value > SIZE_MAX_ACCEPTED)
        return false;
    *size = value;
    return true;
}

namespace {

// libcurl compares the returned byte count with what it handed over. A short write, for instance
// on a full disk, gives a smaller number and so ends the transfer with a write error.
size_t write_to_file(char* data, size_t size, size_t count, void* file)
{
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

size_t read_from_file(char* buffer, size_t size, size_t count, void* file)
{
    const size_t n = std::fread(buffer, size, count, static_cast<FILE*>(file));
    // A plain 0 means end of file to libcurl, so a read error needs the abort code. Otherwise a
    // failing disk would look like the regular end of the data.
    return std::ferror(static_cast<FILE*>(file)) ? CURL_READFUNC_ABORT : n * size;
}

// Target of a folder listing. The flag separates a listing stopped for its length from other
// failures, since libcurl itself would report just a write error.
struct LISTING {
    std::string text;
    bool too_long = false;
};

size_t write_to_listing(char* data, size_t size, size_t count, void* user)
{
    auto* listing = static_cast<LISTING*>(user);
    // The test comes before the append, so the text never grows past the limit; a listing of
    // exactly LISTING_MAX bytes is still taken. Returning 0 for a block that holds data makes
    // libcurl stop.
    if (listing->text.size() + size * count > LISTING_MAX) {
        listing->too_long = true;
        return 0;
    }
    listing->text.append(data, size * count);
    return size * count;
}

// The word must be given in capitals, as only the line's letters are raised. The character after
// it must end the word: "pass x" matches "PASS", "PASSIVE" does not.
bool starts_with_word(const std::string& line, const char* word)
{
    const size_t n = std::strlen(word);
    if (line.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i])
            return false;
    return line.size() == n || line[n] == ' ' || line[n] == '\r' || line[n] == '\n';
}

}  // namespace

// What one request collects through libcurl's debug callback.
struct FTP_CLIENT::REQUEST {
    REQUEST(FTP_CLIENT* client, std::string first_command) : client(client), first_command(std::move(first_command)) {}
    FTP_CLIENT* client;
    std::string first_command;  // replies count from this command on
    // Set once first_command has been seen going out. Greeting, login and folder answers come
    // earlier and so cannot be mistaken for the answer to the command.
    bool collecting = false;
    std::string replies;
    // Tells the debug callback to watch for the server accepting an upload.
    bool upload = false;
};

int ftp_client_debug(void*, int kind, char* data, size_t size, void* user)
{
    auto* request = static_cast<FTP_CLIENT::REQUEST*>(user);
    FTP_CLIENT* client = request->client;
    const char* prefix = kind == CURLINFO_HEADER_IN ? "< " : kind == CURLINFO_HEADER_OUT ? "> " : "* ";
    // The remaining kinds carry file contents and TLS data, which have no place in the log.
    if (kind != CURLINFO_HEADER_IN && kind != CURLINFO_HEADER_OUT && kind != CURLINFO_TEXT)
        return 0;
    std::string text(data, size);
    size_t at = 0;
    // One block may hold several lines, so it is cut at line feeds and a trailing carriage return
    // is dropped. A last line without a line feed is taken as it is.
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Must compare the whole line as sent, so first_command has to be exactly the text given
        // to libcurl. The reply arrives in a later call, after this flag is set.
        if (kind == CURLINFO_HEADER_OUT && !request->first_command.empty() && line == request->first_command)
            request->collecting = true;
        if (kind == CURLINFO_HEADER_IN) {
            if (request->collecting)
                request->replies += line + "\n";
            // 150 and 125 are the server's preliminary answers to a store command. From then on a
            // partial file may exist there, which is what put needs to know when an upload breaks
            // off.
            if (request->upload && (line.rfind("150", 0) == 0 || line.rfind("125", 0) == 0))
                client->store_accepted = true;
        }
        // The length is checked before adding, so the log can pass the limit by one line at most.
        // Masking sees the line without its prefix, because the word has to stand at the start.
        if (client->session_log.size() < SESSION_LOG_MAX)
            client->session_log += prefix + ftp_masked_line(line) + "\n";
    }
    return 0;
}

// Keeps the command word and drops everything behind it, so "PASS abc" is logged as "PASS ****".
// Lines that start with another word come back unchanged.
std::string ftp_masked_line(const std::string& line)
{
    for (const char* word : {"USER", "PASS", "ACCT", "AUTH"})
        if (starts_with_word(line, word))
            return std::string(word) + " ****";
    return line;
}

// Accepts one name inside the current folder and nothing that leads out of it. Names that pass are
// put into commands as they are, so a line break has to be refused: it would end the command and
// begin another.
bool ftp_is_bare_name(const char* name)
{
    if (!name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return !has_control_character(name) && !std::strpbrk(name, "/\\");
}

// Turns a folder or file path into the form the URL needs. "/a//b c" becomes "%2Fa/b%20c", "/"
// becomes "%2F", and an empty path succeeds with an empty result. On failure encoded is left
// empty.
bool ftp_encode_path(const char* path, std::string* encoded)
{
    encoded->clear();
    if (!path || has_control_character(path))
        return false;
    const std::string text(path);
    const bool absolute = !text.empty() && text[0] == '/';
    // "%2F" is the leading "/": libcurl sends it as the first CWD, so the
    // walk starts at the server's root and not at the login folder.
    std::string out = absolute ? "%2F" : "";
    size_t at = absolute ? 1 : 0;
    bool first = true;
    while (at < text.size()) {
        size_t end = text.find('/', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string level = text.substr(at, end - at);
        at = end + 1;
        if (level.empty())
            continue;  // "a//b" is "a/b"
        // The current folder is kept as joined text, so "." and ".." are refused and not resolved.
        // A backslash is refused because some servers treat it as a separator.
        if (level == "." || level == ".." || level.find('\\') != std::string::npos)
            return false;
        // A first relative level gets no slash in front. For an absolute path each level gets one,
        // and the surplus slash right after "%2F" is taken out after the loop.
        if (!first || absolute)
            out += '/';
        encode_level(level, &out);
        first = false;
    }
    // "/a" gives "%2F/a": an empty level libcurl skips; keep the plain form.
    if (absolute && out.size() > 3)
        out.erase(3, 1);
    *encoded = out;
    return true;
}

FTP_CLIENT::FTP_CLIENT()
{
    // If libcurl could not be initialised, no handle is created here, and configured() then keeps
    // open from connecting.
    if (curl_ready()) {
        easy = curl_easy_init();
        multi = curl_multi_init();
    }
    // Set before the calls below, because they trace their values.
    trace_stream = gs_ftp_trace_stream;
    trace("FTP_CLIENT", "FTP_CLIENT object created");
    send_buffer_size = gs_startup_settings.ftp_buffer_size;
    set_callback_rate_ms(300);
    set_timeout();
}

FTP_CLIENT::~FTP_CLIENT()
{
    // Has to come before the handles are released: disconnect inside it replaces the easy handle
    // with a new one, and that new one is what is freed below.
    close();
    trace("~FTP_CLIENT", "FTP_CLIENT object destroyed");
    trace("~FTP_CLIENT", "\nChilkat session log:\n--------------------\n\n" + session_log + "\n\n");
    if (easy)
        curl_easy_cleanup(static_cast<CURL*>(easy));
    if (multi)
        curl_multi_cleanup(static_cast<CURLM*>(multi));
}

void FTP_CLIENT::trace(const char* name, const std::string& message) const
{
    if (trace_stream)
        add_to_log_file(name, message.c_str(), true, trace_stream);
}

bool FTP_CLIENT::configured() const
{
    return easy && multi;
}

// The transfer loop reads the value in each round, so a change made from a progress callback takes
// effect in the running transfer.
void FTP_CLIENT::set_callback_rate_ms(int32_t milliseconds)
{
    callback_rate_ms = milliseconds;
    trace("set_callback_rate_ms", "FTP_CLIENT callback rate set to " + std::to_string(milliseconds) + " ms");
}

// Only the flag changes here. It reaches libcurl with the next request, when apply_connection sets
// the options again.
bool FTP_CLIENT::set_passive_mode()
{
    passive = true;
    trace("set_passive_mode", "Set passive mode");
    return true;
}

bool FTP_CLIENT::set_active_mode()
{
    passive = false;
    trace("set_active_mode", "Set active mode");
    return true;
}

bool FTP_CLIENT::set_timeout()
{
    // Values below one second are raised to 1000 ms, so a setting of 0 does not mean an unlimited
    // wait.
    timeout_ms = std::max(1000, gs_startup_settings.ftp_timeout_ms);
    trace("set_timeout", "Set connect-, read- and idle-timeout to " + std::to_string(timeout_ms) + " ms");
    return true;
}

bool FTP_CLIENT::set_bin_mode()
{
    // Every transfer goes as binary (TYPE I): libcurl's ASCII mode is never set.
    trace("set_bin_mode", "Set binary mode");
    return true;
}

// The path must already have gone through ftp_encode_path; nothing is encoded here.
std::string FTP_CLIENT::url_for(const std::string& path) const
{
    return ftp_url(host_text, port_number, path);
}

// Active mode together with security 1 or 2 is the one refused combination. Any other security
// value counts as a plain connection and works in both modes.
bool ftp_mode_is_usable(bool passive, int32_t security)
{
    return passive || (security != 1 && security != 2);
}

void ftp_set_connection_options(void* handle, const FTP_CONNECTION_OPTIONS& options)
{
    CURL* curl = static_cast<CURL*>(handle);
    // Must come first, as it wipes the options of the previous request. A leftover upload flag,
    // custom LIST or no-body setting would otherwise change what the next request does. The
    // handle's live connections survive a reset.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, options.user);
    curl_easy_setopt(curl, CURLOPT_PASSWORD, options.password);
    // An active secure session never comes here (ftp_mode_is_usable).
    curl_easy_setopt(curl, CURLOPT_FTPPORT, options.passive ? nullptr : "-");
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    if (options.security == 1 || options.security == 2) {
        // CURLUSESSL_ALL makes the request fail when the server refuses encryption, where the
        // weaker levels could go on in clear text. The next option only chooses which AUTH form is
        // tried first.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH,
                         options.security == 1 ? long(CURLFTPAUTH_SSL) : long(CURLFTPAUTH_TLS));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // A self-signed server is trusted only through a CA file the user
        // names; checking is never switched off.
        if (!gs_startup_settings.ftp_ca_file.is_empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, gs_startup_settings.ftp_ca_file.c_str());
    }
    const int32_t timeout_ms = std::max(1000, options.timeout_ms);
    // Whole seconds, rounded down: 2500 ms gives 2. The lower bound of 1000 ms above keeps this at
    // 1 or more, which matters because a low-speed time of 0 would switch the idle check off.
    const long seconds = long(timeout_ms / 1000);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeout_ms));
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, long(timeout_ms));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    // A transfer that moves nothing for the idle time ends as failed.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    // Keeps libcurl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, long(ftp_upload_buffer_size(options.buffer_size)));
}

// A wanted size of 0 gives 16384 and 4 MiB gives 2097152; sizes between the bounds stay as they
// are.
int32_t ftp_upload_buffer_size(int32_t wanted)
{
    return std::clamp(wanted, UPLOAD_BUFFER_MIN, UPLOAD_BUFFER_MAX);
}

std::string ftp_url(const std::string& host, uint16_t port, const std::string& encoded_path)
{
    std::string url = "ftp://";
    url += host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return url + ":" + std::to_string(port) + "/" + encoded_path;
}

// Refuses characters that would end the host part of a URL or put a login in front of it, such as
// "/" or "@". A colon is allowed because IPv6 addresses contain it.
bool ftp_is_host_name(const char* host)
{
    return host && *host && !has_control_character(host) && !std::strpbrk(host, "/@?#\\ ");
}

// Call this before setting a request's own options, since the reset inside it would remove them.
// The caller must also set the debug data, as the debug callback expects a REQUEST there.
void FTP_CLIENT::apply_connection(void* handle) const
{
    ftp_set_connection_options(handle, {user_text.c_str(), password_text.c_str(), passive, security_mode,
                                        timeout_ms, send_buffer_size});
    curl_easy_setopt(static_cast<CURL*>(handle), CURLOPT_DEBUGFUNCTION, ftp_client_debug);
    curl_easy_setopt(static_cast<CURL*>(handle), CURLOPT_VERBOSE, 1L);
}

// Logs in, walks to url_path and sends the commands there in order. With no commands it only
// proves that login and folder work, which is how open and cd use it. The error pointer is
// required; replies may be null.
bool FTP_CLIENT::run_command(const std::string& url_path, const std::vector<std::string>& commands,
                             std::string* replies, std::string* error)
{
    if (!configured() || !is_open) {
        *error = "No open connection";
        return false;
    }
    CURL* curl = static_cast<CURL*>(easy);
    apply_connection(curl);
    REQUEST request{this, commands.empty() ? std::string() : commands.front()};
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &request);
    // The closing slash makes libcurl take the last level as a folder to enter and not as a file.
    // An empty path stays empty and means the login folder.
    const std::string url = url_for(url_path.empty() ? url_path : url_path + "/");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // No data is transferred. The commands are sent after the folder change, so bare names in them
    // refer to that folder.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_slist* list = nullptr;
    // libcurl stops at the first refused command, so a later one may rely on the earlier ones
    // having worked.
    for (const std::string& command : commands)
        list = curl_slist_append(list, command.c_str());
    if (list)
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, list);
    char reason[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    const CURLcode result = curl_easy_perform(curl);
    // libcurl stores only pointers to the list and the error buffer. Both are gone when this
    // method returns, so the handle must let go of them first.
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, nullptr);
    curl_slist_free_all(list);
    if (replies)
        *replies = request.replies;
    if (result != CURLE_OK) {
        *error = reason[0] ? reason : curl_easy_strerror(result);
        last_error = *error;
        return false;
    }
    return true;
}

bool FTP_CLIENT::open(const char* host, const char* user, const char* password, uint16_t port, int32_t passive_mode,
                      int32_t security)
{
    // The progress callbacks a caller set before opening stay.
    disconnect();
    host_text = host ? host : "";
    user_text = user ? user : "";
    password_text = password ? password : "";
    if (host)
        trace("open", "FTP_CLIENT::open - host set to " + host_text);
    if (user)
        trace("open", "FTP_CLIENT::open - user set to " + user_text);
    if (password)
        trace("open", "FTP_CLIENT::open - password set");
    port_number = port;
    trace("open", "FTP_CLIENT::open - port set to " + std::to_string(port));
    // 2 selects passive and 1 active; any other value keeps the mode set earlier.
    if (passive_mode == 2)
        passive = true;
    else if (passive_mode == 1)
        passive = false;
    if (passive)
        set_passive_mode();
    else
        set_active_mode();
    security_mode = security;
    if (security == 1)
        trace("open", "Activate SSL (Secure FTP)");
    else if (security == 2)
        trace("open", "Activate TLS 1.0 encrypted channel (Secure FTP)");
    if (!ftp_mode_is_usable(passive, security)) {
        last_error = FTP_ACTIVE_SECURE_REFUSED;
        error_text.set(FTP_ACTIVE_SECURE_REFUSED);
        trace("open", std::string("Error: ") + FTP_ACTIVE_SECURE_REFUSED);
        is_open = false;
        return false;
    }

    // A host text that is not a bare host name could rewrite the URL.
    const bool host_ok = ftp_is_host_name(host_text.c_str());
    bool connected = false;
    if (host_ok && configured()) {
        // run_command refuses to work while is_open is false, so the flag is raised for this trial
        // login and then set to its outcome.
        is_open = true;
        std::string error;
        connected = run_command("", {}, nullptr, &error);
        is_open = connected;
        if (connected)
            trace("open", "Successfully opened connection to host " + host_text);
        else
            trace("open", "Error: " + error);
    } else {
        trace("open", "Error: no valid host name");
    }
    // An empty path stands for the login folder, so a new session does not start in the folder of
    // the last one.
    folder_path.clear();
    folder_text.clear();
    // libcurl clears the control channel as part of the login when asked;
    // it is not asked, so the login and every command stay encrypted.
    // libcurl has no MODE Z.
    trace("open", "Server does not seem to support ModeZ");
    trace("open", "Send buffer size is " +
                      std::to_string(ftp_upload_buffer_size(send_buffer_size)) + " bytes");
    return connected;
}

void FTP_CLIENT::disconnect()
{
    // A fresh easy handle drops the cached connection.
    if (easy) {
        curl_easy_cleanup(static_cast<CURL*>(easy));
        // If no new handle can be made, easy becomes null and configured() turns false, so later
        // requests are refused.
        easy = curl_ready() ? curl_easy_init() : nullptr;
    }
    is_open = false;
}

void FTP_CLIENT::close()
{
    disconnect();
    // Unlike disconnect, closing also forgets the callbacks and the login data; both have to be
    // given again before the next session.
    upload_progress = download_progress = nullptr;
    host_text.clear();
    user_text.clear();
    password_text.clear();
    trace("close", "Closed connection");
}

bool FTP_CLIENT::cd(const char* folder)
{
    if (!folder) {
        trace("cd", "cd() - missing parameter!");
        return false;
    }
    std::string encoded;
    bool ok = ftp_encode_path(folder, &encoded);
    std::string path = encoded;
    std::string text = folder;
    // A relative folder is joined to the current one, once encoded for URLs and once readable.
    // From "a", "b c" gives "a/b%20c" and "a/b c". An absolute folder replaces both, and an empty
    // one stays where it is.
    if (ok && folder[0] != '/' && !folder_path.empty()) {
        path = encoded.empty() ? folder_path : folder_path + "/" + encoded;
        text = encoded.empty() ? folder_text : folder_text + (folder_text == "/" ? "" : "/") + folder;
    }
    std::string error;
    // The server is asked to enter the folder before anything is stored, so a failed change leaves
    // the current folder as it was.
    ok = ok && run_command(path, {}, nullptr, &error);
    if (!ok) {
        trace("cd", std::string("Could not change directory to ") + folder);
        return false;
    }
    folder_path = path;
    folder_text = text;
    trace("cd", std::string("Successfully changed directory to ") + folder);
    return true;
}

bool FTP_CLIENT::mkdir(const char* folder)
{
    if (!folder) {
        trace("mkdir", "mkdir() - missing parameter!");
        return false;
    }
    std::string encoded, error;
    // Here the encoding serves only as a check of the path; MKD gets the text as given, since
    // commands are not URL-decoded. An empty name is refused.
    const bool ok = ftp_encode_path(folder, &encoded) && !encoded.empty() &&
                    run_command(folder_path, {std::string("MKD ") + folder}, nullptr, &error);
    trace("mkdir", std::string(ok ? "Successfully created directory " : "Could not create directory ") + folder);
    return ok;
}

// Needs a connected session, an open file that stays the caller's to close, and file_size already
// set: an upload announces it to the server side of libcurl's work, and the percentage is computed
// from it. Returns false for a cancel too, told apart by cancelled.
bool FTP_CLIENT::transfer(const char* name, bool upload, const std::string& url, void* file,
                          FTP_PROGRESS_CALLBACK callback, std::string* error, bool* cancelled)
{
    CURL* curl = static_cast<CURL*>(easy);
    CURLM* transfers = static_cast<CURLM*>(multi);
    apply_connection(curl);
    REQUEST request{this, ""};
    request.upload = upload;
    store_accepted = false;
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &request);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    char reason[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    if (upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_from_file);
        curl_easy_setopt(curl, CURLOPT_READDATA, file);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file_size));
    } else {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_to_file);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
        // libcurl would ask SIZE before each download; only a caller with a
        // progress callback needs it, and get has asked it then.
        curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    }
    // Cleared at the start, so a cancel left over from an earlier transfer does not stop this one.
    cancel_requested = false;
    *cancelled = false;
    if (curl_multi_add_handle(transfers, curl) != CURLM_OK) {
        *error = "The transfer could not be started";
        trace(upload ? "put" : "get", "Error: " + *error);
        return false;
    }
    trace(upload ? "put" : "get",
          std::string(upload ? "Successfully started sending file " : "Successfully started loading file ") + name);
    // The first callback comes at once, before any data moves, so a caller
    // can cancel before the server has anything.
    last_callback_ms = tick_ms() - static_cast<uint32_t>(std::max(0, callback_rate_ms)) - 1;
    CURLcode result = CURLE_OK;
    for (;;) {
        if (cancel_requested)
            break;
        const uint32_t now = tick_ms();
        // The unsigned subtraction stays right when the tick wraps: now 10 and last 4294967290
        // give 16.
        if (static_cast<int64_t>(now - last_callback_ms) > callback_rate_ms) {
            last_callback_ms = now;
            if (callback) {
                curl_off_t done = 0;
                curl_easy_getinfo(curl, upload ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &done);
                // The callback returns true to cancel. It gets 0 for as long as the total is
                // unknown.
                cancel_requested = callback(percent_of(done, file_size));
                if (cancel_requested)
                    break;
            }
        }
        int running = 0;
        curl_multi_perform(transfers, &running);
        if (running == 0)
            break;
        // Waits for network activity, or at most until the next callback is about due. The minimum
        // of 1 ms keeps a rate of 0 from spinning.
        curl_multi_poll(transfers, nullptr, 0, std::max(1, callback_rate_ms), nullptr);
    }
    int left = 0;
    bool finished = false;
    // The result of a transfer run by the multi handle comes only through this queue. It must be
    // read before the handle is removed, because removal discards its messages.
    while (CURLMsg* message = curl_multi_info_read(transfers, &left)) {
        if (message->msg == CURLMSG_DONE) {
            result = message->data.result;
            finished = true;
        }
    }
    // Also breaks off a cancelled transfer. The easy handle must be out of the multi handle before
    // run_command can use it again, as put does for its cleanup.
    curl_multi_remove_handle(transfers, curl);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, nullptr);
    if (cancel_requested) {
        *cancelled = true;
        return false;
    }
    if (!finished || result != CURLE_OK) {
        *error = reason[0] ? reason : curl_easy_strerror(finished ? result : CURLE_ABORTED_BY_CALLBACK);
        last_error = *error;
        return false;
    }
    return true;
}

bool FTP_CLIENT::get(const FOLDER* local_folder, const char* name)
{
    if (!name || !local_folder) {
        trace("get", "get - missing parameter");
        return false;
    }
    if (!is_open || !ftp_is_bare_name(name)) {
        trace("get", std::string(is_open ? "Error: not a file name of this folder: " : "Error: not connected: ") + name);
        return false;
    }
    if (!set_bin_mode()) {
        trace("get", "get - could not set to binary mode");
        return false;
    }
    // Must run before the transfer, which takes the total from file_size. If the server gives no
    // size, file_size is 0, the callback keeps getting 0 percent and the download still goes on.
    if (download_progress) {
        int64_t size = 0;
        get_remote_file_size(name, &size);
        trace("get", "get - file size is " + std::to_string(file_size) + " bytes");
    }
    // The download goes to a file of its own and replaces the local file only
    // when it is complete, so a failed or cancelled one leaves the old file.
    const std::string final_path = local_folder->get_file_path(name);
    // For "a.txt" this is ".a.txt.part", built by the same folder object as the final path.
    const std::string part_path = local_folder->get_file_path((std::string(".") + name + ".part").c_str());
    FILE* file = std::fopen(part_path.c_str(), "wb");
    if (!file) {
        trace("get", "Error: Unable to open file for get");
        return false;
    }
    std::string encoded, error;
    // The result needs no check: a name that passed ftp_is_bare_name has none of the things
    // ftp_encode_path refuses.
    ftp_encode_path(name, &encoded);
    const std::string url = url_for(folder_path.empty() ? encoded : folder_path + "/" + encoded);
    bool cancelled = false;
    bool ok = transfer(name, false, url, file, download_progress, &error, &cancelled);
    // The data must be on disk before the rename below, or a crash could leave the final name on
    // an incomplete file. ok stands last so that the flush is also tried after a failed transfer.
    ok = std::fflush(file) == 0 && fsync(fileno(file)) == 0 && ok;
    std::fclose(file);
    if (ok && std::rename(part_path.c_str(), final_path.c_str()) != 0) {
        error = "The downloaded file could not replace " + final_path;
        ok = false;
    }
    if (!ok)
        std::remove(part_path.c_str());
    // Tested before the general failure, because a cancelled transfer also returns false but
    // carries no error text.
    if (cancelled) {
        trace("get", "Download canceled by user");
        error_text.set("Download canceled by user");
        return false;
    }
    if (!ok) {
        trace("get", error);
        error_text.set(error.c_str());
        return false;
    }
    curl_off_t rate = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_SPEED_DOWNLOAD_T, &rate);
    trace("get", std::string("Successfully loaded file ") + name);
    trace("get", "Avg. download rate was " + std::to_string(static_cast<int64_t>(rate)) + " bytes/second");
    return true;
}

bool FTP_CLIENT::put(const FOLDER* local_folder, const char* name, const char* remote_name)
{
    if (!name || !local_folder) {
        trace("put", "put - missing parameter");
        return false;
    }
    // Only the remote name has to be a bare name; without one, the local name is used and checked
    // in its place.
    const char* target = remote_name ? remote_name : name;
    if (!is_open || !ftp_is_bare_name(target)) {
        trace("put", std::string(is_open ? "Error: not a file name of this folder: " : "Error: not connected: ") +
                         target);
        return false;
    }
    FILE* file = std::fopen(local_folder->get_file_path(name), "rb");
    struct stat info {};
    // Opening a folder for reading can succeed, so the type is checked as well. The size comes
    // from the open file itself and not from a second look at the path.
    if (!file || fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        if (file)
            std::fclose(file);
        trace("put", "Error: Unable to open file for put");
        return false;
    }
    file_size = info.st_size;
    trace("put", "put - file size is " + std::to_string(file_size) + " bytes");
    std::string encoded, error;
    ftp_encode_path(target, &encoded);
    const std::string url = url_for(folder_path.empty() ? encoded : folder_path + "/" + encoded);
    bool cancelled = false;
    const bool ok = transfer(name, true, url, file, upload_progress, &error, &cancelled);
    std::fclose(file);
    // What the server kept of a broken upload is not the file: it goes, so
    // nobody takes it for a complete one. Before the server accepted the
    // upload nothing was touched and nothing is removed.
    if (!ok && store_accepted) {
        // A separate text, so a failed removal does not replace the reason of the failed upload
        // reported below.
        std::string ignored;
        run_command(folder_path, {std::string("DELE ") + target}, nullptr, &ignored);
    }
    if (cancelled) {
        trace("put", "Upload canceled by user");
        error_text.set("Upload canceled by user");
        return false;
    }
    if (!ok) {
        trace("put", error);
        error_text.set(error.c_str());
        debug_print(error.c_str());
        debug_print("\n");
        return false;
    }
    curl_off_t rate = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_SPEED_UPLOAD_T, &rate);
    trace("put", std::string("Successfully sent file ") + name);
    trace("put", "Avg. upload rate was " + std::to_string(static_cast<int64_t>(rate)) + " bytes/second");
    return true;
}

bool FTP_CLIENT::get_dir_listing(const char* pattern, KELM_STRING* text)
{
    if (!text)
        return false;
    text->empty();
    // The pattern becomes part of a command line, so control characters are refused. The text was
    // emptied before this, so it stays empty on any failure.
    if (!configured() || !is_open || (pattern && has_control_character(pattern)))
        return false;
    CURL* curl = static_cast<CURL*>(easy);
    apply_connection(curl);
    REQUEST request{this, ""};
    LISTING listing;
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &request);
    const std::string url = url_for(folder_path.empty() ? folder_path : folder_path + "/");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Without a pattern libcurl sends its own listing command; with "*.txt" the command is "LIST
    // *.txt". The URL ends in a slash in both cases, which makes this a folder request.
    const std::string command = pattern && *pattern ? std::string("LIST ") + pattern : std::string();
    if (!command.empty())
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, command.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_to_listing);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &listing);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, nullptr);
    if (result != CURLE_OK || listing.too_long) {
        // The length is asked first, because stopping in write_to_listing also makes libcurl
        // report an error, and a less telling one.
        last_error = listing.too_long ? "The listing is too long" : curl_easy_strerror(result);
        return false;
    }
    text->set(listing.text.c_str());
    return true;
}

// Besides filling size, this sets file_size, the total for a download's percentage. Both are 0
// after a failure, and a null size is allowed for callers that want only the member.
bool FTP_CLIENT::get_remote_file_size(const char* name, int64_t* size)
{
    int64_t scratch = 0;
    if (!size)
        size = &scratch;
    *size = 0;
    file_size = 0;
    if (!name) {
        trace("get_remote_file_size", "Missing parameter");
        return false;
    }
    std::string replies, error;
    if (!ftp_is_bare_name(name) || !run_command(folder_path, {"TYPE I", std::string("SIZE ") + name}, &replies, &error)) {
        trace("get_remote_file_size", "Error: " + (error.empty() ? std::string("not a file name") : error));
        return false;
    }
    int64_t value = 0;
    if (!ftp_read_size(reply_argument(replies, "213"), &value)) {
        trace("get_remote_file_size", "Error: unreadable size answer");
        return false;
    }
    *size = file_size = value;
    trace("get_remote_file_size", "Successfully received remote file size: " + std::to_string(value) + " bytes");
    return true;
}

// Returns true with 14 digits when the time was read. Without a time, a SIZE request decides:
// false if it succeeds, so the file is there but its time is not known, and true with an empty
// text if it fails.
bool FTP_CLIENT::get_remote_file_mod_time(const char* name, KELM_STRING* text)
{
    if (text)
        text->empty();
    if (!name || !text) {
        trace("get_remote_file_mod_time", "Missing parameter");
        return false;
    }
    std::string replies, error, digits;
    if (ftp_is_bare_name(name) && run_command(folder_path, {std::string("MDTM ") + name}, &replies, &error) &&
        ftp_read_mod_time(reply_argument(replies, "213"), &digits)) {
        text->set(digits.c_str());
        trace("get_remote_file_mod_time", "Successfully received remote lastmodtime: " + digits);
        return true;
    }
    trace("get_remote_file_mod_time", "Error: " + (error.empty() ? std::string("unreadable time answer") : error));
    // get_remote_file_size overwrites file_size, so the value is kept aside and put back after the
    // query.
    const int64_t saved_size = file_size;
    int64_t size = 0;
    const bool exists = ftp_is_bare_name(name) && get_remote_file_size(name, &size);
    file_size = saved_size;
    if (exists)
        return false;
    trace("get_remote_file_mod_time", std::string("File does not exist: ") + name);
    return true;
}

bool FTP_CLIENT::remove_remote_file(const char* name)
{
    if (!name) {
        trace("remove_remote_file", "Missing parameter");
        return false;
    }
    std::string error;
    if (!ftp_is_bare_name(name) || !run_command(folder_path, {std::string("DELE ") + name}, nullptr, &error)) {
        // An empty error means the name was refused here, before anything was sent; run_command
        // fills the text when it fails.
        trace("remove_remote_file", "Error: " + (error.empty() ? std::string("not a file name") : error));
        return false;
    }
    trace("remove_remote_file", std::string("Successfully deleted remote file: ") + name);
    return true;
}

bool FTP_CLIENT::rename_remote_file(const char* from, const char* to)
{
    if (!from || !to) {
        trace("rename_remote_file", "Missing parameter");
        return false;
    }
    std::string error;
    // Both names must be bare, so a rename stays within the current folder. RNFR and RNTO go in
    // one request because the server expects the second directly after the first; a refused RNFR
    // means RNTO is not sent.
    if (!ftp_is_bare_name(from) || !ftp_is_bare_name(to) ||
        !run_command(folder_path, {std::string("RNFR ") + from, std::string("RNTO ") + to}, nullptr, &error)) {
        trace("rename_remote_file", "Error: " + (error.empty() ? std::string("not a file name") : error));
        return false;
    }
    trace("rename_remote_file", std::string("Successfully renamed remote file ") + from + " to " + to);
    return true;
}
