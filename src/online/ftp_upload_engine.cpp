/*
 * Sends queued report files to one FTP server without blocking the caller. ftp_upload_engine_ready
 * makes the shared engine, ftp_upload_engine_queue adds files to it, and
 * ftp_upload_engine_monitor, called again and again, moves it forward. monitor either starts work
 * on the next entry or asks finish_request whether the running request has ended; next_step then
 * picks the following request from step and the result. One easy handle serves the login, folder
 * changes and uploads, so a request has to be finished or stopped before the next is started. walk
 * marks the entry being tried, and current_dir the folder the connection is known to stand in.
 */
#include "online/ftp_upload_engine.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cstdio>
#include <new>

#include "model/world/real_time_day.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"

FTP_UPLOAD_ENGINE* gs_ftp_upload_engine = nullptr;

namespace {

// The limit is tested before a line is added, so the log can pass it by one line.
constexpr size_t REQUEST_LOG_MAX = 64 * 1024;

bool curl_ready()
{
    // A local static is initialised once, so libcurl's global set-up runs a single time and a
    // failure is remembered. Both handles then stay null and start_request refuses.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

int collect_log(CURL*, curl_infotype kind, char* data, size_t size, void* user)
{
    // File contents arrive here as data kinds and are left out; the protocol dialogue and
    // libcurl's own remarks are kept.
    if (kind != CURLINFO_HEADER_IN && kind != CURLINFO_HEADER_OUT && kind != CURLINFO_TEXT)
        return 0;
    auto* log = static_cast<std::string*>(user);
    const char* prefix = kind == CURLINFO_HEADER_IN ? "< " : kind == CURLINFO_HEADER_OUT ? "> " : "* ";
    // libcurl's data has no closing NUL, so its length has to be given.
    std::string text(data, size);
    size_t at = 0;
    while (at < text.size() && log->size() < REQUEST_LOG_MAX) {
        size_t end = text.find('\n', at);
        // A last piece without a line end counts as a line; at then lands past the end and closes
        // the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        *log += prefix + ftp_masked_line(line) + "\n";
    }
    return 0;
}

size_t read_from_file(char* buffer, size_t size, size_t count, void* file)
{
    // At the end of the file this returns 0, which tells libcurl the upload is complete. A read
    // error also gives a short count, so it is told apart by ferror and aborts the transfer
    // instead of passing for the end.
    const size_t n = std::fread(buffer, size, count, static_cast<FILE*>(file));
    return std::ferror(static_cast<FILE*>(file)) ? CURL_READFUNC_ABORT : n * size;
}

// The root the broadcast's relative folders hang from: the report upload
// folder as the world gave it.
std::string broadcast_root;

}  // namespace

FTP_UPLOAD_ENGINE::FTP_UPLOAD_ENGINE()
{
    if (curl_ready()) {
        easy = curl_easy_init();
        multi = curl_multi_init();
    }
    trace_stream = gs_ftp_trace_stream;
    trace("FTP_UPLOAD_ENGINE", "Object created");
}

FTP_UPLOAD_ENGINE::~FTP_UPLOAD_ENGINE()
{
    // A running request must be taken off the multi handle before libcurl allows the easy handle
    // to be cleaned up, so this comes first.
    stop_request();
    clear_queue();
    if (easy)
        curl_easy_cleanup(static_cast<CURL*>(easy));
    if (multi)
        curl_multi_cleanup(static_cast<CURLM*>(multi));
}

void FTP_UPLOAD_ENGINE::trace(const char* name, const std::string& message) const
{
    if (trace_stream)
        add_to_log_file(name, message.c_str(), true, trace_stream);
}

void FTP_UPLOAD_ENGINE::clear_queue()
{
    queue.clear();
    // walk is an index into queue and goes back to the start with it.
    walk = 0;
}

void FTP_UPLOAD_ENGINE::reset()
{
    trace("reset", "FTP_UPLOAD_ENGINE reset");
    // A running upload is dropped unbooked.
    stop_request();
    // The new handle may be null; start_request then refuses, and connect drops the queue. With
    // connected false, the next file begins with a login again.
    if (connected && easy) {
        curl_easy_cleanup(static_cast<CURL*>(easy));
        easy = curl_easy_init();
        trace("reset", "FTP_UPLOAD_ENGINE: FTP connection closed");
    }
    connected = false;
    clear_queue();
    current_dir.clear();
    uploaded_count = failed_count = 0;
}

void FTP_UPLOAD_ENGINE::add_file(const FOLDER* local_folder, const char* name, const char* remote_folder)
{
    if (!local_folder || !name || !remote_folder)
        return;
    std::string encoded;
    // The encoded folder is not kept: encoding serves here as the test of the folder, and
    // start_request encodes it again when it builds the URL.
    if (!ftp_is_bare_name(name) || !ftp_encode_path(remote_folder, &encoded)) {
        trace("monitor", std::string("Refused a file name or folder that could leave its place: ") + name);
        return;
    }
    const std::string path = local_folder->get_file_path(name);
    // An entry already being sent does not count as a duplicate, so a file rewritten during its
    // transfer can be queued once more.
    for (const auto& entry : queue)
        if (!entry->started && entry->local_path == path && entry->remote_folder == remote_folder)
            return;
    // Folders and other things that are not regular files are passed over silently. The file is
    // opened only when its turn comes, so it must still be there then.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    auto entry = std::make_unique<FTP_UPLOAD_ENTRY>();
    entry->folder = *local_folder;
    entry->name = name;
    entry->local_path = path;
    entry->remote_folder = remote_folder;
    queue.push_back(std::move(entry));
}

FTP_UPLOAD_ENTRY* FTP_UPLOAD_ENGINE::entry_at(size_t index) const
{
    return index < queue.size() ? queue[index].get() : nullptr;
}

// Sets up and starts one request: with upload it sends that file into folder, without it it just
// enters folder, after sending command if there is one. It must be called with step IDLE, and it
// leaves step alone: on true the caller sets the step that next_step will later act on. On false
// nothing is left running, open or allocated.
bool FTP_UPLOAD_ENGINE::start_request(const std::string& folder, const char* command, const FTP_UPLOAD_ENTRY* upload)
{
    if (!easy || !multi)
        return false;
    CURL* curl = static_cast<CURL*>(easy);
    ftp_set_connection_options(curl, {settings.user.c_str(), settings.password.c_str(), passive, settings.security,
                                      gs_startup_settings.ftp_timeout_ms, gs_startup_settings.ftp_buffer_size});
    // Emptied for each request, so a trace of a failure shows the dialogue of that request alone.
    // libcurl keeps the address of request_log, which is why the string is a member and not a
    // local.
    request_log.clear();
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, collect_log);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &request_log);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    std::string path;
    ftp_encode_path(folder.c_str(), &path);
    if (upload) {
        std::string name;
        ftp_encode_path(upload->name.c_str(), &name);
        path += (path.empty() ? "" : "/") + name;
        FILE* input = std::fopen(upload->local_path.c_str(), "rb");
        // The size is taken from the opened stream, not from the path, so it belongs to the very
        // file that will be read even if the path has been replaced since.
        struct stat info {};
        if (!input || fstat(fileno(input), &info) != 0) {
            if (input)
                std::fclose(input);
            return false;
        }
        // From here stop_request closes the file. libcurl reads from it until the request ends, so
        // it must not be closed earlier.
        file = input;
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_from_file);
        curl_easy_setopt(curl, CURLOPT_READDATA, input);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(info.st_size));
    } else {
        // libcurl takes the last part of an FTP path for a file name unless a slash follows, so
        // "site/b" becomes "site/b/" to have b entered as a folder.
        if (!path.empty())
            path += "/";
        // Without a body the request ends once the folder is entered; no listing is fetched.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        // Sent before the folder change of the URL, by libcurl's state
        // machine, so the frame never waits for its answer (a command after
        // the transfer would be read blocking). The engine's folders are
        // absolute, so it does not matter where the connection stands.
        if (command) {
            // libcurl does not copy this list, so it is held in commands until stop_request frees
            // it.
            commands = curl_slist_append(nullptr, command);
            curl_easy_setopt(curl, CURLOPT_QUOTE, static_cast<curl_slist*>(commands));
        }
    }
    const std::string url = ftp_url(settings.host.c_str(), static_cast<uint16_t>(settings.port), path);
    // libcurl copies the URL, so the local string may go when this method returns.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi), curl) != CURLM_OK) {
        // step is still IDLE here, so this releases the file or the command list without removing
        // a handle that was never added.
        stop_request();
        return false;
    }
    int running = 0;
    // Gets the request moving in this frame; its outcome is left for finish_request in a later
    // one.
    curl_multi_perform(static_cast<CURLM*>(multi), &running);
    return true;
}

