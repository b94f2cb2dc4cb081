#pragma once
// The root object of one game: it owns the lists of the game's records, the
// WORLD, the folders of the league folder and the league's settings file.
// Every record is addressed by a 1-based id, its position in its list; a
// removed record keeps its slot, marked deleted, until a purge.

#include <cstdint>

#include "model/historical/historical_import_settings.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class ASSOCIATION;
class COACH;
class CONFIG_FILE;
class CONTRACT_OFFER;
class HUMAN_MANAGER;
class INJURY;
class LEAGUE;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class PARK;
class PERSON;
class PERSON_NAME;
class PLAYER;
class SCOUTING_REPORT;
class STORYLINE_ENGINE;
class TEAM;
class TEXT_FILE;
class TRADE;
class WEATHER;

constexpr int DATABASE_ETHNICITIES = 40;
constexpr int DATABASE_CUSTOM_FOLDERS = 5;
// The custom folders in their stored order: database, jerseys, ballcaps,
// logos, photos.
constexpr int DATABASE_CUSTOM_JERSEYS_FOLDER = 1;
constexpr int DATABASE_CUSTOM_BALLCAPS_FOLDER = 2;
constexpr int DATABASE_CUSTOM_LOGOS_FOLDER = 3;
constexpr int DATABASE_CUSTOM_PHOTOS_FOLDER = 4;

class DATABASE : public DATA_DEVICE_CLIENT {
public:
    // name is the league folder's name; a trailing ".lg" (any case) is not
    // part of the league name. Null counts as empty.
    explicit DATABASE(const char* name);
    // Frees every list and object it owns. (Saving an open game on the way
    // out is the save code's, which is not here yet.)
    ~DATABASE() override;
    DATABASE(const DATABASE&) = delete;
    DATABASE& operator=(const DATABASE&) = delete;

    // A database is never stored as one record; its parts are stored file
    // by file.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Lookups by id: null for an id below 1 or beyond the list; else the
    // slot, which may be empty. Deleted records are returned too. The
    // player's, the team's, the park's and the league's are in line:
    // lineups, rosters, payrolls and the ratings ask them per player many
    // times a day, millions of times a season, and a call costs those
    // callers more than the look-up.
    TEAM* get_team(int32_t id) const
    {
        return id < 1 || id > teams.count ? nullptr : static_cast<TEAM*>(teams.data[id - 1]);
    }
    PLAYER* get_player(int32_t id) const
    {
        return id < 1 || id > players.count ? nullptr : static_cast<PLAYER*>(players.data[id - 1]);
    }
    COACH* get_coach(int32_t id) const;
    HUMAN_MANAGER* get_human_manager(int32_t id) const;
    TRADE* get_trade(int32_t id) const;
    PARK* get_park(int32_t id) const
    {
        return id < 1 || id > parks.count ? nullptr : static_cast<PARK*>(parks.data[id - 1]);
    }
    INJURY* get_injury(int32_t id) const;
    WEATHER* get_weather(int32_t id) const;
    MAIL_MESSAGE* get_message(int32_t id) const;
    // Null without a world.
    LEAGUE* get_league(int32_t league_id) const { return world ? world->get_league(league_id) : nullptr; }
    ASSOCIATION* get_association(int32_t id) const;

    // Appends the team (owned from then on; no slot is reused) and gives it
    // the new count as its id. Outside the database being created the team
    // is marked to have its logo and colours chosen.
    void add_team(TEAM* team);
    // Home cities from the league's region or each club's nation, the clubs
    // named after them (" College" or " HS" added at levels 9 and 10); team
    // id 0 places every club not marked to keep its city (city_placement
    // 100, 0) and then fills the divisions north to south or east to west,
    // any other id only that club. Nothing more is placed once the biggest
    // cities run out. Works on the creation database too (team_cities.cpp).
    void assign_team_cities(int32_t league_id, int32_t team_id);
    // Nicknames from team_nick_names.txt: with an out text one random line
    // into it; without, every club of the league not marked to keep its
    // city gets a line no other club of the league got (the marked ones are
    // unmarked and keep theirs; when the lines run out the rest keep
    // theirs). No file or no line: nothing changes (team_nick_names.cpp).
    void assign_team_nick_names(int32_t league_id, KELM_STRING* nickname = nullptr);
    // The id of the last team with exactly this name and nickname, deleted
    // ones included; 0 for a missing text, and 0 with an error box when no
    // team matches.
    int32_t get_team_id(const char* name, const char* nickname);

