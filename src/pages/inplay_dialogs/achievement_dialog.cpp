/*
 * Builds a popup that shows a medal picture with three lines of text below it and one CLOSE
 * button. The constructor stores the kind and the description, then calls setup(), which picks the
 * picture and word for the medal level and makes the widgets. open_achievement_dialog() creates
 * the dialog, adds it as a popup over the content area and shows it; registration puts that
 * function into a hook of the page framework.
 */
#include "pages/inplay_dialogs/achievement_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/staff/human_manager.h"
#include "platform/image.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t DIALOG_WIDTH = 600;
constexpr int16_t DIALOG_HEIGHT = 540;
constexpr int32_t MEDAL_WIDTH = 552;
constexpr int32_t MEDAL_HEIGHT = 408;
constexpr int32_t LEVEL_TOP = 320;
constexpr int32_t NAME_TOP = 348;
constexpr int32_t DESCRIPTION_TOP = 372;
constexpr int32_t LINE_HEIGHT = 24;

struct LEVEL {
    const char* image;
    const char* word;
};
constexpr LEVEL LEVELS[] = {{"A_BRONZE", "BRONZE"}, {"A_SILVER", "SILVER"}, {"A_GOLD", "GOLD"}};

const LEVEL& level_of(int32_t kind)
{
    // The clamp keeps the index inside the table whatever get_medal() returns: -1 would give
    // bronze and 7 gold.
    return LEVELS[std::clamp(ACHIEVEMENT::get_medal(kind), 0, 2)];
}

}  // namespace

ACHIEVEMENT_DIALOG::ACHIEVEMENT_DIALOG(int32_t achievement_kind, const char* text)
    : DIALOG_BASE("", DIALOG_WIDTH, DIALOG_HEIGHT)
{
    track_dialog_usage(this, ACHIEVEMENT_DIALOG_ID);
    // Both fields must be set before setup(), which reads them; a null text counts as an empty
    // one.
    kind = achievement_kind;
    description.set(text ? text : "");
    setup();
}

ACHIEVEMENT_DIALOG::~ACHIEVEMENT_DIALOG() = default;

bool ACHIEVEMENT_DIALOG::setup()
{
    const LEVEL& level = level_of(kind);
    const int32_t room = client ? client->width : width;
    // Centres the medal: a room of 600 gives (600 - 1 - 552) / 2 = 23. A room narrower than the
    // medal gives 0 instead of a negative edge.
    const int32_t x0 = std::max<int32_t>((room - 1 - MEDAL_WIDTH) / 2, 0);
    // If this allocation fails, medal stays null and the labels and the button are still made.
    medal = new (std::nothrow) WM_IMAGE(int16_t(x0), 0, MEDAL_WIDTH, MEDAL_HEIGHT, nullptr, nullptr, 0, 0);
    if (medal) {
        // A skin without the medal leaves the picture area empty.
        if (const IMAGE* picture = get_skin_image(level.image, nullptr); picture && picture->has_pixels())
            IMAGE::copy_image(&medal->picture, picture);
        add_child(medal, true);
    }
    // The marks are taken out of a second string, so the description field keeps them.
    KELM_STRING plain(description);
    remove_link_marks(&plain);
    const auto label = [&](int32_t top, const char* style, const char* text) {
        return make_widget<WM_SCRIPT>(
            this, WM_LABEL_LAYOUT{.rect = {x0, top, MEDAL_WIDTH, LINE_HEIGHT}, .style = style, .text = text});
    };
    level_label = label(LEVEL_TOP, STYLE_VERDANA_WHITE_BIG_BOLD,
                        (std::string(level.word) + " ACHIEVEMENT UNLOCKED").c_str());
    name_label = label(NAME_TOP, STYLE_VERDANA_WHITE_BIG_BOLD, ACHIEVEMENT::get_name(kind));
    description_label = label(DESCRIPTION_TOP, STYLE_VERDANA_WHITE_BOLD, plain.c_str());
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "CLOSE", 0, ACHIEVEMENT_CODE_CLOSE, &handle_callback, nullptr);
    return true;
}

int32_t ACHIEVEMENT_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void*, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("ACHIEVEMENT_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // The code alone decides the result; the second argument is ignored, so the button needs no
    // user data.
    return code == ACHIEVEMENT_CODE_CLOSE ? WM_RESULT_CLOSE_DIALOG : 0;
}

bool open_achievement_dialog(int32_t kind, const char* description)
{
    auto* dialog = new (std::nothrow) ACHIEVEMENT_DIALOG(kind, description);
    if (dialog == nullptr)
        return false;
    // True tells the caller that the dialog was made and shown, not that the user has closed it.
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_achievement_dialog()
{
    set_page_dialog_hook(&PAGE_DIALOG_HOOKS::open_achievement_dialog, &open_achievement_dialog);
}
