// The widget gallery: every class of the kind table that exists is built in
// the default skin, pictured in each of its states, checked for painting
// only inside its rectangle, then clicked at its centre and given Tab, Enter
// and Escape through the input layer, with its callbacks counted.
//
// A class the factory below can build needs an entry in the table; a new
// widget adds one line there and one building function.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/app/app_settings.h"
#include "ui/framework/colour_picker.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_selector.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/progress_dialog.h"
#include "ui/framework/text_box.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/skin_names.h"
#include "ui/wm/animation.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/dialog.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/keyboard.h"
#include "ui/wm/menu.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/progress_bar_dialog.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace fs = std::filesystem;

namespace {

using wm_test::BENCH_CLOCK;
using wm_test::BOX;
using wm_test::WM_TEST_BENCH;

constexpr uint32_t backdrop = 0xFF5A6B3Cu;  // no widget paints this olive
constexpr int16_t place_x = 400, place_y = 300;

// Every callback of the widget under test counts here.
int32_t calls = 0;

int32_t count_call(WM_SCREEN_OBJECT*, void*, int32_t)
{
    ++calls;
    return 0;
}

const WM_STYLE_SET* default_style()
{
    static int32_t cached = -1;
    return get_style_set(nullptr, STYLE_DEFAULT, &wm_skin, &cached);
}

// ---- Building --------------------------------------------------------------------

WM_SCREEN_OBJECT* build_manager()
{
    auto* manager = new WM_MANAGER;
    manager->move_to(place_x, place_y);
    manager->resize(120, 60, false);
    manager->add_child(new BOX(10, 10, 60, 30, 0xFF30A0E0u), true);
    return manager;
}

WM_SCREEN_OBJECT* build_image()
{
    auto* image = new WM_IMAGE(place_x, place_y, 64, 48, count_call, nullptr, 0, WM_IMAGE_FIRE_ON_RELEASE);
    image->picture.reset_clip();
    for (int32_t y = 0; y < 48; ++y)
        image->picture.fill_rectangle(0, y, 63, y, 0xFF000000u | uint32_t(0x20 + y * 4) << 16 | 0x4080u, false);
    image->hover_colour = 0x40FFFFFFu;
    image->focusable = 1;
    return image;
}

WM_SCREEN_OBJECT* build_label()
{
    auto* label = new WM_SCRIPT(default_style(), place_x, place_y, place_x + 159, place_y + 27, "Standings");
    label->set_hover([](WM_SCRIPT*, bool over, int32_t, int32_t) { calls += over ? 1 : 0; }, 0, 0, nullptr);
    return label;
}

WM_SCREEN_OBJECT* build_button()
{
    auto* button = new WM_BUTTON(default_style(), place_x, place_y, place_x + 119, place_y + 29, "Play ball",
                                 "Starts today's games", count_call, nullptr, 0, WM_BUTTON_EVENT_CLICK);
    button->focusable = 1;
    return button;
}

WM_SCREEN_OBJECT* build_check_box()
{
    return new WM_CHECK_BOX(default_style(), place_x, place_y, "Designated hitter", count_call, nullptr, 0);
}

// The scroll bar's value, 30 of 0..100 whenever a bar is built.
PARAMETER* scroll_value()
{
    static PARAMETER value;
    value.set_type(PARAMETER_INT32);
    value.set_int(PARAMETER_MAXIMUM, 100);
    value.set_int(PARAMETER_VALUE, 30);
    return &value;
}

WM_SCREEN_OBJECT* build_scrollbar()
{
    return new WM_SCROLLBAR(count_call, default_style(), place_x, place_y, place_x + 15, place_y + 199,
                            scroll_value(), nullptr);
}

WM_SCREEN_OBJECT* build_grid()
{
    static const int16_t weights[] = {2, -60, 1};
    auto* grid = new WM_GRID(place_x, place_y, place_x + 299, place_y + 119, 0, 3, weights, default_style(),
                             default_style(), nullptr, nullptr);
    static const char* const names[] = {"Player", "Pos", "Avg", "Ruiz", "SS", ".301", "Okafor", "CF", ".288",
                                        "Lind", "1B", ".275", "Marsh", "C", ".262", "Tanaka", "2B", ".259",
                                        "Brandt", "LF", ".251", "Osei", "RF", ".240"};
    for (int32_t i = 0; i < 24; ++i)
        grid->add_text_cell(i % 3, i / 3, default_style(), names[i]);
    grid->set_row_highlighted(2, 1);
    return grid;
}

// A bar of the skin's progress dialog, a quarter done.
WM_SCREEN_OBJECT* build_progress_bar()
{
    static int32_t cached = -1;
    const WM_STYLE_SET* style = get_style_set(nullptr, STYLE_DIALOG_PROGRESS_BAR, &wm_skin, &cached);
    auto* bar = new WM_PROGRESS_BAR(style, place_x, place_y, 300, 26, 200);
    bar->set_position(false, 50);
    return bar;
}

// The busy strip the build draws, held on frame 12.
WM_SCREEN_OBJECT* build_animation()
{
    FOLDER data;
    if (wm_default_animation_strip.width == 0 && data.set_path("$FONTDATA") && data.go_up())
        load_image(&wm_default_animation_strip, &data, "loading.png", -1, -1);
    auto* animation = new WM_ANIMATION(place_x, place_y);
    animation->event_callback = count_call;
    animation->playing = 0;
    animation->frames.current = 12;
    return animation;
}

WM_SCREEN_OBJECT* build_progress_bar_dialog()
{
    auto* dialog = new WM_PROGRESS_BAR_DIALOG(360, 120, nullptr, nullptr, nullptr);
    dialog->move_to(place_x, place_y);
    dialog->set_title("Saving the league...");
    dialog->bar->set_position(false, 7);
    return dialog;
}

// Panel frames in the four forms pages use; the tab tables live as long as
// the frames, as pages keep theirs.
PANEL_FRAME* panel_frame(PANEL_TAB* tabs, int32_t count, int32_t selected, uint8_t options, const char* header)
{
    return new PANEL_FRAME(&wm_skin, place_x, place_y, place_x + 359, place_y + 219, header, tabs, count, selected,
                           options, nullptr, count_call, nullptr);
}

WM_SCREEN_OBJECT* build_panel_frame_no_tabs() { return panel_frame(nullptr, 0, 0, 0, "Database info"); }

WM_SCREEN_OBJECT* build_panel_frame_one_tab()
{
    static PANEL_TAB tabs[1];
    set_panel_tab(&tabs[0], "Credits", 0, 1);
    return panel_frame(tabs, 1, 1, 0, nullptr);
}

WM_SCREEN_OBJECT* build_panel_frame_sub_tabs()
{
    static PANEL_TAB tabs[6];
    set_panel_tab(&tabs[0], "Batting", 0, 10);
    set_panel_tab(&tabs[1], "Season", 1, 11);
    set_panel_tab(&tabs[2], "Career", 1, 12);
    set_panel_tab(&tabs[3], "Pitching", 0, 20);
    set_panel_tab(&tabs[4], "Fielding", 0, 30);
    set_panel_tab(&tabs[5], "Splits", 0, -40);
    return panel_frame(tabs, 6, 12, 0, nullptr);
}

WM_SCREEN_OBJECT* build_panel_frame_toolbar()
{
    static PANEL_TAB tabs[3];
    set_panel_tab(&tabs[0], "Roster", 0, 1);
    set_panel_tab(&tabs[1], "Minors", 0, 2);
    set_panel_tab(&tabs[2], "Injured", 0, 3);
    tabs[2].mark = 1;
    PANEL_FRAME* frame = panel_frame(tabs, 3, 1, PANEL_FRAME_HOLDER | PANEL_FRAME_SMALL_BORDER, nullptr);
    for (const char* caption : {"Release", "Trade"})
        frame->add_toolbar_button(new WM_BUTTON(default_style(), 0, 0, -1, 21, caption, nullptr, count_call, nullptr,
                                                0, WM_BUTTON_EVENT_CLICK));
    frame->add_header_object(new WM_BUTTON(default_style(), 0, 0, -1, 17, "Help", nullptr, count_call, nullptr, 0,
                                           WM_BUTTON_EVENT_CLICK));
    return frame;
}

WM_SCREEN_OBJECT* build_page_selector()
{
    // A table's paging row ending at x 599: page 3 of 12.
    return new PAGE_SELECTOR(count_call, place_x + 199, 3, 12, nullptr);
}

constexpr const char* text_box_text =
    "Opening Day is <:colour#4294942720>sold out<:colour#4280032284>.\nGates open at 5 pm; the first pitch is at 7.";

WM_SCREEN_OBJECT* build_text_box()
{
    return new TEXT_BOX_BASE(&wm_skin, place_x, place_y, place_x + 239, place_y + 79, text_box_text, 0, nullptr,
                             TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_MENU |
                                 TEXT_BOX_REPORT_CHANGES,
                             "DIALOG_INPUT", count_call, nullptr, 0);
}

// The on-screen keyboard as its dialog makes it: keys in the dialogs'
// client style, acting on press and repeating.
WM_SCREEN_OBJECT* build_keyboard()
{
    init_dialog_default_style_sets();
    auto* keyboard = new WM_KEYBOARD(place_y, 359, place_y + 139, &wm_dialog_default_style_sets[2],
                                     WM_BUTTON_EVENT_PRESS | WM_BUTTON_EVENT_REPEAT, false, false);
    keyboard->move_to(place_x, place_y);
    return keyboard;
}

// A titled dialog in colours of its own, a panel in its client area.
WM_SCREEN_OBJECT* build_dialog()
{
    WM_STYLE_SET background, title;
    background.ssf_flags = SSF_DRAW_BORDER | SSF_OUTSTANDING_BORDER;
    background.bg_colour = 0xFFD8DCE4u;
    background.shading_type = 4;
    background.shading_flags = 15;
    title.bg_colour = 0xFF20304Au;
    title.fg_colour = 0xFFFFFFFFu;
    title.shading_type = 4;
    title.shading_flags = 15;
    title.font_id = screen_image.font_id;
    title.font_x_sz = title.font_y_sz = 16;
    WM_DIALOG_ANIMATION animation;
    auto* dialog = new WM_DIALOG(&background, place_x, place_y, 300, 180, "Contract offer", &title, nullptr, &animation);
    dialog->add_child(new BOX(100, 120, 100, 30, 0xFF4080C0u), true);
    return dialog;
}

WM_SCREEN_OBJECT* build_text_edit()
{
    static int32_t cached = -1;
    const WM_STYLE_SET* style = get_style_set(nullptr, STYLE_DIALOG_TEXT_EDIT, &wm_skin, &cached);
    auto* field = new WM_TEXT_EDIT(style, place_x, place_y, 180, 40, "Duvanelle Bay", count_call, nullptr, 0);
    field->hint.set("Team name");
    return field;
}

// The application's progress dialog in the skin's look, a third done, with
// its cancel button.
WM_SCREEN_OBJECT* build_duva_progress_dialog()
{
    auto style = [](const char* name) { return get_style_set(nullptr, name, &wm_skin, nullptr); };
    int16_t cached = -1;
    const int16_t width = int16_t(get_skin_constant(CONSTANT_PROGRESS_BAR_DIALOG_WIDTH, &wm_skin, &cached));
    const int16_t height = int16_t(get_skin_constant(CONSTANT_PROGRESS_BAR_DIALOG_HEIGHT, &wm_skin, &cached));
    auto* dialog = new DUVA_PROGRESS_BAR_DIALOG(style(STYLE_DIALOG_TITLE), width, height, "SAVING THE LEAGUE",
                                                "Writing players...", "A scout sees more the longer he watches.",
                                                19, style(STYLE_DIALOG_PROGRESS_BAR), style(STYLE_DIALOG_BACKGROUND),
                                                true);
    dialog->move_to(place_x, place_y);
    dialog->bar->set_position(false, 6);
    return dialog;
}

// The developer's debug streams dialog, nothing selected.
WM_SCREEN_OBJECT* build_debug_tools_dialog()
{
    auto* dialog = new WM_DEBUG_TOOLS_DIALOG;
    dialog->move_to(place_x - 100, place_y - 100);
    return dialog;
}

// The text entry dialogs, centred by themselves; their buttons count.
WM_SCREEN_OBJECT* build_enter_text_dialog()
{
    return new ENTER_TEXT_DIALOG(nullptr, "Rename Club", "Enter the club's new nickname.", "Nickname", "Pilots", 30,
                                 ENTER_TEXT_NEEDED, DIALOG_BUTTON_LAYOUT{"Help", 3, 33, DIALOG_BUTTON_HELP_KIND},
                                 DIALOG_BUTTON_LAYOUT{"OK", 1, 31, DIALOG_BUTTON_POSITIVE},
                                 DIALOG_BUTTON_LAYOUT{"Cancel", 2, 32, DIALOG_BUTTON_NEGATIVE}, count_call, 0);
}

WM_SCREEN_OBJECT* build_enter_text_dialog_multi_line()
{
    return new ENTER_TEXT_DIALOG(nullptr, "Scouting Notes", "Notes on the player for the scouts.", "Notes", "", 0,
                                 ENTER_TEXT_EMPTY_OK, DIALOG_BUTTON_LAYOUT{"OK", 1, 31, DIALOG_BUTTON_POSITIVE},
                                 DIALOG_BUTTON_LAYOUT{"Cancel", 2, 32, DIALOG_BUTTON_NEGATIVE}, count_call, 120);
}

WM_SCREEN_OBJECT* build_enter_multi_text_dialog()
{
    auto* form = new ENTER_MULTI_TEXT_DIALOG(420, 300, "Online League Account", 3, 33, 1, 31, 2, 32, count_call);
    add_multi_text_field("User name", "The account of the league's web site.", &form->fields, "mscott", 0);
    add_multi_text_field("Password", nullptr, &form->fields, "secret", 2);
    nation_page_dialog = form;
    add_dst_field(true);
    nation_page_dialog = nullptr;
    form->create_fields();
    return form;
}

// A drop-down of the dark menu look: two items, a separator and a third.
WM_SCREEN_OBJECT* build_menu()
{
    auto* menu = new WM_MENU(place_x, place_y, place_x + 99, place_y + 23, skin_style(STYLE_DIALOG_BUTTON), "Team",
                             WM_MENU_BELOW, skin_style(STYLE_FLOATING_MENU_POPUP),
                             skin_style(STYLE_FLOATING_MENU_ITEM), skin_style(STYLE_FLOATING_MENU_ITEM_ALTERNATE),
                             skin_style(STYLE_FLOATING_MENU_SEPARATOR), nullptr, nullptr, nullptr);
    menu->popup->add_item(count_call, nullptr, 1, false, "Roster");
    menu->popup->add_item(count_call, nullptr, 2, false, "Depth chart");
    menu->popup->add_item(count_call, nullptr, 3, true, "Finances");
    menu->position_popup();
    return menu;
}

int32_t count_report(WM_LIST_BOX*, void*, int32_t)
{
    ++calls;
    return 0;
}

WM_SCREEN_OBJECT* build_list_box()
{
    auto* box = new WM_LIST_BOX(skin_style(STYLE_LIST_BOX_ITEM), skin_style(STYLE_LIST_BOX_POPUP),
                                skin_style(STYLE_LIST_BOX_READOUT), place_x, place_y, place_x + 139, place_y + 21,
                                count_report, nullptr, 0, skin_style(STYLE_LIST_BOX_ITEM_ALTERNATE));
    for (const char* position : {"Pitcher", "Catcher", "First base", "Second base", "Shortstop"})
        box->add_item(position, false, int32_t(position[0]));
    box->select_by_value('C', true);
    return box;
}

// A context menu with a title, separators and a sub-menu entry carrying
// the skin's arrow.
WM_SCREEN_OBJECT* build_floating_menu()
{
    auto* menu = new WM_FLOATING_MENU(skin_style(STYLE_FLOATING_MENU_TITLE), "Okafor, CF", place_x, place_y,
                                      skin_style(STYLE_FLOATING_MENU_POPUP), skin_style(STYLE_FLOATING_MENU_ITEM),
                                      skin_style(STYLE_FLOATING_MENU_ITEM_ALTERNATE), false, false,
                                      skin_style(STYLE_FLOATING_MENU_SEPARATOR), nullptr, nullptr, nullptr);
    menu->add_item(count_call, nullptr, 1, false, "Player page");
    menu->add_item(count_call, nullptr, 2, false, "Trade");
    menu->add_item(count_call, nullptr, 6, false, "Contract");
    if (WM_MENU* more = menu->add_submenu("Move to", true)) {
        int32_t cached = -1;
        more->icon.copy_image(get_skin_image(IMAGE_MENU_ARROW_RIGHT, &cached));
        more->button_flags |= WM_BUTTON_ICON_RIGHT;
        more->popup->add_item(count_call, nullptr, 3, false, "Minors");
        more->popup->add_item(count_call, nullptr, 4, false, "Injured list");
    }
    menu->add_item(count_call, nullptr, 5, true, "Release");
    menu->reset();
    menu->show(true);
    return menu;
}

// The date selector on a July day, its lists in the default list-box look.
WM_SCREEN_OBJECT* build_date_selector()
{
    CALENDAR_DATE date;
    date.day = 4;
    date.month = 7;
    date.year = 2026;
    auto* selector = new DATE_SELECTOR(count_call, nullptr, 0, 239, 21, date, 2000, 2040, nullptr);
    selector->move_to(place_x, place_y);
    return selector;
}

// The colour picker, standing where it fits the screen, on opaque black.
// The folder chooser gone up from the root: the drive list, whose picture
// does not depend on the machine's folders.
WM_SCREEN_OBJECT* build_file_chooser()
{
    FOLDER root_folder;
    root_folder.set_path_if_exists("/");
    auto* chooser = new SELECT_FILE_DIALOG("Choose Folder", &root_folder, "", FILE_CHOOSER_FOLDER_ONLY, "", "GALLERY",
                                           DIALOG_BUTTON_LAYOUT{"Help", 3, 33, DIALOG_BUTTON_HELP_KIND},
                                           DIALOG_BUTTON_LAYOUT{"Choose", 1, 31, DIALOG_BUTTON_POSITIVE},
                                           DIALOG_BUTTON_LAYOUT{"Cancel", 2, 32, DIALOG_BUTTON_NEGATIVE}, count_call);
    chooser->handle_event(nullptr, FILE_CHOOSER_UP_CODE);
    return chooser;
}

WM_SCREEN_OBJECT* build_colour_picker()
{
    auto* picker = new SELECT_COLOUR(count_call, 1, 0, 2, 0, 3, 0);
    picker->move_to(150, 150);
    return picker;
}

// A half-transparent colour over a small logo the owner gave.
WM_SCREEN_OBJECT* build_colour_picker_picked()
{
    auto* picker = static_cast<SELECT_COLOUR*>(build_colour_picker());
    IMAGE logo(150, 150);
    logo.reset_clip();
    logo.clear(0xFF1F3350u, true);
    logo.fill_rectangle(30, 30, 119, 119, 0xFFC8102Eu, false);
    logo.fill_rectangle(60, 60, 89, 89, 0xFFFFFFFFu, false);
    picker->set_picture(&logo);
    picker->set_colour(0x80C8102Eu);
    return picker;
}

// Builds one object of a class of the kind table, or null while the class
// does not exist yet.
WM_SCREEN_OBJECT* make_object_of(const char* class_name)
{
    struct MAKER {
        const char* class_name;
        WM_SCREEN_OBJECT* (*build)();
    };
    static const MAKER makers[] = {
        {"WM_MANAGER", build_manager}, {"WM_IMAGE", build_image},         {"WM_SCRIPT", build_label},
        {"WM_BUTTON", build_button},   {"WM_CHECK_BOX", build_check_box},
        {"WM_SCROLLBAR", build_scrollbar}, {"WM_GRID", build_grid},
        {"WM_PROGRESS_BAR", build_progress_bar}, {"WM_ANIMATION", build_animation},
        {"WM_PROGRESS_BAR_DIALOG", build_progress_bar_dialog},
        {"PANEL_FRAME", build_panel_frame_sub_tabs}, {"PAGE_SELECTOR", build_page_selector},
        {"TEXT_BOX_BASE", build_text_box},
        {"WM_DIALOG", build_dialog}, {"WM_TEXT_EDIT", build_text_edit},
        {"DUVA_PROGRESS_BAR_DIALOG", build_duva_progress_dialog},
        {"WM_DEBUG_TOOLS_DIALOG", build_debug_tools_dialog},
        {"ENTER_TEXT_DIALOG", build_enter_text_dialog},
        {"ENTER_MULTI_TEXT_DIALOG", build_enter_multi_text_dialog},
        {"WM_MENU", build_menu}, {"WM_LIST_BOX", build_list_box}, {"WM_FLOATING_MENU", build_floating_menu},
        {"DATE_SELECTOR", build_date_selector}, {"SELECT_COLOUR", build_colour_picker},
        {"SELECT_FILE_DIALOG", build_file_chooser},
        {"WM_KEYBOARD", build_keyboard},
    };
    for (const MAKER& maker : makers) {
        if (std::strcmp(maker.class_name, class_name) == 0)
            return maker.build();
    }
    return nullptr;
}

// ---- States ------------------------------------------------------------------------

// Input of one frame: the pointer and the left button.
void pointer(int32_t x, int32_t y, bool down)
{
    WM_TEST_BENCH::move_mouse(x, y);
    const bool held = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    if (held != down)
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, down);
    WM_TEST_BENCH::frame();
}