    // Team searches: from the last team to the first, exact and
    // case-sensitive; null for a missing or empty text.
    TEAM* find_team_by_abbreviation(const char* abbreviation) const;
    // The active team of current_database named "Houston Astros" in full.
    static TEAM* find_team_by_fixed_name();
    TEAM* find_team_by_hist_id(const char* hist_id, int32_t league_id, bool include_deleted) const;
    TEAM* find_team_by_hist_franchise_id(const char* franchise_id, int32_t league_id,
                                         bool include_deleted) const;
    // By the abbreviation a team had in the year; falls back to the
    // historical id among the league's active teams.
    TEAM* find_team_by_year_abbreviation(int32_t year, const char* abbreviation, int32_t league_id) const;

    // Removes the league with what hangs on it (league_removal.cpp): its
    // games and events are marked deleted, its players and coaches become
    // free agents (in the creation database its players are deleted), its
    // teams are marked deleted and the affiliations and league links that
    // point at them cut. With remove the league object goes from the world's
    // list; otherwise it stays there, marked deleted, its players released.
    // Nothing without a world.
    void delete_league(int32_t league_id, bool remove);

    // Frees the almanac entries of the league.
    void clear_almanac_list();
    // Lists the almanacs of the league: the names of the "almanac_" folders
    // of its news folder, lower-cased (database_init.cpp).
    void load_almanac_list();
    // Every active team without a park gets a generated one, every park
    // without a climate its weather, and the world one "Spring Ballpark"
    // without a home team; a second run adds nothing (newgame/team_parks.cpp).
    // Works on the current database.
    void create_parks_for_teams();
    // Players, staff, a pool of unsigned players and free-agent coaches for
    // one league added to a running game, then its values, rosters,
    // contracts and (a top league without inaugural draft) its clubs'
    // finances (newgame/fictional_teams.cpp). Works on the current database;
    // an id naming no league changes nothing.
    void fill_fictional_league(int32_t league_id);
    // The colour and logo pass over the world (newgame/random_logos.cpp):
    // every team not deleted (with flag 1 only those marked new, whose mark
    // it clears) gets colours from its nickname, a logo and its uniforms;
    // then every league its default colours and a logo.
    void create_team_logos(int32_t flag);
    // White and BLUE_3 for a league without colours, then a logo file of
    // the user's or a generated one.
    void ensure_league_logo(LEAGUE* league);
    // get_team_logo again for every team with a cached logo, so that a logo
    // file for the new season takes over (newgame/logo_files.cpp).
    void refresh_team_logos();

    // Writes the open game to its league folder (database_save.cpp); true
    // when the league's .dat files were written. With close, a successful
    // save also closes the game.
    bool save_database(bool close);
    // Frees every list of the game and the WORLD and clears is_open
    // (database_close.cpp). A closed database stays as it is.
    void close_database();
    // A game whose load failed halfway is dropped as it is: its destructor
    // must not save the half-read lists over the files.
    void forget_without_saving() { is_open = 0; }

    // Repairs the cross-references between teams, leagues, players, coaches
    // and scouting sets (consistency_pass.cpp). Runs after a load and before
    // a save; reports nothing.
    void check_consistency();

    // Reads world.dat of the league folder into a new WORLD (database_load.cpp).
    bool load_world();

