// A widget's callback that removes the dialog holding it (a message box's
// "Yes" that closes the box, a file chooser's "Cancel") while the widget's
// own input step, and its holders' steps, still run below it. Every widget
// kind of the toolkit that calls back is driven here through SDL events; the
// removal must wait until the frame's input has ended. The sanitized build of
// these tests (wm_sanitized_tests) reports any step that goes on in freed
// memory.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/parameter.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/dialog.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BOX;
using wm_test::WM_TEST_BENCH;

// A dialog that counts its deletions.
class COUNTED_DIALOG : public WM_DIALOG {
public:
    explicit COUNTED_DIALOG(int32_t* deleted_count)
        : WM_DIALOG(nullptr, 200, 150, 500, 400, nullptr, nullptr, nullptr, nullptr), deleted(deleted_count)
    {
    }
    ~COUNTED_DIALOG() override { ++*deleted; }
    int32_t* deleted;
};

// What the callback under test does: removes the popup it names, the way
// the pages close their boxes, and answers the result it is given.
struct REMOVAL {
    WM_SCREEN_OBJECT* popup = nullptr;
    int32_t answer = 0;
    int32_t calls = 0;
};
REMOVAL removal;

void remove_named_popup()
{
    ++removal.calls;
    if (removal.popup) {
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], removal.popup, true);
        removal.popup = nullptr;
    }
}

int32_t remove_on_event(WM_SCREEN_OBJECT*, void*, int32_t)
{
    remove_named_popup();
    return removal.answer;
}

int32_t remove_on_list_report(WM_LIST_BOX*, void*, int32_t)
{
    remove_named_popup();
    return removal.answer;
}

int32_t remove_on_click_handler(WM_SCREEN_OBJECT*, int32_t, intptr_t)
{
    remove_named_popup();
    return removal.answer;
}

class RemovalInCallback : public ::testing::Test {
protected:
    void SetUp() override
    {
        removal = REMOVAL{};
        WM_TEST_BENCH::step_clock(0);
        style.bg_colour = 0xFF405060u;
        style.fg_colour = 0xFFFFFFFFu;
        style.shading_flags = 15;
        style.scrollbar_slider_width = 10;
        style.scrollbar_button_width = 15;
        style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 2;
        style.x_spacing = style.y_spacing = 0;
    }

    static void frame() { WM_TEST_BENCH::frame(); }
    static void mouse(int32_t x, int32_t y, bool down, Uint8 which = SDL_BUTTON_LEFT)
    {
        WM_TEST_BENCH::move_mouse(x, y);
        const uint8_t bit = which == SDL_BUTTON_LEFT ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT;
        if (((mouse_buttons & bit) != 0) != down)
            WM_TEST_BENCH::button(which, down);
        frame();
    }
    static void click(int32_t x, int32_t y, Uint8 which = SDL_BUTTON_LEFT)
    {
        mouse(x, y, false, which);
        mouse(x, y, true, which);
        mouse(x, y, false, which);
    }
    static void click_centre(const WM_SCREEN_OBJECT* object, Uint8 which = SDL_BUTTON_LEFT)
    {
        click(object->x + object->width / 2, object->y + object->height / 2, which);
    }
    static void press_key(SDL_Keycode sym)
    {
        WM_TEST_BENCH::key(sym, true);
        frame();
        WM_TEST_BENCH::key(sym, false);
        frame();
    }
    static void type(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        WM_TEST_BENCH::send(event);
        frame();
    }

    // A shown dialog over the content area; the callback will remove it.
    COUNTED_DIALOG* open_dialog()
    {
        auto* dialog = new COUNTED_DIALOG(&deleted);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        removal.popup = dialog;
        frame();
        return dialog;
    }

    WM_TEST_BENCH bench;
    WM_STYLE_SET style;
    int32_t deleted = 0;
};

// One widget kind: what it is built as inside the dialog, and how the user
// works it so that it calls back.
struct KIND {
    const char* name;
    std::function<void(WM_DIALOG* dialog, WM_STYLE_SET* style)> act;
};

// Drives each kind twice: with a callback answering 0 (nothing more to do)
// and one answering "remove the popup" the way a box's button does.
class RemovalInCallbackKinds : public RemovalInCallback {
protected:
    void run(const KIND& kind)
    {
        for (const int32_t answer : {0, int32_t(WM_RESULT_REMOVE_POPUP), int32_t(WM_RESULT_HANDLED)}) {
            SCOPED_TRACE(std::string(kind.name) + ", callback answering " + std::to_string(answer));
            removal = REMOVAL{};
            removal.answer = answer;
            deleted = 0;
            WM_DIALOG* dialog = open_dialog();
            const int32_t popups_before = wm_state.popups.count();
            kind.act(dialog, &style);
            EXPECT_EQ(removal.calls, 1) << "the widget called back once";
            EXPECT_EQ(deleted, 1) << "the dialog is deleted once, by the end of the frame";
            EXPECT_FALSE(wm_state.popups.contains(dialog));
            EXPECT_EQ(wm_state.popups.count(), popups_before - 1);
            EXPECT_TRUE(wm_state.removed.empty()) << "nothing is left waiting for its deletion";
            // The frames after it run over what is left.
            frame();
            frame();
            EXPECT_EQ(deleted, 1);
        }
    }
};