void centre(WM_SCREEN_OBJECT* object, bool down)
{
    pointer(object->x + object->width / 2, object->y + object->height / 2, down);
}

void state_plain(WM_SCREEN_OBJECT*) { pointer(5, 5, false); }
void state_hot(WM_SCREEN_OBJECT* object) { centre(object, false); }
void state_pressed(WM_SCREEN_OBJECT* object)
{
    centre(object, false);
    centre(object, true);
}
void state_hint(WM_SCREEN_OBJECT* object)
{
    centre(object, false);
    BENCH_CLOCK::now_ms += 2000;
    centre(object, false);
}
void state_disabled(WM_SCREEN_OBJECT* object)
{
    static_cast<WM_BUTTON*>(object)->set_enabled(false);
    pointer(5, 5, false);
}
void state_focused(WM_SCREEN_OBJECT* object)
{
    pointer(5, 5, false);
    object->take_focus();
    WM_TEST_BENCH::frame();
}
void state_wrapped(WM_SCREEN_OBJECT* object)
{
    auto* label = static_cast<WM_SCRIPT*>(object);
    label->label_flags |= WM_SCRIPT_WRAP_TEXT;
    label->resize(label->width, 60, false);
    label->set_text("Home runs lead the league by a supercalifragilistic margin this season", false);
    pointer(5, 5, false);
}
void state_flashing(WM_SCREEN_OBJECT* object)
{
    static_cast<WM_SCRIPT*>(object)->set_flashing_text("Clinched!");
    BENCH_CLOCK::now_ms = (BENCH_CLOCK::now_ms / 4000) * 4000 + 2000;  // bit 0x20 on
    pointer(5, 5, false);
}
void state_checked(WM_SCREEN_OBJECT* object)
{
    static_cast<WM_CHECK_BOX*>(object)->set_checked(true);
    pointer(5, 5, false);
}