void FTP_UPLOAD_ENGINE::stop_request()
{
    // step tells whether the easy handle is on the multi handle, so it may be set back to IDLE
    // only after this test.
    if (step != IDLE && easy && multi)
        curl_multi_remove_handle(static_cast<CURLM*>(multi), static_cast<CURL*>(easy));
    if (commands) {
        curl_slist_free_all(static_cast<curl_slist*>(commands));
        commands = nullptr;
    }
    if (file) {
        std::fclose(static_cast<FILE*>(file));
        file = nullptr;
    }
    step = IDLE;
}

// Returns false while the request still runs, leaving *success untouched. Once it has ended, its
// file and command list are released and *success holds the result.
bool FTP_UPLOAD_ENGINE::finish_request(bool* success)
{
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi), &running);
    if (running > 0)
        return false;
    // Stands as the result if libcurl reports no finished transfer, so a missing message counts as
    // a failure.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi), &left))
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    // stop_request puts step back to IDLE, but next_step still has to learn which request ended,
    // so step is kept across the call.
    const STEP finished = step;
    stop_request();
    step = finished;
    *success = result == CURLE_OK;
    if (!*success)
        request_log += std::string("* ") + curl_easy_strerror(result) + "\n";
    return true;
}

void FTP_UPLOAD_ENGINE::monitor()
{
    if (step == IDLE && queue.empty())
        return;
    frame_starts = 0;
    if (step == IDLE)
        return start_next_file();
    bool success = false;
    if (finish_request(&success))
        next_step(success);
}

