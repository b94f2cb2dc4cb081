/*
 * Builds and tears down one game's root object and answers its basic look-ups. The constructor
 * prepares empty lists, deciding through delete callbacks which of them free their records; the
 * destructor saves an open game first, then empties the views before the lists that own the
 * records. Id look-ups share one bounds-checked helper, while team searches by text walk the list
 * from its end, so the latest of several equal teams wins. Most work on the object's own lists,
 * but the fixed-name search reads the global current game. An id equals slot plus one, and the
 * look-ups depend on appending keeping it so.
 */
#include "model/database/database.h"

#include <strings.h>

#include <cstring>

#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/mail/mail_message.h"
#include "model/database/injury_tables.h"
#include "model/historical/historical_player_import.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/text/storyline_actors.h"
#include "model/text/storyline_engine.h"
#include "model/world/association.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

DATABASE* current_database = nullptr;
bool gs_developer_tools = false;
DATABASE* creation_database = nullptr;
int32_t loaded_data_version = -1;
int32_t last_load_result = 0;
int32_t current_league_id = 0;
int32_t current_team_id = 0;

namespace {

// The smallest grow step a list accepts.
constexpr int16_t minimum_grow_step = 1;

// Largest first; the constructor adds them in this order, so position 0 of logo_sizes is 110 and
// position 6 is 16.
const int32_t default_logo_sizes[] = {110, 90, 60, 50, 40, 25, 16};

// Lists hold bare void pointers, and deleting one of those would run no destructor. Each instance
// restores the record type first, so a list must hold exactly the type its callback names, and
// that type must be complete here, not just forward-declared.
template <typename RECORD>
void delete_as(void* item)
{
    delete static_cast<RECORD*>(item);
}

// Turns a 1-based id into a slot: with 30 records, id 1 reads index 0, id 30 reads index 29, and 0
// or 31 gives null. The cast is unchecked, so the caller must name the type the list really holds.
// A slot within range can itself be null.
template <typename RECORD>
RECORD* slot_of(const PTRARRAY& list, int32_t id)
{
    if (id < 1 || id > list.count)
        return nullptr;
    return static_cast<RECORD*>(list.get(id - 1));
}

// Gives the destructor's steps one common label in the log, so the last line written shows how far
// the closing got.
void log_closing(const char* message)
{
    add_to_log_file("DATABASE::~DATABASE", message);
}

// Guards the searches twice over: strcmp must not be given null, and an empty text would otherwise
// match the first team whose field happens to be empty.
bool is_empty_text(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

}  // namespace

// Leaves a closed, empty game: no world, no league folder, is_open at 0. Filling it is left to the
// creation and load functions.
DATABASE::DATABASE(const char* name)
    : active_players(1000), players(1000), teams(1000), coaches(1000), names(1000), human_managers(32),
      parks(1000), messages(1000), message_recipients(1000), scouting_sets(1000), contract_offers(1000),
      trades(1000), trade_history(1000), injuries(512), off_field_injuries(minimum_grow_step),
      weather(minimum_grow_step), park_models(1000), shortlist(minimum_grow_step),
      detached_names(minimum_grow_step), players_staging(minimum_grow_step), retired_staging(minimum_grow_step), logo_sizes(minimum_grow_step),
      almanac_list(minimum_grow_step), league_name(name)
{
    // A list owns its records exactly when it carries a delete callback; the
    // view lists (active players, the names by ethnicity, the shortlist, the
    // staging lists) never do.
    players.delete_callback = delete_as<PLAYER>;
    teams.delete_callback = delete_as<TEAM>;
    coaches.delete_callback = delete_as<COACH>;
    names.delete_callback = delete_as<PERSON_NAME>;
    detached_names.delete_callback = delete_as<PERSON_NAME>;
    human_managers.delete_callback = delete_as<HUMAN_MANAGER>;
    parks.delete_callback = delete_as<PARK>;
    scouting_sets.delete_callback = delete_as<SCOUTING_SET>;
    contract_offers.delete_callback = delete_as<CONTRACT_OFFER>;
    trades.delete_callback = delete_as<TRADE>;
    trade_history.delete_callback = delete_as<TRADE_LOG>;
    weather.delete_callback = delete_as<WEATHER>;
    messages.delete_callback = delete_as<MAIL_MESSAGE>;
    message_recipients.delete_callback = delete_as<MESSAGE_RECIPIENT>;
    injuries.delete_callback = delete_as<INJURY>;
    off_field_injuries.delete_callback = delete_as<OFF_FIELD_INJURY>;
    almanac_list.delete_callback = delete_as<KELM_STRING>;
    for (int i = 0; i < DATABASE_ETHNICITIES; ++i) {
        last_names_by_ethnicity[i] = new PTRARRAY(1000);
        first_names_by_ethnicity[i] = new PTRARRAY(1000);
    }

    temp_player = new PLAYER();

    // "Custom.LG" has length 9, so positions 6 to 8 go and "Custom" remains. The length must
    // exceed 3, so a name that is nothing but ".lg" is kept whole instead of becoming empty.
    int32_t length = league_name.length();
    if (length > 3 && strcasecmp(league_name.c_str() + length - 3, ".lg") == 0)
        league_name.remove_range(length - 3, length - 1);
    // Adding the suffix back after the cut gives one spelling: "Custom", "Custom.lg" and
    // "Custom.LG" all lead to the folder "Custom.lg".
    folder_name = league_name + ".lg";

    // The historical import reads its tables from the custom data, or from
    // the installed data when the user has none; nothing is created here.
    if (!select_macro_folder(&stats_folder, "$MYCUSTDATA/stats"))
        select_macro_folder(&stats_folder, "$MYAPPDATA/stats");

    // The number itself is stored in the pointer, not an address. This list must therefore never
    // get a delete callback, and readers cast the value back instead of following it.
    for (int32_t size : default_logo_sizes)
        logo_sizes.add(reinterpret_cast<void*>(intptr_t(size)));

    // Created last, because it receives this database and should find the lists, names and folders
    // above already set.
    storyline_engine = new STORYLINE_ENGINE(this, storyline_fetch_callback);
}

// Valid indexes are 0 to 4; 5 already gives null. The result still belongs to the database, and
// since set_custom_folder overwrites an existing record in place, a pointer kept from here shows
// the newly chosen path.
const FOLDER* DATABASE::get_custom_folder(int32_t index) const
{
    if (custom_folders_ignored || index < 0 || index >= DATABASE_CUSTOM_FOLDERS)
        return nullptr;
    return custom_folders[index];
}

// Both attempts move a local folder and copy it out only on success. The caller's folder thus
// stays as it was when the result is false, and the stored custom folder is never moved into its
// sub-folder.
bool DATABASE::get_nation_flags_folder(FOLDER* folder, bool large) const
{
    if (!folder)
        return false;
    const char* name = large ? "nation_flags_large" : "nation_flags";
    if (const FOLDER* custom = get_custom_folder(0)) {
        FOLDER candidate;
        candidate.copy_path(custom);
        if (candidate.enter_sub_folder(name)) {
            folder->copy_path(&candidate);
            return true;
        }
    }
    // Reached also when a custom database folder is set but lacks this sub-folder, so a custom set
    // with only the small flags still gets the large ones from here.
    FOLDER installed;
    if (!select_macro_folder(&installed, "$MYCUSTDATA/database") || !installed.enter_sub_folder(name))
        return false;
    folder->copy_path(&installed);
    return true;
}

void DATABASE::set_storylines_enabled(bool enabled)
{
    storylines_enabled = enabled ? 1 : 0;
    if (storyline_engine)
        storyline_engine->enabled = storylines_enabled;
}

// The order matters: saving needs the whole game, views must be emptied while their records still
// exist, and the global pointers are reset last. A game dropped through forget_without_saving has
// is_open at 0 and skips the save.
DATABASE::~DATABASE()
{
    forget_baseball_cards(this);
    forget_historical_folder_choice(this);
    log_closing("Calling clear_almanac_list");
    clear_almanac_list();

    // Saving an open game on the way out (and emptying it through the close
    // operation) belongs to the save code; until it exists the lists are
    // freed here directly.
    if (is_open) {
        log_closing("Saving database");
        save_database(true);
    }

    log_closing("Calling clear_database()");
    // Nulled at once, because league and association look-ups test this pointer and then answer
    // null instead of reading freed memory.
    delete world;
    world = nullptr;
    active_human_manager = nullptr;
    // These lists only point at players owned elsewhere. They are emptied before the owning list
    // is cleared below, so that none is left holding freed players.
    active_players.remove_all();
    shortlist.remove_all();
    players_staging.remove_all();
    retired_staging.remove_all();
    // The lists themselves were allocated in the constructor and are deleted here; the name
    // records in them belong to the names list, which frees them afterwards.
    for (int i = 0; i < DATABASE_ETHNICITIES; ++i) {
        delete last_names_by_ethnicity[i];
        delete first_names_by_ethnicity[i];
        last_names_by_ethnicity[i] = first_names_by_ethnicity[i] = nullptr;
    }
    for (PTRARRAY* list : {&players, &teams, &coaches, &names, &human_managers, &parks, &messages,
                           &message_recipients, &scouting_sets, &contract_offers, &trades, &trade_history,
                           &injuries, &off_field_injuries, &weather, &park_models})
        list->clear();
    forget_every_club_offer_places();
    is_open = 0;

    log_closing("Closing misc. objects");
    delete temp_player;
    temp_player = nullptr;
    delete league_folder;
    league_folder = nullptr;
    // Holds the addresses of the members, not their values, so the loop can null each member after
    // deleting it. Folders that were never set up are null, and deleting null does nothing.
    FOLDER** sub_folders[] = {
        &import_export_folder, &temp_folder, &ballcaps_folder, &jerseys_folder, &settings_folder,
        &html_folder, &real_time_sim_folder, &html_players_folder, &html_teams_folder, &html_coaches_folder,
        &html_leagues_folder, &box_scores_folder, &replays_folder, &game_logs_folder, &reports_folder,
        &html_temp_folder, &history_folder, &league_text_folder, &team_text_folder, &player_text_folder,
        &messages_folder, &images_folder, &team_logos_folder, &league_logos_folder, &person_pictures_folder,
        &hof_folder, &bb_cards_folder, &profile_pictures_folder, &kml_folder, &scripts_folder, &photos_folder,
    };
    for (FOLDER** folder : sub_folders) {
        delete *folder;
        *folder = nullptr;
    }
    for (FOLDER*& folder : custom_folders) {
        delete folder;
        folder = nullptr;
    }
    logo_sizes.remove_all();

    log_closing("Closing config_file");
    delete settings_file;
    settings_file = nullptr;

    log_closing("Closing storyline_engine");
    delete storyline_engine;
    storyline_engine = nullptr;

    log_closing("Finished");
    // Reset only when they point at this object: destroying a game that was being created leaves
    // the user's current game in place.
    if (current_database == this)
        current_database = nullptr;
    if (creation_database == this)
        creation_database = nullptr;
}

bool DATABASE::get_from_data_device(DATA_DEVICE*)
{
    return false;
}

bool DATABASE::put_to_data_device(DATA_DEVICE*)
{
    return false;
}

void DATABASE::clear_almanac_list()
{
    add_to_log_file("clear_almanac_list", "Closing alamanc list");
    almanac_list.clear();
}

COACH* DATABASE::get_coach(int32_t id) const
{
    return slot_of<COACH>(coaches, id);
}

HUMAN_MANAGER* DATABASE::get_human_manager(int32_t id) const
{
    return slot_of<HUMAN_MANAGER>(human_managers, id);
}

TRADE* DATABASE::get_trade(int32_t id) const
{
    return slot_of<TRADE>(trades, id);
}

INJURY* DATABASE::get_injury(int32_t id) const
{
    return slot_of<INJURY>(injuries, id);
}

WEATHER* DATABASE::get_weather(int32_t id) const
{
    return slot_of<WEATHER>(weather, id);
}

MAIL_MESSAGE* DATABASE::get_message(int32_t id) const
{
    return slot_of<MAIL_MESSAGE>(messages, id);
}

// Associations live in the world, not in a list of the database, hence the extra test before the
// usual slot look-up.
ASSOCIATION* DATABASE::get_association(int32_t id) const
{
    return world ? slot_of<ASSOCIATION>(world->associations, id) : nullptr;
}

// The id is read after the append: the 31st team gets id 31 and sits at index 30, where get_team
// looks for it. A null team or a failed append changes no id and sets no mark.
void DATABASE::add_team(TEAM* team)
{
    if (!team || !teams.add(team))
        return;
    team->team_id = teams.count;
    // The new-game logo step chooses colours and logo for marked teams; a
    // database being created gets them from its builder.
    if (this != creation_database)
        team->new_team = 1;
}

// Both texts are required, so a team without a nickname can't be found this way; such a call
// returns 0 without the error box. The id comes from the record itself, not from its position.
int32_t DATABASE::get_team_id(const char* name, const char* nickname)
{
    if (is_empty_text(name) || is_empty_text(nickname))
        return 0;
    for (int32_t i = teams.count - 1; i >= 0; --i) {
        const TEAM* team = static_cast<const TEAM*>(teams.get(i));
        if (team && std::strcmp(team->name.c_str(), name) == 0 && std::strcmp(team->nickname.c_str(), nickname) == 0)
            return team->team_id;
    }
    KELM_STRING message("DATABASE::get_team_id - unknown team name (");
    message.append(name);
    message.append(", ");
    message.append(nickname);
    message.append(")");
    error_msgbox(message.c_str());
    return 0;
}

// The deleted mark is not looked at, so a deleted team can be returned, and being later in the
// list it wins over an active one with the same abbreviation.
TEAM* DATABASE::find_team_by_abbreviation(const char* abbreviation) const
{
    if (is_empty_text(abbreviation))
        return nullptr;
    for (int32_t i = teams.count - 1; i >= 0; --i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        if (team && std::strcmp(team->abbr.c_str(), abbreviation) == 0)
            return team;
    }
    return nullptr;
}

// Static, so it searches current_database whatever object the caller has at hand, and gives null
// when no game is current.
TEAM* DATABASE::find_team_by_fixed_name()
{
    static const char fixed_name[] = "Houston Astros";
    if (!current_database)
        return nullptr;
    const PTRARRAY& list = current_database->teams;
    for (int32_t i = list.count - 1; i >= 0; --i) {
        TEAM* team = static_cast<TEAM*>(list.get(i));
        if (!team || team->deleted)
            continue;
        KELM_STRING full_name(team->name);
        // The space is added only along with a nickname, so a team whose name alone holds the full
        // text matches as well.
        if (!team->nickname.is_empty()) {
            full_name.append(" ");
            full_name.append(team->nickname.c_str());
        }
        if (std::strcmp(full_name.c_str(), fixed_name) == 0)
            return team;
    }
    return nullptr;
}

namespace {

// The member pointer selects which text of the team is compared, so both historical searches share
// one loop. The league must match exactly; 0 is no wildcard here.
TEAM* find_team_by_text(const PTRARRAY& teams, KELM_STRING TEAM::*field, const char* text, int32_t league_id,
                        bool include_deleted)
{
    if (is_empty_text(text))
        return nullptr;
    for (int32_t i = teams.count - 1; i >= 0; --i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        if (!team || team->league_id != league_id || (team->deleted && !include_deleted))
            continue;
        if (std::strcmp((team->*field).c_str(), text) == 0)
            return team;
    }
    return nullptr;
}

}  // namespace

TEAM* DATABASE::find_team_by_hist_id(const char* hist_id, int32_t league_id, bool include_deleted) const
{
    return find_team_by_text(teams, &TEAM::historical_id, hist_id, league_id, include_deleted);
}

TEAM* DATABASE::find_team_by_hist_franchise_id(const char* franchise_id, int32_t league_id,
                                               bool include_deleted) const
{
    return find_team_by_text(teams, &TEAM::historical_franchise_id, franchise_id, league_id, include_deleted);
}

// The whole list is tried by the year's abbreviation before the fallback starts, so any such match
// beats a team whose historical id equals the text, wherever the two stand in the list.
TEAM* DATABASE::find_team_by_year_abbreviation(int32_t year, const char* abbreviation, int32_t league_id) const
{
    if (is_empty_text(abbreviation))
        return nullptr;
    for (int32_t i = teams.count - 1; i >= 0; --i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        if (!team || team->deleted || team->league_id != league_id)
            continue;
        if (std::strcmp(team->get_abbreviation_in_year(year), abbreviation) == 0)
            return team;
    }
    return find_team_by_hist_id(abbreviation, league_id, false);
}
