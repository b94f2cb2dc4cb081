#pragma once
// League file deltas in the standard VCDIFF format (RFC 3284), so any
// conforming decoder (xdelta3, open-vcdiff) takes what we write and we take
// theirs. The older file is always the dictionary (the source segment).
//
// The encoder writes the plain form: no secondary compressor, the default
// code table, no application header, windows of at most 8 MB, each copying
// from the whole dictionary. The decoder accepts that and the usual
// extensions of other encoders (an application header, xdelta3's Adler-32
// of each window, copies from earlier target data), and refuses what it
// cannot check: secondary compression, a custom code table, a window above
// 64 MB, a target above the gunzip limit, a section longer than its window
// or than the bytes left, and any copy outside the data it may address.
//
// The file operations answer 0 on success. A failed decode leaves no
// target: the result is written beside it and renamed only once whole.

#include <cstdint>
#include <string>

// The most target bytes one window of ours carries.
constexpr int64_t VCDIFF_ENCODE_WINDOW_BYTES = int64_t(8) << 20;
// The largest window a delta may declare.
constexpr int64_t VCDIFF_MAX_WINDOW_BYTES = int64_t(64) << 20;

enum VCDIFF_RESULT : int32_t {
    VCDIFF_OK = 0,
    VCDIFF_CANNOT_READ = 1,     // a file could not be read (or is above the limit)
    VCDIFF_CANNOT_WRITE = 2,    // the output could not be written whole
    VCDIFF_BAD_HEADER = 3,      // not VCDIFF, or a feature we refuse
    VCDIFF_BAD_WINDOW = 4,      // a window's header, sizes or sections are wrong
    VCDIFF_BAD_INSTRUCTION = 5, // an instruction or address outside its window
    VCDIFF_BAD_CHECKSUM = 6,    // a window's Adler-32 does not match
    VCDIFF_TOO_LARGE = 7,       // a window or the target above the caps
};

// In memory: the delta that turns source into target.
void vcdiff_encode(const std::string& source, const std::string& target, std::string* delta);
// In memory: the target from source and delta; target_limit caps its size.
int32_t vcdiff_decode(const std::string& source, const std::string& delta, std::string* target,
                      int64_t target_limit);

// Reads the dictionary and the target, writes the delta.
int32_t vcdiff_encode_file(const char* dictionary_path, const char* delta_path, const char* target_path);
// Reads the dictionary and the delta, writes the target (capped by the
// gunzip limit).
int32_t vcdiff_decode_file(const char* dictionary_path, const char* delta_path, const char* target_path);
