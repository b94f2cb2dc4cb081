#pragma once
// The standard CRC-32 (ISO-HDLC, as zlib's crc32) of blocks and of files.

#include <cstdint>

class FOLDER;

// Start with 0 and pass each result on to chain blocks.
uint32_t update_crc32(uint32_t crc, int32_t length, const void* bytes);

// The CRC-32 of a data file's data: the file is opened with its byte-order
// byte, which is left out. False, with the CRC 0, when the file cannot be
// opened.
bool get_file_crc32(const char* file_name, uint32_t* crc, const FOLDER* folder);

// The standard CRC-32 of the whole file, every byte: the checksum that
// travels with a file to the online service and to other players' games.
// False, with the CRC 0, when the file cannot be read.
bool get_whole_file_crc32(const char* file_name, uint32_t* crc, const FOLDER* folder);