    // ---- Record slots (database_records.cpp). A removed record keeps its
    // slot, marked deleted, until a purge; each add below frees the record of
    // a free slot and puts the new one there, else appends; the record's id
    // becomes its 1-based slot. Null records are ignored.
    void add_player(PLAYER* player);  // searches from the last slot back
    void set_coach(COACH* coach);
    void add_human_manager(HUMAN_MANAGER* manager);  // active when none is
    void add_trade(TRADE* trade);  // reuses closed trades no human must answer
    void set_park(PARK* park);
    void add_weather(WEATHER* weather);
    // Frees every report on the player held by a team or a scouting set.
    void delete_player_scouting_reports(int32_t player_id);
    // The periodic clean-up: every team drops its reports of earlier years
    // and those on deleted or retired players.
    void purge_old_scouting_reports();
    // A coach's report goes to his organisation's list; any other to the
    // scouting set of its scout.
    void add_scouting_report(SCOUTING_REPORT* report);
    SCOUTING_REPORT* find_scouting_report(int32_t scout_id, int32_t player_id) const;
    // Finders skip deleted players; null when nothing matches (and for an
    // empty historical id).
    PLAYER* find_player_by_hist_id(const char* hist_id) const;
    PLAYER* find_player_by_full_name(const char* full_name) const;  // the last match
    PLAYER* find_player_by_projection_id(int32_t projection_id) const;  // the first match
    // current_league_id, current_team_id and current_scouting_director_id
    // from the active human manager.
    void init_current_league_and_team();
    // These work on current_database.
    static void delete_player(PLAYER* player);  // keeps his slot and id
    // Drops the player's queued history lines and deletes his
    // "player_<id>_history.txt" from the players text folder when it is
    // there; nothing else in the folder is touched.
    static void remove_player_history(int32_t player_id);
    static PLAYER* clone_player(PLAYER* source);
    static void add_contract_offer(CONTRACT_OFFER* offer);
    static CONTRACT_OFFER* get_contract_offer(int32_t id);
    static int32_t find_spring_ballpark();
    // The first injury of current_database with exactly this diagnosis;
    // null for a missing or empty text (injury_tables.cpp).
    static INJURY* find_injury_by_name(const char* text);
    // The names database (newgame/names_database.cpp). find_name: the first
    // name of exactly this text, from the back with the flag, in the group
    // (-1 any). The adders append a name of weight 1 in group 0 whose id is
    // the new count; null for a null text.
    static PERSON_NAME* find_name(DATABASE* database, const char* text, bool from_end, int32_t group);
    // Links every player, coach and human manager to the name records his
    // ids name ("NULL" nicknames dropped; a missing first or last name
    // becomes "Jim" or "Unknown", a manager's an empty record of his own),
    // sets the default name ids, and marks deleted, pictures and all, every
    // player left called "Jim Unknown" or by the default last name.
    void initialize_names();
    // Merges the template file (a name inside $MYCUSTDATA/world_templates,
    // newgame/world_template.h) into the database: every id renumbered,
    // every date moved to the database's year, the geography matched by
    // name. The whole file is read and checked first: 0, with the database
    // as it was, when it cannot be opened, carries another marker or is
    // damaged anywhere; 1 when merged.
    static int32_t import_world_template(DATABASE* database, const char* file_name);
    static PERSON_NAME* add_first_name(DATABASE* database, const char* text);
    static PERSON_NAME* add_last_name(DATABASE* database, const char* text);
    static PERSON_NAME* add_nick_name(DATABASE* database, const char* text);
    // Names the person "Jim" "Unknown", the names of a filler player,
    // finding each once in the database (else adding it).
    static void get_default_names(DATABASE* database, PERSON* person);
    static TRADE* get_or_create_trade(int32_t first_team_id, int32_t second_team_id);
    static bool player_not_in_open_trade(int32_t player_id);
    static bool player_offered_in_trade(int32_t player_id, int32_t team_id);
    static bool player_requested_from_team(int32_t player_id, int32_t team_id);
    static void clear_trade_answer_flags();
    static void close_trades_sharing_players(TRADE* trade);