void bar_type(WM_SCREEN_OBJECT* object, int32_t type)
{
    auto* bar = static_cast<WM_SCROLLBAR*>(object);
    const bool horizontal = type < WM_SCROLLBAR_VERTICAL;
    bar->type = type;
    bar->resize(horizontal ? 200 : 16, horizontal ? 16 : 200, false);
    bar->update_geometry();
    pointer(5, 5, false);
}
void state_bar_horizontal(WM_SCREEN_OBJECT* object) { bar_type(object, WM_SCROLLBAR_HORIZONTAL); }
void state_bar_horizontal_buttons(WM_SCREEN_OBJECT* object) { bar_type(object, WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS); }
void state_bar_vertical(WM_SCREEN_OBJECT* object) { bar_type(object, WM_SCROLLBAR_VERTICAL); }
void state_bar_vertical_buttons(WM_SCREEN_OBJECT* object) { bar_type(object, WM_SCROLLBAR_VERTICAL_WITH_BUTTONS); }

void grid_look(WM_SCREEN_OBJECT* object, uint32_t flags)
{
    auto* grid = static_cast<WM_GRID*>(object);
    grid->style.ssef_flags = flags;
    if (flags & SSEF_GRID_FIX_TOP_ROW) {
        grid->scroll.set_int(PARAMETER_VALUE, grid->scroll_maximum() - grid->rows[0]->height);
        WM_TEST_BENCH::frame();
    }
    pointer(5, 5, false);
}
void state_grid_lines(WM_SCREEN_OBJECT* object) { grid_look(object, SSEF_GRID_TYPE_LINES); }
void state_grid_cells(WM_SCREEN_OBJECT* object) { grid_look(object, SSEF_GRID_TYPE_CELLS); }
void state_grid_two_tone(WM_SCREEN_OBJECT* object) { grid_look(object, SSEF_GRID_TYPE_LINES | SSEF_GRID_TWO_TONE); }
void state_grid_fixed_heading(WM_SCREEN_OBJECT* object)
{
    grid_look(object, SSEF_GRID_TYPE_LINES | SSEF_GRID_TWO_TONE | SSEF_GRID_FIX_TOP_ROW);
}
void state_vertical(WM_SCREEN_OBJECT* object)
{
    auto* bar = static_cast<WM_PROGRESS_BAR*>(object);
    bar->bar_flags |= WM_PB_VERTICAL;
    bar->top_gap = bar->bottom_gap = -1;
    bar->resize(44, 200, false);
    bar->set_position(false, 140);
    pointer(5, 5, false);
}
void state_text_on_bar(WM_SCREEN_OBJECT* object)
{
    static_cast<WM_PROGRESS_BAR*>(object)->bar_flags |= WM_PB_TEXT_ON_BAR | WM_PB_REMAINING_TEXT;
    pointer(5, 5, false);
}
// Pictures of solid colours: a dark trough, an amber fill, a grey rest.
void state_pictured(WM_SCREEN_OBJECT* object)
{
    FOLDER user;
    if (user.set_path("$MYCUSTDATA") && user.enter_sub_folder("bar_pictures", true)) {
        const struct {
            const char* name;
            uint32_t colour;
        } pictures[] = {{"pb_bg.png", 0xFF2A2A2Au}, {"pb_empty.png", 0xFF14324Bu}, {"pb_full.png", 0xFFD08A20u},
                        {"pb_alt.png", 0xFF3A4A5Au}};
        for (const auto& picture : pictures) {
            IMAGE image(8, 8);
            image.reset_clip();
            image.clear(picture.colour, true);
            save_png_image_file(&image, &user, picture.name);
        }
    }
    EXPECT_TRUE(static_cast<WM_PROGRESS_BAR*>(object)->load_images(nullptr, "pb", "$MYCUSTDATA/bar_pictures"));
    pointer(5, 5, false);
}

