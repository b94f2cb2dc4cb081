/*
 * Carries out the program's blocking HTTP requests: downloads into memory or a file, length
 * queries and form posts, with text helpers for addresses and progress display. Requests go
 * through transfer_with_retries, which sets the limits, runs the transfer and leaves its outcome
 * in last_status and last_error. While bytes come in, forward_progress turns them into a
 * percentage and percent_done passes it to progress_callback, whose answer can cancel the
 * transfer. The display functions at the end keep their state in file-level variables, so they
 * follow one download at a time.
 */
#include "online/http_progress.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "online/async_http.h"
#include "online/http_transfer.h"
#include "platform/encoders.h"
#include "platform/file_crc.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"
#include "platform/sys/pump.h"
#include "platform/tools.h"

// Shared by all connections, so they keep one common rhythm of progress reports.
uint32_t HTTP_PROGRESS::last_progress_tick = 0;
// The pause after the first, the second and any later failed try, in that order.
int32_t HTTP_PROGRESS::retry_sleep_ms[3] = {0, 200, 400};

namespace {

// The form POST's guess at the answer's size while it comes in.
constexpr int32_t PAGE_EXPECTED_SIZE = 500;

void log_line(const char* name, const std::string& line)
{
    if (gs_trace_mode)
        add_to_log_file(name, line.c_str());
}

// Turns libcurl's bytes into the kit's percent-done event.
bool forward_progress(void* user, int64_t received, int64_t expected)
{
    auto* connection = static_cast<HTTP_PROGRESS*>(user);
    if (!connection->progress_callback)
        return false;
    // When the server names no length, the size set beforehand by load_file or load_page stands
    // in. With load_page's 500, 250 bytes give 50 percent and 1200 bytes are held at 100.
    const int64_t total = expected > 0 ? expected : connection->content_length;
    int32_t percent = 0;
    if (total > 0)
        percent = int32_t(received >= total ? 100 : received * 100 / total);
    bool abort = false;
    connection->percent_done(percent, &abort);
    return abort;
}

// Reads a whole file of a folder; false when it cannot be read.
bool read_file_bytes(const FOLDER* folder, const char* name, std::string* bytes)
{
    FILE* file = folder->open_file("rb", name);
    if (!file)
        return false;
    bytes->clear();
    char block[32768];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0) {
        // Tested before the block is added, so bytes never grows past the limit. On this failure
        // it still holds what was read so far, and the caller must not use it.
        if (int64_t(bytes->size() + n) > HTTP_MAX_ANSWER_BYTES) {
            std::fclose(file);
            return false;
        }
        bytes->append(block, n);
    }
    // fread returns 0 at the end of the file and on an error alike; the stream has to be asked
    // which it was before it is closed.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

std::string base64_text(const std::string& bytes)
{
    // Base64 makes four characters of every three bytes begun, and one more is allowed for: 10
    // bytes give 4 groups, so 17 characters. The text is then cut to the length the encoder
    // reports, or to nothing if that is not positive.
    std::string text(((bytes.size() + 2) / 3) * 4 + 1, '\0');
    const int32_t n = base64_encode(bytes.data(), text.data(), int32_t(bytes.size()), int32_t(text.size()));
    text.resize(n > 0 ? size_t(n) : 0);
    return text;
}

}  // namespace

// transfer_with_retries divides by 1000 to get whole seconds, so 999 would become a time-out of
// zero; hence the lower bound.
HTTP_PROGRESS::HTTP_PROGRESS() : timeout_ms(gs_startup_settings.http_timeout_ms < 1000 ? 1000
                                                                                      : gs_startup_settings.http_timeout_ms)
{
}

void HTTP_PROGRESS::set_progress_interval()
{
    callback_interval_ms = 250;
}

// Reports at most once per interval and keeps a cancel for good: once abort_requested is set, each
// later call answers with abort, whether or not a report is due.
void HTTP_PROGRESS::percent_done(int32_t percent, bool* abort)
{
    if (!progress_callback)
        return;
    if (abort_requested)
        *abort = true;
    const uint32_t now = get_tick_count();
    if (callback_interval_ms > 0 && now > last_progress_tick + uint32_t(callback_interval_ms)) {
        // The callback stands before the flag, so it is still called after a cancel. With a total
        // of 0 it is left out, but messages are pumped all the same.
        if (callback_total != 0)
            abort_requested = progress_callback(callback_total, percent) || abort_requested;
        last_progress_tick = now;
        pump_messages();
    }
    if (abort_requested)
        *abort = true;
}