TEST_F(RemovalInCallbackKinds, EveryWidgetKindMayRemoveItsDialogFromItsCallback)
{
    const KIND kinds[] = {
        {"button",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             auto* button = new WM_BUTTON(style, 20, 20, 140, 50, "Yes", nullptr, remove_on_event, nullptr, 1,
                                          WM_BUTTON_EVENT_CLICK);
             dialog->add_child(button, true);
             click_centre(button);
         }},
        {"button with a tool tip, called on its press",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             auto* button = new WM_BUTTON(style, 20, 20, 140, 50, "Cancel", "Closes the chooser", remove_on_event,
                                          nullptr, 1, WM_BUTTON_EVENT_PRESS);
             dialog->add_child(button, true);
             click_centre(button);
         }},
        {"check box",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             auto* check = new WM_CHECK_BOX(style, 20, 20, "Generate now", remove_on_event, nullptr, 1);
             dialog->add_child(check, true);
             click_centre(check->box);
         }},
        {"text entry, Return",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             auto* field = new WM_TEXT_EDIT(style, 20, 20, 200, 20, "Almanac", remove_on_event, nullptr, 1);
             dialog->add_child(field, true);
             click_centre(field);
             press_key(SDLK_RETURN);
         }},
        {"text entry reporting each change",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             auto* field = new WM_TEXT_EDIT(style, 20, 20, 200, 20, "", remove_on_event, nullptr, 1);
             field->report_changes = true;
             dialog->add_child(field, true);
             click_centre(field);
             type("a");
         }},
        {"grid cell",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             const int16_t weights[2] = {1, 1};
             auto* grid = new WM_GRID(int16_t(dialog->x + 10), int16_t(dialog->y + 10), int16_t(dialog->x + 300),
                                      int16_t(dialog->y + 200), 20, 2, weights, style, style, nullptr, nullptr);
             dialog->add_child(grid, false);
             for (int32_t row = 0; row < 3; ++row) {
                 int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                 grid->get_cell_rect(1, row, &x1, &y1, &x2, &y2);
                 grid->set_cell_object(1, row,
                                       new WM_BUTTON(style, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), "Pick",
                                                     nullptr, remove_on_event, nullptr, row, WM_BUTTON_EVENT_CLICK));
             }
             click_centre(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{1}));
         }},
        {"drop-down menu item",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             auto* menu = new WM_MENU(20, 20, 139, 39, style, "Action", WM_MENU_BELOW, style, style, style, nullptr,
                                      nullptr, nullptr, nullptr);
             dialog->add_child(menu, true);
             menu->popup->add_item(remove_on_event, nullptr, 7, false, "Release");
             menu->popup->add_item(remove_on_event, nullptr, 8, false, "Trade");
             menu->position_popup();
             click_centre(menu);
             click_centre(menu->popup->get_item(0));
         }},
        {"list box",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             auto* box = new WM_LIST_BOX(style, style, style, 20, 20, 139, 39, remove_on_list_report, nullptr, 3,
                                         style);
             dialog->add_child(box, true);
             box->add_item("Spring", false, 1);
             box->add_item("Summer", false, 2);
             click_centre(box);
             frame();
             frame();
             click_centre(box->popup->get_item(1));
             // The box reports the new choice at its own next step.
             frame();
         }},
        {"scroll bar",
         [](WM_DIALOG* dialog, WM_STYLE_SET* style) {
             static PARAMETER value;
             value.set_int(PARAMETER_MINIMUM, 0);
             value.set_int(PARAMETER_MAXIMUM, 100);
             value.set_int(PARAMETER_VALUE, 100);
             style->ssef_flags = SSEF_SB_WITH_BUTTONS;
             auto* bar = new WM_SCROLLBAR(remove_on_event, style, int16_t(dialog->x + 400), int16_t(dialog->y + 20),
                                          int16_t(dialog->x + 419), int16_t(dialog->y + 300), &value, nullptr);
             style->ssef_flags = 0;
             dialog->add_child(bar, false);
             // The lower step button moves the value.
             click(bar->x + bar->width / 2, bar->y + bar->height - 5);
         }},
        {"picture",
         [](WM_DIALOG* dialog, WM_STYLE_SET*) {
             auto* picture = new WM_IMAGE(20, 20, 60, 60, remove_on_event, nullptr, 1, WM_IMAGE_FIRE_ON_PRESS);
             dialog->add_child(picture, true);
             click_centre(picture);
         }},
        {"right-button handler of a plain object",
         [](WM_DIALOG* dialog, WM_STYLE_SET*) {
             auto* box = new BOX(20, 20, 80, 40, 0xFF808080u);
             box->click_handler = remove_on_click_handler;
             dialog->add_child(box, true);
             click_centre(box, SDL_BUTTON_RIGHT);
         }},
    };
    for (const KIND& kind : kinds)
        run(kind);
}

