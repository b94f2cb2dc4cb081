#pragma once
// One loaded ".tpl" template: the file's "[%NAME]" placeholders take values
// one by one, and the engine assembles the literals and the values into its
// work buffer, which goes to a page file or becomes the value of another
// template's placeholder. Every report page, fragment and e-mail text is
// written this way. The engines are normally taken from the caches of
// templates_cache.h, which load each file once.
//
// Values are stored as given: markup the code builds itself goes through
// set_token, every text that comes from the game's data (names, nicknames,
// news, recaps, titles) through set_text_token, which escapes it for HTML.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"

class DATA_FILE;

constexpr int32_t TEMPLATE_PLACEHOLDERS_MAX = 75;
// A template file longer than this, or a file name longer than a path
// component may be, is a load error rather than an allocation on a guess.
constexpr int32_t TEMPLATE_FILE_SIZE_MAX = 4 * 1024 * 1024;
constexpr int32_t TEMPLATE_FILE_NAME_MAX = 255;
// The work buffer's first size and its growth step.
constexpr int32_t TEMPLATE_WORK_BUFFER_STEP = 1024;

// Where load_template_file looks: 0 the report templates, 1 and 2 the help
// templates.
enum : int32_t {
    TEMPLATE_MODE_REPORT = 0,
    TEMPLATE_MODE_HELP = 1,
    TEMPLATE_MODE_HELP_ONLINE = 2,
};

class TEMPLATES_ENGINE {
public:
    TEMPLATES_ENGINE();
    ~TEMPLATES_ENGINE();
    TEMPLATES_ENGINE(const TEMPLATES_ENGINE&) = delete;
    TEMPLATES_ENGINE& operator=(const TEMPLATES_ENGINE&) = delete;

    // Template and target folder "$MYCUSTDATA", both file names empty.
    void reset_folders();

    // Mode 0: "templates" of the loaded league's folder when it exists, else
    // "$MYCUSTDATA/templates" (made when missing); modes 1 and 2
    // "$MYCUSTDATA/help/templates" as far as it exists. Reads the whole file,
    // collapses its white space when the engine's flag and the
    // "compress_html" setting are both on, and finds its placeholders. False,
    // with an error box, when the folder or file cannot be opened, the file
    // is too long or holds more than 75 placeholders; the engine is then
    // empty (its output is empty).
    bool load_template_file(const char* file_name, int32_t mode);
    // True once a file was loaded whole.
    bool is_loaded() const { return text != nullptr; }

    // Every placeholder of that name (ASCII case ignored) takes a copy of the
    // value. False only for a missing name or value.
    bool set_token(const char* name, const char* value);
    // The same with the value HTML-escaped (&, <, >, ", ' and %).
    bool set_text_token(const char* name, const char* text);
    // The sized picture placeholders prefix + up to three characters: N 1 to
    // 999 takes url + the image name with "_" and the size before its last
    // "." (150: the name as it is; no name: "pixel.gif"). Without one, the
    // plain placeholder (the prefix without its final "_") takes url + image.
    // Returns the size of the last sized placeholder met (0 or less when the
    // plain one was set; 0 for a missing argument).
    int32_t set_image_tokens(const char* url_prefix, const char* image_file, const char* name_prefix);
    // Every value empty; their buffers stay.
    void clear_token_values();

    void rebuild_work_buffer();
    // The output, rebuilt when values changed; valid until the next change.
    const char* get_text();
    int32_t get_text_length();

