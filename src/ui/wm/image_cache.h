#pragma once
// The process-wide cache of the skin's pictures, keyed by the exact folder
// text and file name, with use counts and scaled variants: widgets drawn
// with the same picture at the same size share one copy, each picture is
// read from disk once, and a cached skin brings its pictures along in the
// skin cache file without touching the picture files.
//
// A holder keeps the IMAGE it was given; the image's owner field names its
// entry, which the holder hands back to release when it lets go.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/llist.h"

// get_image flags.
constexpr int32_t IMAGE_CACHE_DROP_MISSING = 1;  // keep no entry for a picture that cannot be loaded
constexpr int32_t IMAGE_CACHE_RELOAD = 2;        // load a cached picture from its file again
constexpr int32_t IMAGE_CACHE_LOOKUP_ONLY = 8;   // never create an entry

// The block version written; below 2 the folder was stored as a folder record.
constexpr uint8_t IMAGE_CACHE_BLOCK_VERSION = 2;
// More entries than this in a stored block cannot come from a skin: the
// block is damaged.
constexpr int32_t IMAGE_CACHE_MAX_STORED_ENTRIES = 65535;
// The longest file name a stored entry may carry.
constexpr uint32_t IMAGE_CACHE_MAX_NAME_LENGTH = 255;

struct IMAGE_CACHE_ENTRY {
    IMAGE_CACHE_ENTRY();
    ~IMAGE_CACHE_ENTRY();
    IMAGE_CACHE_ENTRY(const IMAGE_CACHE_ENTRY&) = delete;
    IMAGE_CACHE_ENTRY& operator=(const IMAGE_CACHE_ENTRY&) = delete;

    // Unscaled: the held picture has the size it was loaded at.
    bool is_unscaled() const { return width == loaded_width && height == loaded_height; }

    char folder[FOLDER_PATH_SIZE];  // path-macro text, zero-filled after the text
    char* file_name = nullptr;      // owned; null only in an entry read so from a block
    int16_t width = -1;             // size of the held picture; -1 until loaded
    int16_t height = -1;
    int16_t loaded_width = -1;      // size as loaded from the file; -1 when not loaded
    int16_t loaded_height = -1;
    IMAGE image;                    // its owner field names this entry
    int16_t use_count = 0;
    uint8_t stale = 0;              // purged while held: never handed out again
};

class IMAGE_CACHE : public DATA_DEVICE_CLIENT {
public:
    IMAGE_CACHE() = default;
    ~IMAGE_CACHE() override;  // frees every entry
    IMAGE_CACHE(const IMAGE_CACHE&) = delete;
    IMAGE_CACHE& operator=(const IMAGE_CACHE&) = delete;

    // The block of the skin cache file: version byte, count of entries not
    // stale, the entries. Reading purges first and adds the entries unheld;
    // a damaged block (a count, name or size the bytes left cannot hold or no
    // picture may have) fails with a log line, keeping the entries read
    // before it.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The picture of a file of a folder, held once more; none for a picture
    // that is empty or cannot be loaded (its entry kept, unless
    // IMAGE_CACHE_DROP_MISSING, so that asking again does not touch the disk).
    IMAGE* get_image(const char* folder, const char* file_name, int32_t flags);
    // Makes the holder's picture width x height: shares a variant of that
    // size, rescales the holder's own variant in place, or scales a new copy.
    void get_scaled_image(IMAGE** image, int32_t width, int32_t height, bool force);
    // One holder fewer; a stale entry goes with its last holder.
    void release(IMAGE_CACHE_ENTRY* entry);
    void release(IMAGE* image) { release(entry_of(image)); }
    // One holder more of a picture this cache handed out (a copy of a
    // holder); any other picture is left alone.
    void add_reference(IMAGE* image);
    // Held entries become stale, unheld ones are freed.
    void purge();

    // The entry a cached picture belongs to; null for any other picture.
    static IMAGE_CACHE_ENTRY* entry_of(const IMAGE* image);

    // An entry made elsewhere (a test's picture) joins the cache, which owns
    // it from then; and one leaves it and is freed, whoever holds it.
    void add_entry(IMAGE_CACHE_ENTRY* entry) { append(entry); }
    void remove_entry(IMAGE_CACHE_ENTRY* entry)
    {
        if (contains(entry))
            free_entry(entry);
    }

    // The entries in the order they were added, for reading: entries come
    // and go through the cache's operations, which keep its look-ups. The
    // list does not free them.
    PTRLLIST entries;

private:
    // Keys of folder text, a zero byte and file name, looked up as views.
    struct KEY_HASH {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // The look-ups of the entries: by folder text, a zero byte and file
    // name, each key's entries in the order they were added; and the set of
    // entries held. A table of thousands of rows asks for the same few
    // pictures for every cell it makes, and a walk of every entry per look-up
    // made that the most of a page's build.
    std::unordered_map<std::string, std::vector<IMAGE_CACHE_ENTRY*>, KEY_HASH, std::equal_to<>> by_key;
    std::unordered_set<const IMAGE_CACHE_ENTRY*> members;
    void index(IMAGE_CACHE_ENTRY* entry);
    void unindex(IMAGE_CACHE_ENTRY* entry);

    // Folder text, a zero byte and the file name of each picture that a
    // dropping look-up found missing. A widget built from text styles asks
    // for every frame piece its style might have (most of which no skin
    // draws) each time it is made; without this every rebuild of a page
    // asks the disk again for the same absent files. Not stored in the
    // block and forgotten by a purge (a new skin) or a reload.
    std::unordered_set<std::string, KEY_HASH, std::equal_to<>> missing;

    bool contains(const IMAGE_CACHE_ENTRY* entry) const;
    void append(IMAGE_CACHE_ENTRY* entry);
    void free_entry(IMAGE_CACHE_ENTRY* entry);
    IMAGE_CACHE_ENTRY* find(const char* folder, const char* file_name, int32_t width,
                            int32_t height, bool any_size) const;
};

// The process-wide cache; empty at start.
extern IMAGE_CACHE image_cache;

// The flags the style sets' state pictures are looked up with: 1 while a
// skin is built from its text files, 8 while it comes from a cache file that
// brought its pictures along.
extern int32_t image_cache_lookup_flags;