    // ---- Database-wide lookups and money texts (database_lookups.cpp). The
    // texts come from a ring of three per operation: copy one before the
    // same operation is asked three more times. Unknown ids give " " for
    // names, "-" for abbreviations, 0 for numbers. Without a database
    // argument the current database is meant.
    static const char* get_league_name(DATABASE* database, int32_t league_id);
    // The game's name (empty for null); its folder keeps the name it was
    // opened with, so nothing already saved moves.
    void set_name(const char* text);
    // The game's folder name ("<name>.lg").
    void get_folder_name(KELM_STRING* out) const;
    static const char* get_league_abbreviation(DATABASE* database, int32_t league_id);
    static int32_t get_league_level(DATABASE* database, int32_t league_id);
    // The strongest active top-level league (else the strongest active one);
    // on equal strength the later league in the world's list.
    static LEAGUE* get_main_league(DATABASE* database);
    // The league the user's screens show: the current league, or, when it
    // is gone (deleted since, or a stale id), the main league, which then
    // becomes the current one. Null only without any league.
    static LEAGUE* take_current_league(DATABASE* database);
    static const char* get_team_name(int32_t team_id, DATABASE* database, bool with_nickname);
    static const char* get_team_abbreviation(int32_t team_id, DATABASE* database);
    static const char* get_team_nickname(int32_t team_id);  // the name when it has none
    static const char* get_team_name_in_year(int32_t team_id, int32_t year);
    static const char* get_team_abbreviation_in_year(int32_t team_id, int32_t year);
    static int32_t get_team_league_id(int32_t team_id);
    // Active teams that are not all-star teams; league 0 means any league.
    static int32_t count_teams_of_nation(int32_t league_id, DATABASE* database, int32_t nation_id);
    static const char* get_player_name(int32_t player_id, bool with_nickname);
    // "$1,234" / "$-1,234.50": the amount times the world's currency rate.
    // 64 bits wide, so a season's sums print whole.
    static const char* format_money(DATABASE* database, int64_t amount);
    static const char* format_money_decimal(DATABASE* database, double amount);

    // ---- The shortlist (shortlist.cpp): the players the user marks in the
    // lists' check boxes and action menus, each once, in the order marked;
    // the list only points at them. Removing takes out every occurrence and
    // keeps the order of the rest. A null player changes nothing and is never
    // listed. The human managers' scouted-player lists are separate.
    void add_to_shortlist(PLAYER* player);
    void add_players_to_shortlist(const PTRARRAY& players);
    void remove_from_shortlist(const PLAYER* player);
    void clear_shortlist();
    bool is_shortlisted(const PLAYER* player) const;

    // ---- Exchange files of the import_export folder (src/model/exchange).
    // Each park (not deleted) as "<name>.prk", one bare park record, with
    // its two pictures; the counts in the text the caller shows.
    const char* export_ballpark_files();
    // Reads the .prk files of the folder named after this game's parks over
    // those parks.
    const char* import_ballpark_files(const FOLDER* source);
    // teams.csv, leagues.csv, nations.csv, cities.csv, players.csv,
    // coaches.csv and the statistics text files; false at the first file
    // that cannot be written whole.
    bool export_teams_and_leagues();
    // The shorter players.csv of the first league's rosters, that league's
    // parks by team abbreviation and the statistics by historical ids.
    void export_db();
    // Reads players.csv and coaches.csv (as export_teams_and_leagues writes
    // them) back into the game, then the statistics text files.
    bool import_db();
    // pecota_pitching.csv, then pecota_batting.csv of $MYCUSTDATA/projections
    // into the ratings and talents of the matching players of the first
    // league (projections_import.cpp); false when a file cannot be read.
    bool import_projections();
    // add_model_league_data.sql of the import_export folder: the leagues and
    // teams as rows of a database of league models (model_league_script.cpp).
    // year 0 is the loaded game, another a historical season; new_file
    // replaces the script, else it is appended to. False when it cannot be
    // written whole.
    bool generate_model_league_data_script(int32_t year, bool new_file);