// A context menu (a floating menu of its own in the popup list) whose item
// removes the menu itself, as a person's action menu does when it opens
// another menu in its place.
TEST_F(RemovalInCallback, AContextMenuItemMayRemoveItsOwnMenu)
{
    auto* menu = new WM_FLOATING_MENU(&style, nullptr, 300, 300, &style, &style, &style, false, false, nullptr,
                                      nullptr, nullptr, nullptr);
    menu->add_item(remove_on_event, nullptr, 1, false, "Release");
    menu->add_item(remove_on_event, nullptr, 2, false, "Trade");
    wm_add_popup(menu, wm_areas[WM_AREA_CONTENT], false);
    menu->reset();
    menu->show(true);
    removal.popup = menu;
    frame();
    frame();
    click_centre(menu->get_item(1));
    EXPECT_EQ(removal.calls, 1);
    EXPECT_FALSE(wm_state.popups.contains(menu));
    EXPECT_TRUE(wm_state.removed.empty());
}

// A grid cell whose callback empties the grid (a sorted table refilled from
// its heading) ends the walk over the rows: the rest of the frame reads no
// row that is gone, and the new rows work at the next click.
TEST_F(RemovalInCallback, AGridCellMayEmptyItsOwnGrid)
{
    const int16_t weights[1] = {1};
    auto* grid = new WM_GRID(100, 100, 400, 400, 20, 1, weights, &style, &style, nullptr, nullptr);
    wm_areas[WM_AREA_CONTENT]->add_child(grid, false);
    static WM_GRID* refilled;
    static int32_t clicks;
    refilled = grid;
    clicks = 0;
    auto fill = [](WM_GRID* target, WM_STYLE_SET* cell_style) {
        for (int32_t row = 0; row < 4; ++row) {
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            target->get_cell_rect(0, row, &x1, &y1, &x2, &y2);
            target->set_cell_object(
                0, row,
                new WM_BUTTON(cell_style, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), "Sort", nullptr,
                              [](WM_SCREEN_OBJECT*, void*, int32_t) -> int32_t {
                                  ++clicks;
                                  refilled->clear(true);
                                  return 0;
                              },
                              nullptr, row, WM_BUTTON_EVENT_CLICK));
        }
    };
    fill(grid, &style);
    frame();
    click_centre(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid->row_count, 0);
    EXPECT_TRUE(wm_state.removed.empty());
    fill(grid, &style);
    frame();
    click_centre(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}));
    EXPECT_EQ(clicks, 2);
}

// Outside any step an object goes at once; a busy one waits, hidden and off
// the popup list, and leaves the waiting list when deleted by other means.
TEST_F(RemovalInCallback, OnlyABusyObjectWaitsForItsDeletion)
{
    int32_t gone = 0;
    auto* idle = new BOX(10, 10, 20, 20, 0xFF000000u);
    idle->deleted = &gone;
    wm_destroy(idle);
    EXPECT_EQ(gone, 1);

    auto* busy = new BOX(10, 10, 20, 20, 0xFF000000u);
    busy->deleted = &gone;
    wm_add_popup(busy, wm_areas[WM_AREA_CONTENT], false);
    ++busy->busy;
    wm_destroy(busy);
    wm_destroy(busy);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(busy->shown);
    EXPECT_FALSE(wm_state.popups.contains(busy));
    EXPECT_EQ(wm_state.removed.count(), 1);
    wm_delete_removed_objects();
    EXPECT_EQ(gone, 1) << "still busy";
    --busy->busy;
    wm_delete_removed_objects();
    EXPECT_EQ(gone, 2);
    EXPECT_TRUE(wm_state.removed.empty());

    auto* deleted_directly = new BOX(10, 10, 20, 20, 0xFF000000u);
    ++deleted_directly->busy;
    wm_destroy(deleted_directly);
    --deleted_directly->busy;
    delete deleted_directly;
    EXPECT_TRUE(wm_state.removed.empty());
}

}  // namespace
