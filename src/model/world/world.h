#pragma once
// The top of a loaded game's league data. The DATABASE owns one WORLD; the
// world owns the language table, the geography, the schools, the
// ethnicities, the leagues, the associations, the scheduled games, the league
// events, the games in progress and the real-time score updates, and carries
// the current date and every game-wide setting. Every id turns into its
// record through the world.

#include <cstdint>

#include "model/world/transfer_settings.h"
#include "model/world/world_settings.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class CITY;
class CONTINENT;
class DATABASE;
class GAME;
class IMAGE;
class LEAGUE;
class LEAGUE_EVENT;
class NATION;
class PERSON_ETHNICITY;
class REGION;
class SCHEDULED_GAME;
class SCHOOL;
class STATE;
class STORYLINE_ENGINE;

// One entry of the language (name-pool) table.
struct WORLD_LANGUAGE {
    int32_t id = 0;
    KELM_STRING name;
};

constexpr int32_t LEAGUE_CACHE_SIZE = 200;
constexpr int32_t NATION_NAME_CACHE_SIZE = 20;
constexpr int32_t WORLD_KEY_LENGTH = 50;

class WORLD : public DATA_DEVICE_CLIENT {
public:
    explicit WORLD(DATABASE* database);
    ~WORLD() override;
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    // The world.dat record (world_file.cpp). The caller sets
    // storyline_engine first; both clear it.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // ---- The games-in-progress file's body: the real-time day state, the
    // running games and the score ticker (world_file.cpp). A loaded day
    // starts paused.
    bool write_real_time_state(DATA_DEVICE* device);
    bool read_real_time_state(DATA_DEVICE* device);
    // One running game: its scheduled game's id, park id, designated-hitter
    // switch and game record. Writing keeps the game going and marks its
    // scheduled game in progress; reading rebuilds it into the running
    // games. A game id that names no unplayed, not yet running game is
    // refused.
    bool write_running_game(GAME* game, DATA_DEVICE* device);
    bool read_running_game(DATA_DEVICE* device);
    // Deletes the running games; their scheduled games are no longer in
    // progress.
    void drop_running_games();

    // ---- Commissioner password (world_file.cpp). Held as a salted slow
    // hash: commissioner_password_key carries the parameters,
    // commissioner_password the hash; both empty when there is none.
    bool commish_password_is_empty() const;
    // Null or empty removes the password. Sets commissioner_logged_in;
    // false when no hash could be made, and then the old password and the
    // logged-in state stay as they were.
    bool set_commish_password(const char* password);
    bool check_commish_password(const char* entered);
    // The period's summary for every human-run club (sim_emails.cpp):
    // with create the in-game message and a new e-mail text, with send the
    // e-mail to each manager with an address when the world has a sender
    // address. sent and failed count the e-mails; errors collects each
    // failure's text and a line break.
    void make_sim_emails(bool create, bool send, CALENDAR_DATE from, int32_t* sent, int32_t* failed,
                         KELM_STRING* errors);

    // ---- Adding. A record id of 0 or below gets the highest id of its list
    // plus one (1 for an empty list). False only for a missing argument.
    bool add_continent(CONTINENT* continent);
    bool add_nation(NATION* nation);
    bool add_state(STATE* state, NATION* nation);
    bool add_city(NATION* nation, CITY* city, STATE* state);
    bool add_region(REGION* region);
    bool add_ethnicity(PERSON_ETHNICITY* ethnicity);
    bool add_school(SCHOOL* school);  // keeps the school's own id
    void delete_ethnicities();
    // Africa, Asia, Europe, North America, Oceania, South America with ids 1
    // to 6, only when there is no continent yet.
    void add_default_continents();

    // ---- Finding by id; none when not found.
    CONTINENT* get_continent(int32_t id) const;
    NATION* get_nation(int32_t id) const;
    NATION* get_nation_at(int32_t index) const;
    STATE* get_state(int32_t id);  // sorts the states by id on first use
    CITY* find_city_by_id(int32_t id) const;
    CITY* get_city(int32_t nation_id, int32_t city_id) const;
    REGION* get_region(int32_t id) const;
    SCHOOL* get_school(int32_t school_id) const;
    // Some ten million asks a season, nearly all of a league already in the
    // cache: one unsigned test both bounds the id and finds it there, in
    // line, and only the rest is a call.
    LEAGUE* get_league(int32_t league_id)
    {
        if (static_cast<uint32_t>(league_id) < static_cast<uint32_t>(LEAGUE_CACHE_SIZE))
            if (LEAGUE* league = league_cache[league_id])
                return league;
        return find_league(league_id);
    }
    // The first nation flagged as the USA; 0 when none is.
    int32_t get_usa_nation_id() const;
    // Replaces the nations' language mixes and basic facts (population,
    // quality, continent, main language, capital) with the tables built into
    // the program; nations without rows keep their facts and lose their mix
    // (nation_tables.cpp).
    void apply_built_in_nation_tables();

