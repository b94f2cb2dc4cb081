#include "ui/wm/image_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/parameter.h"

IMAGE_CACHE image_cache;
int32_t image_cache_lookup_flags = IMAGE_CACHE_DROP_MISSING;

namespace {

// The fewest bytes a stored entry takes: its folder, an empty name, the
// four sizes and an empty raw picture ("kelmrawimg", version, two sides).
constexpr int32_t min_entry_bytes_after_folder = 4 + 4 * 2 + 10 + 1 + 2 * 2;

IMAGE_CACHE_ENTRY* item_of(const LLIST_NODE* node)
{
    void* item;
    std::memcpy(&item, node->payload, sizeof item);
    return static_cast<IMAGE_CACHE_ENTRY*>(item);
}

// The look-up key of a folder text and a file name, built in the buffer.
std::string_view key_of(const char* folder, const char* file_name, std::string* buffer)
{
    buffer->assign(folder);
    buffer->push_back('\0');
    buffer->append(file_name);
    return *buffer;
}

char* copy_name(const char* name)
{
    const size_t length = std::strlen(name);
    auto* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy != nullptr)
        std::memcpy(copy, name, length + 1);
    return copy;
}

// Sets the folder from a path-macro text. A macro nobody defined would end
// the program inside FOLDER, and the text may come from a skin file or a
// cache block: such a folder simply holds no pictures.
bool set_folder(FOLDER* folder, const char* text)
{
    if (text[0] == '$') {
        char name[FOLDER_NAME_SIZE];
        const size_t length = std::strcspn(text, "/");
        if (length >= sizeof name)
            return false;
        std::memcpy(name, text, length);
        name[length] = '\0';
        if (!path_macro_exists(name))
            return false;
    }
    return folder->set_path(text);
}

// Loads the entry's picture from its folder and name; a failure leaves the
// picture empty and the sizes -1.
bool load_entry(IMAGE_CACHE_ENTRY* entry)
{
    FOLDER folder;
    const bool ok = entry->file_name != nullptr && set_folder(&folder, entry->folder) &&
                    load_image(&entry->image, &folder, entry->file_name, -1, -1);
    if (!ok)
        entry->image.set_size(-1, -1);
    const int16_t width = ok ? entry->image.width : -1;
    const int16_t height = ok ? entry->image.height : -1;
    entry->width = entry->loaded_width = width;
    entry->height = entry->loaded_height = height;
    return ok;
}

IMAGE* handed_out(IMAGE_CACHE_ENTRY* entry)
{
    return entry->image.width >= 1 ? &entry->image : nullptr;
}

bool fail(DATA_DEVICE* device, const char* message)
{
    add_to_log_file("IMAGE_CACHE::get_from_data_device", message);
    device->error = 1;
    return false;
}

// A stored side: -1 (never loaded) or a size a picture may have.
bool stored_size_allowed(int16_t width, int16_t height)
{
    if (width < -1 || height < -1)
        return false;
    return width <= 0 || height <= 0 || image_size_allowed(width, height);
}

// From block version 2 the folder is its text in the whole field; before,
// it was a folder record: a marker byte and the same field, which held the
// macro path. Either way the text is the key, taken as stored: it is never
// resolved here, and a folder that does not resolve later holds no pictures.
bool read_folder(DATA_DEVICE* device, uint8_t version, IMAGE_CACHE_ENTRY* entry)
{
    uint8_t marker = 0;
    if (version < 2 && !read_char(device, &marker))
        return fail(device, "Image cache entry cut short in its folder.");
    if (device->read(entry->folder, FOLDER_PATH_SIZE) != FOLDER_PATH_SIZE)
        return fail(device, "Image cache entry cut short in its folder.");
    // The key is compared as a text: one without its end is damage.
    if (std::memchr(entry->folder, '\0', FOLDER_PATH_SIZE) == nullptr)
        return fail(device, "Image cache folder text without its end.");
    return true;
}

bool read_entry(DATA_DEVICE* device, uint8_t version, IMAGE_CACHE_ENTRY* entry)
{
    if (!read_folder(device, version, entry))
        return false;
    if (!get_string_from_data_device(device, &entry->file_name, IMAGE_CACHE_MAX_NAME_LENGTH))
        return fail(device, "Image cache file name too long or cut short.");
    int16_t sizes[4];
    for (int16_t& size : sizes)
        if (!read_short(device, &size))
            return fail(device, "Image cache entry cut short in its sizes.");
    if (!stored_size_allowed(sizes[0], sizes[1]) || !stored_size_allowed(sizes[2], sizes[3]))
        return fail(device, "Image cache entry with an impossible size.");
    entry->width = sizes[0];
    entry->height = sizes[1];
    entry->loaded_width = sizes[2];
    entry->loaded_height = sizes[3];
    if (!entry->image.get_from_data_device(device))
        return fail(device, "Image cache entry with a damaged picture.");
    entry->image.owner = entry;
    return true;
}