    // ---- Team picture caches (team_picture_caches.cpp).
    // Frees the cached pictures of every team; nothing for a null database.
    static void free_team_images(DATABASE* database);
    // Asks for new face pictures of the team's players, coaches and human
    // managers that are neither deleted nor retired; while the database has
    // no players yet only the team's refresh-later flag is set. False for a
    // null team or database.
    static bool refresh_team_person_pictures(TEAM* team, DATABASE* database);

    // ---- Mail (mail_store.cpp). Stores the message (owned from then on) in
    // the first deleted slot, else appends it, and gives it to every human
    // manager who receives it; returns its id.
    int32_t add_mail_message(MAIL_MESSAGE* message, uint8_t highlighted);
    // First deleted slot, else appended; sets the recipient's id.
    void add_message_recipient(MESSAGE_RECIPIENT* recipient);
    // Marks the message deleted with every recipient's copy of it, so the
    // slot can be reused without the old readers finding the new message in
    // their boxes. False (nothing changed) for an id that names no message
    // or one already deleted.
    bool delete_mail_message(int32_t message_id);
    // A written league article stored as add_mail_message stores it; with
    // to_all_owners every human manager of its first league receives it
    // too. The id comes back (0, the draft deleted, when it cannot be
    // stored).
    int32_t add_league_news(MAIL_MESSAGE* draft, bool to_all_owners);
    // The yearly expiry by the world's news retention option.
    void expire_old_messages();
    // These work on current_database. Each empties out first (the manager
    // lookup only when there is an active manager; without one it returns 0
    // at once), fills it with what the box code selects, oldest day first,
    // then hype and id descending; the result is the count found.
    static int32_t get_manager_messages(PTRARRAY* out, int32_t box_code, bool unread_only, int32_t manager_id);
    static int32_t get_player_messages(int32_t box_code, PTRARRAY* out, int32_t player_id);
    static int32_t get_team_messages(int32_t box_code, PTRARRAY* out, int32_t team_id);
    static int32_t get_league_messages(int32_t box_code, PTRARRAY* out, int32_t league_id);
    static MESSAGE_RECIPIENT* find_manager_message(int32_t message_id, int32_t manager_id);

    // ---- New-year steps of the world (team_logo_reload.cpp).
    // Reads again the logo of every team that is not deleted and names a
    // logo file.
    void reload_team_logos();

    // The lists, in declared order. "view" lists hold pointers into an
    // owned list and never delete.
    PTRARRAY active_players;   // PLAYER, view: neither retired nor deleted
    PTRARRAY players;          // PLAYER, owned
    PTRARRAY teams;            // TEAM, owned
    PTRARRAY coaches;          // COACH, owned
    PTRARRAY names;            // PERSON_NAME, owned
    PTRARRAY* last_names_by_ethnicity[DATABASE_ETHNICITIES] = {};   // view
    PTRARRAY* first_names_by_ethnicity[DATABASE_ETHNICITIES] = {};  // view
    PTRARRAY human_managers;   // HUMAN_MANAGER, owned
    PTRARRAY parks;            // PARK, owned
    PTRARRAY messages;         // MAIL_MESSAGE, owned
    PTRARRAY message_recipients;  // MESSAGE_RECIPIENT, owned
    PTRARRAY scouting_sets;    // SCOUTING_SET, owned
    PTRARRAY contract_offers;  // CONTRACT_OFFER, owned
    PTRARRAY trades;           // TRADE, owned
    PTRARRAY trade_history;    // TRADE_LOG, owned
    PTRARRAY injuries;         // INJURY, owned
    PTRARRAY off_field_injuries;  // off-field injury kinds, owned
    PTRARRAY weather;          // WEATHER, owned
    PTRARRAY park_models;      // park models, owned
    PTRARRAY shortlist;        // PLAYER, view
    int32_t name_weight_totals[2 * DATABASE_ETHNICITIES] = {};  // last, then first names
    // The ids of "Jim" and "Unknown", the names of a filler person; -1 until
    // the linking of the names found them. Kept at run time only.
    int32_t default_first_name_id = -1;
    int32_t default_last_name_id = -1;
    // Empty name records of human managers whose stored name ids named no
    // name: they belong to no list of names and are never stored. Owned.
    PTRARRAY detached_names;