// A click in the text: the caret at the point, no selection.
void state_text_box_caret(WM_SCREEN_OBJECT* object)
{
    centre(object, false);
    centre(object, true);
    centre(object, false);
    pointer(5, 5, false);
}
// Menus open on the press; a frame later the popup is drawn.
void state_open(WM_SCREEN_OBJECT* object)
{
    pointer(5, 5, false);
    centre(object, true);
    centre(object, false);
    pointer(5, 5, false);
}
// The date selector's month list opened.
void state_month_open(WM_SCREEN_OBJECT* object)
{
    state_open(static_cast<DATE_SELECTOR*>(object)->month_list);
}
void state_text_box_scrolled(WM_SCREEN_OBJECT* object)
{
    auto* box = static_cast<TEXT_BOX_BASE*>(object);
    std::string text;
    for (int32_t i = 1; i <= 12; ++i)
        text += "Line " + std::to_string(i) + " of the notes\n";
    box->set_text(text.c_str());
    pointer(5, 5, false);
}
void state_text_box_password(WM_SCREEN_OBJECT* object)
{
    auto* box = static_cast<TEXT_BOX_BASE*>(object);
    box->flags |= TEXT_BOX_PASSWORD;
    box->set_text("secret word");
    pointer(5, 5, false);
}

// The keyboard's maps: Shift for the upper, Extended with Shift for the
// capital accented letters.
void keyboard_map(WM_SCREEN_OBJECT* object, bool shift, bool extended)
{
    auto* keyboard = static_cast<WM_KEYBOARD*>(object);
    keyboard->shift = shift;
    keyboard->extended = extended;
    keyboard->label_keys();
    pointer(5, 5, false);
}
void state_keyboard_upper(WM_SCREEN_OBJECT* object) { keyboard_map(object, true, false); }
void state_keyboard_extended(WM_SCREEN_OBJECT* object) { keyboard_map(object, true, true); }
// The screen behind the dialog turns grey.
void state_greyed(WM_SCREEN_OBJECT* object)
{
    wm_dialog_greying = true;
    object->hide(false, false);
    object->show(true);
    pointer(5, 5, false);
}

