#pragma once
// The skin's root record and the records under it: the tables of style sets,
// fonts, colours, pictures and constants that widgets look up by name (kept
// sorted by name, byte by byte), and the header, four style sets and area,
// page, dialog and object records that the skin cache file carries through
// unchanged. Records read every older form of the cache file and are
// always written in the newest.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/parameter.h"
#include "ui/wm/style_set.h"

class IMAGE;
class WM_LYT_APP_INFO;

constexpr int32_t WM_SKIN_FILE_VERSION = 27;
// The most records a table of the cache file may hold.
constexpr int32_t WM_SKIN_TABLE_LIMIT = 65535;
constexpr int WM_LYT_FOLDER_SIZE = 2048;

// What the records being read or written belong to: the version of the
// cache file and the root record whose tables indexes point into. Set for
// the duration of one read or write of the root record.
struct WM_LYT_CONTEXT {
    int32_t version = WM_SKIN_FILE_VERSION;
    WM_LYT_APP_INFO* app = nullptr;
};
extern WM_LYT_CONTEXT wm_lyt_context;

class WM_LYT_CONTEXT_SCOPE {
public:
    WM_LYT_CONTEXT_SCOPE(int32_t version, WM_LYT_APP_INFO* app);
    ~WM_LYT_CONTEXT_SCOPE();
    WM_LYT_CONTEXT_SCOPE(const WM_LYT_CONTEXT_SCOPE&) = delete;
    WM_LYT_CONTEXT_SCOPE& operator=(const WM_LYT_CONTEXT_SCOPE&) = delete;

private:
    WM_LYT_CONTEXT saved;
};

// Skin names compare byte by byte as unsigned bytes; no name is "".
int wm_compare_skin_names(const char* a, const char* b);

class WM_LYT_FONT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_FONT_INFO();
    ~WM_LYT_FONT_INFO() override;
    WM_LYT_FONT_INFO(const WM_LYT_FONT_INFO&) = delete;
    WM_LYT_FONT_INFO& operator=(const WM_LYT_FONT_INFO&) = delete;
    void reset();
    void set_name(const char* text) { replace_skin_text(&name, text); }
    void set_file_name(const char* text) { replace_skin_text(&file_name, text); }
    // Registers the font file with the font table under the record's name,
    // asking for the record's slot and then for any; 255 when both fail.
    void load();
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    char* name = nullptr;
    char folder[WM_LYT_FOLDER_SIZE];
    uint8_t font_slot = 255;
    char* file_name = nullptr;
};

class WM_LYT_COLOUR_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_COLOUR_INFO() = default;
    ~WM_LYT_COLOUR_INFO() override;
    WM_LYT_COLOUR_INFO(const WM_LYT_COLOUR_INFO&) = delete;
    WM_LYT_COLOUR_INFO& operator=(const WM_LYT_COLOUR_INFO&) = delete;
    void set_name(const char* text) { replace_skin_text(&name, text); }
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    char* name = nullptr;
    uint32_t colour = 0xFF000000;
};

class WM_LYT_IMAGE_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_IMAGE_INFO();
    ~WM_LYT_IMAGE_INFO() override;
    WM_LYT_IMAGE_INFO(const WM_LYT_IMAGE_INFO&) = delete;
    WM_LYT_IMAGE_INFO& operator=(const WM_LYT_IMAGE_INFO&) = delete;
    void reset();
    void set_name(const char* text) { replace_skin_text(&name, text); }
    void set_file_name(const char* text) { replace_skin_text(&file_name, text); }
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    char* name = nullptr;
    char folder[WM_LYT_FOLDER_SIZE];
    IMAGE* image = nullptr;  // held from the image cache
    char* file_name = nullptr;
};