    WORLD* world = nullptr;                          // owned
    HUMAN_MANAGER* active_human_manager = nullptr;   // view
    PLAYER* temp_player = nullptr;                   // owned scratch player
    FOLDER* league_folder = nullptr;
    FOLDER stats_folder;

    // The league folder's sub-folders and the HTML tree (set up by
    // set_up_database_folders); owned, null until then.
    FOLDER* import_export_folder = nullptr;
    FOLDER* temp_folder = nullptr;
    FOLDER* ballcaps_folder = nullptr;
    FOLDER* jerseys_folder = nullptr;
    FOLDER* settings_folder = nullptr;
    FOLDER* html_folder = nullptr;
    // Where persons' profile and standard pictures lie; null when missing.
    FOLDER* profile_picture_folder = nullptr;
    FOLDER* standard_picture_folder = nullptr;
    FOLDER* real_time_sim_folder = nullptr;
    FOLDER* html_players_folder = nullptr;
    FOLDER* html_teams_folder = nullptr;
    FOLDER* html_coaches_folder = nullptr;
    FOLDER* html_leagues_folder = nullptr;
    FOLDER* box_scores_folder = nullptr;
    FOLDER* replays_folder = nullptr;
    FOLDER* game_logs_folder = nullptr;
    FOLDER* reports_folder = nullptr;
    FOLDER* html_temp_folder = nullptr;
    FOLDER* history_folder = nullptr;
    FOLDER* league_text_folder = nullptr;
    FOLDER* team_text_folder = nullptr;
    FOLDER* player_text_folder = nullptr;
    FOLDER* messages_folder = nullptr;
    FOLDER* images_folder = nullptr;
    FOLDER* team_logos_folder = nullptr;
    FOLDER* league_logos_folder = nullptr;
    FOLDER* person_pictures_folder = nullptr;
    FOLDER* hof_folder = nullptr;
    FOLDER* bb_cards_folder = nullptr;
    FOLDER* profile_pictures_folder = nullptr;
    FOLDER* kml_folder = nullptr;
    FOLDER* scripts_folder = nullptr;
    FOLDER* photos_folder = nullptr;
    // Optional folders chosen on the database information page: the custom
    // database folder (searched first for the text tables), jerseys,
    // ballcaps and two more. Users go through get_custom_folder.
    FOLDER* custom_folders[DATABASE_CUSTOM_FOLDERS] = {};
    // The world of an online league comes to its general managers as a
    // download: its custom folders were chosen on the commissioner's machine
    // and name places on this one. They are kept and saved as read, but used
    // only while this is set to 0 (no online league, or the active manager
    // has commissioner rights).
    uint8_t custom_folders_ignored = 0;
    // The custom folder, or null when none is set or they are ignored.
    const FOLDER* get_custom_folder(int32_t index) const;
    // The nation flags folder ("nation_flags", or "nation_flags_large") of
    // the custom database folder when it has one, else of
    // $MYCUSTDATA/database. False when neither exists.
    bool get_nation_flags_folder(FOLDER* folder, bool large) const;
    // The storylines switch of the game setup page: the database's and, when
    // it exists, the storyline engine's.
    void set_storylines_enabled(bool enabled);

    uint8_t prepare_league_logos = 1;
    // Raised while fictional teams are generated, a database is imported or
    // player histories are rebuilt: the computer's roster follow-ups then
    // move no dropped player and write no texts. Kept at run time only.
    uint8_t bulk_setup_in_progress = 0;

