/*
 * Sets up and tears down the world object that holds a game's league data, and passes its record
 * reads and writes on to the world file functions. The constructor ties each owning list to a
 * typed delete function, then fills in a new key, the language table and the transfer defaults;
 * the destructor empties the lists in a deliberate order. The global current_world is cleared at
 * both ends, and get_game_world falls back to it when the open database has no world.
 */
#include "model/world/world.h"

#include <strings.h>
#include <cstdio>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/player/person_ethnicity.h"
#include "model/pictures/face_styles.h"
#include "model/player/rating_scale.h"
#include "model/world/association.h"
#include "model/world/game_options.h"
#include "model/world/geography.h"
#include "model/world/school.h"
#include "model/world/world_file.h"
#include "model/world/score_update.h"
#include "platform/date_texts.h"
#include "platform/file_helpers.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

WORLD* current_world = nullptr;

// The open database's world wins, so a different world in current_world is not returned while that
// one exists.
WORLD* get_game_world()
{
    if (current_database && current_database->world)
        return current_database->world;
    return current_world;
}

namespace {

// The program version written into every world key.
constexpr int VERSION_MAJOR = 14;
constexpr int VERSION_MINOR = 7;
constexpr int VERSION_BUILD = 42;

// The language (name-pool) table; id 33 is not used.
struct LANGUAGE_ROW {
    int32_t id;
    const char* name;
};

constexpr LANGUAGE_ROW language_rows[] = {
    {0, "U.S. (Modern)"}, {1, "Hispanic"},      {2, "Japanese"},   {3, "Korean"},
    {4, "Chinese"},       {5, "Portugese"},     {6, "Dutch"},      {7, "German"},
    {8, "French"},        {9, "Italian"},       {10, "Scandinavien"}, {11, "Finnish"},
    {12, "Swedish"},      {13, "Russian"},      {14, "Czech"},     {15, "Polish"},
    {16, "Scottish"},     {17, "Arabic"},       {18, "Irish"},     {19, "African"},
    {20, "UK"},           {21, "Albanian"},     {22, "Serbian"},   {23, "Greek"},
    {24, "Turkish"},      {25, "Danish"},       {26, "Armenian"},  {27, "Indian"},
    {28, "Australian"},   {29, "Azerbaijan"},   {30, "Polynesian"}, {31, "Austrian"},
    {32, "Canadian"},     {34, "Filipino"},     {35, "Romanian"},  {36, "Indonesian"},
    {37, "Pakistani"},    {38, "Vietnamese"},   {39, "U.S. (Historical)"},
};

// The lists hand back untyped pointers, so the cast restores the type whose destructor must run. T
// has to be a complete type here, and the item must have been added as exactly that type.
template <class T>
void delete_as(void* item)
{
    delete static_cast<T*>(item);
}

int compare_language_names(const void* a, const void* b, void*)
{
    // The arguments are the entries themselves, not pointers to list slots as with qsort.
    // strcasecmp may return any magnitude, so the sign is reduced to -1, 0 or 1: a result of -5
    // gives 0 - 1 = -1.
    int result = strcasecmp(static_cast<const WORLD_LANGUAGE*>(a)->name.c_str(),
                            static_cast<const WORLD_LANGUAGE*>(b)->name.c_str());
    return (result > 0) - (result < 0);
}

void log_closing(const char* message)
{
    // Messages are logged before the step they name, so if closing breaks off, the last line tells
    // which list was being emptied.
    add_to_log_file("WORLD::~WORLD", message);
}

// A running game of the real-time day owns its options: the game goes
// first, as it may still read them while it closes.
void delete_running_game(void* item)
{
    GAME* game = static_cast<GAME*>(item);
    // The options pointer has to be taken out before the delete, because the game's memory cannot
    // be read afterwards.
    GAME_OPTIONS* options = game ? game->options : nullptr;
    delete game;
    delete options;
}

}  // namespace

WORLD::WORLD(DATABASE* owner)
    : nations(50, 200), states(50, 100), cities(100, 2000), regions(50, 200), schools(100, 1000),
      database(owner), scheduled_games(100, 1000)
{
    // nation_name_cache and coach_candidates get no callback, as they only refer to records that
    // other lists own; giving them one would delete those records twice.
    languages.delete_callback = delete_as<WORLD_LANGUAGE>;
    continents.delete_callback = delete_as<CONTINENT>;
    nations.delete_callback = delete_as<NATION>;
    states.delete_callback = delete_as<STATE>;
    cities.delete_callback = delete_as<CITY>;
    regions.delete_callback = delete_as<REGION>;
    schools.delete_callback = delete_as<SCHOOL>;
    ethnicities.delete_callback = delete_as<PERSON_ETHNICITY>;
    leagues.delete_callback = delete_as<LEAGUE>;
    scheduled_games.delete_callback = delete_as<SCHEDULED_GAME>;
    league_events.delete_callback = delete_as<LEAGUE_EVENT>;
    associations.delete_callback = delete_as<ASSOCIATION>;
    games_in_progress.delete_callback = delete_running_game;
    score_updates.delete_callback = delete_as<SCORE_UPDATE>;

    loaded_data_version = -1;
    current_world = nullptr;

    make_world_key();
    // This date doubles as the date of the last scouting run, so a new world starts with one far
    // in the past.
    reserved_date.set_date(1, 1, 1);
    build_language_table();
    // The argument is the share left over: a beard frequency of 30 is passed as 70. No record has
    // been read yet, so this uses the default settings.
    set_beard_weights(100 - settings.beard_frequency);
    set_transfer_defaults();
}

