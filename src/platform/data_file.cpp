#include "platform/data_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "platform/fatal_error.h"

namespace {

enum {
    FATAL_READ_ON_WRITE_FILE = 14,
    FATAL_WRITE_ON_READ_FILE = 15,
    FATAL_NO_FILE_BUFFER = 21,
};

// Blocks stay with their slot once made, so files opened and closed one
// after another reuse the same half megabyte. The generation tells a file
// whether the pool it took its block from still exists.
struct FILE_BUFFER_POOL {
    int16_t count = 0;
    uint8_t** blocks = nullptr;
    int32_t* sizes = nullptr;
    uint8_t* in_use = nullptr;
    uint32_t generation = 1;
};

FILE_BUFFER_POOL pool;

void free_pool_tables()
{
    std::free(pool.blocks);
    std::free(pool.sizes);
    std::free(pool.in_use);
    pool.blocks = nullptr;
    pool.sizes = nullptr;
    pool.in_use = nullptr;
    pool.count = 0;
}

// Takes a free pooled block of at least size bytes, making one in the first
// empty slot when none is free; -1 when the pool cannot serve.
int16_t take_pool_block(int32_t size)
{
    for (int16_t i = 0; i < pool.count; ++i)
        if (!pool.in_use[i] && pool.blocks[i] && pool.sizes[i] >= size) {
            pool.in_use[i] = 1;
            return i;
        }
    for (int16_t i = 0; i < pool.count; ++i)
        if (!pool.blocks[i]) {
            pool.blocks[i] = static_cast<uint8_t*>(std::malloc(size_t(size)));
            if (!pool.blocks[i])
                return -1;
            pool.sizes[i] = size;
            pool.in_use[i] = 1;
            return i;
        }
    return -1;
}

}  // namespace

void init_file_buffer_pool(int32_t n)
{
    // Blocks of files still open stay with those files, which free them.
    for (int16_t i = 0; i < pool.count; ++i)
        if (!pool.in_use[i])
            std::free(pool.blocks[i]);
    free_pool_tables();
    ++pool.generation;
    if (n <= 0)
        return;
    n = std::min<int32_t>(n, INT16_MAX);
    pool.blocks = static_cast<uint8_t**>(std::calloc(size_t(n), sizeof(uint8_t*)));
    pool.sizes = static_cast<int32_t*>(std::calloc(size_t(n), sizeof(int32_t)));
    pool.in_use = static_cast<uint8_t*>(std::calloc(size_t(n), sizeof(uint8_t)));
    if (!pool.blocks || !pool.sizes || !pool.in_use) {
        free_pool_tables();
        return;
    }
    pool.count = int16_t(n);
}

DATA_FILE::DATA_FILE(int32_t size)
{
    buffer_size = std::clamp(size, DATA_FILE_BUFFER_SIZE_MIN, DATA_FILE_BUFFER_SIZE_MAX);
    pool_slot = take_pool_block(buffer_size);
    if (pool_slot >= 0) {
        buffer = pool.blocks[pool_slot];
        pool_generation = pool.generation;
        return;
    }
    buffer = static_cast<uint8_t*>(std::malloc(size_t(buffer_size)));
    if (!buffer)
        fatal_error(FATAL_NO_FILE_BUFFER);
}

DATA_FILE::~DATA_FILE()
{
    // A file deleted without close_data_file still keeps its data and does
    // not leave its stream open.
    if (stream)
        close();
    if (pool_slot >= 0 && pool_generation == pool.generation)
        pool.in_use[pool_slot] = 0;
    else
        std::free(buffer);
}

