/*
 * Makes baseball card pictures for persons of the current game and keeps the number of each
 * person's card files in memory. create_bb_card finds the template, fills a PICTURE_BUILDER and
 * lets it write into the league's card folder; the request by person id and the Hall of Fame path
 * both end there. Counting works the other way round: a folder scan reads each file name, finds
 * the person it names and raises that person's count. The counts belong to one game at a time and
 * are cleared as soon as another game asks for them. create_bb_card raises no count itself.
 */
#include "model/pictures/baseball_cards.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <cstring>
#include <strings.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/pictures/person_photos.h"
#include "model/pictures/picture_builder.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/folder_tree.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"

namespace {

// The card counts of one game's persons by kind and id: they are counted
// from the card files when the game opens and at each year's end, never
// stored, and a count of another game is no count of this one.
const DATABASE* counted_game = nullptr;
// The kind is part of the key because ids are looked up per kind, so a player and a coach may
// share one. A person without an entry has no cards.
std::map<std::pair<int32_t, int32_t>, int16_t> card_counts;

// Looking up or changing a count goes through here, so a change of game empties the map first.
// Asking for game B after game A loses the counts of A, and going back to A starts from nothing
// until its files are counted again.
std::map<std::pair<int32_t, int32_t>, int16_t>& counts_of(const DATABASE* database)
{
    if (counted_game != database) {
        card_counts.clear();
        counted_game = database;
    }
    return card_counts;
}

std::map<std::pair<int32_t, int32_t>, int16_t>& counts_of_current_game()
{
    return counts_of(current_database);
}

void add_card_of(const DATABASE* database, const PERSON& person)
{
    // A first card creates the entry at 0. At 32767 the count stays where it is, since one more
    // would not fit.
    int16_t& count = counts_of(database)[{person.person_type, person.id}];
    if (count < INT16_MAX)
        ++count;
}

// Cuts blanks but no tabs or line breaks. Null and a text of blanks both give "", which the
// template search takes as no name.
std::string trimmed(const char* text)
{
    std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    const size_t last = value.find_last_not_of(' ');
    return value.substr(first, last - first + 1);
}

// A template name from an award, the cards dialog or the settings is a
// plain file name of the template folder.
bool plain_name(const std::string& name)
{
    return is_plain_file_name(name.c_str());
}

// Tries the present team, then a player's main team over his career, then the last team. The first
// two must be above 0 to be taken; last_team_id is returned as it is. The cast to PLAYER relies on
// the check of person_type just before it.
int32_t card_team(const PERSON& person)
{
    if (person.team_id > 0)
        return person.team_id;
    if (person.person_type == PERSON_TYPE_PLAYER) {
        const int32_t main_team = static_cast<const PLAYER&>(person).get_career_main_team();
        if (main_team > 0)
            return main_team;
    }
    return person.last_team_id;
}

// A person whose picture may be drawn by the face generator now.
bool may_render_for(PERSON& person, int32_t needed_status)
{
    DATABASE* database = current_database;
    // A status of 0 or above must be matched exactly. A negative one turns the test round: -1 lets
    // in a person whose picture_status is anything but -1. The database and its world are checked
    // before the world is used.
    return (needed_status < 0 ? person.picture_status != needed_status : person.picture_status == needed_status) &&
           facegen_is_active() && database && database->world &&
           world_draws_picture_for(*database->world, person);
}

std::string lower_case(const char* text)
{
    std::string value = text;
    for (char& c : value)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return value;
}

bool names_match(const PERSON& person, const std::string& first, const std::string& last)
{
    return !person.deleted && strcasecmp(person.get_last_name().c_str(), last.c_str()) == 0 &&
           strcasecmp(person.get_first_name().c_str(), first.c_str()) == 0;
}

// Players are searched before coaches and coaches before managers, and the first match wins. Of
// two persons called Joe Smith, the one found first gets the cards of both. Empty places in the
// lists are skipped.
PERSON* person_of_card(DATABASE* database, const std::string& first, const std::string& last)
{
    for (const PTRARRAY* list : {&database->players, &database->coaches, &database->human_managers})
        for (int32_t i = 0; i < list->count; ++i) {
            auto* person = static_cast<PERSON*>(list->get(i));
            if (person && names_match(*person, first, last))
                return person;
        }
    return nullptr;
}

// The user's cards are copied into the league's card folder and so lie in
// both: a name counted once (in counted) is not counted again.
void count_card_folder(DATABASE* database, const FOLDER* folder, int32_t year_limit, const FOLDER* copy_to,
                       std::vector<std::string>* counted)
{
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, ".png", false, FILTER_ENDS_WITH_NOCASE, true);
    if (!search)
        return;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (entry.is_directory)
            continue;
        std::string first, last;
        int32_t year = 0;
        if (!parse_bb_card_file_name(entry.name, &first, &last, &year))
            continue;
        // The limit itself is out: with 2014, a card of 2013 counts and one of 2014 does not. A
        // limit of -1 lifts the upper bound only; year 0, which is what a name without a number
        // gives, stays out.
        if (year <= 0 || (year_limit != -1 && year >= year_limit))
            continue;
        PERSON* person = person_of_card(database, first, last);
        if (!person)
            continue;
        const std::string lower = lower_case(entry.name);
        // The list holds lower-case names, so "Joe_Smith_2013.png" in one folder and
        // "joe_smith_2013.png" in the other are one card.
        if (std::find(counted->begin(), counted->end(), lower) != counted->end())
            continue;
        counted->push_back(lower);
        add_card_of(database, *person);
        // A card gets here only after the tests above, so one of nobody or beyond the limit is not
        // copied either. A file already in the target folder is kept as it is.
        if (copy_to && !copy_to->file_exists(entry.name))
            folder->copy_file(entry.name, copy_to, entry.name);
    }
    // The loop skips with continue and has no return, so a search that was begun reaches its end
    // call.
    FOLDER_SEARCH::end(search);
}

}  // namespace

