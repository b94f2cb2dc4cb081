/*
 * Splits a template's text in place into a head, placeholder names and the literals between them,
 * keeping offsets instead of copies. Loading finds the folder, reads the file, may collapse its
 * white space and then parses it; a failure on the way leaves the engine empty. Setting a token
 * finds the first placeholder of that name, by a guess at file order or by a small hash table,
 * then follows the chain of equal names and copies the value into each one's buffer. Changed
 * values mark the output dirty, and the next read or write of the output rebuilds it. The block
 * copies rely on spare bytes behind the text, value and work buffers, so these allocations and the
 * copies must change together.
 */
#include "reports/templates_engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "model/database/database.h"
#include "platform/data_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "reports/templates_cache.h"

namespace {

// Shared by all engines of the process. Empty means no override, and it is read when a template is
// loaded, not when its output is built.
std::string templates_path_override;

constexpr char DEBUG_START[] = "<!-- start of ";
constexpr char DEBUG_END[] = "<!-- end of ";
constexpr char DEBUG_CLOSE[] = " -->";
// The two comments' fixed bytes.
constexpr int32_t DEBUG_FIXED_LENGTH = 34;

// Compares fixed ASCII values, so the result does not depend on the locale as isspace would. The
// parameter is unsigned so that bytes above 127 do not turn negative.
bool is_white_space(unsigned char c)
{
    return c == 32 || (c >= 9 && c <= 13);
}

// Filled at compile time, so fold() is a single array read without a branch. 'A' (65) gives 97,
// which is 'a'; values outside 65 to 90 map to themselves.
struct FOLD_TABLE {
    unsigned char lower[256];
    constexpr FOLD_TABLE() : lower()
    {
        for (int c = 0; c < 256; ++c)
            lower[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
};
constexpr FOLD_TABLE FOLD;

inline unsigned char fold(unsigned char c)
{
    return FOLD.lower[c];
}

// Goes through memcpy because the text may start at any address: a cast pointer would break the
// alignment and aliasing rules. The byte order does not matter as long as both sides of a
// comparison are loaded this way.
template <typename WORD> inline WORD load_word(const char* from)
{
    WORD word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

template <typename WORD> inline void store_word(char* out, WORD word)
{
    std::memcpy(out, &word, sizeof word);
}

// A length of one to two words: the first and the last word, which overlap.
template <typename WORD> inline void copy_two_words(char* out, const char* from, int32_t length)
{
    // Both words are loaded before either is stored. For 11 bytes with 8-byte words the first
    // covers bytes 0 to 7 and the last bytes 3 to 10. A length below the word size would read in
    // front of the start.
    const WORD first = load_word<WORD>(from);
    const WORD last = load_word<WORD>(from + length - int32_t(sizeof(WORD)));
    store_word(out, first);
    store_word(out + length - int32_t(sizeof(WORD)), last);
}

// The values and literals of a row are mostly a few bytes: copied inline,
// without a library call each, never touching a byte outside either end.
inline void copy_bytes(char* out, const char* from, int32_t length)
{
    if (length >= 16) {
        std::memcpy(out, from, size_t(length));
    } else if (length >= 8) {
        copy_two_words<uint64_t>(out, from, length);
    } else if (length >= 4) {
        copy_two_words<uint32_t>(out, from, length);
    } else if (length > 0) {
        // One to three bytes without a loop: length 3 writes positions 0, 1 and 2, length 2 writes
        // 0, 1 and 1, length 1 writes position 0 three times.
        out[0] = from[0];
        out[length >> 1] = from[length >> 1];
        out[length - 1] = from[length - 1];
    }
}

// Every byte of the word as fold() gives it: ASCII capitals to small
// letters, every other byte (those above 127 too) as it is.
template <typename WORD> inline WORD folded_word(WORD word)
{
    constexpr WORD ones = WORD(~WORD(0)) / 0xFF;  // 0x01 in every byte
    // With the top bit of each byte cleared, the sums below stay under 0x100 (at most 0x7F + 0x3F
    // = 0xBE), so no carry reaches the neighbouring byte.
    const WORD low_seven = word & WORD(ones * 0x7F);
    // The top bit of a byte is set from '[' upwards: 'Z' is 0x5A and 0x5A + 0x25 = 0x7F, while
    // 0x5B + 0x25 = 0x80. The next line does the same from 'A' upwards, with 0x41 + 0x3F = 0x80.
    const WORD above_z = low_seven + WORD(ones * (0x7F - 'Z'));
    const WORD from_a = low_seven + WORD(ones * (0x80 - 'A'));
    // The two top bits differ just for 'A' to 'Z'. The ~word term drops bytes that were above 127
    // before their top bit was cleared.
    const WORD capital = ~word & (from_a ^ above_z) & WORD(ones * 0x80);
    // The mark 0x80 shifted right by two is 0x20, the distance between a capital and its small
    // letter: 0x41 becomes 0x61.
    return word | WORD(capital >> 2);
}

// Whether the caller's name is the placeholder's (kept folded, holding no
// zero byte), ASCII case ignored.
bool names_match(const char* own, int32_t length, const char* name)
{
    // Equal lengths come first: the word loads below read as many bytes of the caller's name as
    // the placeholder's name has.
    if (std::strlen(name) != size_t(length))
        return false;
    if (length >= 8) {
        // Eight bytes at a time, the last eight overlapping the ones before.
        for (int32_t b = 0; b + 8 < length; b += 8)
            if (folded_word(load_word<uint64_t>(name + b)) != load_word<uint64_t>(own + b))
                return false;
        // For 11 bytes the loop compares bytes 0 to 7 and this line bytes 3 to 10. For exactly 8
        // the loop does not run and this line compares them all.
        return folded_word(load_word<uint64_t>(name + length - 8)) == load_word<uint64_t>(own + length - 8);
    }
    if (length >= 4)
        return folded_word(load_word<uint32_t>(name)) == load_word<uint32_t>(own) &&
               folded_word(load_word<uint32_t>(name + length - 4)) == load_word<uint32_t>(own + length - 4);
    for (int32_t b = 0; b < length; ++b)
        if (fold(static_cast<unsigned char>(name[b])) != static_cast<unsigned char>(own[b]))
            return false;
    return true;
}

// Values, the template text and the work buffer keep this many bytes of
// room past what they use, so the rebuild moves a short value or literal as
// one block of that size whatever its length.
constexpr int32_t COPY_BLOCK = 16;

// Up to 16 bytes are moved as one fixed block, so both sides need 16 accessible bytes whatever the
// length. The caller advances by the real length, and the surplus is overwritten by the next piece
// or lies behind the final zero byte.
inline void copy_in_blocks(char* out, const char* from, int32_t length)
{
    if (length <= COPY_BLOCK) {
        // The detour through a local block gives both memcpy calls a constant size, which
        // compilers turn into plain register moves.
        char block[COPY_BLOCK];
        std::memcpy(block, from, COPY_BLOCK);
        std::memcpy(out, block, COPY_BLOCK);
    } else {
        std::memcpy(out, from, size_t(length));
    }
}

// An opening "[%" at the position: at least one byte must follow the "%".
bool opens_placeholder(const char* text, int32_t at, int32_t length)
{
    return at + 2 < length && text[at] == '[' && text[at + 1] == '%';
}

// Before the application registers its folders there is no custom data.
bool custom_data_folder(FOLDER* folder)
{
    return path_macro_exists("$MYCUSTDATA") && folder->set_to_macro("$MYCUSTDATA", false);
}

// The message with the file's name in one error box.
void show_error(const char* message, const char* name)
{
    error_msgbox((std::string(message) + (name ? name : "")).c_str());
}

// Gives -1 for a text of INT32_MAX / 2 bytes or more, so that callers can add a terminator and the
// block room to a length without overflowing int32_t.
int32_t checked_length(const char* text)
{
    const size_t length = std::strlen(text);
    return length >= size_t(INT32_MAX / 2) ? -1 : static_cast<int32_t>(length);
}

}  // namespace

TEMPLATES_ENGINE::TEMPLATES_ENGINE()
{
    // The member initialiser leaves zeros, and 0 is a valid placeholder index. With -1 in the
    // slots, a lookup in an engine that has loaded nothing ends at once.
    for (int8_t& slot : name_slots)
        slot = -1;
    // When this fails, work stays null with capacity 0. The next rebuild then allocates it, since
    // realloc of a null pointer acts as malloc.
    work = static_cast<char*>(std::malloc(TEMPLATE_WORK_BUFFER_STEP));
    if (work) {
        work[0] = '\0';
        work_capacity = TEMPLATE_WORK_BUFFER_STEP;
    }
    reset_folders();
}

TEMPLATES_ENGINE::~TEMPLATES_ENGINE()
{
    // free accepts null, so neither an engine without a template nor a placeholder that never had
    // a value needs a test.
    std::free(text);
    std::free(work);
    for (char* value : values)
        std::free(value);
}

void TEMPLATES_ENGINE::reset_folders()
{
    custom_data_folder(&template_folder);
    custom_data_folder(&target_folder);
    template_file_name.empty();
    target_file_name.empty();
}

void TEMPLATES_ENGINE::set_templates_folder(const char* path)
{
    // The override changes before the caches are emptied: engines kept there hold text read from
    // the former folder.
    templates_path_override = path ? path : "";
    clear_templates();
}

// Letters are folded before they enter the hash, so "Name" and "NAME" give the same key. set_token
// computes the same hash inline with the same two constants; the two must stay in step or its
// lookups miss.
uint32_t TEMPLATES_ENGINE::name_hash(const char* name, int32_t length)
{
    uint32_t hash = 2166136261u;
    for (int32_t i = 0; i < length; ++i) {
        hash ^= fold(static_cast<unsigned char>(name[i]));
        hash *= 16777619u;
    }
    return hash;
}

int64_t TEMPLATES_ENGINE::get_buffer_size() const
{
    int64_t size = int64_t(work_capacity) + text_size + head_length;
    // Runs over the whole array and not just the first count entries, because buffers from an
    // earlier template outlive unload().
    for (int32_t capacity : value_capacity)
        size += capacity;
    return size;
}

// Drops the template but keeps the value buffers and the work buffer for the next load. The
// lengths must go to zero here, as the kept buffers still hold bytes of the old template's values.
void TEMPLATES_ENGINE::unload()
{
    std::free(text);
    text = nullptr;
    text_size = 0;
    text_length = 0;
    head_length = 0;
    count = 0;
    for (int32_t i = 0; i < TEMPLATE_PLACEHOLDERS_MAX; ++i) {
        name_length[i] = 0;
        literal_length[i] = 0;
        value_length[i] = 0;
        next_same_name[i] = -1;
        next_name[i] = -1;
    }
    for (int8_t& slot : name_slots)
        slot = -1;
    // set_token reads the text through this index before it hashes anything, so it must not
    // outlive the text it points into.
    expected_name = -1;
    dirty = true;
}

bool TEMPLATES_ENGINE::find_template_folder(int32_t mode)
{
    // Tested before the mode, so an override holds for the help modes as well. The folder must
    // exist; nothing is created for it.
    if (!templates_path_override.empty())
        return template_folder.set_path_if_exists(templates_path_override.c_str());
    if (mode == TEMPLATE_MODE_HELP || mode == TEMPLATE_MODE_HELP_ONLINE) {
        // Nothing is created for the help: the folder reached is used.
        if (!custom_data_folder(&template_folder))
            return false;
        // The steps down are tried on a copy, so template_folder moves only after a level was
        // entered and otherwise stays at the last one reached.
        FOLDER help = template_folder;
        if (help.enter_sub_folder("help", false)) {
            template_folder = help;
            if (help.enter_sub_folder("templates", false))
                template_folder = help;
        }
        return true;
    }
    if (current_database && current_database->league_folder) {
        FOLDER league = *current_database->league_folder;
        if (league.enter_sub_folder("templates", false)) {
            template_folder = league;
            return true;
        }
    }
    return custom_data_folder(&template_folder) && template_folder.enter_sub_folder("templates", true);
}

bool TEMPLATES_ENGINE::load_template_file(const char* file_name, int32_t mode)
{
    // Comes before any check, so each early return below leaves an empty engine and not the
    // previous template.
    unload();
    if (!file_name)
        file_name = "";
    template_file_name.set(file_name);
    const int32_t name_size = checked_length(file_name);
    name_key = name_hash(file_name, name_size < 0 ? 0 : name_size);
    if (!find_template_folder(mode)) {
        error_msgbox("TEMPLATES_ENGINE::load_template_file - cannot open templates folder");
        return false;
    }
    // An empty or overlong name, or one with a '/', is not opened at all and takes the same error
    // path as a file that cannot be opened.
    FILE* file = name_size > 0 && name_size <= TEMPLATE_FILE_NAME_MAX && !std::strchr(file_name, '/')
                     ? template_folder.open_file("rb", file_name)
                     : nullptr;
    if (!file) {
        show_error("TEMPLATES_ENGINE::load_template_file - cannot open template file ", file_name);
        return false;
    }
    long length = -1;
    // length stays -1 when the seek fails, which the next test treats as an unreadable file. A
    // length of 0 passes and gives a loaded template with empty output.
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    if (length < 0 || length > TEMPLATE_FILE_SIZE_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        show_error(length > TEMPLATE_FILE_SIZE_MAX ? "TEMPLATES_ENGINE::load_template_file - template file too long: "
                                                   : "TEMPLATES_ENGINE::load_template_file - cannot open template file ",
                   file_name);
        return false;
    }
    const bool read = read_template_file(file, static_cast<int32_t>(length));
    std::fclose(file);
    if (!read) {
        // A failed read may already have set text_size; this brings it back in line with the null
        // text.
        unload();
        show_error("TEMPLATES_ENGINE::load_template_file - cannot open template file ", file_name);
        return false;
    }
    if (!parse_placeholders()) {
        // Beyond the limit the engine stands as an empty template.
        unload();
        show_error("TEMPLATES_ENGINE::load_template_file - number of tokens exceeds array size in ", file_name);
        return false;
    }
    dirty = true;
    return true;
}

bool TEMPLATES_ENGINE::read_template_file(FILE* file, int32_t length)
{
    // One byte for the terminator and COPY_BLOCK more, because copy_in_blocks reads 16 bytes even
    // from a short literal at the very end of the text.
    char* raw = static_cast<char*>(std::malloc(size_t(length) + 1 + COPY_BLOCK));
    if (!raw)
        return false;
    if (std::fread(raw, 1, size_t(length), file) != size_t(length)) {
        std::free(raw);
        return false;
    }
    raw[length] = '\0';
    text_size = length + 1;
    if (collapse_white_space && gs_startup_settings.compress_html) {
        // Collapsing never lengthens the text, so a buffer of the raw size is enough.
        text = static_cast<char*>(std::malloc(size_t(length) + 1 + COPY_BLOCK));
        if (!text) {
            std::free(raw);
            return false;
        }
        collapse(raw, length);
        std::free(raw);
    } else {
        text = raw;
        text_length = length;
    }
    // Runs before parsing, so names are treated like the rest. After a collapse only a carriage
    // return in the file's first byte can still be here.
    if (carriage_return_to_blank)
        for (int32_t i = 0; i < text_length; ++i)
            if (text[i] == '\r')
                text[i] = ' ';
    return true;
}

// Copies the text with each run of white space from the second byte on cut down. For example
// "<td>", a line end, two blanks and "<b>x", two blanks and "y" become "<td><b>x y". A run at the
// end of the file leaves one blank.
void TEMPLATES_ENGINE::collapse(const char* from, int32_t length)
{
    int32_t out = 0;
    // The first byte is copied as it is, even when it is white space, so that from[i - 1] below
    // has a byte to look at.
    if (length > 0)
        text[out++] = from[0];
    int32_t i = 1;
    while (i < length) {
        if (!is_white_space(static_cast<unsigned char>(from[i]))) {
            text[out++] = from[i++];
            continue;
        }
        int32_t end = i;
        while (end < length && is_white_space(static_cast<unsigned char>(from[end])))
            ++end;
        // Between two tags the run goes; anywhere else it is one blank.
        if (!(from[i - 1] == '>' && end < length && from[end] == '<'))
            text[out++] = ' ';
        i = end;
    }
    text[out] = '\0';
    text_length = out;
}

// Two passes: the first records offsets and lengths, the second links the names. In "a[%X]b[%Y]"
// the head is 1 byte long, X starts at 3 with its literal "b" at 5, and Y starts at 8 with no
// literal. The brackets are overwritten with zero bytes, so the text can be parsed only once.
bool TEMPLATES_ENGINE::parse_placeholders()
{
    int32_t index = -1;
    bool in_name = false;
    for (int32_t i = 0; i < text_length; ++i) {
        if (!in_name) {
            if (!opens_placeholder(text, i, text_length))
                continue;
            // A length of -1 marks a literal still waiting for its end. It stays 0 when the next
            // placeholder follows directly, and then there is nothing to measure.
            if (index >= 0 && literal_length[index] < 0)
                literal_length[index] = i - literal_start[index];
            else if (index < 0)
                head_length = i;
            // Tested before the arrays are written, so the opening after the last allowed
            // placeholder stores nothing.
            if (++index >= TEMPLATE_PLACEHOLDERS_MAX) {
                count = 0;
                return false;
            }
            text[i] = '\0';
            name_start[index] = i + 2;
            literal_length[index] = 0;
            in_name = true;
            ++i;  // past the "%"
            continue;
        }
        if (text[i] != ']')
            continue;
        text[i] = '\0';
        name_length[index] = i - name_start[index];
        in_name = false;
        if (i + 1 < text_length && !opens_placeholder(text, i + 1, text_length)) {
            literal_start[index] = i + 1;
            literal_length[index] = -1;  // measured at the next opening or the end
        }
    }
    if (index < 0) {
        head_length = text_length;
    } else if (in_name) {
        // Never closed: the rest of the file is its name.
        name_length[index] = text_length - name_start[index];
    } else if (literal_length[index] < 0) {
        literal_length[index] = text_length - literal_start[index];
    }
    count = index + 1;
    int32_t last_first = -1;
    int32_t first_name = -1;
    for (int32_t k = 0; k < count; ++k) {
        // The name is never written out: kept folded, a lookup folds only
        // the caller's side.
        char* own = text + name_start[k];
        bool settable = true;
        for (int32_t b = 0; b < name_length[k]; ++b) {
            own[b] = static_cast<char>(fold(static_cast<unsigned char>(own[b])));
            settable = settable && own[b] != '\0';
        }
        name_keys[k] = name_hash(own, name_length[k]);
        next_same_name[k] = -1;
        next_name[k] = -1;
        // k is not in the table yet, so a hit is always an earlier placeholder of the same name.
        const int32_t first = find_placeholder(own, name_length[k], name_keys[k]);
        if (first < 0) {
            int32_t slot = int32_t(name_keys[k] % NAME_SLOTS);
            // Ends because at most 75 of the 256 slots are ever taken.
            while (name_slots[slot] >= 0)
                slot = (slot + 1) % NAME_SLOTS;
            name_slots[slot] = int8_t(k);
            // The names in file order, the last followed by the first again;
            // a name holding a zero byte cannot be asked for.
            if (!settable)
                continue;
            // next_name is kept for the first placeholder of a name alone. For the names A, B, A,
            // C it runs 0 to 1, 1 to 3 and 3 back to 0, while next_same_name links 0 to 2.
            if (last_first >= 0)
                next_name[last_first] = int8_t(k);
            else
                first_name = k;
            last_first = k;
            continue;
        }
        // Linked after the last of its name so far: file order.
        int32_t last = first;
        while (next_same_name[last] >= 0)
            last = next_same_name[last];
        next_same_name[last] = int16_t(k);
    }
    // Closes the ring, so that after the last name of a row the first name of the next row is
    // expected. A template with a single name expects that same one again.
    if (last_first >= 0)
        next_name[last_first] = int8_t(first_name);
    expected_name = first_name;
    return true;
}

// Walks the slots from the key's place until a free one shows that the name is absent. Single
// entries are never removed from the table, so a free slot cannot hide a later match. The result
// is the first placeholder in file order, where the chain of equal names starts.
int32_t TEMPLATES_ENGINE::find_placeholder(const char* name, int32_t length, uint32_t key) const
{
    for (int32_t slot = int32_t(key % NAME_SLOTS);; slot = (slot + 1) % NAME_SLOTS) {
        const int32_t index = name_slots[slot];
        if (index < 0)
            return -1;
        // Key and length rule out nearly all other names before any text is compared; the byte
        // comparison then settles equal keys.
        if (name_keys[index] != key || name_length[index] != length)
            continue;
        const char* own = text + name_start[index];
        int32_t b = 0;
        while (b < length && static_cast<unsigned char>(own[b]) == fold(static_cast<unsigned char>(name[b])))
            ++b;
        if (b == length)
            return index;
    }
}

// Copies the value into the placeholder's own buffer, which grows when needed and never shrinks.
// When growing fails, the old buffer and value stay, as realloc leaves the block untouched.
inline bool TEMPLATES_ENGINE::store_value(int32_t index, const char* value, int32_t length)
{
    // The extra COPY_BLOCK bytes let the rebuild read a full block from a short value: 5 bytes
    // need a capacity of 22.
    if (value_capacity[index] < length + 1 + COPY_BLOCK) {
        const int32_t capacity = length + 1 + COPY_BLOCK;
        char* grown = static_cast<char*>(std::realloc(values[index], size_t(capacity)));
        if (!grown)
            return false;
        values[index] = grown;
        value_capacity[index] = capacity;
    }
    copy_bytes(values[index], value, length);
    values[index][length] = '\0';
    value_length[index] = length;
    dirty = true;
    return true;
}

// A name the template does not hold changes nothing and still gives true, so callers can offer
// more values than a template uses.
bool TEMPLATES_ENGINE::set_token(const char* name, const char* value)
{
    if (!name || !value)
        return false;
    const int32_t length = checked_length(value);
    if (length < 0)
        return false;
    // Rows fill their placeholders in the file's order, row after row: the
    // name after the last one set is tried before any hashing.
    int32_t k = expected_name;
    if (k < 0 || !names_match(text + name_start[k], name_length[k], name)) {
        // The name's length and key in one pass.
        uint32_t key = 2166136261u;
        int32_t key_length = 0;
        for (const char* p = name; *p && key_length < INT32_MAX / 2; ++p, ++key_length) {
            key ^= fold(static_cast<unsigned char>(*p));
            key *= 16777619u;
        }
        k = find_placeholder(name, key_length, key);
    }
    // Moves on only after a hit; an unknown name leaves the expected place in the ring as it was.
    if (k >= 0)
        expected_name = next_name[k];
    for (; k >= 0; k = next_same_name[k])
        if (!store_value(k, value, length))
            return false;
    return true;
}

bool TEMPLATES_ENGINE::set_text_token(const char* name, const char* text_value)
{
    if (!name || !text_value)
        return false;
    // The escaped copy needs to live only through the call, because store_value copies the bytes.
    KELM_STRING escaped(text_value);
    escaped.escape_html();
    return set_token(name, escaped.c_str());
}

int32_t TEMPLATES_ENGINE::set_image_tokens(const char* url_prefix, const char* image_file, const char* name_prefix)
{
    if (!url_prefix || !image_file || !name_prefix)
        return 0;
    const int32_t prefix_length = checked_length(name_prefix);
    if (prefix_length < 0)
        return 0;
    // The file name comes from the game's data: escaped, so a quote in a
    // stored logo name cannot end the attribute it is written into.
    KELM_STRING escaped(image_file);
    escaped.escape_html();
    const char* file = escaped.c_str();
    int32_t last_size = 0;
    std::string value;
    // With the prefix "logo_", the address "img/" and the file "bears.png", "[%LOGO_40]" takes
    // "img/bears_40.png" and "[%LOGO_150]" takes "img/bears.png".
    for (int32_t i = 0; i < count; ++i) {
        const char* name = text + name_start[i];
        const int32_t extra = name_length[i] - prefix_length;
        // Names shorter than the prefix, or with more than three characters after it, do not
        // belong to the group.
        if (extra < 0 || extra > 3)
            continue;
        bool match = true;
        for (int32_t b = 0; match && b < prefix_length; ++b)
            match = fold(static_cast<unsigned char>(name[b])) == fold(static_cast<unsigned char>(name_prefix[b]));
        if (!match)
            continue;
        const char* suffix = name + prefix_length;  // digits: not changed by folding
        int32_t size = 0;
        for (int32_t b = 0; b < extra && suffix[b] >= '0' && suffix[b] <= '9'; ++b)
            size = size * 10 + (suffix[b] - '0');
        last_size = size;
        // A suffix that does not start with a digit counts as size 0 and is left alone here.
        if (size < 1 || size > 999)
            continue;
        value = url_prefix;
        if (!file[0]) {
            value += "pixel.gif";
        } else if (size == 150) {
            value += file;
        } else {
            const int32_t digits = size < 10 ? 1 : size < 100 ? 2 : 3;
            std::string sized = file;
            const size_t dot = sized.rfind('.');
            // A name without an extension takes the size at its end.
            sized.insert(dot == std::string::npos ? sized.size() : dot, "_" + std::string(suffix, size_t(digits)));
            value += sized;
        }
        // Stored by index and not through set_token: the loop meets duplicates of a name by
        // itself, and the expected name of the row stays where it was.
        store_value(i, value.c_str(), static_cast<int32_t>(value.size()));
    }
    if (last_size >= 1)
        return last_size;
    std::string plain(name_prefix);
    // The prefix "logo_" becomes the plain name "logo"; a prefix without the final "_" is used as
    // it is.
    if (!plain.empty() && plain.back() == '_')
        plain.pop_back();
    set_token(plain.c_str(), (std::string(url_prefix) + file).c_str());
    return last_size;
}

void TEMPLATES_ENGINE::clear_token_values()
{
    for (int32_t i = 0; i < count; ++i) {
        // The length is what the rebuild goes by; a value of length 0 is skipped there. The
        // placeholders and the expected name do not change.
        value_length[i] = 0;
        if (values[i])
            values[i][0] = '\0';
    }
    dirty = true;
}

// Measures first, then copies, so the buffer grows at most once and no check is needed while
// copying. The sum is kept in 64 bits because 75 long values could overflow int32_t.
void TEMPLATES_ENGINE::rebuild_work_buffer()
{
    const bool debug = gs_startup_settings.debug_templates;
    const int32_t file_name_length = template_file_name.length();
    int64_t needed = head_length;
    for (int32_t i = 0; i < count; ++i)
        needed += int64_t(value_length[i]) + literal_length[i];
    if (debug)
        needed += DEBUG_FIXED_LENGTH + 2 * int64_t(file_name_length);
    // The spare block takes the surplus of the last copy_in_blocks. With 1024 bytes, an output of
    // 1007 still fits (1023), while 1008 makes the buffer grow to 2048.
    if (needed + COPY_BLOCK >= work_capacity) {
        int64_t capacity = work_capacity;
        while (capacity <= needed + COPY_BLOCK)
            capacity += TEMPLATE_WORK_BUFFER_STEP;
        char* grown = capacity < INT32_MAX ? static_cast<char*>(std::realloc(work, size_t(capacity))) : nullptr;
        // The old buffer and its content stay in place and dirty stays set, so the next request
        // tries again.
        if (!grown) {
            error_msgbox("TEMPLATES_ENGINE::rebuild_work_buffer - could not reallocate work buffer");
            return;
        }
        work = grown;
        work_capacity = static_cast<int32_t>(capacity);
    }
    char* out = work;
    // Copies exactly the length given: the debug marks and the file name, unlike text and values,
    // have no promised room behind them for a block copy.
    auto put = [&out](const char* from, int32_t length) {
        copy_bytes(out, from, length);
        out += length;
    };
    if (debug) {
        // sizeof counts the terminating zero byte, which must not get into the output.
        put(DEBUG_START, sizeof DEBUG_START - 1);
        put(template_file_name.c_str(), file_name_length);
        put(DEBUG_CLOSE, sizeof DEBUG_CLOSE - 1);
    }
    if (head_length > 0)
        put(text, head_length);
    for (int32_t i = 0; i < count; ++i) {
        if (value_length[i] > 0) {
            copy_in_blocks(out, values[i], value_length[i]);
            out += value_length[i];
        }
        if (literal_length[i] > 0) {
            copy_in_blocks(out, text + literal_start[i], literal_length[i]);
            out += literal_length[i];
        }
    }
    if (debug) {
        put(DEBUG_END, sizeof DEBUG_END - 1);
        put(template_file_name.c_str(), file_name_length);
        put(DEBUG_CLOSE, sizeof DEBUG_CLOSE - 1);
    }
    *out = '\0';
    work_length = static_cast<int32_t>(out - work);
    dirty = false;
}

const char* TEMPLATES_ENGINE::get_text()
{
    if (dirty)
        rebuild_work_buffer();
    // work is null only while no allocation for it has succeeded; callers then get an empty string
    // and not a null pointer.
    return work ? work : "";
}

int32_t TEMPLATES_ENGINE::get_text_length()
{
    if (dirty)
        rebuild_work_buffer();
    return work ? work_length : 0;
}

bool TEMPLATES_ENGINE::write_buffer_to_target_file(DATA_FILE* file)
{
    if (file) {
        // The length is asked for before work is used, since this call may rebuild the output and
        // move the buffer. The caller's file is left open.
        const int32_t length = get_text_length();
        return length == 0 || file->write(work, length) == length;
    }
    DATA_FILE* own = target_file_name.is_empty()
                         ? nullptr
                         : open_data_file(&target_folder, target_file_name.c_str(), DATA_FILE_UPDATE, 0);
    if (!own) {
        silent_error_msg("TEMPLATES_ENGINE::write_buffer_to_target_file - could not write data to file ",
                         target_file_name.c_str());
        return false;
    }
    const int32_t length = get_text_length();
    const bool written = length == 0 || own->write(work, length) == length;
    // The close stands first in the test, so the file is closed even when the write fell short.
    // Either failure is reported the same way.
    if (!close_data_file(&own) || !written) {
        silent_error_msg("TEMPLATES_ENGINE::write_buffer_to_target_file - could not write data to file ",
                         target_file_name.c_str());
        return false;
    }
    return true;
}

bool TEMPLATES_ENGINE::append_buffer_to_file(DATA_FILE* file)
{
    if (!file)
        return false;
    const int32_t length = get_text_length();
    file->seek(0, true);
    return length == 0 || file->write(work, length) == length;
}

DATA_FILE* TEMPLATES_ENGINE::open_target_file(const char* file_name, const FOLDER* folder)
{
    DATA_FILE* file = nullptr;
    if (file_name && file_name[0] && folder) {
        file = open_data_file(folder, file_name, DATA_FILE_WRITE, 0);
        // The second attempt needs the file to exist and to be deleted; otherwise the first
        // failure stands.
        if (!file && folder->file_exists(file_name) && folder->delete_file(file_name))
            file = open_data_file(folder, file_name, DATA_FILE_WRITE, 0);
    }
    if (!file)
        silent_error_msg("TEMPLATES_ENGINE::open_target_file - could not create target file ",
                         file_name ? file_name : "");
    return file;
}

DATA_FILE* TEMPLATES_ENGINE::open_temp_target_file()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The padded fields make
    // names sort by time.
    std::snprintf(name, sizeof name, "%d-%02d-%02d-%02d-%02d-%02d.html", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    target_file_name.set(name);
    FOLDER temp;
    if (!current_database || !current_database->league_folder) {
        silent_error_msg("TEMPLATES_ENGINE::open_target_file - could not create target file ", name);
        return nullptr;
    }
    // The subfolders are entered on a copy, so the database's own folder is not moved.
    temp = *current_database->league_folder;
    if (!temp.enter_sub_folder("news", true) || !temp.enter_sub_folder("html", true) ||
        !temp.enter_sub_folder("temp", true)) {
        silent_error_msg("TEMPLATES_ENGINE::open_target_file - could not create target file ", name);
        return nullptr;
    }
    // Set only after all three levels were entered; on the failures above the new file name is
    // kept but the folder is the former one.
    target_folder = temp;
    return open_target_file(name, &target_folder);
}

bool TEMPLATES_ENGINE::close_target_file(DATA_FILE* file)
{
    // Works on the address of the parameter, so the caller's own pointer does not change and must
    // not be used afterwards.
    return !file || close_data_file(&file);
}

void delete_templates_engine(TEMPLATES_ENGINE* engine)
{
    delete engine;
}