bool DATA_FILE::open(const FOLDER* in_folder, const char* file_name, int32_t open_mode,
                     uint8_t header_option)
{
    static const char* const c_modes[3] = {"rb", "wb", "r+b"};
    if (stream || !in_folder || !file_name || !file_name[0] || open_mode < 0 || open_mode > 2)
        return false;
    // Anything at the name, even a link to nowhere, is not this file's to
    // delete after a failed write.
    struct stat info;
    const bool existed =
        open_mode == DATA_FILE_READ || lstat(in_folder->get_file_path(file_name), &info) == 0;
    FILE* f = in_folder->open_file(c_modes[open_mode], file_name);
    if (!f)
        return false;
    std::fseek(f, 0, SEEK_END);
    long length = std::ftell(f);
    if (open_mode == DATA_FILE_UPDATE && length == 0) {
        // A missing file is created through "wb", which cannot be read back;
        // now that it exists it opens for updating.
        std::fclose(f);
        f = in_folder->open_file("r+b", file_name);
        if (!f)
            return false;
    }
    // Positions are 32-bit.
    if (length < 0 || length >= INT32_MAX) {
        std::fclose(f);
        return false;
    }
    stream = f;
    failed = 0;
    created = existed ? 0 : 1;
    has_header = header_option == DATA_FILE_HEADER ? 1 : 0;
    swap = has_header ? 0 : header_option;
    const uint8_t native_order = 0;
    uint8_t order = 0;

    switch (open_mode) {
    case DATA_FILE_READ:
        std::fseek(stream, 0, SEEK_SET);
        end_mark = int32_t(length);
        window_start = 0;
        if (has_header) {
            if (std::fread(&order, 1, 1, stream) == 1)
                swap = order != 0;
            window_start = 1;
        }
        break;
    case DATA_FILE_WRITE:
        end_mark = window_start = 0;
        if (has_header) {
            if (std::fwrite(&native_order, 1, 1, stream) != 1)
                failed = 1;
            end_mark = window_start = 1;
        }
        break;
    case DATA_FILE_UPDATE:
        if (has_header) {
            std::fseek(stream, 0, SEEK_SET);
            if (length > 0) {
                if (std::fread(&order, 1, 1, stream) == 1)
                    swap = order != 0;
            } else if (std::fwrite(&native_order, 1, 1, stream) == 1) {
                length = 1;
            } else {
                failed = 1;
            }
        }
        std::fseek(stream, 0, SEEK_END);
        end_mark = window_start = int32_t(length);
        break;
    }
    mode = open_mode;
    folder = *in_folder;
    name.set(file_name);
    buffer_position = buffer_length = 0;
    dirty = 0;
    return true;
}

// Every transfer with the stream is preceded by a positioning call: the C
// library requires one between reading and writing an update stream, and it
// keeps the stream at the window whatever happened before.
bool DATA_FILE::seek_stream(int32_t file_position)
{
    if (std::fseek(stream, file_position, SEEK_SET) == 0)
        return true;
    failed = 1;
    return false;
}

int32_t DATA_FILE::tell()
{
    return window_start + buffer_position - has_header;
}

int32_t DATA_FILE::get_length()
{
    if (!stream)
        return 0;
    return std::max(end_mark, window_start + buffer_length) - has_header;
}

int32_t DATA_FILE::remaining()
{
    return std::max(0, get_length() - tell());
}

void DATA_FILE::seek(int32_t position, bool from_end)
{
    int64_t target = position;
    if (from_end && stream)
        target = int64_t(get_length()) + position;
    // Before the start of the data is the start of the data; the header
    // byte is never a caller's to overwrite.
    target = std::clamp<int64_t>(target, 0, INT32_MAX - 1) + has_header;
    int32_t file_target = int32_t(target);
    if (file_target == window_start + buffer_position)
        return;
    if (file_target >= window_start && file_target <= window_start + buffer_length) {
        buffer_position = file_target - window_start;
        return;
    }
    flush_buffer();
    if (stream)
        seek_stream(file_target);
    window_start = file_target;
}

bool DATA_FILE::flush_buffer()
{
    if (!stream)
        return !failed;
    int32_t old_start = window_start;
    // The C library keeps a tail of what it is given; pushing it out here
    // makes a full disk show at this flush, not only at the close.
    if (dirty && buffer_length > 0 && seek_stream(window_start) &&
        (std::fwrite(buffer, 1, size_t(buffer_length), stream) != size_t(buffer_length) ||
         std::fflush(stream) != 0))
        failed = 1;
    window_start += buffer_length;
    end_mark = std::max(end_mark, window_start);
    if (buffer_position < buffer_length) {
        window_start = old_start + buffer_position;
        seek_stream(window_start);
    }
    buffer_length = 0;
    buffer_position = 0;
    dirty = 0;
    return !failed;
}