std::string bb_card_file_name(const PERSON& person, int32_t year, const char* description)
{
    const KELM_STRING stem = person.get_photo_name_stem(false);
    if (stem.is_empty())
        return "";
    KELM_STRING name(stem.c_str());
    name.append("_");
    name.append(std::to_string(year).c_str());
    if (description && *description) {
        name.append("_");
        name.append(description);
    }
    // The description is free text, so the joined name is made valid as a whole: "../../x" loses
    // its slashes and ends as ".._.._x". The extension is added afterwards.
    make_valid_file_name(&name, true);
    std::string text = name.c_str();
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text + ".png";
}

std::vector<std::string> bb_card_template_candidates(int32_t year, const char* template_1, const char* template_2,
                                                     bool exact_names)
{
    std::vector<std::string> names;
    if (exact_names) {
        for (const char* name : {template_1, template_2})
            if (name && *name)
                names.push_back(std::string(name) + ".xml");
        return names;
    }
    // The order is the order of preference. "hof" with no second template in 2014 gives hof_2014,
    // hof_201, hof, default_2014, default_201 and default, each with ".xml".
    for (const std::string& base : {trimmed(template_1), trimmed(template_2), std::string("default")}) {
        if (base.empty())
            continue;
        names.push_back(base + "_" + std::to_string(year) + ".xml");
        // The division drops the last digit: 2014 gives 201, which serves every year from 2010 to
        // 2019.
        names.push_back(base + "_" + std::to_string(year / 10) + ".xml");
        names.push_back(base + ".xml");
    }
    return names;
}