class WM_LYT_CONSTANT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_CONSTANT_INFO() = default;
    ~WM_LYT_CONSTANT_INFO() override;
    WM_LYT_CONSTANT_INFO(const WM_LYT_CONSTANT_INFO&) = delete;
    WM_LYT_CONSTANT_INFO& operator=(const WM_LYT_CONSTANT_INFO&) = delete;
    void set_name(const char* text) { replace_skin_text(&name, text); }
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    char* name = nullptr;
    PARAMETER value;  // a new constant holds an empty text
};

// Layout of one screen object; its fields carry no meaning inside this
// program and are named by position.
class WM_LYT_OBJECT_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_OBJECT_INFO() = default;
    ~WM_LYT_OBJECT_INFO() override;
    WM_LYT_OBJECT_INFO(const WM_LYT_OBJECT_INFO&) = delete;
    WM_LYT_OBJECT_INFO& operator=(const WM_LYT_OBJECT_INFO&) = delete;
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // Turns the indexes read into pointers into the app info's tables.
    void resolve(WM_LYT_APP_INFO* app);

    uint8_t kind = 0;
    uint64_t object_type = 0;
    char* text_1 = nullptr;
    int32_t value_1 = 0;
    int32_t value_2 = 0;
    char* text_2 = nullptr;
    int32_t value_3 = 0;
    int16_t x = 0, y = 0;
    int16_t width = -1, height = -1;
    std::unique_ptr<WM_STYLE_SET> own_style_set;
    char* text_3 = nullptr;
    KELM_STRING label;
    WM_STYLE_SET* style_set_1 = nullptr;
    int32_t value_4 = 0;
    char* text_4 = nullptr;
    uint8_t byte_1 = 1;
    uint8_t byte_2 = 2;
    int32_t value_5 = -1;
    uint8_t byte_3 = 2;
    uint8_t byte_4 = 1;
    WM_LYT_IMAGE_INFO* image = nullptr;
    int16_t value_6 = 20, value_7 = 1;
    char* text_5 = nullptr;
    WM_STYLE_SET* style_set_2 = nullptr;
    int16_t value_8 = -1, value_9 = -1;
    std::vector<std::unique_ptr<WM_LYT_OBJECT_INFO>> children;

private:
    bool read_old_layout(DATA_DEVICE* device, int32_t version);
    bool read_children(DATA_DEVICE* device);
    // Indexes as read, until resolve.
    int32_t style_set_1_index = -1;
    int32_t style_set_2_index = -1;
    int32_t image_index = -1;
};

class WM_LYT_PAGE_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_PAGE_INFO() = default;
    ~WM_LYT_PAGE_INFO() override;
    WM_LYT_PAGE_INFO(const WM_LYT_PAGE_INFO&) = delete;
    WM_LYT_PAGE_INFO& operator=(const WM_LYT_PAGE_INFO&) = delete;
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    void resolve(WM_LYT_APP_INFO* app);

    uint32_t page_id = 0;
    char* name = nullptr;
    WM_LYT_IMAGE_INFO* image = nullptr;
    int32_t value = 0;
    KELM_STRING label;
    std::vector<std::unique_ptr<WM_LYT_OBJECT_INFO>> objects;

private:
    int32_t image_index = -1;
};

class WM_LYT_AREA_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_AREA_INFO() = default;
    ~WM_LYT_AREA_INFO() override;
    WM_LYT_AREA_INFO(const WM_LYT_AREA_INFO&) = delete;
    WM_LYT_AREA_INFO& operator=(const WM_LYT_AREA_INFO&) = delete;
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    char* name = nullptr;
    uint16_t x = 0;
    int16_t y = 0;
    int16_t width = 800;
    int16_t height = 600;
    int32_t value = -1;
    std::vector<std::unique_ptr<WM_LYT_PAGE_INFO>> pages;
};

class WM_LYT_DIALOG_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_DIALOG_INFO() = default;
    ~WM_LYT_DIALOG_INFO() override;
    WM_LYT_DIALOG_INFO(const WM_LYT_DIALOG_INFO&) = delete;
    WM_LYT_DIALOG_INFO& operator=(const WM_LYT_DIALOG_INFO&) = delete;
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    char* name = nullptr;
    char* title = nullptr;
    int16_t x = -1, y = -1;
    int16_t width = 200, height = 200;
    std::vector<std::unique_ptr<WM_LYT_OBJECT_INFO>> objects;
};