void click_centre(WM_SCREEN_OBJECT* object)
{
    centre(object, false);
    centre(object, true);
    centre(object, false);
}
// The first click focuses the field and selects all of its text; the
// second places the caret.
void state_selection(WM_SCREEN_OBJECT* object)
{
    click_centre(object);
    EXPECT_EQ(static_cast<WM_TEXT_EDIT*>(object)->selection_end, 13);
}
void state_edit_focused(WM_SCREEN_OBJECT* object)
{
    click_centre(object);
    click_centre(object);
    EXPECT_FALSE(static_cast<WM_TEXT_EDIT*>(object)->has_selection());
}
void state_password(WM_SCREEN_OBJECT* object)
{
    auto* field = static_cast<WM_TEXT_EDIT*>(object);
    field->field_flags |= WM_TEXT_EDIT_PASSWORD;
    field->set_text("hunter2");
    field->take_focus();
    pointer(5, 5, false);
}
void state_edit_hint(WM_SCREEN_OBJECT* object)
{
    auto* field = static_cast<WM_TEXT_EDIT*>(object);
    field->set_text("");
    field->hint.set("Search players");
    pointer(5, 5, false);
}

// The first stream selected with two options ticked, clicked through the
// input layer. Neither option writes anything; the entry's check after the
// input puts the stream's own flags back.
uint16_t debug_stream_flags_before = 0;
void state_debug_stream_selected(WM_SCREEN_OBJECT* object)
{
    auto* dialog = static_cast<WM_DEBUG_TOOLS_DIALOG*>(object);
    debug_stream_flags_before = get_debug_stream(0)->flags;
    get_debug_stream(0)->flags = DEBUG_WRITE_STREAM_NAME;
    centre(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}), false);
    centre(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}), true);
    centre(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}), false);
    centre(dialog->boxes[10], false);
    centre(dialog->boxes[10], true);
    centre(dialog->boxes[10], false);
    EXPECT_EQ(get_debug_stream(0)->flags, DEBUG_WRITE_STREAM_NAME | DEBUG_WRITE_TIME);
    pointer(5, 5, false);
}

// Enough items to pass the screen's height, scrolled down by one: both
// arrows show.
void state_arrows(WM_SCREEN_OBJECT* object)
{
    auto* menu = static_cast<WM_FLOATING_MENU*>(object);
    static const char* const names[] = {"Ruiz", "Okafor", "Lind", "Marsh", "Tanaka", "Brandt", "Osei"};
    for (int32_t i = 0; i < 70; ++i)
        menu->add_item(count_call, nullptr, 10 + i, false, names[i % 7]);
    menu->move_to(place_x, 0);
    menu->layout_items();
    pointer(5, 5, false);
    if (menu->down_arrow != nullptr)
        WM_FLOATING_MENU::scroll_arrow_clicked(menu->down_arrow, menu, 0);
    pointer(5, 5, false);
}

struct STATE {
    const char* name;
    void (*apply)(WM_SCREEN_OBJECT* object);
    // A state that is a way of building the object, not something done to
    // it; null: the class's building function.
    WM_SCREEN_OBJECT* (*build)() = nullptr;
    // The state greys the screen around the widget: outside it every pixel
    // is then one grey instead of the backdrop.
    bool greys_behind = false;
};

// Callback counts after a click at the centre, then Tab, Enter and Escape.
struct COUNTS {
    int32_t click, tab, enter, escape;
    bool operator==(const COUNTS&) const = default;
};