    // Options of the historical transactions.
    uint8_t hist_transaction_flags[2] = {1, 1};

    // Last choices of the simulation-module dialog.
    int32_t sim_module_league_ids[2] = {};
    int32_t sim_module_team_ids[2] = {};
    int32_t sim_module_mode = 0;
    int32_t sim_module_games = 162;
    // SIMULATION_BALLPARK and SIMULATION_OFF_DAYS (simulation_series.h).
    int32_t sim_module_ballpark = 0;
    int32_t sim_module_off_days = 1;

    // The average game length: minutes of the games of at most nine innings
    // summed, and their count. Kept at run time only.
    int32_t game_length_sum = 0;
    int32_t game_length_count = 0;
    // Injury counters that only grow: illnesses, setbacks, careers ended by
    // setbacks and talent lost to injuries. Kept at run time only.
    int32_t injury_illness_count = 0;
    int32_t injury_setback_count = 0;
    int32_t injury_setback_career_end_count = 0;
    int32_t injury_talent_loss_count = 0;
    // Running counters of the trade logic's choices, of talent changes and
    // of fired staff, printed by a league's developer report. Kept at run
    // time only. The firing counters count top-level teams and affiliates;
    // a top league's report sets them back to 0.
    int32_t trade_2ndbest_count = 0;
    int32_t trade_2ndbest_pitcher_count = 0;
    int32_t trade_2ndbest_prospect_count = 0;
    int32_t trade_block_2ndbest_count = 0;
    int32_t trade_block_prospect_count = 0;
    int32_t trade_star_prospect_count = 0;
    int32_t trade_starter_swap_count = 0;  // not printed by the report
    int32_t talent_increase_count = 0;
    int32_t talent_increase_ex_count = 0;
    int32_t talent_increase_sl_count = 0;
    int32_t talent_decrease_count = 0;  // decreases not caused by injuries
    int32_t talent_decrease_ex_count = 0;
    int32_t talent_decrease_sl_count = 0;
    int32_t talent_increase_batter_count = 0;
    int32_t talent_decrease_batter_count = 0;
    int32_t talent_increase_pitcher_count = 0;
    int32_t talent_decrease_pitcher_count = 0;
    int32_t staff_fired_count[2] = {};  // 0 top-level teams, 1 affiliates
    // Players retired by the yearly passes: in a league's pass and in the
    // pass of 1 January. Kept at run time only.
    int32_t retirements_with_league = 0;
    int32_t retirements_without_league = 0;
    // Zone chances of the games by fielding position, counted on hits and
    // on outs. Kept at run time only.
    int32_t zone_hit_chances[10] = {};
    int32_t zone_out_chances[10] = {};

    PTRARRAY players_staging;  // PLAYER, view: work lists of the player files
    PTRARRAY retired_staging;  // PLAYER, view
    PTRARRAY logo_sizes;       // int32 sizes in pixels, stored in the pointers
    uint8_t bb_cards_enabled = 1;
    uint8_t away_uniforms_enabled = 1;
    STORYLINE_ENGINE* storyline_engine = nullptr;  // owned
    PTRARRAY almanac_list;     // owned
    CONFIG_FILE* settings_file = nullptr;  // db.cfg, owned
    // The lowest and highest team id read from teams.dat, and two marks of
    // the consistency pass; -1 when unset.
    int32_t list_file_marks[4] = {-1, -1, -1, -1};
    KELM_STRING league_name;  // the game's name
    KELM_STRING folder_name;  // league_name + ".lg"
    uint8_t refresh_report_files = 0;
    uint8_t is_open = 0;
    int16_t data_platform = 0;  // platform marker of world.dat's header
    uint8_t storylines_enabled = 1;
    // Set during a forced storyline start: the league, team, player and
    // personnel conditions pass (the storyline's own 79 and 80 still apply).
    uint8_t ignore_storyline_conditions = 0;
    // Set by the loader for games of the oldest formats: team records end
    // after their history list, and the game is saved again afterwards.
    uint8_t legacy_generation = 0;
    // The lowest and highest league id read from world.dat; -1 when unset.
    int32_t lowest_league_id = -1;
    int32_t highest_league_id = -1;
    // Not stored: set when an inaugural draft has just ended, and while a
    // team file's changes are reconciled, so the team transaction texts of
    // that settling are not written (trades write none either); the day
    // loop clears it every day.
    uint8_t draft_aftermath = 0;
    // Not stored: the player most recently shopped to other teams; cleared
    // every day so that shopping him again on a new day counts as new.
    int32_t last_shopped_player_id = 0;
    // Not stored: the options the next historical import reads.
    HISTORICAL_IMPORT_SETTINGS historical_import;
    // Not stored: a running count of passed balls; a historical import adds
    // its season's real ones.
    int32_t passed_ball_count = 0;
};