bool write_entry(DATA_DEVICE* device, IMAGE_CACHE_ENTRY* entry)
{
    if (device->write(entry->folder, FOLDER_PATH_SIZE) != FOLDER_PATH_SIZE) {
        device->error = 1;
        return false;
    }
    return put_string_to_data_device(device, entry->file_name) &&
           write_short(device, entry->width) && write_short(device, entry->height) &&
           write_short(device, entry->loaded_width) && write_short(device, entry->loaded_height) &&
           entry->image.put_to_data_device(device);
}

}  // namespace

IMAGE_CACHE_ENTRY::IMAGE_CACHE_ENTRY()
{
    // Zero-filled, so that writing the whole field stores nothing of what
    // the memory held before.
    std::memset(folder, 0, sizeof folder);
    image.owner = this;
}

IMAGE_CACHE_ENTRY::~IMAGE_CACHE_ENTRY() { std::free(file_name); }

IMAGE_CACHE::~IMAGE_CACHE()
{
    while (entries.first != nullptr)
        free_entry(item_of(entries.first));
}

IMAGE_CACHE_ENTRY* IMAGE_CACHE::entry_of(const IMAGE* image)
{
    return image != nullptr ? static_cast<IMAGE_CACHE_ENTRY*>(image->owner) : nullptr;
}

bool IMAGE_CACHE::contains(const IMAGE_CACHE_ENTRY* entry) const
{
    return entry != nullptr && members.count(entry) != 0;
}

void IMAGE_CACHE::index(IMAGE_CACHE_ENTRY* entry)
{
    members.insert(entry);
    if (entry->file_name == nullptr)
        return;
    std::string key;
    key_of(entry->folder, entry->file_name, &key);
    by_key[key].push_back(entry);
}

void IMAGE_CACHE::unindex(IMAGE_CACHE_ENTRY* entry)
{
    members.erase(entry);
    if (entry->file_name == nullptr)
        return;
    std::string key;
    key_of(entry->folder, entry->file_name, &key);
    auto found = by_key.find(std::string_view(key));
    if (found == by_key.end())
        return;
    std::vector<IMAGE_CACHE_ENTRY*>& same = found->second;
    for (auto it = same.begin(); it != same.end(); ++it)
        if (*it == entry) {
            same.erase(it);
            break;
        }
    if (same.empty())
        by_key.erase(found);
}

void IMAGE_CACHE::append(IMAGE_CACHE_ENTRY* entry)
{
    entries.add(entry);
    index(entry);
    // A key with an entry is no longer missing.
    if (!missing.empty() && entry->file_name != nullptr) {
        std::string key;
        key_of(entry->folder, entry->file_name, &key);
        if (auto known = missing.find(key); known != missing.end())
            missing.erase(known);
    }
}

void IMAGE_CACHE::free_entry(IMAGE_CACHE_ENTRY* entry)
{
    unindex(entry);
    entries.remove(entry);
    delete entry;
}

IMAGE_CACHE_ENTRY* IMAGE_CACHE::find(const char* folder, const char* file_name, int32_t width,
                                     int32_t height, bool any_size) const
{
    if (file_name == nullptr)
        return nullptr;
    // Asked for every cell a table makes: the key's buffer is kept.
    thread_local std::string buffer;
    auto found = by_key.find(key_of(folder, file_name, &buffer));
    if (found == by_key.end())
        return nullptr;
    for (IMAGE_CACHE_ENTRY* entry : found->second) {
        if (entry->stale)
            continue;
        if (any_size || (entry->width == width && entry->height == height))
            return entry;
    }
    return nullptr;
}

IMAGE* IMAGE_CACHE::get_image(const char* folder, const char* file_name, int32_t flags)
{
    if (file_name == nullptr)
        return nullptr;
    if (folder == nullptr)
        folder = "";
    // The folder text is the key as given: one too long to keep whole could
    // match another folder's entry.
    if (std::strlen(folder) >= size_t(FOLDER_PATH_SIZE))
        return nullptr;

    if (IMAGE_CACHE_ENTRY* entry = find(folder, file_name, 0, 0, true)) {
        if (flags & IMAGE_CACHE_RELOAD)
            load_entry(entry);
        ++entry->use_count;
        return handed_out(entry);
    }
    if (flags & IMAGE_CACHE_LOOKUP_ONLY)
        return nullptr;

    // The key is built in place, so that asking again for a picture found
    // missing allocates nothing; a name longer than an entry may carry is
    // never remembered.
    char key_text[FOLDER_PATH_SIZE + IMAGE_CACHE_MAX_NAME_LENGTH + 1];
    const size_t folder_length = std::strlen(folder);
    const size_t name_length = std::strlen(file_name);
    const bool keyed = name_length <= IMAGE_CACHE_MAX_NAME_LENGTH;
    std::string_view key;
    if (keyed) {
        std::memcpy(key_text, folder, folder_length + 1);
        std::memcpy(key_text + folder_length + 1, file_name, name_length);
        key = std::string_view(key_text, folder_length + 1 + name_length);
    }
    if (keyed && (flags & IMAGE_CACHE_RELOAD)) {
        if (auto known = missing.find(key); known != missing.end())
            missing.erase(known);
    } else if (keyed && (flags & IMAGE_CACHE_DROP_MISSING) && missing.find(key) != missing.end()) {
        return nullptr;
    }

    auto* entry = new IMAGE_CACHE_ENTRY;
    std::strcpy(entry->folder, folder);
    entry->file_name = copy_name(file_name);
    entry->use_count = 1;
    if (!load_entry(entry) && (flags & IMAGE_CACHE_DROP_MISSING)) {
        delete entry;
        if (keyed)
            missing.emplace(key);
        return nullptr;
    }
    append(entry);
    return handed_out(entry);
}