struct ENTRY {
    const char* class_name;
    const char* kind;  // in the pictures' names
    std::vector<STATE> states;
    COUNTS counts;
    // Further checks after the clicks and keys, or null.
    void (*after_input)(WM_SCREEN_OBJECT* object) = nullptr;
};

// Right clicks that reach the screen area under the widget.
int32_t area_clicks = 0;
int32_t count_area_click(WM_SCREEN_OBJECT*, int32_t, intptr_t)
{
    ++area_clicks;
    return 0;
}

// A shown dialog is modal: neither button nor any key reaches the area
// under it, and none closes, fades or moves it.
void dialog_after_input(WM_SCREEN_OBJECT* object)
{
    auto* dialog = static_cast<WM_DIALOG*>(object);
    WM_SCREEN_OBJECT* area = wm_areas[WM_AREA_CONTENT];
    area->click_handler = &count_area_click;
    area_clicks = 0;
    WM_TEST_BENCH::move_mouse(dialog->x + dialog->width / 2, dialog->y + dialog->height / 2);
    WM_TEST_BENCH::button(SDL_BUTTON_RIGHT, true);
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::button(SDL_BUTTON_RIGHT, false);
    WM_TEST_BENCH::frame();
    area->click_handler = nullptr;
    EXPECT_EQ(area_clicks, 0) << "the shown dialog is modal";
    EXPECT_TRUE(dialog->shown);
    EXPECT_EQ(dialog->target_alpha, 255);
    EXPECT_EQ(dialog->x, place_x) << "a click in place drags nowhere";
    EXPECT_EQ(dialog->y, place_y);
}

// Its cancel button counts for the long loop's poll, not as a callback.
void progress_dialog_after_input(WM_SCREEN_OBJECT* object)
{
    auto* dialog = static_cast<DUVA_PROGRESS_BAR_DIALOG*>(object);
    EXPECT_EQ(dialog->cancel_requested, 0);
    EXPECT_TRUE(dialog->shown);
}

// Neither the clicks nor Escape changed the text.
void text_edit_after_input(WM_SCREEN_OBJECT* object)
{
    EXPECT_STREQ(static_cast<WM_TEXT_EDIT*>(object)->get_text(), "Duvanelle Bay");
}

// The input reached no stream's options: the centre lies between the list
// and the hidden options, and the dialog stays open.
void debug_tools_dialog_after_input(WM_SCREEN_OBJECT* object)
{
    auto* dialog = static_cast<WM_DEBUG_TOOLS_DIALOG*>(object);
    EXPECT_EQ(dialog->selected, -1);
    EXPECT_TRUE(dialog->shown);
    get_debug_stream(0)->flags = debug_stream_flags_before;
}

// One line per class. The counts say what each input adds: a manager has no
// callback; a label counts the mouse entering it; an image and a button act
// on a click and, once Tab has given them the focus, on Enter; Tab gives a
// check box's first stop to the check box itself, where Enter does nothing
// (its box, the next stop, takes Enter). A progress bar and the progress
// dialog take no input; an animation fires on press and on release.
const std::vector<ENTRY>& entries()
{
    static const std::vector<ENTRY> table = {
        {"WM_MANAGER", "manager", {{"children", state_plain}}, {0, 0, 0, 0}},
        {"WM_IMAGE", "image", {{"plain", state_plain}, {"hot", state_hot}}, {1, 0, 1, 0}},
        {"WM_SCRIPT",
         "label",
         {{"plain", state_plain}, {"wrapped", state_wrapped}, {"flashing", state_flashing}},
         {1, 0, 0, 0}},
        {"WM_BUTTON",
         "button",
         {{"plain", state_plain},
          {"hot", state_hot},
          {"pressed", state_pressed},
          {"focused", state_focused},
          {"hint", state_hint},
          {"disabled", state_disabled}},
         {1, 0, 1, 0}},
        {"WM_CHECK_BOX", "check_box", {{"plain", state_plain}, {"hot", state_hot}, {"checked", state_checked}}, {1, 0, 0, 0}},
        // A click at a bar's centre lands on the track beside the thumb: one
        // page step, reported once. A grid reports nothing itself.
        {"WM_SCROLLBAR",
         "scrollbar",
         {{"horizontal", state_bar_horizontal},
          {"horizontal_buttons", state_bar_horizontal_buttons},
          {"vertical", state_bar_vertical},
          {"vertical_buttons", state_bar_vertical_buttons}},
         {1, 0, 0, 0}},
        {"WM_GRID",
         "grid",
         {{"lines", state_grid_lines},
          {"cells", state_grid_cells},
          {"two_tone", state_grid_two_tone},
          {"fixed_heading", state_grid_fixed_heading}},
         {0, 0, 0, 0}},
        {"WM_PROGRESS_BAR",
         "progress_bar",
         {{"horizontal", state_plain},
          {"vertical", state_vertical},
          {"pictured", state_pictured},
          {"text_on_bar", state_text_on_bar}},
         {0, 0, 0, 0}},
        {"WM_ANIMATION", "animation", {{"frame", state_plain}}, {2, 0, 0, 0}},
        {"WM_PROGRESS_BAR_DIALOG", "progress_bar_dialog", {{"shown", state_plain}}, {0, 0, 0, 0}},
        // A frame reports only tab clicks; its centre is the page's content.
        {"PANEL_FRAME",
         "panel_frame",
         {{"no_tabs", state_plain, build_panel_frame_no_tabs},
          {"one_tab", state_plain, build_panel_frame_one_tab},
          {"sub_tabs", state_plain, build_panel_frame_sub_tabs},
          {"toolbar", state_plain, build_panel_frame_toolbar}},
         {0, 0, 0, 0}},
        // The centre of the row is its page entry, which reports nothing.
        {"PAGE_SELECTOR", "page_selector", {{"plain", state_plain}}, {0, 0, 0, 0}},
        // A click places the caret and changes nothing; once Tab has given
        // the box the focus, Enter types a line feed, a change it reports.
        {"TEXT_BOX_BASE",
         "text_box",
         {{"plain", state_plain},
          {"focused", state_focused},
          {"caret", state_text_box_caret},
          {"scrolled", state_text_box_scrolled},
          {"password", state_text_box_password}},
         {0, 0, 1, 0}},
        // Keys post what they type through the input layer; the keyboard
        // itself has no callback.
        {"WM_KEYBOARD",
         "keyboard",
         {{"lower", state_plain}, {"upper", state_keyboard_upper}, {"extended", state_keyboard_extended}},
         {0, 0, 0, 0}},
        // A dialog floats in the popup list and takes every input itself.
        {"WM_DIALOG",
         "dialog",
         {{"titled", state_plain}, {"titled_greyed", state_greyed, nullptr, true}},
         {0, 0, 0, 0},
         dialog_after_input},
        // A click focuses the field; Tab brings the focus back to it after
        // the focus went elsewhere, and Return is its one callback.
        {"DUVA_PROGRESS_BAR_DIALOG",
         "progress_dialog",
         {{"cancellable", state_plain}},
         {0, 0, 0, 0},
         progress_dialog_after_input},
        {"WM_TEXT_EDIT",
         "text_edit",
         {{"selection", state_selection},
          {"focused", state_edit_focused},
          {"password", state_password},
          {"hint", state_edit_hint}},
         {0, 0, 1, 0},
         text_edit_after_input},
        // The dialog's controls answer to the dialog itself, not the gallery.
        {"WM_DEBUG_TOOLS_DIALOG",
         "debug_tools_dialog",
         {{"plain", state_plain}, {"selected", state_debug_stream_selected}},
         {0, 0, 0, 0},
         debug_tools_dialog_after_input},
        // A click opens a menu or list box (its release is the opening
        // press's and chooses nothing); Enter then closes it. A floating
        // menu's centre is an item: chosen once, the menu hides.
        {"WM_MENU", "menu", {{"closed", state_plain}, {"open", state_open}}, {0, 0, 0, 0}},
        {"WM_LIST_BOX", "list_box", {{"closed", state_plain}, {"open", state_open}}, {0, 0, 0, 0}},
        {"WM_FLOATING_MENU", "floating_menu", {{"titled", state_plain}, {"arrows", state_arrows}}, {1, 0, 0, 0}},
        // The centre is the month list: a click opens it, Enter closes it.
        {"DATE_SELECTOR", "date_selector", {{"closed", state_plain}, {"month_open", state_month_open}}, {0, 0, 0, 0}},
        // A dialog whose callbacks are the owner's Help, OK and Cancel: the
        // click lands on no button, Enter presses OK and Escape Cancel.
        {"SELECT_COLOUR",
         "colour_picker",
         {{"black", state_plain}, {"picked", state_plain, build_colour_picker_picked}},
         {0, 0, 1, 1}},
        // The centre is the input or the form's grid and presses nothing;
        // Tab walks on to OK, which Enter presses; Escape presses Cancel.
        {"ENTER_TEXT_DIALOG",
         "enter_text_dialog",
         {{"one_line", state_plain}, {"multi_line", state_plain, build_enter_text_dialog_multi_line}},
         {0, 0, 1, 1}},
        {"ENTER_MULTI_TEXT_DIALOG", "enter_multi_text_dialog", {{"form", state_plain}}, {0, 0, 1, 1}},
        // The centre is the list's empty space; Enter chooses the folder and
        // Escape cancels.
        {"SELECT_FILE_DIALOG", "file_chooser", {{"drives", state_plain}}, {0, 0, 1, 1}},
    };
    return table;
}

