#include "platform/gzip_file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <lzma.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/folder.h"

int64_t gunzip_output_limit = DEFAULT_GUNZIP_OUTPUT_LIMIT;

namespace {

constexpr int32_t GZIP_BLOCK_SIZE = 65536;

bool is_empty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// A new target is written under a temporary name in the target's folder and
// takes the target's name only once it is whole on disk: until then an
// existing target stays as it was, and whatever is not renamed is removed.
class OUTPUT_FILE {
public:
    OUTPUT_FILE() = default;
    ~OUTPUT_FILE() { discard(); }
    OUTPUT_FILE(const OUTPUT_FILE&) = delete;
    OUTPUT_FILE& operator=(const OUTPUT_FILE&) = delete;

    bool open_beside(const std::string& target_path)
    {
        temp_path = target_path + ".XXXXXX";
        descriptor = mkstemp(temp_path.data());
        if (descriptor < 0) {
            temp_path.clear();
            return false;
        }
        // mkstemp makes the file private; the target gets the mode any new
        // file of the program gets.
        const mode_t mask = umask(0);
        umask(mask);
        (void)fchmod(descriptor, 0666 & ~mask);
        return true;
    }

    bool write(const char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::write(descriptor, data, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            size -= size_t(n);
        }
        return true;
    }

    bool replace(const std::string& target_path)
    {
        bool ok = fsync(descriptor) == 0;
        ok = close(descriptor) == 0 && ok;
        descriptor = -1;
        if (!ok || std::rename(temp_path.c_str(), target_path.c_str()) != 0) {
            discard();
            return false;
        }
        temp_path.clear();
        const size_t slash = target_path.rfind('/');
        if (slash != std::string::npos)
            FOLDER::sync_path(slash == 0 ? "/" : target_path.substr(0, slash).c_str());
        return true;
    }

private:
    void discard()
    {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = -1;
        if (!temp_path.empty())
            unlink(temp_path.c_str());
        temp_path.clear();
    }

    int descriptor = -1;
    std::string temp_path;
};

}  // namespace

int64_t gunzip_output_limit_from_setting(int32_t megabytes)
{
    if (megabytes < 1 || megabytes > MAX_GUNZIP_OUTPUT_MB)
        return DEFAULT_GUNZIP_OUTPUT_LIMIT;
    return int64_t(megabytes) << 20;
}

bool gzip_file(const char* file_name, const FOLDER* folder, const char* target_name)
{
    if (is_empty(file_name) || folder == nullptr)
        return false;
    std::string target = is_empty(target_name) ? std::string(file_name) + ".gz" : target_name;
    if (target == file_name)
        return false;
    FILE* source = folder->open_file("rb", file_name);
    if (source == nullptr)
        return false;
    std::string target_path = folder->get_file_path(target.c_str());
    gzFile out = gzopen(target_path.c_str(), "wb");
    if (out == nullptr) {
        std::fclose(source);
        return false;
    }
    std::vector<char> block(GZIP_BLOCK_SIZE);
    bool ok = true;
    size_t n;
    while (ok && (n = std::fread(block.data(), 1, block.size(), source)) > 0)
        ok = gzwrite(out, block.data(), unsigned(n)) == int(n);
    if (std::ferror(source))
        ok = false;
    std::fclose(source);
    if (gzclose(out) != Z_OK)
        ok = false;
    if (!ok)
        folder->delete_file(target.c_str());
    return ok;
}

bool gunzip_file(const char* target_name, const char* gzip_name, const FOLDER* folder)
{
    if (is_empty(target_name) || is_empty(gzip_name) || folder == nullptr || std::strcmp(target_name, gzip_name) == 0)
        return false;
    FILE* source = folder->open_file("rb", gzip_name);
    if (source == nullptr)
        return false;
    // zlib would copy data that is not gzip unchanged; such a file is no
    // archive of ours, and checking before anything is written keeps a file
    // given in the wrong place from being overwritten.
    unsigned char magic[2] = {};
    if (std::fread(magic, 1, 2, source) != 2 || magic[0] != 0x1F || magic[1] != 0x8B ||
        std::fseek(source, 0, SEEK_SET) != 0) {
        std::fclose(source);
        return false;
    }
    const std::string target_path = folder->get_file_path(target_name);
    OUTPUT_FILE output;
    if (!output.open_beside(target_path)) {
        std::fclose(source);
        return false;
    }
    int descriptor = dup(fileno(source));
    std::fclose(source);
    gzFile in = descriptor >= 0 ? gzdopen(descriptor, "rb") : nullptr;
    if (in == nullptr) {
        // Nothing was unpacked: the temporary file goes, the old target stays.
        if (descriptor >= 0)
            close(descriptor);
        return false;
    }
    std::vector<char> block(GZIP_BLOCK_SIZE);
    bool ok = true;
    int64_t written = 0;
    int n = 0;
    while (ok && (n = gzread(in, block.data(), unsigned(block.size()))) > 0) {
        written += n;
        ok = written <= gunzip_output_limit && output.write(block.data(), size_t(n));
    }
    if (n < 0)
        ok = false;
    // A stream cut short shows only at the close.
    if (gzclose(in) != Z_OK)
        ok = false;
    return ok && output.replace(target_path);
}