struct WM_LYT_GROUP {
    uint16_t flags;
    int32_t value_1;
    int32_t value_2;
    uint8_t value_3;
};

class WM_LYT_APP_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_LYT_APP_INFO();
    ~WM_LYT_APP_INFO() override;
    WM_LYT_APP_INFO(const WM_LYT_APP_INFO&) = delete;
    WM_LYT_APP_INFO& operator=(const WM_LYT_APP_INFO&) = delete;

    void reset();
    void set_name(const char* text) { replace_skin_text(&name, text); }

    // A default record at the end; one without a name is called "Style Set
    // %d", "Font %d", ... after the new count. Null when memory runs out.
    WM_STYLE_SET* add_style_set();
    WM_LYT_FONT_INFO* add_font();
    WM_LYT_COLOUR_INFO* add_colour();
    WM_LYT_IMAGE_INFO* add_image();
    WM_LYT_CONSTANT_INFO* add_constant();

    // Each name-keyed table in name order; lookups rely on it.
    void sort();
    WM_STYLE_SET* find_style_set(const char* name, int32_t* index = nullptr) const;
    WM_LYT_FONT_INFO* find_font(const char* name) const;
    WM_LYT_COLOUR_INFO* find_colour(const char* name) const;
    WM_LYT_IMAGE_INFO* find_image(const char* name, int32_t* index = nullptr) const;
    WM_LYT_CONSTANT_INFO* find_constant(const char* name, int32_t* index = nullptr) const;
    // The slot of the skin font of that name, or -1.
    int32_t find_font_slot(const char* name);

    // The record of the cache file's version (wm_lyt_context.version when
    // read through the DATA_DEVICE_CLIENT slot); false unless all was read.
    bool read(DATA_DEVICE* device, int32_t version);
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Called at the points of a read the skin loader shows progress at.
    void (*progress_callback)(void* context) = nullptr;
    void* progress_context = nullptr;

    char* name = nullptr;
    uint16_t width;
    int16_t height;
    uint8_t option_1, option_2, option_3, option_4;
    uint32_t colour_1;
    int16_t value_1;
    int32_t value_2;
    uint32_t colour_2, colour_3, colour_4, colour_5;
    uint8_t option_5;
    int32_t value_3, value_4, value_5;
    WM_LYT_GROUP group_1, group_2;
    WM_STYLE_SET style_set_0;
    WM_LYT_GROUP group_3;
    WM_STYLE_SET style_set_1, style_set_2, style_set_3;
    uint8_t option_6, option_7, option_8, option_9;
    std::vector<std::unique_ptr<WM_LYT_AREA_INFO>> areas;
    std::vector<std::unique_ptr<WM_STYLE_SET>> style_sets;
    std::vector<std::unique_ptr<WM_LYT_FONT_INFO>> fonts;
    std::vector<std::unique_ptr<WM_LYT_COLOUR_INFO>> colours;
    std::vector<std::unique_ptr<WM_LYT_IMAGE_INFO>> images;
    std::vector<std::unique_ptr<WM_LYT_CONSTANT_INFO>> constants;
    std::vector<std::unique_ptr<WM_LYT_DIALOG_INFO>> dialogs;
    uint8_t loaded = 0;

private:
    void progress();
    bool read_header(DATA_DEVICE* device, int32_t version);
    bool read_old_header_rest(DATA_DEVICE* device);
    bool read_named_tables(DATA_DEVICE* device);
    bool read_areas(DATA_DEVICE* device, bool announce_each);
    void resolve_links();
};

// Reads an int32 count of a table and checks it: 0 to the limit, and no
// more records than the bytes left could hold at the least size given.
bool read_skin_table_count(DATA_DEVICE* device, int32_t* count, int32_t least_record_size);