WORLD::~WORLD()
{
    log_closing("Closing world object");
    log_closing("Closing games_in_progress");
    // Running games go first, while the leagues, nations and scheduled games they may refer to
    // still exist.
    games_in_progress.clear();
    log_closing("Closing languages");
    languages.clear();
    log_closing("Closing continents");
    continents.clear();
    log_closing("Closing nations");
    nations.clear();
    // The cache refers to nations that were just deleted, so it is emptied before anything can
    // look a name up in it.
    nation_name_cache.clear();
    log_closing("Closing states");
    states.clear();
    log_closing("Closing cities");
    cities.clear();
    log_closing("Closing regions");
    regions.clear();
    log_closing("Closing associations");
    associations.clear();
    log_closing("Closing leagues");
    leagues.clear();
    log_closing("Closing schedule");
    scheduled_games.clear();
    log_closing("Closing league_events");
    league_events.clear();
    log_closing("Closing schools");
    schools.clear();
    log_closing("Closing ethnicities");
    ethnicities.clear();
    log_closing("Running clear_score_updates");
    clear_score_updates();
    // Leaves no pointer to the freed world for get_game_world to return.
    current_world = nullptr;
    log_closing("Finished");
}

namespace {

// The rating display shows ratings on the scales of the world last read or
// written.
void hand_scales_to_display(const WORLD_SETTINGS& settings)
{
    set_rating_display_scales({settings.actual_ratings_scale, settings.potential_ratings_scale,
                               settings.other_ratings_scale, settings.staff_ratings_scale});
}

}  // namespace

bool WORLD::get_from_data_device(DATA_DEVICE* device)
{
    const bool ok = read_world_record(this, device);
    // Has to follow the read, which fills the settings. It runs after a failed read too, with
    // whatever the settings then hold, and the caller still gets the read's own result.
    hand_scales_to_display(settings);
    return ok;
}

bool WORLD::put_to_data_device(DATA_DEVICE* device)
{
    const bool ok = write_world_record(this, device);
    hand_scales_to_display(settings);
    return ok;
}

void WORLD::make_world_key()
{
    static const char characters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Leaves out the terminating zero: 63 bytes give 62 characters, and draws from 1 to 62 become
    // indexes 0 to 61.
    constexpr int32_t character_count = sizeof characters - 1;
    world_key = get_current_date_string(15);
    char version[40];
    snprintf(version, sizeof version, "_%d_%d_%d_", VERSION_MAJOR, VERSION_MINOR, VERSION_BUILD);
    world_key.append(version);
    char one[2] = {};
    // The version part, "_14_7_42_", takes 9 characters, so a date text of 10 would leave 31
    // random ones to reach 50. A key that is already long enough is not shortened.
    while (world_key.length() < WORLD_KEY_LENGTH) {
        one[0] = characters[random_1_to_n(character_count) - 1];
        // The second byte of one stays zero, so each append adds a single character.
        world_key.append(one);
    }
}

void WORLD::build_language_table()
{
    for (const LANGUAGE_ROW& row : language_rows) {
        WORLD_LANGUAGE* language = new WORLD_LANGUAGE;
        language->id = row.id;
        language->name.set(row.name);
        languages.add(language);
    }
    // After the sort a position says nothing about the id, so languages must be looked up by id.
    // Even in table order, id 34 sits at index 33.
    languages.sort(compare_language_names);
}

void WORLD::set_transfer_defaults()
{
    // A world may be made without a database and then gets an empty name. With one, league_name
    // must be set before the world is constructed to have an effect here.
    const char* game_name = database ? database->league_name.c_str() : "";
    settings.league_file_name.set(game_name);

    ftp_league_file_upload.league_file_name.set(game_name);
    // Only the transfer copy is turned into a valid file name; settings.league_file_name keeps the
    // name as given.
    make_valid_file_name(&ftp_league_file_upload.league_file_name, true);
    ftp_league_file_upload.remote_folder.set("/http-docs/your-league/files/");
    ftp_league_file_upload.files_url.set("http://www.example.com/your-league/files/");

    // Copied once the upload settings are complete, so both directions share file name, folder and
    // address. Later changes to one do not reach the other.
    ftp_league_file_download = ftp_league_file_upload;
    ftp_league_file_download.use_ftp = false;

    ftp_report_upload.remote_folder.set("/http-docs/your-league/reports/");
    ftp_report_upload.files_url.set("http://www.example.com/your-league/reports/");

    ftp_team_file_upload.remote_folder.set("/http-docs/your-league/team-files/");
}

void WORLD::clear_score_updates()
{
    score_updates.remove_all();
    // The mark returns to its starting value together with the emptied list, so it cannot point at
    // an update that is gone.
    rts_last_shown_update = -1;
}