bool DATA_FILE::close()
{
    if (!stream)
        return !failed;
    flush_buffer();
    if (mode != DATA_FILE_READ && (std::fflush(stream) != 0 || std::ferror(stream)))
        failed = 1;
    if (std::fclose(stream) != 0)
        failed = 1;
    stream = nullptr;
    return !failed;
}

int32_t DATA_FILE::refill()
{
    buffer_position = 0;
    buffer_length = 0;
    if (!seek_stream(window_start))
        return 0;
    buffer_length = int32_t(std::fread(buffer, 1, size_t(buffer_size), stream));
    return buffer_length;
}

int32_t DATA_FILE::read(void* destination, int32_t n)
{
    if (!stream)
        return 0;
    if (mode != DATA_FILE_READ && mode != DATA_FILE_UPDATE)
        fatal_error(FATAL_READ_ON_WRITE_FILE);
    uint8_t* out = static_cast<uint8_t*>(destination);
    int32_t done = 0;
    while (n > 0) {
        int32_t held = buffer_length - buffer_position;
        if (held >= n) {
            std::memcpy(out + done, buffer + buffer_position, size_t(n));
            buffer_position += n;
            return done + n;
        }
        if (held > 0) {
            std::memcpy(out + done, buffer + buffer_position, size_t(held));
            buffer_position += held;
            done += held;
            n -= held;
        }
        if (dirty)
            flush_buffer();
        else
            window_start += buffer_length;
        if (refill() == 0)
            return done;
    }
    return done;
}

int32_t DATA_FILE::write(const void* source, int32_t n)
{
    if (!stream || n <= 0)
        return 0;
    if (mode != DATA_FILE_WRITE && mode != DATA_FILE_UPDATE)
        fatal_error(FATAL_WRITE_ON_READ_FILE);
    // After a lost write nothing more is taken: the bytes would land behind
    // a hole, and the writer learns of the failure at its next value.
    if (failed)
        return 0;
    if (buffer_position + int64_t(n) >= buffer_size && !flush_buffer())
        return 0;
    if (n < buffer_size) {
        std::memcpy(buffer + buffer_position, source, size_t(n));
        buffer_position += n;
        buffer_length = std::max(buffer_length, buffer_position);
        dirty = 1;
        return n;
    }
    if (!seek_stream(window_start))
        return 0;
    int32_t written = int32_t(std::fwrite(source, 1, size_t(n), stream));
    if (written != n)
        failed = 1;
    window_start += written;
    end_mark = std::max(end_mark, window_start);
    return written;
}

DATA_FILE* open_data_file(const FOLDER* folder, const char* name, int32_t mode,
                          uint8_t header_option)
{
    if (!folder || !name || !name[0] || mode < 0 || mode > 2)
        return nullptr;
    DATA_FILE* file = new DATA_FILE();
    if (!file->open(folder, name, mode, header_option)) {
        delete file;
        return nullptr;
    }
    return file;
}

bool close_data_file(DATA_FILE** file)
{
    if (!file || !*file)
        return true;
    bool closed = (*file)->close();
    delete *file;
    *file = nullptr;
    return closed;
}

void discard_data_file(DATA_FILE** file)
{
    if (!file || !*file)
        return;
    DATA_FILE* data_file = *file;
    data_file->close();
    // Only a plain file this very open made goes; a device or a link that
    // stood at the name stays whatever happened.
    struct stat info;
    if (data_file->created && lstat(data_file->folder.get_file_path(data_file->name.c_str()), &info) == 0 &&
        S_ISREG(info.st_mode))
        data_file->folder.delete_file(data_file->name.c_str());
    delete data_file;
    *file = nullptr;
}

bool close_written_data_file(DATA_FILE** file, bool written)
{
    if (!file || !*file)
        return false;
    if (written && (*file)->close()) {
        delete *file;
        *file = nullptr;
        return true;
    }
    discard_data_file(file);
    return false;
}