    // ---- Finding by name, without regard to case; 0 or none when a name is
    // missing, empty or not found.
    int32_t get_nation_id_by_name(const char* name);
    int32_t get_continent_id_by_name(const char* name) const;
    int32_t get_region_id_by_name(const char* name) const;
    REGION* find_region(const char* name) const;
    int32_t get_state_id_by_name(const char* name) const;
    int32_t get_state_id_by_name_in_nation(const NATION* nation, const char* name) const;
    // Searches the current world (the one being read, or last read).
    static STATE* find_state_by_name(const char* name);
    int32_t get_city_id_by_name(const char* city_name, int32_t nation_id) const;

    // ---- Texts and pictures of a nation. Each text getter writes the next of
    // its three result slots: a caller may hold three results of one getter.
    const KELM_STRING& get_nation_name(int32_t id);
    const KELM_STRING& get_nation_abbreviation(int32_t id);
    const KELM_STRING& get_nation_demonym(int32_t id);
    // No such nation: a shared empty picture while the world has nations.
    const IMAGE* get_nation_flag(int32_t id) const;

    // ---- Lists of references; the caller owns the list, not the records.
    void copy_nations(PTRARRAY* list) const;
    void get_states_of_nation(PTRARRAY* list, int32_t nation_id) const;
    void get_nations_of_region(PTRARRAY* list, int32_t region_id) const;
    void get_cities_of_region(PTRARRAY* list, const REGION* region) const;
    void get_region_cities_of_nation(PTRARRAY* list, const NATION* nation, const REGION* region) const;
    // The cities a league's clubs may be placed in, largest population
    // first: the region's (the list emptied first; none for an unknown
    // region), or the nation's appended to what the list holds and the whole
    // list sorted (nothing appended for an unknown nation).
    void list_region_cities(PTRARRAY* list, int32_t region_id) const;
    void list_nation_cities(PTRARRAY* list, int32_t nation_id) const;

    // ---- League summaries.
    bool league_has_human_team(int32_t league_id);
    // Average number of affiliates per team of the league, rounded.
    int32_t count_league_affiliates(int32_t league_id);

    // ---- Random choices for person creation.
    // Kinds: 0 and 5 default players, 1 draft pool, 2 international
    // amateurs, 3 international established players, 4 default players half
    // the time (always in a league with a home region), else the league's
    // nation. A feeder league always uses its default table.
    int32_t pick_birth_nation(int32_t kind, int32_t league_id);
    // The exclusion lists hold PLAYER_ORIGIN entries (either may be null).
    int32_t pick_nation_by_quality(int32_t excluded_nation_id, const PTRARRAY* excluded_1,
                                   const PTRARRAY* excluded_2) const;
    SCHOOL* pick_school(int32_t city_id, bool college, int32_t league_id, int32_t nation_id);

    // ---- Sorts of the nation table (each clears nations_sorted_by_id).
    void sort_nations_by_name(bool ascending);
    void sort_nations_by_abbreviation(bool ascending);
    void sort_nations_by_continent(bool ascending);
    void sort_nations_by_population(bool ascending);
    void sort_nations_by_league_count(bool ascending);
    void sort_nations_by_team_count(bool ascending);
    void sort_nations_by_player_count(bool ascending);
    void sort_nations_by_quality(bool ascending);
    void sort_nations_by_demonym();
    // Descending by id; lets get_nation search by halves.
    void sort_nations_by_id();
    void sort_cities_by_population();
    void sort_regions();

    // Deletes every score update; nothing is shown of the ticker afterwards.
    void clear_score_updates();