const ENTRY* entry_of(const char* class_name)
{
    for (const ENTRY& entry : entries()) {
        if (std::strcmp(entry.class_name, class_name) == 0)
            return &entry;
    }
    return nullptr;
}

// ---- Pictures --------------------------------------------------------------------

struct RECT {
    int32_t left, top, right, bottom;  // inclusive
    bool contains(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

RECT rect_of(const WM_SCREEN_OBJECT* object)
{
    return {object->x, object->y, object->x + object->width - 1, object->y + object->height - 1};
}

// The widget's rectangle, with the shown popups (tips) that belong to it.
RECT picture_rect(const WM_SCREEN_OBJECT* object)
{
    RECT r = rect_of(object);
    for (int32_t i = 0; i < wm_state.popups.count(); ++i) {
        const WM_SCREEN_OBJECT* popup = wm_state.popups.at(i);
        if (!popup->shown || popup == object)
            continue;
        const RECT p = rect_of(popup);
        r = {std::min(r.left, p.left), std::min(r.top, p.top), std::max(r.right, p.right),
             std::max(r.bottom, p.bottom)};
    }
    return {std::max(r.left - 2, 0), std::max(r.top - 2, 0), std::min<int32_t>(r.right + 2, screen_image.width - 1),
            std::min<int32_t>(r.bottom + 2, screen_image.height - 1)};
}

// Compares the rectangle of the screen with testdata/gallery/<name>.png.
::testing::AssertionResult snapshot(const char* name, const RECT& r)
{
    return wm_test::WM_TEST_BENCH::snapshot(name, r.left, r.top, r.right, r.bottom);
}

// The screen check's records of what the rectangle shows, without its picture.
::testing::AssertionResult records_as_known(const std::string& name, const RECT& r)
{
    std::vector<WM_SCREEN_RECORD> shown;
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        if (record.rect.left <= r.right && record.rect.right >= r.left && record.rect.top <= r.bottom &&
            record.rect.bottom >= r.top)
            shown.push_back(record);
    return wm_test::screen_records_as_known(name, shown);
}

// Pixels outside the rectangle that are not the backdrop, or with a greyed
// screen, not the one grey of the backdrop.
int64_t painted_outside(const RECT& allowed, bool greyed)
{
    uint32_t expected = backdrop;
    if (greyed) {
        IMAGE grey(1, 1);
        grey.reset_clip();
        *grey.pixel_at(0, 0) = backdrop;
        grey.make_greyscale();
        expected = *grey.pixel_at(0, 0) | 0xFF000000u;
    }
    int64_t count = 0;
    for (int32_t y = 0; y < screen_image.height; ++y)
        for (int32_t x = 0; x < screen_image.width; ++x)
            if (!allowed.contains(x, y) && WM_TEST_BENCH::pixel(x, y) != expected)
                ++count;
    return count;
}

// Dialogs live in the popup list above the area, everything else in it.
void place(WM_SCREEN_OBJECT* object)
{
    if (object->has_kind(WM_KIND_DIALOG))
        wm_add_popup(object, wm_areas[WM_AREA_CONTENT], false);
    else
        wm_areas[WM_AREA_CONTENT]->add_child(object, false);
}
void take_away(WM_SCREEN_OBJECT* object)
{
    if (object->is_in_popup_list())
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], object, true);
    else
        wm_areas[WM_AREA_CONTENT]->remove_child(object, true, false);
    wm_dialog_greying = false;
}

// ---- The test ----------------------------------------------------------------------

// Holds the focus when no widget has it, as another control of a page
// would: the frame otherwise hands the focus to the first widget that takes
// it, and every picture would show a focused widget. It paints nothing.
class FOCUS_SINK : public WM_SCREEN_OBJECT {
public:
    FOCUS_SINK() : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0) { focusable = 1; }
};

