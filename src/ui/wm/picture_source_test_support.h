#pragma once
// A picture source for tests: pictures made in memory under a name, every
// lookup recorded, holders counted.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "ui/wm/frames.h"

class TEST_PICTURE_SOURCE : public WM_PICTURE_SOURCE {
public:
    // A width x height picture of one colour under the name, in any folder.
    IMAGE* add(const std::string& name, int32_t width, int32_t height, uint32_t colour)
    {
        auto& picture = pictures[name];
        picture = std::make_unique<IMAGE>(width, height);
        picture->clear(colour, true);
        return picture.get();
    }
    IMAGE* get_image(const char* folder, const char* file_name, int32_t flags) override
    {
        asked.push_back(file_name);
        folders.push_back(folder != nullptr ? folder : "");
        last_flags = flags;
        auto found = pictures.find(file_name);
        if (found == pictures.end())
            return nullptr;
        ++holders[found->second.get()];
        return found->second.get();
    }
    void add_reference(IMAGE* image) override { ++holders[image]; }
    void release(IMAGE* image) override { --holders[image]; }
    int32_t state_image_lookup_mode() override { return mode; }

    int held(const std::string& name) { return holders[pictures[name].get()]; }
    int total_held() const
    {
        int total = 0;
        for (const auto& [image, count] : holders)
            total += count;
        return total;
    }

    std::map<std::string, std::unique_ptr<IMAGE>> pictures;
    std::map<IMAGE*, int> holders;
    std::vector<std::string> asked;
    std::vector<std::string> folders;
    int32_t last_flags = -1;
    int32_t mode = 1;
};

// Points the skin's picture source at a test source for one test.
class SKIN_PICTURES_SCOPE {
public:
    explicit SKIN_PICTURES_SCOPE(WM_PICTURE_SOURCE* source) : saved(wm_skin_pictures)
    {
        wm_skin_pictures = source;
    }
    ~SKIN_PICTURES_SCOPE() { wm_skin_pictures = saved; }
    SKIN_PICTURES_SCOPE(const SKIN_PICTURES_SCOPE&) = delete;
    SKIN_PICTURES_SCOPE& operator=(const SKIN_PICTURES_SCOPE&) = delete;

private:
    WM_PICTURE_SOURCE* saved;
};