    // ---- League events and scheduled games (world_calendar.cpp). Neither
    // list ever loses a slot: removal sets a mark, the next add reuses the
    // first marked slot, and an id is the 1-based slot. A league id of 0
    // means any league where noted.
    void add_event(const CALENDAR_DATE& date, int32_t type, int32_t league_id, const char* text);
    // Type -1: any type below 29 (not the periodic awards).
    bool is_event_today(bool include_finished, int32_t league_id, int32_t type);
    bool is_draft_on_date(int32_t league_id, const CALENDAR_DATE& date);
    // within_days 0: no limit.
    bool is_event_upcoming(int32_t type, int32_t league_id, int32_t within_days);
    LEAGUE_EVENT* find_event(int32_t league_id, int32_t type);
    LEAGUE_EVENT* find_event_today(int32_t league_id);
    LEAGUE_EVENT* find_event_on_date(int32_t league_id, const CALENDAR_DATE& date);
    bool mark_events_over_today(int32_t type, int32_t league_id);
    bool mark_events_done(int32_t league_id, int32_t type);
    // Marks the event deleted and over; it keeps its slot and id. False for
    // an id that names no event.
    bool delete_event(int32_t event_id);
    // A custom event of the league (type 0, "New Custom Event" unless named)
    // appended to the list, never put in a deleted slot: a deleted event
    // stays listed with its id. Its id (the new count) comes back; 0 when the
    // list cannot grow.
    int32_t append_custom_event(int32_t league_id, const CALENDAR_DATE& date, const char* name);
    // A new date and name for the event; false (nothing changed) for an id
    // that names no event, a deleted one, a date that is no real day, or a
    // null name.
    bool edit_event(int32_t event_id, const CALENDAR_DATE& date, const char* name);

    void add_scheduled_game(SCHEDULED_GAME* game);  // takes ownership
    // The same for a run of games added together: the slots before
    // *search_from (0 at the run's start) were free of removed games when
    // last looked, and the caller removes no game until the run ends, so
    // each game's search starts where the last one stopped.
    void add_scheduled_game(SCHEDULED_GAME* game, int32_t* search_from);
    // additions_only: only spring-training, playoff and added-later games.
    void delete_league_games(int32_t league_id, bool additions_only);
    void delete_spring_training_games(int32_t league_id);
    // An exhibition game called off before it was played leaves the
    // schedule; false, and nothing changed, for a game of any other kind, a
    // played one or one not on this world's schedule.
    bool delete_exhibition_game(SCHEDULED_GAME* game);
    // An exhibition between two clubs of any leagues on the schedule, today
    // at 19:00 in the home club's league with its sub-league's designated
    // hitter rule; from_dialog marks one the user started (flag_a, flag_b).
    // Null, and nothing added, when either club is missing or deleted, or
    // both are the same.
    SCHEDULED_GAME* add_exhibition_game(int32_t home_team_id, int32_t away_team_id, bool from_dialog);
    bool league_has_games(int32_t league_id);
    bool generate_league_schedule(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                                  int32_t series_length, bool balanced, bool interleague, int32_t game_type,
                                  bool check_format);
    // Games of other leagues against the league's teams belong to it too.
    void get_games_on_date(PTRARRAY* list, int32_t league_id, const CALENDAR_DATE& date);
    uint16_t count_games_on_date(int32_t league_id, const CALENDAR_DATE& date);
    SCHEDULED_GAME* find_all_star_game(int32_t league_id);
    bool team_has_game_on_date(const CALENDAR_DATE& date, int32_t team_id);
    // The team's first not deleted game of that day (either side), played
    // or not; null on an off-day.
    SCHEDULED_GAME* get_team_game_on_date(int32_t team_id, const CALENDAR_DATE& date) const;
    // Played, not deleted games of the team (either side) on that date.
    int32_t count_team_games_on_date(int32_t team_id, const CALENDAR_DATE& date) const;
    // Not deleted games of the team, played or not: of one game type (-1
    // any), and at home (1), away (2) or both (0).
    int32_t count_team_games(int32_t team_id, int32_t game_type, int32_t where) const;
    // The game of that 1-based id; null when the id is out of range or its
    // slot is empty or deleted (a deleted slot may be reused).
    SCHEDULED_GAME* get_scheduled_game(int32_t game_id) const;
    void get_playoff_games_between(PTRARRAY* list, int32_t team_a, int32_t team_b);
    int32_t count_unplayed_games_before(int32_t team_id, const CALENDAR_DATE& date);
    int32_t count_days_without_game(const CALENDAR_DATE& end_date, int32_t team_id);

    // ---- The day loop (day_loop.cpp; advance_world is declared in
    // day_loop.h). Plays the unplayed games of the current date; the average
    // milliseconds per game, or -1 when none was played.
    int32_t sim_todays_games(bool show_progress);
    // Real-time games still running are played to their end and today's
    // other games silently; games of the watched game's teams stay unplayed.
    void finish_games_in_progress();

