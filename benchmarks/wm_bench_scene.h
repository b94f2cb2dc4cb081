#pragma once
// What the window-manager benchmarks stand on: a screen of plain boxes over a
// background, and a copy of the skins the build made in a temporary user
// folder (which loads search first; removed afterwards).

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ui/skin_names.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/skin.h"

namespace wm_bench {

constexpr int32_t object_count = 1000;

// A plain filled rectangle, the least a widget paints.
class FILLED_BOX : public WM_SCREEN_OBJECT {
public:
    FILLED_BOX(int32_t left, int32_t top, int32_t box_width, int32_t box_height, uint32_t fill_colour)
        : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), fill(fill_colour)
    {
        x = int16_t(left);
        y = int16_t(top);
        width = int16_t(box_width);
        height = int16_t(box_height);
    }
    void paint() override { screen_pointer->fill_rectangle(x, y, x + width - 1, y + height - 1, fill, false); }

    uint32_t fill;
};

// 1,000 boxes of 24 x 28 pixels in 40 columns and 25 rows over a background
// that fills the screen.
class BOX_SCENE {
public:
    BOX_SCENE()
    {
        screen_image.set_size(1024, 768);
        screen_image.reset_clip();
        screen_pointer = &screen_image;
        wm_init_page_manager();
        // The page's background under the boxes: every pixel is painted.
        wm_areas[WM_AREA_CONTENT]->add_child(new FILLED_BOX(0, 0, 1024, 768, 0xFFF4F1EAu), false);
        for (int32_t i = 0; i < object_count; ++i) {
            auto* box = new FILLED_BOX((i % 40) * 25 + 12, (i / 40) * 30 + 10, 24, 28,
                                       0xFF000000u | uint32_t(i * 2654435761u >> 8));
            wm_areas[WM_AREA_CONTENT]->add_child(box, false);
            boxes[i] = box;
        }
        wm_invalidate_all(nullptr);
        wm_monitor(wm_page_manager);
    }
    ~BOX_SCENE()
    {
        wm_shutdown();
        wm_destroy_page_manager();
    }
    BOX_SCENE(const BOX_SCENE&) = delete;
    BOX_SCENE& operator=(const BOX_SCENE&) = delete;

    WM_SCREEN_OBJECT* boxes[object_count] = {};
};

class SKIN_COPY {
public:
    SKIN_COPY()
    {
        start_font_system();
        FOLDER fonts;
        if (!fonts.set_path("$FONTDATA"))
            return;
        const std::filesystem::path made = std::filesystem::path(fonts.path).parent_path() / "skins";
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_skin_bench_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        root = pattern;
        std::error_code error;
        std::filesystem::copy(made, root / "skins", std::filesystem::copy_options::recursive, error);
        FOLDER folder;
        ready = !error && folder.set_path_if_exists(root.c_str());
        if (ready)
            add_path_macro("$MYCUSTDATA", &folder);
    }
    ~SKIN_COPY()
    {
        wm_skin.reset();
        if (!root.empty())
            std::filesystem::remove_all(root);
    }
    SKIN_COPY(const SKIN_COPY&) = delete;
    SKIN_COPY& operator=(const SKIN_COPY&) = delete;

    std::filesystem::path root;
    bool ready = false;
};

// A 1024 x 768 screen with its page manager, and the default skin loaded
// from the copy; false when the skin could not be loaded.
inline bool start_skinned_screen(const SKIN_COPY& skin)
{
    screen_image.set_size(1024, 768);
    screen_image.reset_clip();
    screen_pointer = &screen_image;
    wm_init_page_manager();
    return skin.ready && load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0);
}

}  // namespace wm_bench
