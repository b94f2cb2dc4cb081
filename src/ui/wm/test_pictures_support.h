#pragma once
// Pictures for tests: made in memory and put into an image cache under a
// folder and a name, as if loaded from a file, so that framed images, style
// sets and skin records take them through the cache as they would a skin's.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/image.h"
#include "ui/wm/image_cache.h"

class TEST_PICTURES {
public:
    // Pictures in the cache given (the process-wide one, say), else in a
    // cache of their own.
    // What earlier tests left in a shared cache is purged: held entries are
    // never handed out again and are not counted here.
    explicit TEST_PICTURES(IMAGE_CACHE* target = nullptr) : cache(target != nullptr ? target : &own)
    {
        cache->purge();
    }
    // Every entry of the cache goes: held ones stay until their last holder.
    ~TEST_PICTURES() { cache->purge(); }
    TEST_PICTURES(const TEST_PICTURES&) = delete;
    TEST_PICTURES& operator=(const TEST_PICTURES&) = delete;

    // A width x height picture of one colour under the name in `folder`.
    // One already there (a miss the cache remembered, say) goes first.
    IMAGE* add(const std::string& name, int32_t width, int32_t height, uint32_t colour)
    {
        remove(name);
        auto* entry = new IMAGE_CACHE_ENTRY;
        std::snprintf(entry->folder, sizeof entry->folder, "%s", folder.c_str());
        entry->file_name = static_cast<char*>(std::malloc(name.size() + 1));
        std::memcpy(entry->file_name, name.c_str(), name.size() + 1);
        entry->image.set_size(width, height);
        entry->image.clear(colour, true);
        entry->width = entry->loaded_width = int16_t(width);
        entry->height = entry->loaded_height = int16_t(height);
        cache->add_entry(entry);
        return &entry->image;
    }
    IMAGE_CACHE_ENTRY* entry(const std::string& name) const
    {
        for (LLIST_NODE* node = cache->entries.first; node != nullptr; node = node->next) {
            IMAGE_CACHE_ENTRY* item;
            std::memcpy(&item, node->payload, sizeof item);
            if (!item->stale && item->file_name != nullptr && name == item->file_name)
                return item;
        }
        return nullptr;
    }
    IMAGE* picture(const std::string& name) const
    {
        IMAGE_CACHE_ENTRY* found = entry(name);
        return found != nullptr ? &found->image : nullptr;
    }
    // The picture is gone from the cache, as if its file had never been;
    // holders keep theirs until they release it.
    void remove(const std::string& name)
    {
        IMAGE_CACHE_ENTRY* found = entry(name);
        if (found == nullptr)
            return;
        if (found->use_count > 0) {
            found->stale = 1;
            return;
        }
        cache->remove_entry(found);
    }
    int held(const std::string& name) const
    {
        IMAGE_CACHE_ENTRY* found = entry(name);
        return found != nullptr ? found->use_count : 0;
    }
    // Holders of pictures: a miss the cache remembers counts a holder too,
    // which nobody releases, and is left out here.
    int total_held() const
    {
        int total = 0;
        for (LLIST_NODE* node = cache->entries.first; node != nullptr; node = node->next) {
            IMAGE_CACHE_ENTRY* item;
            std::memcpy(&item, node->payload, sizeof item);
            if (!item->stale && item->image.has_pixels())
                total += item->use_count;
        }
        return total;
    }

    std::string folder;
    IMAGE_CACHE own;
    IMAGE_CACHE* cache;
};