    // ---- The real-time day (real_time_day.cpp). Starts today's games that
    // may start, beside the watched game (or none), and sets the clock to the
    // user's league's first game; false when games already run or none could
    // start.
    bool start_real_time_day(SCHEDULED_GAME* watched);
    // Once per frame: the clock moves on by the whole seconds since the last
    // advance times the speed (nothing before 1000 ms), the games catch up,
    // finished games go and due ones start; when none is left the next day
    // starts while latest_date_simulated is ahead, else the mode stops.
    // Always false.
    bool run_real_time_step();
    // The watched game moved the clock: every other game catches up.
    void advance_real_time_games_to(int32_t clock);
    void start_due_real_time_games();
    bool real_time_game_blocked(const SCHEDULED_GAME* game) const;
    // A game runs while the real-time day plays it or the game screen holds
    // it: either way nobody may start, manage or quick-play it, nor another
    // game of its clubs.
    bool is_game_running(const SCHEDULED_GAME* game) const;
    bool team_in_running_game(int32_t team_id) const;
    // The game screen's mark of its game: set when the screen takes a game,
    // cleared when it lets that one go (another game's release leaves it).
    void hold_screen_game(const GAME* game);
    void let_go_screen_game(const GAME* game);
    // Finishes and deletes the games that are over; true when one went.
    bool remove_finished_games();
    int32_t count_score_updates(int32_t league_id) const;
    // The running game (today's played game of his league) in which the
    // active human manager's team plays; null when none.
    GAME* find_user_running_game() const;
    SCHEDULED_GAME* find_user_game_played_today();

    // ---- Associations (world_associations.cpp). A new association, named
    // "Pro Baseball Association", takes the rules and draft dates of the
    // highest-rated of the leagues (the list is sorted by
    // avg_rating_overall, highest first), gives them to every league and
    // builds new pick orders; its id is returned. A dissolved association
    // keeps its slot and its league list, but no league or draft names it.
    int32_t create_default_association(PTRARRAY* leagues);
    void dissolve_association(int32_t association_id);

    // ---- Pending user actions (pending_actions.cpp). True when the day may
    // end; otherwise a status notice names what is open.
    bool check_unfinished_events();
    // No regular-season (playoff) game of the league, neither played nor
    // deleted, is dated today or later.
    bool regular_season_over(int32_t league_id);
    bool playoffs_over(int32_t league_id);

    // ---- Periodic steps (periodic_steps.cpp).
    void update_players_daily();
    void update_persons_daily();
    void update_human_managers_daily();
    void do_daily_league_checks();
    void run_ai_general_managers();
    void process_daily_transactions();
    void run_ai_trades();
    void do_weekly_rankings();
    void do_weekly_news();
    void do_monthly_updates();
    void do_new_year();
    void auto_manage_all_rosters(int32_t mode);
    void update_league_values();
    // Empties the list, then adds the league transactions (LEAGUE_TRANS,
    // references) of the team since its league's last offseason.
    void collect_team_transactions(PTRARRAY* list, int32_t team_id);
    // A sum of 100 is kept; all 0 become 50, 15, 5, 30; otherwise each
    // weight becomes its share of 100, halves away from zero.
    void normalise_evaluation_weights();

    // ---- League events and season milestones (season_events.cpp).
    void process_season_events();
    void process_league_events();
    void start_playoffs();

    // ---- Scouting and retirements of the periodic steps (staff and player
    // folders: world_scouting.cpp, world_retirements.cpp).
    // The scouting run over the players of one league (0: all): the agency
    // and the scouting director of every human-run organisation refresh or
    // make their reports. force (1, the new year's update) skips the season
    // and two-week gates. Only whole-world runs move the last-run date.
    void update_scouting_reports(int32_t league_id, int32_t force);
    // The agency and every human organisation's director scout these newly
    // made players (PLAYER), whatever the settings.
    void scout_players(const PTRARRAY& players);
    // The date of the last whole-world scouting run: kept in the world's
    // reserved date, which nothing else reads, so that it survives a save.
    CALENDAR_DATE& last_scouting_run_date() { return reserved_date; }
    // The players' retirements and Hall of Fame inductions (null: all leagues).
    void process_retirements(class LEAGUE* league);
    // Age-based retirement of the coaches, each replaced by a new one of
    // the same job (null: the free-agent coaches).
    void process_coach_retirements(class LEAGUE* league);
    // Fills coach_candidates with the retired players of 35 to 59 who have
    // not turned coach.
    void collect_retired_players_for_coaching();