// True means that an answer came, not that its status is a good one; callers test the status
// themselves. On failure last_status is 0 and last_error holds the reason of the last try.
bool HTTP_PROGRESS::transfer_with_retries(HTTP_TRANSFER* transfer, int32_t tries)
{
    // The kit's connect and read time-outs are whole seconds.
    const int32_t seconds = timeout_ms / 1000;
    transfer->connect_timeout_ms = seconds * 1000;
    transfer->stall_timeout_ms = seconds * 1000;
    transfer->http_only_to_loopback = true;
    transfer->progress = forward_progress;
    transfer->progress_user = this;
    // A limit the caller has set is kept; zero means none was set.
    if (!transfer->max_bytes)
        transfer->max_bytes = HTTP_MAX_ANSWER_BYTES;
    std::string* body = transfer->body;
    for (int32_t attempt = 0; attempt < tries; ++attempt) {
        // A failed try may have left part of an answer, which the next one would otherwise
        // continue. Only the string is cleared, not a file, so a transfer into a file must be
        // given a single try.
        if (body)
            body->clear();
        if (abort_requested) {
            transfer->error = "the transfer was cancelled";
            break;
        }
        if (run_http_transfer(transfer)) {
            last_error.clear();
            last_status = transfer->status;
            return true;
        }
        // An address refused, an answer too large or a cancel stays so.
        if (transfer->refused || transfer->too_large)
            break;
        if (tries > 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(retry_sleep_ms[attempt < 3 ? attempt : 2]));
    }
    last_status = 0;
    last_error = transfer->error;
    return false;
}

// Gives the size the server names for a HEAD request, or -1 when there is no answer, the status is
// not 200 or no length is named. A larger length than fits is returned as INT32_MAX.
int32_t HTTP_PROGRESS::get_content_length(const char* url)
{
    if (url == nullptr || *url == '\0')
        return -1;
    HTTP_TRANSFER transfer;
    transfer.url = url;
    transfer.method = HTTP_METHOD_HEAD;
    const HTTP_PROGRESS_CALLBACK callback = progress_callback;
    // forward_progress returns at once without a callback. It is put back right after the
    // transfer, before any return, so the download that follows still reports.
    progress_callback = nullptr;  // a HEAD has nothing to show
    const bool answered = transfer_with_retries(&transfer, 1);
    progress_callback = callback;
    if (!answered || transfer.status != 200 || transfer.content_length < 0)
        return -1;
    return transfer.content_length > INT32_MAX ? INT32_MAX : int32_t(transfer.content_length);
}

// With a name the answer goes into that file of folder, without one into received_bytes. Either
// way the result is true only for a status of 2xx.
bool HTTP_PROGRESS::load_file(const char* name, const char* url, const FOLDER* folder)
{
    content_length = 0;
    if (url == nullptr)
        return false;
    // Costs an extra request before the download, made only when someone watches. An unknown size
    // is -1: the callback still receives it as the total, and the percentage then depends on the
    // length found during the transfer.
    if (progress_callback)
        content_length = callback_total = get_content_length(url);
    HTTP_TRANSFER transfer;
    transfer.url = url;
    bool ok = false;
    if (name) {
        if (!folder)
            return false;
        // Into a temporary file first: a failed download never leaves half
        // a file under the name.
        const std::string target = folder->get_file_path(name);
        // The partial file lies beside its target, so the rename stays within one file system and
        // replaces an older file in one step.
        const std::string partial = target + ".part";
        FILE* file = std::fopen(partial.c_str(), "wb");
        if (!file) {
            last_error = "could not create the file";
        } else {
            transfer.file = file;
            // One try only, since a second would write on behind the bytes of the first.
            ok = transfer_with_retries(&transfer, 1) && transfer.status / 100 == 2;
            // Buffered bytes are written out at the latest here, so a full disk may show only now;
            // such a file must not be renamed into place.
            if (std::fclose(file) != 0)
                ok = false;
            if (ok && transfer.status / 100 != 2)
                last_error = "the server answered with status " + std::to_string(transfer.status);
            if (ok && std::rename(partial.c_str(), target.c_str()) != 0)
                ok = false;
            if (!ok)
                std::remove(partial.c_str());
        }
    } else {
        transfer.body = &received_bytes;
        ok = transfer_with_retries(&transfer, 3) && transfer.status / 100 == 2;
        // The body of an error page must not pass for the content asked for.
        if (!ok)
            received_bytes.clear();
    }
    // A transfer that ran clears last_error, so an answer with a status outside 2xx gets its
    // message here.
    if (!ok && last_error.empty())
        last_error = "the server answered with status " + std::to_string(transfer.status);
    if (!ok)
        log_line("load_file", last_error);
    return ok;
}

