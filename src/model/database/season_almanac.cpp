/*
 * Gathers a season's reports into news/almanac_<year> of the league folder. A registered builder
 * writes the reports, then a list file in the import/export folder names each file with a letter
 * for its report folder. move_files_to_almanac() first has the style sheet and pictures put in
 * place, then goes through the list once per category and moves or copies the files. The builder
 * and the skin name come through function pointers that other code registers beforehand; without a
 * builder no almanac is made.
 */
#include "model/database/season_almanac.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "model/database/database.h"
#include "model/database/report_tree.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/text_draw.h"
#include "platform/text_file.h"

// The names must match REPORT_IMAGE_COUNT: too many do not compile, while too few leave null
// pointers at the end that copy_named_files() would pass on as file names.
const char* const report_image_names[REPORT_IMAGE_COUNT] = {
    "bg_bottom.jpg", "bplogo.jpg", "dot1.png", "dot1.gif", "menu_wide.jpg", "pixel.gif", "duz_bg.jpg",
    "duz_box.png", "duz_logo_bottom.jpg", "tie_hitter.jpg", "tie_pitcher.jpg", "report_header.jpg",
    "duz_bottom_bar.png", "rating_bar_00.png", "rating_bar_01.png", "rating_bar_02.png",
    "rating_bar_03.png", "rating_bar_04.png", "rating_bar_05.png", "rating_bar_06.png",
    "rating_bar_07.png", "rating_bar_08.png", "rating_bar_09.png", "rating_bar_10.png",
    "rating_bar_11.png", "rating_bar_12.png", "rating_bar_13.png", "rating_bar_14.png",
    "rating_bar_15.png", "rating_bar_16.png", "rating_bar_17.png", "rating_bar_18.png",
    "rating_bar_19.png", "rating_bar_20.png", "star_gold.png", "star_half_gold.png", "star_silver.png",
    "star_half_silver.png", "base_0_0_0.png", "base_0_0_1.png", "base_0_1_0.png", "base_0_1_1.png",
    "base_1_0_0.png", "base_1_0_1.png", "base_1_1_0.png", "base_1_1_1.png", "facebook_16.png",
    "facebook_32.png", "facebook_64.png", "twitter_16.png", "twitter_32.png", "twitter_64.png",
    // The frame and shadow pieces the in-game view draws panel and shadowed tables with.
    "panel1_tl.png", "panel1_tm.png", "panel1_tr.png", "panel1_l.png", "panel1_m.png", "panel1_r.png",
    "panel1_bl.png", "panel1_bm.png", "panel1_br.png", "shadow_right.png", "shadow_bottom.png",
    "shadow_corner.png", "shadow_end_left.png", "shadow_end_top.png",
};

const char* const report_script_names[REPORT_SCRIPT_COUNT] = {"sorttable.js", "datecheck.js"};

