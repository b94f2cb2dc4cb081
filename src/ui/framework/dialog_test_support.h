#pragma once
// Test code: the dialogs' tests run on the window manager's bench in the
// default skin the build made, loaded from a copy in a folder of their own,
// and picture a rectangle of the screen against testdata/gallery.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/framework/dialog_base.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace dialog_test {

namespace fs = std::filesystem;

// The player list panels' lists point at the players of the database they
// were made in, which each test deletes at its end: every test of a program
// that uses this bench leaves them empty, as opening another game does.
class FORGET_LISTED_PLAYERS : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { forget_listed_players(); }
};
inline const bool listed_players_forgotten = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FORGET_LISTED_PLAYERS);
    return true;
}();

struct RECT {
    int32_t left, top, right, bottom;  // inclusive
    bool contains(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

inline RECT rect_of(const WM_SCREEN_OBJECT* object)
{
    return {object->x, object->y, object->x + object->width - 1, object->y + object->height - 1};
}

// Compares the rectangle of the screen with testdata/gallery/<name>.png.
inline ::testing::AssertionResult snapshot(const char* name, const RECT& r)
{
    return wm_test::WM_TEST_BENCH::snapshot(name, r.left, r.top, r.right, r.bottom);
}

// The bench with the default skin loaded; the clock stands still.
class SKINNED_BENCH : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A death test's child runs SetUp again and dies before TearDown:
        // its folder goes inside the parent's, which the parent removes.
        const char* parent = std::getenv(PARENT_FOLDER);
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(parent && *parent ? parent : tmp && *tmp ? tmp : "/tmp") +
                              "/duva_dialog_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        if (!parent || !*parent)
            setenv(PARENT_FOLDER, root.c_str(), 1);
        for (const char* sub : {"custom", "prefs"})
            fs::create_directories(root / sub);
        FOLDER fonts;
        ASSERT_TRUE(fonts.set_path("$FONTDATA"));
        const fs::path data = fs::path(fonts.path).parent_path();
        // The skin is read from a copy, so its cache file lands here.
        std::error_code error;
        fs::copy(data / "skins", root / "custom" / "skins", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        set_macro("$MYCUSTDATA", root / "custom");
        set_macro("$MYAPPDATA", data);
        set_macro("$MYPREFDATA", root / "prefs");
        start_font_system();
        ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0));
        wm_test::WM_TEST_BENCH::step_clock(0);
    }
    void TearDown() override
    {
        shutdown_font_system();
        if (const char* parent = std::getenv(PARENT_FOLDER); parent && root == parent)
            unsetenv(PARENT_FOLDER);
        fs::remove_all(root);
    }
    static constexpr const char* PARENT_FOLDER = "DUVA_DIALOG_TEST_FOLDER";
    static void set_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }
    // A key pressed and released, a frame after each.
    static void key(SDL_Keycode sym)
    {
        wm_test::WM_TEST_BENCH::key(sym, true);
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::key(sym, false);
        wm_test::WM_TEST_BENCH::frame();
    }
    // A left click at the point, a frame after each step.
    static void click(int32_t x, int32_t y)
    {
        wm_test::WM_TEST_BENCH::move_mouse(x, y);
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        wm_test::WM_TEST_BENCH::frame();
    }
    static void click_centre(const WM_SCREEN_OBJECT* object)
    {
        click(object->x + object->width / 2, object->y + object->height / 2);
    }
    static void frames(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            wm_test::WM_TEST_BENCH::frame();
    }
    // Clicks into the edit, empties it and types the text a character a
    // frame.
    static void type_into(WM_SCREEN_OBJECT* object, const char* text)
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
        ASSERT_NE(edit, nullptr);
        click_centre(edit);
        key(SDLK_END);
        while (edit->length() > 0) {
            const int32_t before = edit->length();
            key(SDLK_BACKSPACE);
            if (edit->length() == before)
                break;
        }
        for (const char* p = text; *p; ++p) {
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            wm_test::WM_TEST_BENCH::send(event);
            frames(1);
        }
        frames(1);
    }
    // Opens the list box and clicks its item with the caption.
    static void choose_list_item(WM_SCREEN_OBJECT* object, const char* caption)
    {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        ASSERT_NE(list, nullptr);
        click_centre(list);
        frames(2);
        for (int32_t i = 0; i < list->popup->item_count; ++i) {
            WM_BUTTON* item = list->popup->get_item(i);
            if (item != nullptr && std::string(item->get_text()) == caption) {
                if (item->shown) {
                    click_centre(item);
                } else {
                    press_widget(item, false);
                    list->close_popup(true);
                }
                frames(2);
                return;
            }
        }
        ADD_FAILURE() << "no item " << caption;
    }
    // Clicks the bottom button with the caption.
    static void press_dialog_button(DIALOG_BASE* on, const char* caption)
    {
        for (const DIALOG_BUTTON_SLOT& slot : on->buttons) {
            if (slot.button != nullptr && slot.caption != nullptr && std::string(slot.caption) == caption) {
                click_centre(slot.button);
                frames(3);
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption;
    }

    SKIN_STATE_GUARD guard;
    wm_test::WM_TEST_BENCH bench;
    fs::path root;
};

}  // namespace dialog_test