void IMAGE_CACHE::get_scaled_image(IMAGE** image, int32_t width, int32_t height, bool force)
{
    if (width < 0 || height < 0 || image == nullptr || *image == nullptr ||
        !(*image)->has_pixels() || entries.count == 0)
        return;
    // A size from a skin file that no picture may have would stop the
    // program in the scaler.
    if (!image_size_allowed(width, height))
        return;
    IMAGE_CACHE_ENTRY* entry = entry_of(*image);
    if (entry == nullptr || !contains(entry) || &entry->image != *image)
        return;
    if (entry->width == width && entry->height == height)
        return;

    if (IMAGE_CACHE_ENTRY* shared = find(entry->folder, entry->file_name, width, height, false)) {
        ++shared->use_count;
        *image = &shared->image;
        release(entry);
        return;
    }

    if (entry->use_count > 1 || force || entry->is_unscaled()) {
        auto* copy = new IMAGE_CACHE_ENTRY;
        std::memcpy(copy->folder, entry->folder, sizeof copy->folder);
        copy->file_name = entry->file_name != nullptr ? copy_name(entry->file_name) : nullptr;
        copy->stale = entry->stale;
        copy->loaded_width = entry->loaded_width;
        copy->loaded_height = entry->loaded_height;
        copy->width = entry->width;
        copy->height = entry->height;
        IMAGE::copy_image(&copy->image, &entry->image);
        copy->use_count = 1;
        append(copy);
        release(entry);
        *image = &copy->image;
        entry = copy;
    }

    entry->image.scale_to(width, height);
    entry->width = int16_t(width);
    entry->height = int16_t(height);
}

void IMAGE_CACHE::release(IMAGE_CACHE_ENTRY* entry)
{
    // A holder's mistake (an entry of another cache, a second release) must
    // not free what is not ours or drive a count below zero.
    if (entry == nullptr || entry->use_count <= 0 || !contains(entry))
        return;
    --entry->use_count;
    if (entry->use_count == 0 && entry->stale)
        free_entry(entry);
}

void IMAGE_CACHE::add_reference(IMAGE* image)
{
    IMAGE_CACHE_ENTRY* entry = entry_of(image);
    if (entry != nullptr && entry->use_count > 0 && contains(entry))
        ++entry->use_count;
}

void IMAGE_CACHE::purge()
{
    missing.clear();
    LLIST_NODE* node = entries.first;
    while (node != nullptr) {
        LLIST_NODE* next = node->next;
        IMAGE_CACHE_ENTRY* entry = item_of(node);
        if (entry->use_count > 0)
            entry->stale = 1;
        else
            free_entry(entry);
        node = next;
    }
}

bool IMAGE_CACHE::get_from_data_device(DATA_DEVICE* device)
{
    purge();
    uint8_t version = 0;
    int32_t count = 0;
    if (!read_char(device, &version) || !read_long(device, &count))
        return fail(device, "Image cache block cut short.");
    if (count < 1)
        return true;
    const int32_t min_entry_bytes =
        (version >= 2 ? FOLDER_PATH_SIZE : FOLDER_STORED_SIZE) + min_entry_bytes_after_folder;
    if (count > IMAGE_CACHE_MAX_STORED_ENTRIES || count > device->remaining() / min_entry_bytes) {
        char message[80];
        std::snprintf(message, sizeof message, "Invalid image cache entry count %d.", count);
        return fail(device, message);
    }
    for (int32_t i = 0; i < count; ++i) {
        auto* entry = new IMAGE_CACHE_ENTRY;
        if (!read_entry(device, version, entry)) {
            delete entry;
            return false;
        }
        append(entry);
    }
    return true;
}

bool IMAGE_CACHE::put_to_data_device(DATA_DEVICE* device)
{
    int32_t count = 0;
    for (const LLIST_NODE* node = entries.first; node != nullptr; node = node->next)
        count += item_of(node)->stale ? 0 : 1;
    if (!write_char(device, IMAGE_CACHE_BLOCK_VERSION) || !write_long(device, count))
        return false;
    for (const LLIST_NODE* node = entries.first; node != nullptr; node = node->next) {
        IMAGE_CACHE_ENTRY* entry = item_of(node);
        if (!entry->stale && !write_entry(device, entry))
            return false;
    }
    return true;
}
