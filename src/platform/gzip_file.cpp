#include "platform/gzip_file.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/folder.h"

namespace {

constexpr int32_t GZIP_BLOCK_SIZE = 65536;

bool is_empty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// Both streams' data reached the disk's file: no failed write, no failed close.
bool close_output(FILE* stream, bool ok)
{
    if (std::fclose(stream) != 0)
        ok = false;
    return ok;
}

}  // namespace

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
    // archive of ours, and checking before the target is opened keeps a file
    // given in the wrong place from being overwritten.
    unsigned char magic[2] = {};
    if (std::fread(magic, 1, 2, source) != 2 || magic[0] != 0x1F || magic[1] != 0x8B ||
        std::fseek(source, 0, SEEK_SET) != 0) {
        std::fclose(source);
        return false;
    }
    FILE* target = folder->open_file("wb", target_name);
    if (target == nullptr) {
        std::fclose(source);
        return false;
    }
    int descriptor = dup(fileno(source));
    std::fclose(source);
    gzFile in = descriptor >= 0 ? gzdopen(descriptor, "rb") : nullptr;
    if (in == nullptr) {
        if (descriptor >= 0)
            close(descriptor);
        return close_output(target, true);  // an empty target
    }
    std::vector<char> block(GZIP_BLOCK_SIZE);
    bool ok = true;
    int n = 0;
    while (ok && (n = gzread(in, block.data(), unsigned(block.size()))) > 0)
        ok = std::fwrite(block.data(), 1, size_t(n), target) == size_t(n);
    if (n < 0)
        ok = false;
    // A stream cut short shows only at the close.
    if (gzclose(in) != Z_OK)
        ok = false;
    ok = close_output(target, ok);
    if (!ok)
        folder->delete_file(target_name);
    return ok;
}
