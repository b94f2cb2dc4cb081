#include "pages/inplay_dialogs/start_dialog.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "platform/clamp16.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/program_version.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/help_engine.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t START_DIALOG_WIDTH = 640;
constexpr int16_t START_DIALOG_HEIGHT = 640;
// Each step of the font size makes the texts, and so the dialog, taller.
constexpr int16_t START_DIALOG_HEIGHT_PER_FONT_STEP = 60;
constexpr int16_t TEXT_LEFT = 4;
constexpr int16_t LINK_RIGHT = 304;
constexpr int32_t CHECK_BOX_ABOVE_BUTTON = 30;
constexpr int32_t BUTTON_BOTTOM_GAP = 9;
constexpr int32_t LINK_AFTER_TEXT = 8;
constexpr int32_t TEXT_AFTER_LINK = 30;
// Light text and tick caption: the dialog's background is dark.
constexpr const char* TEXT_STYLE = "PANEL";

constexpr const char* PRODUCT_NAME = "Duvanelle Baseball";
constexpr const char* FIRST_TEXT_TAIL =
    "!\n\nDUVA is the most advanced baseball management game on the market. You can customize almost any part of "
    "the game, for example league rules, financial settings, schedules and much more. You may of course leave all "
    "the settings alone and play with the defaults, but in order to maximise your gaming experience we suggest that "
    "you read the manual and visit our video tutorial page.\n\nDUVA offers you an instant help function, just press "
    "F1 to access the help dialog anywhere in the game!\n\nThe game comes with a comprehensive manual, which "
    "describes every aspect of the game in detail. Please have a look!";
constexpr const char* VIDEOS_TEXT =
    "We have put together some video tutorials which will give you a brief introduction to the game and its "
    "interface.";
constexpr const char* FORUMS_TEXT =
    "The fans of DUVA are a great community. Please visit our forums for discussions about the game, mods, tools "
    "and more!";
constexpr const char* LAST_TEXT =
    "And now we wish you a lot of fun with Duvanelle Baseball, the ultimate baseball management game!";

struct LINK {
    const char* caption;
    int32_t code;
};
constexpr LINK LINKS[] = {
    {"Take me to the online manual", START_DIALOG::CODE_MANUAL},
    {"Take me to the videos", START_DIALOG::CODE_VIDEOS},
    {"Take me to the forums", START_DIALOG::CODE_FORUMS},
};

// The skin's own modifier: the one its fonts were built with.
int16_t start_dialog_height()
{
    return int16_t(START_DIALOG_HEIGHT + START_DIALOG_HEIGHT_PER_FONT_STEP * wm_font_size_modifier);
}


}  // namespace

std::string start_dialog_link_address(int32_t code)
{
    std::string address;
    switch (code) {
    case START_DIALOG::CODE_MANUAL: address = help_manual_address(""); break;
    case START_DIALOG::CODE_VIDEOS: address = app_setting_text("video_tutorials_address"); break;
    case START_DIALOG::CODE_FORUMS: address = app_setting_text("forum_address"); break;
    default: break;
    }
    // What the browser is handed comes from a settings file: a web address
    // whole, and nothing else.
    return is_safe_web_address(address.c_str()) ? address : std::string();
}

START_DIALOG::START_DIALOG()
    : DIALOG_BASE(&wm_skin, -1, -1, START_DIALOG_WIDTH, start_dialog_height(), "GETTING STARTED",
                  DIALOG_BUTTON_LAYOUT{"Continue", CODE_CONTINUE, CODE_CONTINUE, DIALOG_BUTTON_POSITIVE},
                  &START_DIALOG::handle_callback)
{
    setting_when_opened = local_user.show_start_dialog;
    if (WM_BUTTON* button = find_button(CODE_CONTINUE))
        button->user_data = this;
    const int32_t room_height = client ? client->height : height;
    const int32_t line = std::max<int32_t>(gs_grid_row_height, 1);
    const int32_t button_top = room_height - line - BUTTON_BOTTOM_GAP;
    show_upon_start = new (std::nothrow)
        WM_CHECK_BOX(skin_style(STYLE_WIZARD_CHECK_BOX), 0, clamp16(button_top - CHECK_BOX_ABOVE_BUTTON),
                     "Show this dialog upon start", &handle_callback, this, CODE_SHOW_UPON_START);
    if (show_upon_start) {
        show_upon_start->set_checked(local_user.show_start_dialog != 0);
        add_child(show_upon_start, true);
    }
    if (!setup())
        error_msgbox("START_DIALOG::START_DIALOG - unable to setup");
}