// The game the user plays, and the one being created or imported; either may
// be null.
extern DATABASE* current_database;
// Makes the database current for a scope and puts the earlier one back:
// the record helpers reach the game through current_database, so work on
// another game (one being created, one being imported into) lends it.
class CURRENT_DATABASE_FOR {
public:
    explicit CURRENT_DATABASE_FOR(DATABASE* database) : earlier(current_database) { current_database = database; }
    ~CURRENT_DATABASE_FOR() { current_database = earlier; }
    CURRENT_DATABASE_FOR(const CURRENT_DATABASE_FOR&) = delete;
    CURRENT_DATABASE_FOR& operator=(const CURRENT_DATABASE_FOR&) = delete;

private:
    DATABASE* earlier;
};
extern DATABASE* creation_database;

// The data version of the world.dat being read or last read; -1 when none.
extern int32_t loaded_data_version;
// The result code of the last load; 0 after a database is constructed.
extern int32_t last_load_result;
// The league and team the user's screens show by default.
extern int32_t current_league_id;
extern int32_t current_team_id;
// The developer-tools mode, switched on for the whole run by the start-up
// switch "enable_developer_tools".
extern bool gs_developer_tools;

// Fills a database for a brand-new game: the world with its defaults, the
// installed tables. Returns the result of the last table read.
bool construct_database(DATABASE* database);
// The installed tables, from the game's custom database folder when it has
// one, else from $MYCUSTDATA/database. False, without a message, when the
// file is missing.
bool load_schools(DATABASE* database);
// Opens one of the installed tables for reading, from the same places;
// null when neither has it.
TEXT_FILE* open_database_table(const DATABASE* database, const char* name);
bool load_weather_table(DATABASE* database);

// Builds the league folder tree and the folder objects, registers $HTML,
// puts the installed default files in place and opens db.cfg. False when a
// folder object cannot be made, or when the HTML tree cannot be set up (the
// rest is still done).
bool set_up_database_folders(DATABASE* database);
// Points the league, team and player text files (transactions, news,
// injuries, ...) at the text folders of the game open now. Every program
// that plays days registers it at start-up; without it no text file is
// ever written.
void register_text_file_folders();
// Opens an address taken from the league's files (its website, league file
// or report pages) in the browser: only a web address (http, https) or a
// file of the league's report folders (the HTML tree and the almanacs).
// False when the address was refused.
bool open_league_address_in_browser(const DATABASE* database, const char* address);

// Points the folder at an existing macro path ("$MYCUSTDATA/stats") without
// creating anything. False, with the folder at "$APP", when the path does not
// exist or its macro is not registered: a run that has not registered a
// macro (tests, tools) must not end the program by naming it.
bool select_macro_folder(FOLDER* folder, const char* macro_path);

// The game's db.cfg, opened once and kept with the database; null (after
// the error box) when it cannot be opened or read.
CONFIG_FILE* game_settings_file(DATABASE* database);