// Posts params as a form to host and path and keeps the answer in page_text. folder and file
// matter only for the modes "upload", which adds the file's contents to the form, and "download",
// which deletes the local file first.
bool HTTP_PROGRESS::load_page(const char* mode, const char* path, const char* host, const HTTP_FORM_FIELD* params,
                              int32_t count, const FOLDER* folder, const char* file)
{
    page_text.empty();
    if (path == nullptr || host == nullptr)
        return false;
    content_length = 0;
    std::string encoded;
    bool have_file = false;
    if (folder && file) {
        const std::string which = mode ? mode : "";
        if (which == "upload") {
            uint32_t crc = 0;
            std::string line = std::string("upload, filename = '") + file + "'";
            if (get_file_crc32(file, &crc, folder))
                line += ", crc32 = " + std::to_string(crc);
            log_line("load_page", line);
            // A file that does not exist does not stop the request, which then goes out without
            // bindata; one that exists but cannot be read does.
            if (folder->file_exists(file)) {
                std::string bytes;
                if (!read_file_bytes(folder, file, &bytes)) {
                    last_error = "could not read the file to upload";
                    return false;
                }
                log_line("load_page", "upload, buffer size =" + std::to_string(bytes.size()));
                encoded = base64_text(bytes);
                log_line("load_page", "upload, encoded string len =" + std::to_string(encoded.size()));
                have_file = true;
            }
        } else if (which == "download") {
            log_line("load_page", std::string("download: filename = '") + file + "'");
            // Deleted before the request is sent, so after a failure no older copy is left that
            // could be taken for a new one.
            if (folder->file_exists(file))
                folder->delete_file(file);
        }
    }
    if (progress_callback)
        content_length = callback_total = PAGE_EXPECTED_SIZE;
    std::string form;
    // Fields without a name or value are left out, and number counts those sent, so the log shows
    // no gaps. A null params gives a form without fields whatever count says.
    for (int32_t i = 0, number = 1; params && i < count; ++i) {
        const HTTP_FORM_FIELD& field = params[i];
        if (!field.name || !field.value)
            continue;
        append_form_field(&form, field.name, field.value);
        // Only the log gets the mask; the form above carries the real value.
        log_line("load_page", "param #" + std::to_string(number++) + ": " + field.name + " = '" +
                                  (field.confidential ? HTTP_LOG_MASK : field.value) + "'");
    }
    if (have_file) {
        append_form_field(&form, "bindata", encoded.c_str());
        log_line("load_page", "bindata: NumChars = " + std::to_string(encoded.size()));
    }
    // Nothing is put between the two, so the slash has to come with path or host.
    const std::string url = std::string(host) + path;
    std::string answer;
    HTTP_TRANSFER transfer;
    transfer.url = url.c_str();
    transfer.method = HTTP_METHOD_POST;
    transfer.form_body = &form;
    transfer.body = &answer;
    // A try that fails after the form has arrived is followed by another, so the service can
    // receive the same form up to three times.
    if (!transfer_with_retries(&transfer, 3)) {
        log_line("load_page", last_error);
        debug_print(last_error.c_str());
        log_line("load_page", "failed: chilkat error = '" + last_error + "'");
        return false;
    }
    // Whatever the status, the page is the answer.
    page_text.set(answer.c_str());
    return true;
}

// Moves the first CDATA section out of page_text into cdata_text, so calling it again yields the
// next one. False leaves page_text as it was and cdata_text empty.
bool HTTP_PROGRESS::get_cdata_text()
{
    cdata_text.empty();
    const int32_t start = page_text.find("<![CDATA[");
    const int32_t end = page_text.find("]]>");
    if (start < 0 || end < 0 || end <= start)
        return false;
    const std::string text = page_text.c_str();
    // 9 is the length of the opening mark and 3 that of the closing one. In "ab<![CDATA[xy]]>c"
    // start is 2 and end 13, so 13 - 2 - 9 = 2 characters, "xy", are taken and "abc" remains. As
    // end lies behind start and the marks cannot overlap, the length is never negative.
    cdata_text.set(text.substr(size_t(start) + 9, size_t(end - start - 9)).c_str());
    page_text.set((text.substr(0, size_t(start)) + text.substr(size_t(end) + 3)).c_str());
    return true;
}

KELM_STRING get_url_host(const char* url)
{
    KELM_STRING host;
    if (url == nullptr || *url == '\0')
        return host;
    std::string text = url;
    const size_t scheme = text.find("http://");
    if (scheme != std::string::npos)
        text.erase(scheme, 7);
    host.set(text.c_str());
    host.trim();
    text = host.c_str();
    // A port stays with the host: "host:8080/a/b" gives "host:8080".
    const size_t slash = text.find('/');
    if (slash != std::string::npos)
        text.erase(slash);
    host.set(text.c_str());
    return host;
}

// Adds a slash only if base does not end in one, so an empty or null base gives "/name". A slash
// at the start of name is kept: "a/" and "/b" give "a//b".
KELM_STRING join_url(const char* base, const char* name)
{
    std::string text = base ? base : "";
    if (text.empty() || text.back() != '/')
        text += '/';
    if (name)
        text += name;
    return KELM_STRING(text.c_str());
}