    // The output at the file's position. With no file the engine's own
    // target file is opened for appending (created when missing) and closed;
    // false, logged, when it cannot be opened or written.
    bool write_buffer_to_target_file(DATA_FILE* file);
    // The output at the end of the file; false for no file.
    bool append_buffer_to_file(DATA_FILE* file);
    // Creates (truncates) the file in the folder for writing, deleting a file
    // that cannot be opened and trying once more; null, logged, when that
    // fails too.
    static DATA_FILE* open_target_file(const char* file_name, const FOLDER* folder);
    // The engine's own target becomes "YYYY-MM-DD-hh-mm-ss.html" (local time)
    // in the league's news/html/temp folder, which is made when missing, and
    // is opened with open_target_file. Null without a loaded league.
    DATA_FILE* open_temp_target_file();
    FOLDER get_target_folder() const { return target_folder; }
    const char* get_target_file_name() const { return target_file_name.c_str(); }
    // Closes and destroys the file; false when what was written did not all
    // reach it. True for no file.
    static bool close_target_file(DATA_FILE* file);

    // The basic template of that index (templates_cache.h) with its values
    // cleared, the 39 loaded first when none are. A failed load, or an index
    // past a partly loaded list, shows its message and gives an empty engine
    // of no list; null for a negative index.
    static TEMPLATES_ENGINE* load_template_from_cache(int32_t index);

    const char* get_template_file_name() const { return template_file_name.c_str(); }
    const FOLDER& get_template_folder() const { return template_folder; }
    // The case-folded hash of the file name, the cache's quick key.
    uint32_t get_name_key() const { return name_key; }
    int32_t get_placeholder_count() const { return count; }
    // What the engine holds: work buffer, template text, head and values.
    int64_t get_buffer_size() const;

    // Set before loading; the first load decides.
    bool collapse_white_space = true;
    bool carriage_return_to_blank = false;

    // Tests only: report templates are read from this absolute folder
    // instead (null or empty: the rules above again). Changing it empties
    // the template caches.
    static void set_templates_folder(const char* path);

    // Case-folded hash of a name (ASCII letters folded).
    static uint32_t name_hash(const char* name, int32_t length);

private:
    bool find_template_folder(int32_t mode);
    bool read_template_file(FILE* file, int32_t length);
    void collapse(const char* from, int32_t length);
    bool parse_placeholders();
    bool store_value(int32_t index, const char* value, int32_t length);
    int32_t find_placeholder(const char* name, int32_t length, uint32_t key) const;
    void unload();

    bool dirty = true;
    KELM_STRING template_file_name;
    uint32_t name_key = 0;
    int32_t head_length = 0;
    int32_t count = 0;
    // Offsets into text of each placeholder's name (kept in lower case) and
    // following literal.
    int32_t name_start[TEMPLATE_PLACEHOLDERS_MAX] = {};
    int32_t name_length[TEMPLATE_PLACEHOLDERS_MAX] = {};
    uint32_t name_keys[TEMPLATE_PLACEHOLDERS_MAX] = {};
    // The next placeholder of the same name, -1 after the last.
    int16_t next_same_name[TEMPLATE_PLACEHOLDERS_MAX] = {};
    // The first placeholder of the next name in file order (after the last
    // name the first again), and the one set_token tries first.
    int8_t next_name[TEMPLATE_PLACEHOLDERS_MAX] = {};
    int32_t expected_name = -1;
    // The first placeholder of each name by its key's low bits (open
    // addressing, -1 free): a row's fills find their places without a walk.
    static constexpr int32_t NAME_SLOTS = 256;
    int8_t name_slots[NAME_SLOTS] = {};
    int32_t literal_start[TEMPLATE_PLACEHOLDERS_MAX] = {};
    int32_t literal_length[TEMPLATE_PLACEHOLDERS_MAX] = {};
    char* values[TEMPLATE_PLACEHOLDERS_MAX] = {};
    int32_t value_length[TEMPLATE_PLACEHOLDERS_MAX] = {};
    int32_t value_capacity[TEMPLATE_PLACEHOLDERS_MAX] = {};
    FOLDER template_folder;
    FOLDER target_folder;
    KELM_STRING target_file_name;
    char* text = nullptr;
    int32_t text_size = 0;
    int32_t text_length = 0;
    char* work = nullptr;
    int32_t work_capacity = 0;
    int32_t work_length = 0;
};

void delete_templates_engine(TEMPLATES_ENGINE* engine);