// Walks from $MYCUSTDATA to the folder of the template set, picks the template, fills the builder
// and builds. No game, cards switched off, no world, no card folder or no person ends it silently;
// a folder that cannot be opened or a failed build shows an error box.
void create_bb_card(int32_t year, PLAYER* player, COACH* coach, HUMAN_MANAGER* manager, const char* description,
                    const char* template_1, const char* template_2, bool exact_names, const FOLDER* picture_folder,
                    const char* picture_file_name, bool away)
{
    DATABASE* database = current_database;
    if (!database || !database->bb_cards_enabled || !database->world || !database->bb_cards_folder)
        return;
    PERSON* person = player ? static_cast<PERSON*>(player)
                            : coach ? static_cast<PERSON*>(coach) : static_cast<PERSON*>(manager);
    if (!person)
        return;
    PICTURE_BUILDER builder;
    FOLDER& folder = builder.template_folder;
    if (!folder.set_to_macro("$MYCUSTDATA", false)) {
        error_msgbox("create_bb_card - could not open folder $MYCUSTDATA");
        return;
    }
    const KELM_STRING& set = gs_startup_settings.bb_cards_template_set;
    // The folders are entered one at a time so that the box can name the step that failed.
    for (const char* step : {"bb_cards", "templates", set.c_str()}) {
        // A set name is one folder of the templates folder.
        if (!plain_name(step) || !folder.enter_sub_folder(step)) {
            error_msgbox((std::string("create_bb_card - could not open folder ") + step).c_str());
            return;
        }
    }
    builder.images_folder.copy_path(&folder);
    if (!builder.images_folder.enter_sub_folder("images")) {
        error_msgbox("create_bb_card - could not open folder images");
        return;
    }

    // Templates go by the game's present year, while the file name further down takes the year
    // passed in. The two differ for a card of another season.
    const int32_t game_year = database->world->current_date.year;
    std::string chosen;
    for (const std::string& name : bb_card_template_candidates(game_year, template_1, template_2, exact_names)) {
        // Set before the test, so when no candidate exists the last one tried remains, which is
        // default.xml unless exact names are asked for. The build still runs with it.
        chosen = name;
        if (plain_name(name) && folder.file_exists(name.c_str()))
            break;
    }
    builder.template_file_name = chosen.c_str();
    builder.target_folder.copy_path(database->bb_cards_folder);
    builder.player = player;
    // The same order of player, coach, manager that chose the person above, so the builder gets
    // exactly one of them.
    builder.coach = player ? nullptr : coach;
    builder.manager = player || coach ? nullptr : manager;
    // The age is reckoned at the game's date; the stored age serves only when there is no date of
    // birth.
    builder.age = person->date_of_birth.is_set()
                      ? int32_t(person->date_of_birth.years_between(database->world->current_date))
                      : person->age;
    builder.team_id = card_team(*person);

    bool opened = false;
    const PROGRESS_DIALOG_HOOKS& dialog = registered_progress_dialog_hooks();
    // A dialog that is already open belongs to the caller and stays open. Only one opened here is
    // closed after the build, whether or not the build worked.
    if (!(dialog.is_open && dialog.is_open())) {
        const KELM_STRING& name = person->get_full_name(false);
        if (name.is_empty())
            open_progress_bar_dialog("Please wait...", "Creating baseball card...", 1, false);
        else
            open_progress_bar_dialog("Creating baseball card...", name.c_str(), 1, false);
        opened = true;
    }
    builder.target_file_name = bb_card_file_name(*person, year, description).c_str();
    builder.colour_mode = database->world->settings.face_color_mode;
    builder.description = description ? description : "";
    builder.away = away;
    const bool built = builder.build_picture(picture_folder, picture_file_name);
    if (opened)
        close_progress_bar_dialog();
    if (!built)
        error_msgbox("Could not build baseball card picture file", builder.error_text.c_str());
}

void create_person_bb_card(int32_t person_id, bool away, const char* description, const char* template_name,
                           int32_t year, int32_t person_type, bool exact_names)
{
    DATABASE* database = current_database;
    if (!database || !database->bb_cards_enabled)
        return;
    PLAYER* player = nullptr;
    COACH* coach = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    if (person_type == 1) {
        for (int32_t i = 0; i < database->coaches.count && !coach; ++i) {
            auto* candidate = static_cast<COACH*>(database->coaches.get(i));
            if (candidate && candidate->id == person_id)
                coach = candidate;
        }
    } else if (person_type == 2) {
        for (int32_t i = 0; i < database->human_managers.count && !manager; ++i) {
            auto* candidate = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
            if (candidate && candidate->id == person_id)
                manager = candidate;
        }
    } else if (person_type == 0) {
        // A player's id is his 1-based place, so id 5 is read at index 4 without a search. The
        // coaches and managers above are compared by id. An unknown person type leaves all three
        // pointers null and makes no card.
        player = static_cast<PLAYER*>(database->players.get(person_id - 1));
    }
    if (!player && !coach && !manager)
        return;
    create_bb_card(year, player, coach, manager, description, template_name, nullptr, exact_names, nullptr, nullptr,
                   away);
}

int32_t count_baseball_cards(const PERSON& person)
{
    const auto& counts = counts_of_current_game();
    // find is used because operator[] would add an entry for each person merely asked about.
    const auto found = counts.find({person.person_type, person.id});
    return found == counts.end() ? 0 : found->second;
}

void forget_baseball_cards(const DATABASE* database)
{
    // Counts held for another game are left alone, so closing an old game does not empty those of
    // the present one.
    if (database == counted_game) {
        card_counts.clear();
        counted_game = nullptr;
    }
}

void add_baseball_card(const PERSON& person)
{
    add_card_of(current_database, person);
}

void set_baseball_card_count(const PERSON& person, int32_t count)
{
    // The limits are applied before the cast: -5 becomes 0 and 40000 becomes 32767.
    counts_of_current_game()[{person.person_type, person.id}] =
        int16_t(count < 0 ? 0 : count > INT16_MAX ? INT16_MAX : count);
}

