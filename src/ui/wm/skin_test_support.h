#pragma once
// What tests of style sets and skins share: every required key of a style
// set's text form, and a guard that puts the loaded skin, the image cache
// and the screen's default font back as they were before the test.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/skin.h"

using SKIN_KEYS = std::vector<std::pair<std::string, std::string>>;

// Every required key of the text form, colour-only values.
inline const SKIN_KEYS required_style_keys = {
    {"image_filename", ""},
    {"image_path", "$DATA/images"},
    {"shading_type", "6"},
    {"fg_colour", "#112233"},
    {"bg_colour", "#445566"},
    {"fading_colour", "#000001"},
    {"highlight_colour", "#000002"},
    {"highlight_text_colour", "#000003"},
    {"active_colour", "#000004"},
    {"visible", "1"},
    {"shading_flags", "15"},
    {"font_id", "3"},
    {"font_x_sz", "12"},
    {"font_y_sz", "13"},
    {"border_left_gap", "2"},
    {"border_right_gap", "2"},
    {"border_top_gap", "2"},
    {"border_bottom_gap", "2"},
    {"cell_left_gap", "1"},
    {"cell_right_gap", "1"},
    {"cell_top_gap", "1"},
    {"cell_bottom_gap", "1"},
    {"x_spacing", "0"},
    {"y_spacing", "0"},
    {"scrollbar_button_width", "16"},
    {"scrollbar_slider_width", "11"},
    {"grid_scrollbar_width", "16"},
    {"grid_two_tone_value", "21"},
};

class SKIN_STATE_GUARD {
public:
    SKIN_STATE_GUARD()
        : font(screen_image.font_id), width(screen_image.text_width), height(screen_image.text_height)
    {
    }
    ~SKIN_STATE_GUARD()
    {
        wm_skin.reset();
        wm_skin_loaded = false;
        wm_skin_built_hook = nullptr;
        wm_skin_cache_in_installed_skins = true;
        image_cache.purge();
        image_cache_lookup_flags = IMAGE_CACHE_DROP_MISSING;
        screen_image.font_id = font;
        screen_image.text_width = width;
        screen_image.text_height = height;
        wm_base_font_width = wm_base_font_height = 13;
    }
    SKIN_STATE_GUARD(const SKIN_STATE_GUARD&) = delete;
    SKIN_STATE_GUARD& operator=(const SKIN_STATE_GUARD&) = delete;

private:
    uint8_t font;
    int16_t width, height;
};

// The folder the build installed its data into: beside the fonts. Empty when
// the fonts cannot be found.
inline std::filesystem::path installed_data_folder()
{
    FOLDER fonts;
    if (!fonts.set_path("$FONTDATA"))
        return {};
    return std::filesystem::path(fonts.path).parent_path();
}

// A scratch user folder for a test ("custom" and "prefs" below it), with the
// user-folder macros pointing into it and $MYAPPDATA at the installed data.
// Empty when it cannot be made.
inline std::filesystem::path make_scratch_user_folders(const char* tag)
{
    const std::filesystem::path data = installed_data_folder();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_" + tag + "_XXXXXX";
    if (data.empty() || mkdtemp(pattern.data()) == nullptr)
        return {};
    const std::filesystem::path root = pattern;
    std::error_code error;
    for (const char* sub : {"custom", "prefs"})
        std::filesystem::create_directories(root / sub, error);
    const struct {
        const char* name;
        std::filesystem::path path;
    } macros[] = {{"$MYCUSTDATA", root / "custom"}, {"$MYAPPDATA", data}, {"$MYPREFDATA", root / "prefs"}};
    for (const auto& macro : macros) {
        FOLDER folder;
        if (!folder.set_path_if_exists(macro.path.c_str()))
            return {};
        add_path_macro(macro.name, &folder);
    }
    return root;
}