namespace {

ALMANAC_REPORT_BUILDER report_builder = nullptr;
SKIN_NAME_PROVIDER skin_name_provider = nullptr;

constexpr int LIST_LINE_SIZE = 1024;
const char almanac_file_list[] = "reports_set_season_almanac_files.txt";

// What the almanac does with each folder of the files list: where the
// listed files go inside the almanac folder (null: the almanac folder
// itself), and whether they are moved or copied.
struct ALMANAC_CATEGORY {
    // The first character of a list line, and also the key by which report_tree_folder() finds the
    // source folder.
    char letter;
    const char* destination;
    bool move;
};

// A line "b", tab, "x.html" for 2031 is moved from the folder of 'b' to
// news/almanac_2031/leagues/x.html. Lines with a letter that is not in this table are ignored.
const ALMANAC_CATEGORY almanac_categories[] = {
    {'a', nullptr, false},
    {'b', "leagues", true},
    {'c', "teams", true},
    {'d', "players", true},
    {'e', "box_scores", false},
    {'f', "game_logs", true},
    {'g', "coaches", true},
    {'h', "history", true},
    {'i', "images", false},
    {'s', "images/person_pictures", false},
    {'t', "images/team_logos", false},
    {'u', "images/league_logos", false},
};

// news/almanac_<year> of the league folder; the news folder must exist.
bool enter_almanac_folder(const DATABASE* database, int32_t year, FOLDER* folder, const char** failure)
{
    // Works on the caller's FOLDER, so the database's league folder keeps its path.
    folder->copy_path(database->league_folder);
    if (!folder->enter_sub_folder("news", false)) {
        *failure = "move_files_to_almanac - could not open /news folder";
        return false;
    }
    char name[32];
    snprintf(name, sizeof(name), "almanac_%d", year);
    // Created when missing; a second run for the same year enters the same folder and adds to it.
    if (!folder->enter_sub_folder(name, true)) {
        *failure = "move_files_to_almanac - could not open almanac folder";
        return false;
    }
    return true;
}

// Enters each "/"-separated part, creating it.
bool enter_path(FOLDER* folder, const char* path)
{
    // For "images/team_logos" the first round takes 6 characters and steps over 7, slash included;
    // the second takes the remaining 10 and ends at the terminator. If a part cannot be entered,
    // the folder stays at the last part reached.
    char part[64];
    while (*path) {
        const char* slash = strchr(path, '/');
        size_t length = slash ? static_cast<size_t>(slash - path) : strlen(path);
        snprintf(part, sizeof(part), "%.*s", static_cast<int>(length), path);
        if (!folder->enter_sub_folder(part, true))
            return false;
        path += length + (slash ? 1 : 0);
    }
    return true;
}

// A line that counts: a letter, a tab and a name.
bool is_list_line(const char* line)
{
    // The length is tested first, so line[1] exists. A letter and a tab alone have length 2 and do
    // not count, which leaves at least one character for the name.
    return strlen(line) > 2 && line[1] == '\t';
}

// The list names files of the report folders; a name that could reach
// another folder (a path, "..") is not one the report set wrote.
bool is_plain_file_name(const char* name)
{
    // Both kinds of slash are refused, and ".." anywhere in the name, so "a..b.html" is skipped
    // too.
    return name[0] != '\0' && std::strpbrk(name, "/\\") == nullptr && std::strstr(name, "..") == nullptr;
}

// Without overwrite, a file already at the destination is kept. The result of a single copy is not
// looked at, so one missing picture does not stop the rest.
void copy_named_files(const char* const* names, int count, bool overwrite, const FOLDER* destination,
                      const FOLDER* source)
{
    if (!destination || !source)
        return;
    for (int i = 0; i < count; ++i)
        if (overwrite || !destination->file_exists(names[i]))
            source->copy_file(names[i], destination, names[i]);
}

}  // namespace

void set_almanac_report_builder(ALMANAC_REPORT_BUILDER builder)
{
    report_builder = builder;
}

void set_skin_name_provider(SKIN_NAME_PROVIDER provider)
{
    skin_name_provider = provider;
}

void copy_report_images(bool overwrite, const FOLDER* destination, const FOLDER* source)
{
    copy_named_files(report_image_names, REPORT_IMAGE_COUNT, overwrite, destination, source);
}

void copy_report_scripts(bool overwrite, const FOLDER* destination, const FOLDER* source)
{
    copy_named_files(report_script_names, REPORT_SCRIPT_COUNT, overwrite, destination, source);
}

// The files are moved only after the builder reports success; otherwise the list could be one from
// an earlier run.
void create_season_almanac(int32_t year)
{
    if (report_builder && report_builder(year))
        move_files_to_almanac(year);
}

