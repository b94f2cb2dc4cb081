#pragma once
// Uploads in the background, one file in flight at a time, stepped once a
// frame. Every network step (the login, a folder change, a folder made, the
// upload) is one request on a libcurl multi handle that the frame only
// nudges and looks at, so a frame never waits on the server, however slow.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/world/transfer_settings.h"
#include "platform/folder.h"

class DEBUG_STREAM;
class WORLD;

struct FTP_UPLOAD_ENTRY {
    FOLDER folder;
    std::string name;  // also the remote name
    std::string local_path;
    std::string remote_folder;
    bool started = false;
};

class FTP_UPLOAD_ENGINE {
public:
    FTP_UPLOAD_ENGINE();
    ~FTP_UPLOAD_ENGINE();
    FTP_UPLOAD_ENGINE(const FTP_UPLOAD_ENGINE&) = delete;
    FTP_UPLOAD_ENGINE& operator=(const FTP_UPLOAD_ENGINE&) = delete;

    // Closes the connection, drops the queue and a running upload (never
    // booked) and zeroes the counts; the settings stay.
    void reset();
    // Queues a file that exists, unless the same file for the same folder is
    // already waiting; a name that is not a bare name or a folder that could
    // leave its place is refused.
    void add_file(const FOLDER* local_folder, const char* name, const char* remote_folder);
    // One step: books a finished upload and moves the next file on.
    void monitor();
    void clear_queue();

    FTP_SETTINGS settings;
    int32_t uploaded_count = 0;
    int32_t failed_count = 0;
    std::vector<std::unique_ptr<FTP_UPLOAD_ENTRY>> queue;
    bool passive = false;
    DEBUG_STREAM* trace_stream = nullptr;
    std::string current_dir;  // where the connection is known to be; "" unknown
    // The protocol dialogue of the last request, USER, PASS and AUTH masked.
    std::string request_log;

private:
    enum STEP { IDLE, CONNECTING, CHANGING_DIR, MAKING_DIR, CHANGING_DIR_AGAIN, SENDING };
    void trace(const char* name, const std::string& message) const;
    bool start_request(const std::string& folder, const char* command, const FTP_UPLOAD_ENTRY* upload);
    void stop_request();
    bool finish_request(bool* success);
    void book_upload(bool success);
    void next_step(bool success);
    void start_next_file();
    void skip_entry();
    FTP_UPLOAD_ENTRY* entry_at(size_t index) const;
    void connect();
    void change_dir(const std::string& folder);

    void* easy = nullptr;   // CURL*
    void* multi = nullptr;  // CURLM*
    void* commands = nullptr;  // curl_slist* of the running request
    void* file = nullptr;      // FILE* of the running upload
    STEP step = IDLE;
    bool connected = false;
    size_t walk = 0;  // the queue entry this frame's walk has reached
    std::string target_dir;  // of a folder change under way
    std::string entry_path;  // the login folder, as the server named it
    int32_t frame_starts = 0;
};

// The program's one engine, null until the broadcast first needs it.
extern FTP_UPLOAD_ENGINE* gs_ftp_upload_engine;
// The hooks the application registers for the model: the engine is made on
// first use with the world's report upload settings and its broadcast path;
// false when it cannot be.
bool ftp_upload_engine_ready(WORLD* world);
void ftp_upload_engine_queue(const FOLDER* local_folder, const char* name, const char* remote_folder);
void ftp_upload_engine_monitor();
void ftp_upload_engine_reset();
// At shutdown: nothing more is sent.
void delete_ftp_upload_engine();