START_DIALOG::~START_DIALOG() = default;

bool START_DIALOG::setup()
{
    track_dialog_usage(this, START_DIALOG_ID);
    const int32_t room_width = client ? client->width : width;
    const int16_t text_right = clamp16(std::max(room_width - 5, TEXT_LEFT + 1) + TEXT_LEFT - 1);
    // Each text is as tall as its wrapped lines; the next text or link goes below.
    auto add_text = [&](const std::string& text, int32_t top) -> int32_t {
        auto* block = new (std::nothrow) HYPER_TEXT(TEXT_STYLE, TEXT_LEFT, clamp16(top), text_right, clamp16(top - 1));
        if (!block)
            return 0;
        block->set_text(text.c_str());
        block->resize(block->width, clamp16(std::max(block->content_height, 1)), true);
        add_child(block, true);
        return block->content_height;
    };
    auto add_link = [&](int32_t index, int32_t top) {
        const LINK& link = LINKS[index];
        auto* button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), TEXT_LEFT, clamp16(top), LINK_RIGHT,
                      clamp16(top + gs_grid_row_height + 1), link.caption, nullptr, &handle_callback, this,
                      link.code, WM_BUTTON_EVENT_CLICK);
        if (!button)
            return;
        // A link without an address has nowhere to go.
        button->set_enabled(!start_dialog_link_address(link.code).empty());
        link_buttons[index] = button;
        add_child(button, true);
    };
    const std::string welcome = std::string("Welcome to ") + PRODUCT_NAME + " " + get_version_string().c_str() +
                                FIRST_TEXT_TAIL;
    const int32_t h1 = add_text(welcome, TEXT_LEFT);
    add_link(0, h1 + 12);
    const int32_t h2 = add_text(VIDEOS_TEXT, h1 + 42);
    const int32_t videos_top = h1 + h2 + 50;
    add_link(1, videos_top);
    const int32_t h3 = add_text(FORUMS_TEXT, videos_top + TEXT_AFTER_LINK);
    const int32_t forums_top = videos_top + TEXT_AFTER_LINK + h3 + LINK_AFTER_TEXT;
    add_link(2, forums_top);
    add_text(LAST_TEXT, forums_top + TEXT_AFTER_LINK);
    return true;
}

void START_DIALOG::keep_setting() const
{
    if (local_user.show_start_dialog == setting_when_opened)
        return;
    if (!save_local_user())
        error_msgbox("The setting could not be saved: the dialog will show again at the next start.");
}

int32_t START_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_ESCAPE) {
        last_key = -1;
        close_key_queue();
        keep_setting();
        return WM_RESULT_REMOVE_POPUP;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

int32_t START_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    if (object == nullptr) {
        error_msgbox("START_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    auto* dialog = static_cast<START_DIALOG*>(user_data);
    if (dialog == nullptr) {
        error_msgbox("START_DIALOG::handle_callback - invalid dialog");
        return WM_RESULT_NONE;
    }
    switch (code) {
    case CODE_CONTINUE:
        dialog->keep_setting();
        return WM_RESULT_REMOVE_POPUP;
    case CODE_SHOW_UPON_START:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            local_user.show_start_dialog = box->is_checked() ? 1 : 0;
        return WM_RESULT_NONE;
    case CODE_MANUAL:
    case CODE_VIDEOS:
    case CODE_FORUMS:
        if (const std::string address = start_dialog_link_address(code); !address.empty())
            open_url_in_browser(address.c_str());
        return WM_RESULT_NONE;
    default:
        return WM_RESULT_NONE;
    }
}