// False means that there is no database or folder, no list, or no almanac folder. An empty list
// counts as success, and files that could not be moved do not change the result.
bool move_files_to_almanac(int32_t year)
{
    DATABASE* database = current_database;
    if (!database || !database->import_export_folder || !database->league_folder)
        return false;
    TEXT_FILE list;
    if (!list.open(database->import_export_folder, almanac_file_list, TEXT_FILE_READ, false)) {
        error_msgbox("move_files_to_almanac - could not open file list");
        return false;
    }
    char line[LIST_LINE_SIZE];
    int32_t lines = 0;
    // A first pass just to size the progress bar; it counts every line, including ones skipped
    // later.
    while (list.read_line(line, sizeof(line)))
        ++lines;
    // Ends before the almanac folder is entered, so an empty list leaves no empty almanac behind.
    if (lines == 0) {
        list.close();
        close_progress_bar_dialog();
        return true;
    }
    FOLDER almanac;
    const char* failure = nullptr;
    if (!enter_almanac_folder(database, year, &almanac, &failure)) {
        list.close();
        error_msgbox(failure);
        return false;
    }
    // One step for ten files: 250 lines give 25 steps.
    open_progress_bar_dialog("Please wait...", "Moving files to almanac...", lines / 10, false);
    // The result is ignored: without a style sheet or pictures the reports are still moved.
    copy_almanac_style_files(database->images_folder, year);
    int32_t handled = 0;
    for (const ALMANAC_CATEGORY& category : almanac_categories) {
        const FOLDER* source = report_tree_folder(database, category.letter);
        // Without a source or destination folder only this category is passed over; the others
        // still go on.
        if (!source)
            continue;
        FOLDER destination(almanac);
        if (category.destination && !enter_path(&destination, category.destination))
            continue;
        // The list was read to its end by the count or by the category before, so it is opened
        // again to start at the first line.
        list.close();
        if (!list.open(database->import_export_folder, almanac_file_list, TEXT_FILE_READ, false))
            break;
        while (list.read_line(line, sizeof(line))) {
            if (!is_list_line(line) || line[0] != category.letter)
                continue;
            const char* name = line + 2;
            if (!is_plain_file_name(name))
                continue;
            if (category.move)
                source->rename_file(name, &destination, name);
            else
                source->copy_file(name, &destination, name);
            // Counts files tried, whether or not the move or copy worked.
            if (++handled % 10 == 0)
                step_progress_bar();
        }
    }
    list.close();
    close_progress_bar_dialog();
    return true;
}

bool copy_almanac_style_files(const FOLDER* images_folder, int32_t year)
{
    clear_progress_bar_hints();
    const DATABASE* database = current_database;
    if (!images_folder || !database || !database->league_folder)
        return false;
    // The pictures go into a subfolder named like the source folder; without a name there is none
    // to enter.
    KELM_STRING images_name(images_folder->get_name());
    if (images_name.is_empty())
        return false;
    FOLDER almanac;
    const char* failure = nullptr;
    if (!enter_almanac_folder(database, year, &almanac, &failure))
        return false;
    const char* skin = skin_name_provider ? skin_name_provider() : nullptr;
    FOLDER templates;
    // A missing templates folder or skin is no failure: only the skin's own files are left out,
    // and the general pictures are still copied.
    bool have_templates = templates.set_to_macro("$MYCUSTDATA", false, nullptr, true) &&
                          templates.enter_sub_folder("templates", false);
    char name[256];
    if (have_templates && skin) {
        // A skin "dark" takes styles_dark.css and stores it as styles.css, so the name in the
        // almanac is the same for every skin.
        snprintf(name, sizeof(name), "styles_%s.css", skin);
        templates.copy_file(name, &almanac, "styles.css");
    }
    FOLDER almanac_images(almanac);
    if (!almanac_images.enter_sub_folder(images_name.c_str(), true))
        return false;
    FOLDER template_images(templates);
    if (have_templates && skin && template_images.enter_sub_folder("images", false)) {
        snprintf(name, sizeof(name), "duz_bg_%s.jpg", skin);
        template_images.copy_file(name, &almanac_images, "duz_bg.jpg");
    }
    // Must follow the skin's background: duz_bg.jpg is in the picture list as well, and copying
    // without overwrite keeps the skin's version.
    copy_report_images(false, &almanac_images, images_folder);
    char title[32];
    snprintf(title, sizeof(title), "Almanac %d", year);
    // Comes after the copying, which brings in the menu_wide.jpg that the title is drawn on.
    stamp_almanac_menu_images(&almanac_images, title);
    return true;
}

// Draws the title into the menu pictures and saves them under the same names. A picture that is
// missing or cannot be loaded is skipped; with a null folder both are, and the result is false.
bool stamp_almanac_menu_images(const FOLDER* folder, const char* title)
{
    bool written = false;
    for (const char* name : {"menu.jpg", "menu_wide.jpg"}) {
        if (!folder || !folder->file_exists(name))
            continue;
        IMAGE image;
        if (!load_jpeg_image_file(&image, 0, 0, true, folder, name))
            continue;
        draw_styled_text(&image, 10, 48, 0xFFFFFFFFu, 0, 0, 0, 15, 15, title, 0);
        written = save_jpeg_image_file(&image, 90, false, folder, name);
    }
    return written;
}