class WidgetGallery : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("widget_gallery");
        ASSERT_FALSE(root.empty());
        const fs::path data = installed_data_folder();
        start_font_system();
        ASSERT_TRUE(load_current_skin());
        WM_TEST_BENCH::step_clock(0);
        sink = new FOCUS_SINK;
        wm_areas[WM_AREA_CONTENT]->add_child(sink, false);
    }
    void TearDown() override
    {
        wm_dialog_greying = false;
        shutdown_font_system();
        fs::remove_all(root);
    }
    // A fresh screen: the backdrop everywhere, everything redrawn.
    void redraw()
    {
        screen_image.reset_clip();
        screen_image.clear(backdrop, true);
        wm_invalidate_all(nullptr);
        WM_TEST_BENCH::frame();
    }
    void key(SDL_Keycode sym)
    {
        WM_TEST_BENCH::key(sym, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::key(sym, false);
        WM_TEST_BENCH::frame();
    }

    SKIN_STATE_GUARD guard;
    WM_TEST_BENCH bench;
    fs::path root;
    FOCUS_SINK* sink = nullptr;
};

// Classes that carry another class's kind bit, having none of their own.
const WM_KIND_ENTRY classes_sharing_a_bit[] = {
    {"DUVA_PROGRESS_BAR_DIALOG", WM_KIND_PROGRESS_BAR_DIALOG},
    {"SELECT_COLOUR", WM_KIND_DIALOG},
    {"DATE_SELECTOR", 0},
    {"WM_DEBUG_TOOLS_DIALOG", WM_KIND_DIALOG},
    {"ENTER_TEXT_DIALOG", WM_KIND_DIALOG},
    {"ENTER_MULTI_TEXT_DIALOG", WM_KIND_DIALOG},
    {"SELECT_FILE_DIALOG", WM_KIND_DIALOG},
};

TEST_F(WidgetGallery, EveryWidgetIsPicturedStaysInItsRectangleAndAnswersClicksAndKeys)
{
    // The kind table's classes, then those that carry another class's kind
    // bit, then the composite controls that have no kind bit of their own.
    std::vector<WM_KIND_ENTRY> classes(wm_kind_table, wm_kind_table + wm_kind_table_count);
    classes.insert(classes.end(), std::begin(classes_sharing_a_bit), std::end(classes_sharing_a_bit));
    classes.push_back({"PAGE_SELECTOR", 0});
    int32_t covered = 0;
    for (const WM_KIND_ENTRY& kind_entry : classes) {
        const char* class_name = kind_entry.class_name;
        WM_SCREEN_OBJECT* probe = make_object_of(class_name);
        if (probe == nullptr)
            continue;
        delete probe;
        const ENTRY* entry = entry_of(class_name);
        if (entry == nullptr) {
            ADD_FAILURE() << class_name << " exists but has no gallery entry";
            continue;
        }
        ++covered;
        for (const STATE& state : entry->states) {
            SCOPED_TRACE(std::string(entry->kind) + " " + state.name);
            WM_SCREEN_OBJECT* object = state.build != nullptr ? state.build() : make_object_of(class_name);
            EXPECT_TRUE(kind_entry.bit == 0 || object->has_kind(kind_entry.bit));
            place(object);
            state.apply(object);
            redraw();
            const RECT pictured = picture_rect(object);
            EXPECT_EQ(painted_outside(pictured, state.greys_behind), 0) << "painted outside its rectangle";
            const std::string name = std::string("gallery_") + entry->kind + "_" + state.name;
            EXPECT_TRUE(snapshot(name.c_str(), pictured));
            pointer(5, 5, false);
            sink->take_focus();
            take_away(object);
            WM_TEST_BENCH::frame();
        }

        SCOPED_TRACE(std::string(entry->kind) + " input");
        WM_SCREEN_OBJECT* object = make_object_of(class_name);
        place(object);
        pointer(5, 5, false);
        calls = 0;
        COUNTS counts{};
        centre(object, false);
        centre(object, true);
        centre(object, false);
        counts.click = calls;
        pointer(5, 5, false);
        sink->take_focus();
        key(SDLK_TAB);
        counts.tab = calls - counts.click;
        key(SDLK_RETURN);
        counts.enter = calls - counts.click - counts.tab;
        key(SDLK_ESCAPE);
        counts.escape = calls - counts.click - counts.tab - counts.enter;
        sink->take_focus();
        EXPECT_EQ(counts.click, entry->counts.click);
        EXPECT_EQ(counts.tab, entry->counts.tab);
        EXPECT_EQ(counts.enter, entry->counts.enter);
        EXPECT_EQ(counts.escape, entry->counts.escape);
        if (entry->after_input)
            entry->after_input(object);
        take_away(object);
        WM_TEST_BENCH::frame();
    }
    EXPECT_EQ(covered, int32_t(entries().size())) << "an entry for a class the factory cannot build";
}

// The program's larger screen: a dialog centres on it and a tip keeps to it.
// The pictures are compared at 1024 x 768 only, the screen check's records
// at both sizes.
TEST_F(WidgetGallery, EveryWidgetStateShowsItsTextsOnTheLargerScreen)
{
    WM_TEST_BENCH::set_screen_size(1400, 900);
    std::vector<WM_KIND_ENTRY> classes(wm_kind_table, wm_kind_table + wm_kind_table_count);
    classes.insert(classes.end(), std::begin(classes_sharing_a_bit), std::end(classes_sharing_a_bit));
    classes.push_back({"PAGE_SELECTOR", 0});
    for (const WM_KIND_ENTRY& kind_entry : classes) {
        const ENTRY* entry = entry_of(kind_entry.class_name);
        WM_SCREEN_OBJECT* probe = entry ? make_object_of(kind_entry.class_name) : nullptr;
        if (probe == nullptr)
            continue;
        delete probe;
        for (const STATE& state : entry->states) {
            SCOPED_TRACE(std::string(entry->kind) + " " + state.name);
            WM_SCREEN_OBJECT* object = state.build != nullptr ? state.build() : make_object_of(kind_entry.class_name);
            place(object);
            state.apply(object);
            redraw();
            const RECT pictured = picture_rect(object);
            EXPECT_EQ(painted_outside(pictured, state.greys_behind), 0) << "painted outside its rectangle";
            const std::string name = std::string("gallery_") + entry->kind + "_" + state.name + " 1400x900";
            EXPECT_TRUE(records_as_known(name, pictured));
            pointer(5, 5, false);
            sink->take_focus();
            take_away(object);
            WM_TEST_BENCH::frame();
        }
    }
}

}  // namespace
