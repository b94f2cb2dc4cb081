#pragma once
// Compressing and decompressing single files of a folder in gzip format.

class FOLDER;

// Compresses the file (zlib's default level) into the target name, or the
// file name + ".gz" when there is none. False when the source cannot be read
// or the gzip file cannot be written (a half-written one is removed).
bool gzip_file(const char* file_name, const FOLDER* folder, const char* target_name);

// Decompresses the gzip file into the target file of the same folder. False
// when either name is missing, both are the same, the source cannot be
// opened or is not gzip data (the target is then left untouched), or the
// data is damaged or cut short (the partial target is removed).
bool gunzip_file(const char* target_name, const char* gzip_name, const FOLDER* folder);
