#pragma once
// The file-backed data device under every binary file. Reads and writes go
// through a 512 KiB window taken from a small process-wide pool of reusable
// blocks, so records made of many small fields cost one system call per half
// megabyte and opening hundreds of files does not allocate each time.
//
// A file opened with the header option starts with one byte giving the byte
// order of the rest: 0 as this system writes it, anything else sets the swap
// flag. Every position a caller sees skips that byte.
//
// A file remembers the first transfer with its stream that moved fewer bytes
// than asked (a write, a seek, the flush of the window, the final close): the
// window lets a full disk go unnoticed until the bytes leave it, so only the
// file as a whole can say whether everything written reached the disk.

#include <cstdint>
#include <cstdio>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

constexpr int32_t DATA_FILE_BUFFER_SIZE = 524288;
constexpr int32_t DATA_FILE_BUFFER_SIZE_MIN = 1024;
constexpr int32_t DATA_FILE_BUFFER_SIZE_MAX = 52428800;

// The header option of open_data_file that means "the file carries the
// byte-order byte"; any other value is the swap flag itself.
constexpr uint8_t DATA_FILE_HEADER = 255;

enum : int32_t {
    DATA_FILE_READ = 0,
    DATA_FILE_WRITE = 1,   // creates or truncates
    DATA_FILE_UPDATE = 2,  // creates when missing, starts at the end
};

class DATA_FILE : public DATA_DEVICE {
public:
    // The window's block comes from the pool when a free block is large
    // enough, else the file gets its own.
    explicit DATA_FILE(int32_t buffer_size = DATA_FILE_BUFFER_SIZE);
    // Flushes and closes a stream still open, and returns the block to the
    // pool. A failure is kept in the file but reaches nobody: writers close
    // through close_data_file.
    ~DATA_FILE() override;
    DATA_FILE(const DATA_FILE&) = delete;
    DATA_FILE& operator=(const DATA_FILE&) = delete;

    bool open(const FOLDER* folder, const char* name, int32_t mode, uint8_t header_option);

    int32_t tell() override;
    void seek(int32_t position, bool from_end) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t write(const void* buffer, int32_t n) override;
    int32_t remaining() override;
    int32_t get_length();
    // Writes the window when it holds unwritten bytes and empties it,
    // keeping the position callers see. False once any transfer of this file
    // has failed.
    bool flush_buffer();
    // Flushes the window and the stream and closes it; false when this or
    // any earlier transfer of the file failed. The object stays, without a
    // stream.
    bool close();
    bool has_error() const { return failed != 0; }

    uint8_t* buffer = nullptr;
    int32_t buffer_position = 0;
    int32_t buffer_length = 0;
    int32_t buffer_size = DATA_FILE_BUFFER_SIZE;
    int32_t mode = DATA_FILE_READ;
    FILE* stream = nullptr;
    uint8_t has_header = 0;
    uint8_t dirty = 0;
    FOLDER folder;
    KELM_STRING name;
    int32_t end_mark = 0;      // largest file position known to hold data
    int32_t window_start = 0;  // file position of the window's first byte
    int16_t pool_slot = -1;    // -1: the block is the file's own
    uint8_t failed = 0;        // a transfer moved fewer bytes than asked; sticky
    uint8_t created = 0;       // opening made the file: nothing was at its name

private:
    bool seek_stream(int32_t file_position);
    int32_t refill();

    uint32_t pool_generation = 0;
};

// Frees the pool and, with n > 0, makes n empty slots. Files open while the
// pool is rebuilt keep their blocks and free them themselves.
void init_file_buffer_pool(int32_t n);

// Null, with nothing left open, for an empty name, a mode other than 0, 1 or
// 2, or a file that cannot be opened.
DATA_FILE* open_data_file(const FOLDER* folder, const char* name, int32_t mode,
                          uint8_t header_option);
// Flushes, closes and destroys the file and nulls the pointer; nothing for a
// null pointer. False when any write, seek, flush or the close of the file
// failed: what was written did not all reach the file.
bool close_data_file(DATA_FILE** file);
// For a writer that failed: closes and destroys the file like
// close_data_file and, when opening it made a new file, deletes that file,
// so no partial file is left where there was none. A file that was already
// there (an update, or a name that points elsewhere) is left alone.
void discard_data_file(DATA_FILE** file);
// The end of every writer: with written true, closes the file and returns
// whether everything reached it; otherwise, or when the close fails, the
// file is discarded as above and the result is false.
bool close_written_data_file(DATA_FILE** file, bool written);