namespace {

// xz starts with FD "7zXZ" 00; the older lzma form has no magic, only its
// properties byte (below 225) and a dictionary size, so it is told by that
// byte being the one every encoder writes by default.
enum PACKED_FORM { PACKED_NONE, PACKED_GZIP, PACKED_XZ };

PACKED_FORM packed_form(const char* name, const FOLDER* folder)
{
    FILE* file = folder->open_file("rb", name);
    if (file == nullptr)
        return PACKED_NONE;
    unsigned char magic[6] = {};
    const size_t n = std::fread(magic, 1, sizeof magic, file);
    std::fclose(file);
    if (n >= 2 && magic[0] == 0x1F && magic[1] == 0x8B)
        return PACKED_GZIP;
    static const unsigned char xz[6] = {0xFD, '7', 'z', 'X', 'Z', 0x00};
    if (n == 6 && std::memcmp(magic, xz, 6) == 0)
        return PACKED_XZ;
    if (n >= 5 && magic[0] == 0x5D)
        return PACKED_XZ;
    return PACKED_NONE;
}

}  // namespace

bool unxz_file(const char* target_name, const char* packed_name, const FOLDER* folder)
{
    if (is_empty(target_name) || is_empty(packed_name) || folder == nullptr ||
        std::strcmp(target_name, packed_name) == 0)
        return false;
    if (packed_form(packed_name, folder) != PACKED_XZ)
        return false;
    FILE* source = folder->open_file("rb", packed_name);
    if (source == nullptr)
        return false;
    const std::string target_path = folder->get_file_path(target_name);
    OUTPUT_FILE output;
    lzma_stream stream = LZMA_STREAM_INIT;
    // The auto decoder takes both forms; its own memory limit keeps a
    // hostile header from asking for gigabytes of dictionary.
    if (!output.open_beside(target_path) || lzma_auto_decoder(&stream, uint64_t(1) << 30, 0) != LZMA_OK) {
        std::fclose(source);
        return false;
    }
    std::vector<uint8_t> in(GZIP_BLOCK_SIZE), out(GZIP_BLOCK_SIZE);
    bool ok = true;
    int64_t written = 0;
    lzma_action action = LZMA_RUN;
    lzma_ret result = LZMA_OK;
    while (ok) {
        if (stream.avail_in == 0 && action == LZMA_RUN) {
            stream.next_in = in.data();
            stream.avail_in = std::fread(in.data(), 1, in.size(), source);
            if (std::ferror(source))
                ok = false;
            else if (std::feof(source))
                action = LZMA_FINISH;
        }
        stream.next_out = out.data();
        stream.avail_out = out.size();
        result = lzma_code(&stream, action);
        const size_t produced = out.size() - stream.avail_out;
        written += int64_t(produced);
        if (written > gunzip_output_limit ||
            (produced > 0 && !output.write(reinterpret_cast<char*>(out.data()), produced)))
            ok = false;
        if (result == LZMA_STREAM_END)
            break;
        // Input used up with no end of stream: the file was cut short.
        if (result != LZMA_OK || (action == LZMA_FINISH && stream.avail_in == 0 && produced == 0))
            ok = false;
    }
    lzma_end(&stream);
    std::fclose(source);
    return ok && result == LZMA_STREAM_END && output.replace(target_path);
}

bool unpack_compressed_file(const char* target_name, const char* packed_name, const FOLDER* folder)
{
    if (is_empty(packed_name) || folder == nullptr)
        return false;
    switch (packed_form(packed_name, folder)) {
    case PACKED_GZIP:
        return gunzip_file(target_name, packed_name, folder);
    case PACKED_XZ:
        return unxz_file(target_name, packed_name, folder);
    case PACKED_NONE:
        break;
    }
    return false;
}