    // ---- Members, in declaration order.
    PTRARRAY languages;            // WORLD_LANGUAGE, owned; sorted by name
    PTRARRAY continents;           // owned
    PTRARRAY nations;              // owned
    PTRARRAY nation_name_cache;    // references, at most NATION_NAME_CACHE_SIZE
    PTRARRAY states;               // owned
    PTRARRAY cities;               // owned
    PTRARRAY regions;              // owned
    PTRARRAY schools;              // owned
    PTRARRAY ethnicities;          // PERSON_ETHNICITY, owned
    DATABASE* database = nullptr;  // the owner
    LEAGUE* league_cache[LEAGUE_CACHE_SIZE] = {};
    uint8_t nation_cache_seeded = 0;
    uint8_t usa_cached = 0;
    uint8_t commissioner_logged_in = 0;  // never stored
    // Until the password is typed again the commissioner is locked out.
    void lock_commissioner() { commissioner_logged_in = 0; }
    KELM_STRING world_key;
    uint8_t clock_jumped = 0;
    CALENDAR_DATE current_date;
    CALENDAR_DATE last_automation_date;
    CALENDAR_DATE reserved_date;
    PTRARRAY leagues;              // owned
    PTRARRAY scheduled_games;      // owned; id = 1-based slot
    PTRARRAY league_events;        // owned; id = 1-based slot
    PTRARRAY coach_candidates;     // retired players, references; never stored
    PTRARRAY associations;         // owned; id = 1-based slot
    WORLD_SETTINGS settings;
    FTP_SETTINGS ftp_league_file_upload;
    FTP_SETTINGS ftp_league_file_download;
    FTP_SETTINGS ftp_report_upload;
    FTP_SETTINGS ftp_team_file_upload;
    EMAIL_SETTINGS email;
    MYSQL_SETTINGS mysql;
    KELM_STRING commissioner_password;      // hash, hexadecimal
    KELM_STRING commissioner_password_key;  // hash parameters
    // Set by the caller only for one world.dat read or write.
    STORYLINE_ENGINE* storyline_engine = nullptr;
    PTRARRAY games_in_progress;    // GAME, owned
    PTRARRAY score_updates;        // SCORE_UPDATE, owned

    // Real-time day simulation state. rts_running is the one flag of a
    // running real-time day: the per-frame step, the ticker, the menus and
    // the pages all read it (a second flag for the same thing was never set,
    // and the day stood still).
    uint8_t rts_running = 0;
    int32_t rts_speed = 1;                  // simulated seconds per real second
    int32_t rts_saved_speed = 1;
    int32_t rts_last_shown_update = -1;
    int32_t rts_clock = 0;                  // seconds of the simulated day
    uint32_t rts_last_tick = 0;
    uint32_t rts_last_refresh = 0;
    uint32_t rts_last_broadcast = 0;
    int32_t rts_kept_value = 60;
    SCHEDULED_GAME* rts_watched_game = nullptr;
    // The game the game screen holds; not stored. Kept as values so that a
    // mark left by a screen that went without a word is never read through.
    struct SCREEN_GAME_MARK {
        const GAME* game = nullptr;
        const SCHEDULED_GAME* scheduled = nullptr;
        int32_t teams[2] = {0, 0};
    } screen_game;
    int32_t webcast_game_id = 0;  // the scheduled game the webcast follows; not stored

    CALENDAR_DATE latest_date_simulated;
    uint8_t nations_sorted_by_id = 0;  // nations descending by id while set
    uint8_t states_sorted_by_id = 0;   // states ascending by id while set

private:
    // get_league past its cached hits: the search of the list, which caches
    // what it finds.
    LEAGUE* find_league(int32_t league_id);
    void make_world_key();
    void build_language_table();
    void set_transfer_defaults();
    NATION* find_usa_nation() const;
    void seed_nation_name_cache();
    const KELM_STRING& next_nation_text(int which, int32_t id);

    // Three rotating result slots for each nation text getter.
    KELM_STRING nation_text_slots[3][3];
    uint8_t nation_text_next[3] = {};
};

// The world being read from world.dat, or last read; the geographic readers
// and the region lookups resolve ids through it. Null when none.
extern WORLD* current_world;

// The open game's world; else current_world. Null when neither exists.
WORLD* get_game_world();
