#pragma once
// Line-oriented text files. In memory the program keeps text as 8-bit
// characters (bytes 1 to 255 are U+0001 to U+00FF); a character above U+00FF
// travels inside a text as an escape run: the byte 0x01, ",%04X" per
// character, and a closing 0x01 ("a" 0x01 ",03A9" 0x01 "b" is a, omega, b).
// Characters above U+FFFF are carried as their two UTF-16 surrogates.
//
// On disk a file is UTF-16 with a byte-order mark (FF FE or FE FF), or
// UTF-8, falling back to plain 8-bit text for the rest of the file at the
// first byte sequence that is not UTF-8. Lines end in CR, LF or CR LF.
// 8-bit files are written as UTF-8 with LF line ends and no mark; UTF-16
// files are written little-endian with CR LF line ends.

#include <cstdint>
#include <cstdio>

#include "platform/folder.h"
#include "platform/kelm_string.h"

enum : int32_t {
    TEXT_FILE_READ = 0,
    TEXT_FILE_WRITE = 1,   // creates or truncates
    TEXT_FILE_APPEND = 2,  // creates when missing, writes at the end
};

class TEXT_FILE {
public:
    TEXT_FILE();
    // Closes a stream still open.
    ~TEXT_FILE();
    TEXT_FILE(const TEXT_FILE&) = delete;
    TEXT_FILE& operator=(const TEXT_FILE&) = delete;

    // Opens a file of the folder. The UTF-16 request matters only for
    // writing and for appending to an empty file. False for an empty name, a
    // stream that cannot be opened, or an append to a big-endian UTF-16 file.
    bool open(const FOLDER* folder, const char* name, int32_t mode, bool utf16);
    // Flushes and closes the stream; with the sync flag the data reaches the
    // disk first. False when any write, the flush or the sync failed.
    bool close(bool sync_to_disk = false);

    // Reads the next line, without its line end, into the buffer as escaped
    // 8-bit text of at most size - 1 bytes. A longer line comes in pieces:
    // the rest arrives with the next call (line_cut tells the caller). False
    // at the end of the file when nothing was read, and outside read mode.
    bool read_line(char* buffer, int32_t size);
    // read_line, the rest of a line longer than the buffer dropped: the next
    // call reads the next line of the file.
    bool read_whole_line(char* buffer, int32_t size);
    // read_line through the internal buffer of line_size bytes.
    bool read_line_into_string(KELM_STRING* text);
    // One character: a line end gives 10, a character above U+00FF its low
    // byte. False at the end of the file.
    bool read_char(uint8_t* c);
    // Skips spaces and tabs, keeping the first other character for the next
    // read. False at the end of the file.
    bool skip_blanks();
    // True when no open stream is left to read or nothing more can be read.
    bool at_end();

    // Writes escaped 8-bit text (line feeds included by the caller). False
    // when not open for writing or at the first failed write.
    bool write_text(const char* text);

    // The byte layer: the next character of an 8-bit or UTF-8 file (-1 at
    // the end), and one character written in the file's encoding.
    int32_t decode_char();
    bool encode_char(int32_t c);

    int16_t read_size = 256;  // the line size users of the file read with
    int16_t line_size = 1024;
    char* line_buffer = nullptr;
    int32_t mode = TEXT_FILE_READ;
    FILE* file = nullptr;
    int32_t last_line_end = 0;  // 13 or 10 right after a line end, else 0
    int32_t pending[3] = {-1, -1, -1};  // bytes read ahead by decode_char
    bool wide = false;
    bool swap = false;
    bool utf8 = true;
    // The last read_line stopped because the buffer was full.
    bool line_cut = false;
    FOLDER folder;
    KELM_STRING name;

private:
    int32_t read_unit();
    int32_t next_char();
    bool put_char(int32_t c);

    // A character taken from the file but not yet consumed: one that did not
    // fit into the previous line piece, or the one skip_blanks stopped at.
    int32_t held_char = -1;
    bool at_file_start = false;
    bool write_failed = false;
};

// Creates a TEXT_FILE and opens it (never UTF-16 for writing); null when it
// cannot be opened.
TEXT_FILE* open_text_file(const FOLDER* folder, const char* name, int32_t mode);
// Closes and deletes the file and nulls the pointer; nothing for null.
void close_text_file(TEXT_FILE** file);