namespace {

constexpr bool in_range(unsigned c, unsigned low, unsigned high)
{
    return c >= low && c <= high;
}

// The characters the service wants as "%XX".
constexpr bool service_encodes(unsigned c)
{
    // Letters and digits pass unchanged, and so do control characters other than 0x0A. The percent
    // sign is itself encoded, so text must be passed through just once: a second pass would turn
    // "%20" into "%2520".
    return c == 0x0A || in_range(c, 0x20, 0x2F) || in_range(c, 0x3A, 0x40) || in_range(c, 0x5B, 0x60) ||
           in_range(c, 0x7B, 0x7E) || c == 0x80 || in_range(c, 0x82, 0x8C) || c == 0x8E || in_range(c, 0x91, 0x97) ||
           in_range(c, 0x99, 0x9C) || c == 0x9E || c == 0x9F || in_range(c, 0xA1, 0xA3) || in_range(c, 0xA5, 0xD6) ||
           in_range(c, 0xD8, 0xDD) || in_range(c, 0xE0, 0xF6) || in_range(c, 0xF8, 0xFE);
}

// Filled at compile time with one entry per byte value, so the encoder looks up a flag instead of
// testing all the ranges for each character.
struct SERVICE_ENCODING_TABLE {
    bool encoded[256];
    constexpr SERVICE_ENCODING_TABLE() : encoded()
    {
        for (unsigned c = 0; c < 256; ++c)
            encoded[c] = service_encodes(c);
    }
};

constexpr SERVICE_ENCODING_TABLE service_encoding;

}  // namespace

bool online_url_encode(KELM_STRING* out, const char* text)
{
    // Emptied before text is read, so text must not point into out. A null text leaves it empty
    // and returns false.
    out->empty();
    if (text == nullptr)
        return false;
    static const char digits[] = "0123456789ABCDEF";
    std::string result;
    // Read as unsigned, because a plain char above 0x7F may be negative and would index outside
    // the table.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        if (service_encoding.encoded[*c]) {
            result += '%';
            // The high half of the byte comes first: "/" is 0x2F, which gives digits 2 and 15 and
            // so "%2F".
            result += digits[*c >> 4];
            result += digits[*c & 15];
        } else {
            result += char(*c);
        }
    }
    out->set(result.c_str());
    return true;
}

namespace {

// What the progress text last showed. The -1 values match no real report, so the first one of a
// download sets the text.
struct DOWNLOAD_DISPLAY {
    int32_t total = -1;
    int32_t percent = -1;
    KELM_STRING text;
};

DOWNLOAD_DISPLAY download_display;
int32_t ftp_seen_percent = 0;
int32_t ftp_shown_percent = 0;

}  // namespace

// Returns true when the user has confirmed a cancel. The text is set only when a number has
// changed, and a call with -1 for both values forgets the last download without touching the
// dialog.
bool report_download_progress(int32_t total, int32_t percent)
{
    DOWNLOAD_DISPLAY& shown = download_display;
    if (total == -1 && percent == -1) {
        shown.total = shown.percent = -1;
        shown.text.empty();
        return false;
    }
    KELM_STRING size;
    if (total != shown.total) {
        shown.total = total;
        get_file_size_text(total, &size);
        shown.text.set((std::string("Downloading ") + size.c_str()).c_str());
        set_progress_bar_text(shown.text.c_str(), false);
    }
    if (percent != shown.percent) {
        shown.percent = percent;
        get_file_size_text(total, &size);
        shown.text.set(
            (std::string("Downloading ") + size.c_str() + ", " + std::to_string(percent) + "% loaded").c_str());
        set_progress_bar_text(shown.text.c_str(), false);
    }
    if (progress_dialog_cancelled()) {
        if (msgbox("Question", "Are you sure you want to cancel the download?", MESSAGE_BOX_BUTTONS_YES_NO) ==
            MESSAGE_BOX_ANSWER_YES)
            return true;
        // The user chose to go on, so the progress text is put back.
        set_progress_bar_text(shown.text.c_str(), false);
    }
    return false;
}

// Moves the bar in steps of at least 4 to spare redraws: with 10 shown, 11 to 13 change nothing
// and 14 moves it, while 3 is taken over at once. A cancel is returned without a question, unlike
// in report_download_progress.
bool report_ftp_download_percent(int32_t percent)
{
    if (percent != ftp_seen_percent) {
        ftp_seen_percent = percent;
        // A percentage below the one shown is the next transfer's start.
        if (percent >= ftp_shown_percent + 4 || percent < ftp_shown_percent) {
            ftp_shown_percent = percent;
            set_progress_bar_position(percent);
        }
    }
    return progress_dialog_cancelled();
}