// Works in two stages. First a portrait goes into the Hall of Fame folder under the person's own
// picture name, drawn now or else copied from the stored picture. Then the card is built from the
// "hof" templates with that file as its portrait. The card is asked for even when neither way gave
// a portrait.
void create_hall_of_fame_picture(PLAYER* player, int32_t year)
{
    DATABASE* database = current_database;
    if (!player || !database || !database->hof_folder || !facegen_is_active())
        return;
    PERSON& person = *player;
    const std::string portrait = person.get_picture_file_name(true, false).c_str();
    const int32_t age = person.age;
    const int32_t main_team = player->get_career_main_team();
    if (person.picture_status == 0)
        create_person_picture_file(&person, false);
    const bool may_render = may_render_for(person, PICTURE_STATE_TO_DRAW);
    const bool redraw = person.face && person.picture_needs_update(false);
    bool made = false;
    if ((redraw || may_render) && face_generator_exists()) {
        CARD_PHOTO_REQUEST request;
        request.folder = database->hof_folder;
        request.file_name = portrait.c_str();
        request.width = 90;
        request.height = 135;
        request.colour_mode = database->world ? database->world->settings.face_color_mode : 0;
        request.age = age;
        request.team_id = main_team > 0 ? main_team : -1;
        request.background = false;
        request.away = false;
        // An empty name means that nothing was drawn, and the stored picture is used instead.
        made = !make_card_photo(&person, request).is_empty();
    }
    if (!made) {
        // The stored picture is copied only when it is a picture at all.
        const FOLDER* folder = person_picture_folder(database);
        IMAGE stored;
        if (folder && load_image(&stored, folder, portrait.c_str(), -1, -1))
            save_png_image_file(&stored, database->hof_folder, portrait.c_str());
    }
    create_bb_card(year, player, nullptr, nullptr, "Inducted to Hall of Fame", "hof", nullptr, false,
                   database->hof_folder, portrait.c_str(), false);
}

// Splits at the first two "_". "joe_2014.png" fails for want of a second one, "joe__2014.png"
// because the last name is empty. In the latter case both names have already been written, so the
// outputs mean nothing after false.
bool parse_bb_card_file_name(const char* file_name, std::string* first_name, std::string* last_name, int32_t* year)
{
    const std::string name = std::string(file_name ? file_name : "").substr(0, 255);
    const size_t first = name.find('_');
    if (first == std::string::npos)
        return false;
    const size_t second = name.find('_', first + 1);
    if (second == std::string::npos)
        return false;
    *first_name = name.substr(0, first);
    *last_name = name.substr(first + 1, second - first - 1);
    if (last_name->empty())
        return false;
    // The year follows the last name: "joe_smith_2014_all-star.png".
    *year = int32_t(std::strtol(name.c_str() + second + 1, nullptr, 10));
    // strtol stops at the first character that is no digit, so text after the year does not
    // matter. "joe_smith_card.png" still succeeds with year 0, and it is count_card_folder that
    // leaves it out.
    return true;
}

void update_bb_card_files(int32_t year_limit)
{
    DATABASE* database = current_database;
    if (!database)
        return;
    counts_of_current_game().clear();
    std::vector<std::string> counted;
    FOLDER user_cards;
    // The user's folder comes first: its cards are copied to the league's folder, and the shared
    // list keeps the second scan from counting them again. The true lets the folder be created
    // when it is missing.
    if (user_cards.set_to_macro("$MYCUSTDATA", false) && user_cards.enter_sub_folder("bb_cards", true))
        count_card_folder(database, &user_cards, year_limit, database->bb_cards_folder, &counted);
    if (database->bb_cards_folder)
        count_card_folder(database, database->bb_cards_folder, year_limit, nullptr, &counted);
}

void count_bb_cards_of_opened_game(DATABASE* database)
{
    if (!database)
        return;
    // Takes the game passed in, which need not be the current one, and makes it the owner of the
    // counts. Its persons must be loaded by now, since a card whose person is not found is not
    // counted.
    counts_of(database).clear();
    // Only counted: the user's cards reach the league's folder at the year's
    // end, and opening a game creates no folder.
    std::vector<std::string> counted;
    FOLDER user_cards;
    if (user_cards.set_to_macro("$MYCUSTDATA", false) && user_cards.enter_sub_folder("bb_cards", false))
        count_card_folder(database, &user_cards, -1, nullptr, &counted);
    if (database->bb_cards_folder)
        count_card_folder(database, database->bb_cards_folder, -1, nullptr, &counted);
}

void update_bb_card_files_at_year_end(int32_t year)
{
    // The limit is exclusive, so 2014 passes 2015: the cards of 2014 count and those of 2015 do
    // not.
    update_bb_card_files(year + 1);
}
