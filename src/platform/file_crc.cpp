/*
 * Computes CRC-32 sums block by block, so a file of any size needs only one 32 KB buffer. Both
 * file functions feed each block's result into the next through update_crc32. They differ in how
 * they open the file: one through the data file layer, the other as a plain stream.
 */
#include "platform/file_crc.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

#include "platform/data_file.h"
#include "platform/folder.h"

namespace {

constexpr int32_t CRC_BLOCK_SIZE = 32768;

}  // namespace

uint32_t update_crc32(uint32_t crc, int32_t length, const void* bytes)
{
    // An empty block must hand the running value back. Given a null buffer, zlib returns its
    // starting value instead, which would lose the chain.
    if (length <= 0 || bytes == nullptr)
        return crc;
    return uint32_t(crc32(uLong(crc), static_cast<const Bytef*>(bytes), uInt(length)));
}

bool get_file_crc32(const char* file_name, uint32_t* crc, const FOLDER* folder)
{
    uint32_t value = 0;
    // Cleared before the open, so a failure leaves 0 behind. The result pointer may be null.
    if (crc)
        *crc = 0;
    DATA_FILE* file = open_data_file(folder, file_name, DATA_FILE_READ, DATA_FILE_HEADER);
    if (!file)
        return false;
    std::vector<uint8_t> block(CRC_BLOCK_SIZE);
    int32_t n;
    while ((n = file->read(block.data(), CRC_BLOCK_SIZE)) > 0)
        value = update_crc32(value, n, block.data());
    close_data_file(&file);
    if (crc)
        *crc = value;
    return true;
}

bool get_whole_file_crc32(const char* file_name, uint32_t* crc, const FOLDER* folder)
{
    if (crc)
        *crc = 0;
    if (!file_name || !folder)
        return false;
    FILE* stream = folder->open_file("rb", file_name);
    if (!stream)
        return false;
    std::vector<uint8_t> block(CRC_BLOCK_SIZE);
    uint32_t value = 0;
    size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), stream)) > 0)
        value = update_crc32(value, int32_t(n), block.data());
    // fread returns 0 both at the end and on an error, and only ferror tells them apart. It has to
    // be asked before the stream is closed.
    const bool read = std::ferror(stream) == 0;
    std::fclose(stream);
    if (read && crc)
        *crc = value;
    return read;
}
