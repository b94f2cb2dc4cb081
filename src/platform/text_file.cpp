#include "platform/text_file.h"

#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/encoders.h"

namespace {

constexpr uint8_t ESCAPE = 0x01;
constexpr int32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool is_line_end(int32_t c)
{
    return c == 10 || c == 13;
}

// The value of four hexadecimal digits at text, or -1.
int32_t four_hex_digits(const char* text)
{
    int32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        int digit = hex_digit_value(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

bool is_high_surrogate(int32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool is_low_surrogate(int32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

TEXT_FILE::TEXT_FILE() = default;

TEXT_FILE::~TEXT_FILE()
{
    close();
    delete[] line_buffer;
}

bool TEXT_FILE::open(const FOLDER* in_folder, const char* file_name, int32_t open_mode, bool utf16)
{
    if (file_name == nullptr || file_name[0] == '\0' || in_folder == nullptr)
        return false;
    close();
    wide = false;
    swap = false;
    utf8 = true;
    last_line_end = 0;
    held_char = -1;
    line_cut = false;
    write_failed = false;
    at_file_start = false;
    pending[0] = pending[1] = pending[2] = -1;

    uint8_t mark[2] = {0, 0};
    switch (open_mode) {
    case TEXT_FILE_READ:
        file = in_folder->open_file("rb", file_name);
        if (file == nullptr)
            return false;
        if (fread(mark, 1, 2, file) == 2 && mark[0] == 0xFF && mark[1] == 0xFE) {
            wide = true;
        } else if (mark[0] == 0xFE && mark[1] == 0xFF) {
            wide = true;
            swap = true;
        } else {
            rewind(file);
            at_file_start = true;
        }
        break;
    case TEXT_FILE_WRITE:
        file = in_folder->open_file(utf16 ? "wb" : "w", file_name);
        if (file == nullptr)
            return false;
        wide = utf16;
        if (wide && fwrite("\xFF\xFE", 1, 2, file) != 2) {
            close();
            return false;
        }
        break;
    case TEXT_FILE_APPEND: {
        file = in_folder->open_file("r+b", file_name);
        if (file == nullptr)
            return false;
        size_t got = fread(mark, 1, 2, file);
        // A missing file was made write-only, where the look for a mark
        // fails: that is no error of the writes to come.
        clearerr(file);
        if (got == 2 && mark[0] == 0xFE && mark[1] == 0xFF) {
            // Big-endian files are never appended to.
            close();
            return false;
        }
        fseek(file, 0, SEEK_END);
        if (got == 2 && mark[0] == 0xFF && mark[1] == 0xFE) {
            wide = true;
        } else if (got == 0 && utf16) {
            wide = true;
            if (fwrite("\xFF\xFE", 1, 2, file) != 2) {
                close();
                return false;
            }
        }
        break;
    }
    default:
        return false;
    }
    mode = open_mode;
    folder.copy_path(in_folder);
    name.set(file_name);
    return true;
}

bool TEXT_FILE::close(bool sync_to_disk)
{
    if (file == nullptr)
        return true;
    bool ok = !write_failed;
    if (fflush(file) != 0 || ferror(file))
        ok = false;
    if (ok && sync_to_disk && mode != TEXT_FILE_READ && fsync(fileno(file)) != 0)
        ok = false;
    if (fclose(file) != 0)
        ok = false;
    file = nullptr;
    return ok;
}

int32_t TEXT_FILE::decode_char()
{
    if (pending[0] >= 0) {
        int32_t c = pending[0];
        pending[0] = pending[1];
        pending[1] = pending[2];
        pending[2] = -1;
        return c;
    }
    if (file == nullptr)
        return -1;
    int lead = getc(file);
    if (lead == EOF)
        return -1;
    bool first_byte = at_file_start;
    at_file_start = false;
    if (!utf8)
        return lead;

    // Bytes already taken from the stream that the decoding below reads
    // before asking the stream for more.
    int ahead[2];
    int ahead_count = 0;
    int ahead_next = 0;
    if (first_byte && lead == 0xEF) {
        int b2 = getc(file);
        int b3 = (b2 == EOF) ? EOF : getc(file);
        if (b2 == 0xBB && b3 == 0xBF)
            return decode_char();  // the UTF-8 mark is not part of the text
        if (b2 != EOF)
            ahead[ahead_count++] = b2;
        if (b3 != EOF)
            ahead[ahead_count++] = b3;
    }

    if (lead < 0x80)
        return lead;
    int needed;
    int32_t code;
    if ((lead & 0xE0) == 0xC0) {
        needed = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        needed = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        needed = 3;
        code = lead & 0x07;
    } else {
        utf8 = false;
        return lead;
    }
    int taken[3];
    for (int i = 0; i < needed; ++i) {
        int b = (ahead_next < ahead_count) ? ahead[ahead_next++] : getc(file);
        bool continuation = b != EOF && (b & 0xC0) == 0x80;
        if (b != EOF)
            taken[i] = b;
        if (!continuation) {
            // Not UTF-8 after all: the lead byte is an 8-bit character and
            // the bytes after it are read again as 8-bit characters.
            int kept = (b == EOF) ? i : i + 1;
            for (int k = 0; k < kept; ++k)
                pending[k] = taken[k];
            // Bytes of a refused mark beyond the ones just kept.
            for (int k = kept; ahead_next < ahead_count; ++k)
                pending[k] = ahead[ahead_next++];
            utf8 = false;
            return lead;
        }
        code = (code << 6) | (b & 0x3F);
    }
    return code;
}

int32_t TEXT_FILE::read_unit()
{
    if (!wide)
        return decode_char();
    int b0 = getc(file);
    if (b0 == EOF)
        return -1;
    int b1 = getc(file);
    if (b1 == EOF)
        return -1;
    return swap ? (b0 << 8) | b1 : (b1 << 8) | b0;
}

// The next character with CR LF folded into one line end.
int32_t TEXT_FILE::next_char()
{
    if (held_char >= 0) {
        int32_t c = held_char;
        held_char = -1;
        return c;
    }
    for (;;) {
        int32_t c = read_unit();
        if (c == 10 && last_line_end == 13) {
            last_line_end = 0;
            continue;
        }
        last_line_end = is_line_end(c) ? c : 0;
        return c;
    }
}

bool TEXT_FILE::read_line(char* buffer, int32_t size)
{
    line_cut = false;
    if (buffer == nullptr || size < 1)
        return false;
    buffer[0] = '\0';
    if (file == nullptr || mode != TEXT_FILE_READ || size < 2)
        return false;

    const int32_t limit = size - 1;
    int32_t length = 0;
    bool in_run = false;
    bool read_any = false;
    while (length < limit) {
        int32_t c = next_char();
        if (c < 0 || is_line_end(c)) {
            read_any = read_any || c >= 0;
            break;
        }
        read_any = true;
        if (c > 0xFF) {
            if (c > 0x10FFFF)
                c = REPLACEMENT_CHARACTER;
            int units = c > 0xFFFF ? 2 : 1;
            // Room for the opening and closing bytes and ",%04X" per unit.
            int32_t needed = 2 + 5 * units;
            if (limit - length < needed) {
                if (length > 0) {
                    held_char = c;  // comes first in the next piece
                    line_cut = true;
                    break;
                }
                continue;  // a buffer this small can never hold it
            }
            if (!in_run) {
                buffer[length++] = ESCAPE;
                in_run = true;
            }
            if (units == 2) {
                int32_t v = c - 0x10000;
                length += snprintf(buffer + length, 6, ",%04X", 0xD800 + (v >> 10));
                length += snprintf(buffer + length, 6, ",%04X", 0xDC00 + (v & 0x3FF));
            } else {
                length += snprintf(buffer + length, 6, ",%04X", c);
            }
            continue;
        }
        if (in_run) {
            if (limit - length < 2) {
                held_char = c;
                line_cut = true;
                break;
            }
            buffer[length++] = ESCAPE;
            in_run = false;
        }
        buffer[length++] = static_cast<char>(c);
    }
    if (length >= limit && !line_cut)
        line_cut = true;
    if (in_run)
        buffer[length++] = ESCAPE;
    buffer[length] = '\0';
    return read_any;
}

bool TEXT_FILE::read_whole_line(char* buffer, int32_t size)
{
    if (!read_line(buffer, size))
        return false;
    if (line_cut) {
        std::vector<char> rest(static_cast<size_t>(size > 0 ? size : 1));
        while (line_cut && read_line(rest.data(), int32_t(rest.size()))) {
        }
    }
    return true;
}

bool TEXT_FILE::read_line_into_string(KELM_STRING* text)
{
    if (text == nullptr || file == nullptr || (mode != TEXT_FILE_READ && mode != TEXT_FILE_APPEND))
        return false;
    if (line_buffer == nullptr)
        line_buffer = new char[line_size > 1 ? line_size : 2];
    if (!read_line(line_buffer, line_size > 1 ? line_size : 2))
        return false;
    text->set(line_buffer);
    return true;
}

bool TEXT_FILE::read_char(uint8_t* c)
{
    if (c == nullptr || file == nullptr || mode != TEXT_FILE_READ)
        return false;
    int32_t value = next_char();
    if (value < 0)
        return false;
    *c = is_line_end(value) ? 10 : static_cast<uint8_t>(value & 0xFF);
    return true;
}

bool TEXT_FILE::skip_blanks()
{
    if (file == nullptr || mode != TEXT_FILE_READ)
        return false;
    for (;;) {
        int32_t c = next_char();
        if (c < 0)
            return false;
        if (c != ' ' && c != '\t') {
            held_char = c;
            return true;
        }
    }
}

bool TEXT_FILE::at_end()
{
    if (file == nullptr || mode != TEXT_FILE_READ)
        return true;
    if (held_char >= 0)
        return false;
    int32_t c = next_char();
    if (c < 0)
        return true;
    held_char = c;
    return false;
}

bool TEXT_FILE::encode_char(int32_t c)
{
    pending[0] = pending[1] = pending[2] = -1;
    if (file == nullptr)
        return false;
    uint8_t bytes[4];
    int n;
    if (!utf8) {
        bytes[0] = static_cast<uint8_t>(c);
        n = 1;
    } else if (c < 0x80) {
        bytes[0] = static_cast<uint8_t>(c);
        n = 1;
    } else if (c < 0x800) {
        bytes[0] = static_cast<uint8_t>(0xC0 | (c >> 6));
        bytes[1] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        n = 2;
    } else if (c <= 0xFFFF) {
        bytes[0] = static_cast<uint8_t>(0xE0 | (c >> 12));
        bytes[1] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        bytes[2] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        n = 3;
    } else if (c <= 0x10FFFF) {
        bytes[0] = static_cast<uint8_t>(0xF0 | (c >> 18));
        bytes[1] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
        bytes[2] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        bytes[3] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        n = 4;
    } else {
        bytes[0] = static_cast<uint8_t>(c & 0x7F);
        n = 1;
    }
    if (fwrite(bytes, 1, n, file) != static_cast<size_t>(n)) {
        write_failed = true;
        return false;
    }
    return true;
}

bool TEXT_FILE::put_char(int32_t c)
{
    if (!wide)
        return encode_char(c);
    uint8_t bytes[4];
    int n = 0;
    if (c == 10) {
        bytes[n++] = 13;
        bytes[n++] = 0;
    }
    bytes[n++] = static_cast<uint8_t>(c & 0xFF);
    bytes[n++] = static_cast<uint8_t>((c >> 8) & 0xFF);
    if (fwrite(bytes, 1, n, file) != static_cast<size_t>(n)) {
        write_failed = true;
        return false;
    }
    return true;
}

bool TEXT_FILE::write_text(const char* text)
{
    if (file == nullptr || (mode != TEXT_FILE_WRITE && mode != TEXT_FILE_APPEND))
        return false;
    if (text == nullptr)
        return true;
    bool in_run = false;
    const char* p = text;
    while (*p) {
        uint8_t byte = static_cast<uint8_t>(*p);
        if (byte == ESCAPE) {
            in_run = !in_run;
            ++p;
            continue;
        }
        if (!in_run) {
            if (!put_char(byte))
                return false;
            ++p;
            continue;
        }
        // Inside a run only groups of four hexadecimal digits count; commas
        // and stray digits are separators.
        int32_t c = four_hex_digits(p);
        if (c < 0) {
            ++p;
            continue;
        }
        p += 4;
        if (!wide && is_high_surrogate(c)) {
            const char* next = (*p == ',') ? p + 1 : p;
            int32_t low = four_hex_digits(next);
            if (is_low_surrogate(low)) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                p = next + 4;
            }
        }
        if (!put_char(c))
            return false;
    }
    return true;
}

TEXT_FILE* open_text_file(const FOLDER* folder, const char* name, int32_t mode)
{
    auto* text_file = new TEXT_FILE;
    if (!text_file->open(folder, name, mode, false)) {
        delete text_file;
        return nullptr;
    }
    return text_file;
}

void close_text_file(TEXT_FILE** file)
{
    if (file == nullptr || *file == nullptr)
        return;
    (*file)->close();
    delete *file;
    *file = nullptr;
}
