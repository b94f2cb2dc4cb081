#pragma once
// Compressing and decompressing single files of a folder in gzip format;
// xz (and its older lzma form) is unpacked too, as some leagues pack their
// archives that way.

#include <cstdint>

class FOLDER;

// The most bytes gunzip_file writes: a damaged or hostile archive that
// unpacks to more is refused before it fills the disk. Start-up sets it from
// the app.cfg key "max_gunzip_output_mb" (megabytes).
constexpr int64_t DEFAULT_GUNZIP_OUTPUT_LIMIT = int64_t(1) << 30;
constexpr int32_t MAX_GUNZIP_OUTPUT_MB = 1 << 20;
extern int64_t gunzip_output_limit;
// The limit for a setting in megabytes; one below 1 or above
// MAX_GUNZIP_OUTPUT_MB gives the default.
int64_t gunzip_output_limit_from_setting(int32_t megabytes);

// Compresses the file (zlib's default level) into the target name, or the
// file name + ".gz" when there is none. False when the source cannot be read
// or the gzip file cannot be written (a half-written one is removed).
bool gzip_file(const char* file_name, const FOLDER* folder, const char* target_name);

// Decompresses the gzip file into the target file of the same folder. The
// data goes to a temporary file beside the target that replaces it only
// once it is whole and synced. False when either name is missing, both are
// the same, the source cannot be opened or is not gzip data, the data is
// damaged or cut short, or it unpacks to more than gunzip_output_limit; an
// existing target is then left as it was and no partial file remains.
bool gunzip_file(const char* target_name, const char* gzip_name, const FOLDER* folder);

// Decompresses an xz or lzma file as gunzip_file does a gzip file, under the
// same limit and with the same guarantees.
bool unxz_file(const char* target_name, const char* packed_name, const FOLDER* folder);
// gunzip_file or unxz_file, as the file's first bytes say; false for a file
// in neither form.
bool unpack_compressed_file(const char* target_name, const char* packed_name, const FOLDER* folder);