void FTP_UPLOAD_ENGINE::book_upload(bool success)
{
    // Going from the back, an erase moves only entries already looked at, so none is skipped. A
    // failed upload is erased too and is not tried again.
    for (size_t i = queue.size(); i-- > 0;) {
        if (!queue[i]->started)
            continue;
        if (success) {
            ++uploaded_count;
            trace("monitor", "Successfully uploaded file " + queue[i]->name);
        } else {
            ++failed_count;
            trace("monitor", "Could not upload file " + queue[i]->name + "\n" + request_log);
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FTP_UPLOAD_ENGINE::next_step(bool success)
{
    const STEP finished = step;
    // The follow-up request is started from IDLE, and start_next_file does nothing in any other
    // step. A folder missing on the server runs through CHANGING_DIR, MAKING_DIR and
    // CHANGING_DIR_AGAIN before its file reaches SENDING.
    step = IDLE;
    switch (finished) {
    case CONNECTING:
        if (!success) {
            trace("connect", "Error: " + request_log);
            trace("monitor", std::string("Could not connect to server ") + settings.host.c_str());
            // A refused login would be refused for every file: none of them
            // is counted.
            clear_queue();
            return;
        }
        connected = true;
        current_dir = settings.remote_folder.c_str();
        {
            char* entry = nullptr;
            // The returned text belongs to the easy handle, so it is copied into entry_path.
            curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_FTP_ENTRY_PATH, &entry);
            entry_path = entry ? entry : "/";
        }
        trace("connect", std::string("Successfully opened connection to host ") + settings.host.c_str());
        trace("connect", "Successfully changed directory to " + current_dir);
        return start_next_file();
    case CHANGING_DIR:
        if (success)
            break;
        // After a failed change the position is unknown. Cleared, it matches no queued folder that
        // has a name, so the next entry enters its folder anew, even the base folder.
        current_dir.clear();
    {
        // A relative folder hangs from the login folder, as in the URLs.
        const std::string made =
            target_dir[0] == '/' ? target_dir : join_remote_path(entry_path.c_str(), target_dir.c_str());
        if (!start_request("", ("MKD " + made).c_str(), nullptr))
            return skip_entry();
    }
        step = MAKING_DIR;
        return;
    case MAKING_DIR:
        // A refused MKD does not end the attempt, as the folder may exist by now; the second
        // change of folder decides.
        if (success)
            trace("connect", "Successfully created directory " + target_dir);
        if (!start_request(target_dir, nullptr, nullptr))
            return skip_entry();
        step = CHANGING_DIR_AGAIN;
        return;
    case CHANGING_DIR_AGAIN:
        if (success)
            break;
        trace("connect", "Could not change directory to " + target_dir);
        trace("monitor", "Could not change remote dir to " + target_dir + "\n" + request_log);
        return skip_entry();
    case SENDING:
        book_upload(success);
        // Erasing the sent entry has moved the indexes, so the walk begins again at the front.
        // Entries skipped earlier thus get another try after each upload.
        walk = 0;
        return start_next_file();
    case IDLE:
        return;
    }
    // Entered the folder: its file goes now.
    current_dir = target_dir;
    trace("connect", "Successfully changed directory to " + target_dir);
    start_next_file();
}

// The entry at the walk cannot go this time: it stays queued and the walk
// goes on with the next.
void FTP_UPLOAD_ENGINE::skip_entry()
{
    ++walk;
    if (step == IDLE)
        start_next_file();
}

void FTP_UPLOAD_ENGINE::connect()
{
    current_dir.clear();
    // Any value other than 1 or 2 leaves passive as it was.
    if (settings.passive_mode == 2)
        passive = true;
    else if (settings.passive_mode == 1)
        passive = false;
    trace("connect", std::string("FTP_CLIENT::open - host set to ") + settings.host.c_str());
    trace("connect", std::string("FTP_CLIENT::open - user set to ") + settings.user.c_str());
    trace("connect", "FTP_CLIENT::open - password set");
    trace("connect", "FTP_CLIENT::open - port set to " + std::to_string(settings.port));
    if (settings.security == 1)
        trace("connect", "Activate SSL (Secure FTP)");
    else if (settings.security == 2)
        trace("connect", "Activate TLS 1.0 encrypted channel (Secure FTP)");
    if (!ftp_mode_is_usable(passive, settings.security)) {
        // Said where the protocol dialogue would be: nothing was sent.
        request_log = FTP_ACTIVE_SECURE_REFUSED;
        trace("monitor", std::string("Error: ") + FTP_ACTIVE_SECURE_REFUSED);
        // With the queue emptied, monitor stays idle instead of trying the same connection in the
        // next frame.
        clear_queue();
        return;
    }
    std::string base;
    // start_request narrows the port to 16 bits, where 65537 would turn into 1, so the range is
    // tested first.
    const bool valid = ftp_is_host_name(settings.host.c_str()) && settings.port > 0 && settings.port < 65536 &&
                       ftp_encode_path(settings.remote_folder.c_str(), &base);
    // The login and the move into the base folder are one request.
    if (valid && start_request(settings.remote_folder.c_str(), nullptr, nullptr)) {
        step = CONNECTING;
        return;
    }
    trace("monitor", std::string("Could not connect to server ") + settings.host.c_str());
    clear_queue();
}

void FTP_UPLOAD_ENGINE::change_dir(const std::string& folder)
{
    // next_step needs the folder after the request has ended, to make it, enter it again or record
    // it in current_dir.
    target_dir = folder;
    if (start_request(folder, nullptr, nullptr))
        step = CHANGING_DIR;
    else
        skip_entry();
}

void FTP_UPLOAD_ENGINE::start_next_file()
{
    // Leaves the loop as soon as a request runs or the walk has passed the last entry. A file that
    // cannot be opened stays queued and the loop tries the next one at once.
    while (step == IDLE) {
        while (walk < queue.size() && queue[walk]->started)
            ++walk;
        FTP_UPLOAD_ENTRY* entry = entry_at(walk);
        if (!entry) {
            walk = 0;  // the next frame walks again from the first
            return;
        }
        if (!connected)
            return connect();
        if (entry->remote_folder != current_dir)
            return change_dir(entry->remote_folder);
        // One upload starts a frame at most.
        if (frame_starts > 0)
            return;
        if (start_request(entry->remote_folder, nullptr, entry)) {
            entry->started = true;
            step = SENDING;
            ++frame_starts;
            trace("monitor", "Successfully started file upload: " + entry->local_path);
            return;
        }
        trace("monitor", "Could not start upload of file " + entry->local_path + "\n" + request_log);
        ++walk;
    }
}

bool ftp_upload_engine_ready(WORLD* world)
{
    if (!world)
        return false;
    // An existing engine keeps the settings it was made with; later changes in the world are not
    // read until it has been deleted and made again.
    if (gs_ftp_upload_engine)
        return true;
    gs_ftp_upload_engine = new (std::nothrow) FTP_UPLOAD_ENGINE;
    if (!gs_ftp_upload_engine)
        return false;
    FTP_UPLOAD_ENGINE* engine = gs_ftp_upload_engine;
    engine->reset();
    engine->settings = world->ftp_report_upload;
    // Has to be taken before the broadcast path is joined on below; otherwise relative folders
    // would hang from the broadcast folder instead of the report upload folder.
    broadcast_root = engine->settings.remote_folder.c_str();
    const char* target = world->settings.broadcast_target_path.c_str();
    engine->settings.remote_folder.set(join_remote_path(engine->settings.remote_folder.c_str(), target).c_str());
    engine->settings.files_url.set(join_remote_path(engine->settings.files_url.c_str(), target).c_str());
    return true;
}

void ftp_upload_engine_queue(const FOLDER* local_folder, const char* name, const char* remote_folder)
{
    // Queuing does not make the engine: before ftp_upload_engine_ready has succeeded, files are
    // dropped here.
    if (!gs_ftp_upload_engine || !remote_folder)
        return;
    // A folder given relative to the report upload folder is made absolute,
    // so that it means the same wherever the connection stands.
    const std::string folder =
        remote_folder[0] == '/' ? std::string(remote_folder) : join_remote_path(broadcast_root.c_str(), remote_folder);
    gs_ftp_upload_engine->add_file(local_folder, name, folder.c_str());
}

void ftp_upload_engine_monitor()
{
    if (gs_ftp_upload_engine)
        gs_ftp_upload_engine->monitor();
}

void ftp_upload_engine_reset()
{
    if (gs_ftp_upload_engine)
        gs_ftp_upload_engine->reset();
}

void delete_ftp_upload_engine()
{
    delete gs_ftp_upload_engine;
    // Back to null, so the other hooks do nothing and a later ftp_upload_engine_ready can make a
    // new engine.
    gs_ftp_upload_engine = nullptr;
}
