#pragma once
// A member of a team's staff (general manager, manager, coaches, scouting
// director, scouts, trainer, owner) or an unemployed coach: a PERSON with a
// contract, abilities, game-management tendencies, role values, scouting
// tasks, a career of seasons and the job offers made to him. The coaches
// live in the database's coach list, addressed by 1-based id.

#include <cstdint>

#include "model/player/person.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class ID_CHANGE_MAP;
class SQLDB_TABLE;
class TEAM;
class TEAM_HISTORY;
struct WIN_LOSS_RECORD;

// The layout under which coaches.dat records are read; the loader sets it
// from the file header. Every save writes COACHES_FILE_VERSION.
constexpr int32_t COACHES_FILE_VERSION = 5;
extern int32_t coaches_file_version;

// First coaches.dat versions that store the opponent report switches, the
// coach's text and the random values.
constexpr int32_t COACH_OPPONENT_REPORTS_VERSION = 3;
constexpr int32_t COACH_TEXT_VERSION = 4;
constexpr int32_t COACH_RANDOM_VALUES_VERSION = 5;

constexpr int COACH_RESERVED_BYTES = 71;
constexpr int COACH_TEAM_FILE_RESERVED_BYTES = 18;
constexpr int COACH_RANDOM_VALUES = 10;
constexpr int32_t COACH_RANDOM_VALUE_MAX = 10000000;

// Staff job codes: what a coach holds (occupation), what an offer is for
// and the team's staff slots.
constexpr uint8_t STAFF_JOB_NONE = 0;
constexpr uint8_t STAFF_JOB_GENERAL_MANAGER = 1;
constexpr uint8_t STAFF_JOB_MANAGER = 2;
constexpr uint8_t STAFF_JOB_BENCH_COACH = 3;
constexpr uint8_t STAFF_JOB_PITCHING_COACH = 4;
constexpr uint8_t STAFF_JOB_HITTING_COACH = 5;
constexpr uint8_t STAFF_JOB_SCOUTING_DIRECTOR = 6;
constexpr uint8_t STAFF_JOB_SCOUT_1 = 7;  // scouts 1 to 5: 7 to 11
constexpr uint8_t STAFF_JOB_SCOUT_5 = 11;
constexpr uint8_t STAFF_JOB_TRAINER = 12;
constexpr uint8_t STAFF_JOB_OWNER = 13;

// Coach role codes: what a coach is (position).
constexpr uint8_t COACH_ROLE_MANAGER = 1;
constexpr uint8_t COACH_ROLE_BENCH_COACH = 2;
constexpr uint8_t COACH_ROLE_GENERAL_MANAGER = 3;
constexpr uint8_t COACH_ROLE_PITCHING_COACH = 4;
constexpr uint8_t COACH_ROLE_HITTING_COACH = 5;
constexpr uint8_t COACH_ROLE_SCOUTING_DIRECTOR = 6;
constexpr uint8_t COACH_ROLE_SCOUT = 7;
constexpr uint8_t COACH_ROLE_TRAINER = 8;
constexpr uint8_t COACH_ROLE_OWNER = 9;

// Scouting task kinds (COACH_TASK::type); data holds the subject's id.
constexpr int32_t COACH_TASK_SCOUT_PLAYER = 0;
constexpr int32_t COACH_TASK_SCOUT_TEAM = 1;
constexpr int32_t COACH_TASK_SCOUT_ORGANIZATION = 2;
constexpr int32_t COACH_TASK_SCOUT_LEAGUE = 3;
constexpr int32_t COACH_TASK_SCOUT_DRAFT_CLASS = 4;
constexpr int32_t COACH_TASK_SCOUT_NATION = 5;
constexpr int32_t COACH_TASK_QUICK_SCOUT_TEAM = 6;
constexpr int32_t COACH_TASK_QUICK_SCOUT_PLAYER = 7;
constexpr int32_t COACH_TASK_QUICK_SCOUT_ORGANIZATION = 8;
constexpr int32_t COACH_TASK_QUICK_SCOUT_LEAGUE = 9;
constexpr int32_t COACH_TASK_SCOUT_OPPONENT = 10;

// What a coach asks for a job: salary per year and contract years.
struct COACH_DEMAND {
    int32_t salary = 0;
    uint8_t years = 0;
};

// One scouting assignment: 14 bytes stored.
class COACH_TASK : public DATA_DEVICE_CLIENT {
public:
    COACH_TASK() = default;
    ~COACH_TASK() override = default;
    COACH_TASK(const COACH_TASK&) = default;
    COACH_TASK& operator=(const COACH_TASK&) = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Back to idle: every field 0.
    void reset();
    // The subject's id through the map of its kind (none for the next
    // opponent).
    void remap_ids(const ID_CHANGE_MAP* map);

    uint8_t busy = 0;       // running (meaningful for the current task only)
    uint8_t task_flag = 0;  // 1 when created; the coach page switches it per task
    int32_t type = 0;       // COACH_TASK_*
    int32_t data = 0;       // the subject's id; 0 for the next opponent
    int32_t days_left = 0;
};

// One offer of a job or of a contract extension made to a coach: 36 bytes
// stored; offer_value is not stored.
class COACH_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    COACH_CONTRACT() = default;
    ~COACH_CONTRACT() override = default;
    COACH_CONTRACT(const COACH_CONTRACT&) = delete;
    COACH_CONTRACT& operator=(const COACH_CONTRACT&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The offer's worth to its coach (coach_id in the current database),
    // stored in offer_value and returned: salary raised by the years and by
    // his interest in the offering team, times a factor of the job.
    int32_t compute_value();
    // The two teams and the coach through the map.
    void remap_ids(const ID_CHANGE_MAP* map);

    int32_t salary = 0;
    uint8_t years = 0;
    int32_t offering_team_id = 0;  // the organisation's top team
    int32_t job_team_id = 0;       // where the job is: the offering team or an affiliate
    int32_t coach_id = 0;
    uint8_t is_extension = 0;      // extends the contract with his own team
    uint8_t considered = 0;
    int16_t declined = 0;          // -1 once turned down
    int16_t times_considered = 0;
    int16_t days_pending = 0;
    int32_t job = 0;               // STAFF_JOB_*
    CALENDAR_DATE offer_date;      // made or last renewed
    int32_t offer_value = 0;       // not stored; recomputed when ranking and after loading
};

class COACH : public PERSON {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    // Person type coach, the defaults, empty lists and ten fresh random
    // values (ten draws).
    COACH();
    ~COACH() override;
    COACH(const COACH&) = delete;
    COACH& operator=(const COACH&) = delete;

    // The coaches.dat record, under coaches_file_version. A short read ends
    // with false; the list items read before it stay in the lists.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The coach's section of a team file: membership, contract, tasks and
    // the report switches. Reading it first empties the task list.
    bool read_team_file_data(DATA_DEVICE* device);
    bool write_team_file_data(DATA_DEVICE* device);
    // Reads the section aside (coach_team_file.cpp) and tells whether it may
    // reach this coach of the club's staff: every team it names is of the
    // club's organisation (or one he has or had), the organisation is the
    // club, the league that team's, contract years, role, job and tasks in
    // range. Nothing changes; the device ends past the section.
    bool check_team_file_data(DATA_DEVICE* device, const TEAM* club) const;

    // The lists own their items; these delete them.
    void clear_task_list();  // also sets task_list_index to 0
    void clear_offers();
    void clear_team_histories();
    // The running task back to idle.
    void reset_current_task();
    // No standing task any more (the loader does this for coaches without
    // a team).
    void clear_standing_task();

    // The first offer from that team, or null.
    COACH_CONTRACT* find_offer_from_team(int32_t team_id) const;
    // Recomputes offer_value of every offer.
    void compute_offer_values();
    // The five role values from the abilities; the manager value adds ten
    // times the reputation.
    void compute_role_values();
    // 0..10 from his seasons; seasons at lower levels weigh less.
    int32_t compute_reputation() const;
    // How good he is at the job (STAFF_JOB_*): his experience for a general
    // manager, else the role value the job calls for (the scout value for
    // scouting jobs and any other).
    int32_t get_job_value(int32_t job) const;

    // After a purge or a template import: every team, league, player,
    // nation and city id he holds, his tasks' subjects, his seasons and his
    // offers through the map. Ids the map does not know stay.
    void remap_ids(const ID_CHANGE_MAP* map);

    // The dump row of the coach. Without a row it shows an error box and
    // gives false.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* row) const;

    // ---- Interest and demand. All are the same each time they are asked
    // for the same game state: where chance would enter, his hidden values
    // and the team id are mixed instead.
    // How much he wants to work for the team, 0..100: his record there,
    // home, the league's strength, his loyalty, a former employer and the
    // level; 0 when no team has that id.
    int32_t get_team_interest(int32_t team_id) const;
    // Whether he talks to the team at all.
    bool is_interested_in_team(int32_t team_id) const;
    // The salary and years he asks for a job at the team (extension: a new
    // contract with his own team, never below what he earns now). Both 0
    // without the team, its league (its parent league pays) or financials.
    void compute_contract_demand(COACH_DEMAND* result, int32_t team_id, bool extension) const;
    // The best of the offers he has considered and not declined (with
    // unconsidered, also those not considered yet), values recomputed; the
    // earliest of equal values. Null without a candidate.
    COACH_CONTRACT* get_best_offer(bool include_unconsidered);

    // ---- Career (coach_role_values.cpp). A manager season is an entry of
    // job 0 or 2. For the first two a league of 0 means every league.
    bool has_managed_in_league(int32_t league_id) const;
    // Games, wins and losses of his seasons (manager_only: of his manager
    // seasons); the percentage wins / games, 0 without games.
    void sum_career_record(WIN_LOSS_RECORD* result, int32_t league_id, bool manager_only) const;
    // The year of his first (last) manager season in the league; 0: none.
    int32_t get_first_manager_year(int32_t league_id) const;
    int32_t get_last_manager_year(int32_t league_id) const;
    int32_t count_seasons_in_league(int32_t league_id) const;
    int32_t count_seasons_with_team(int32_t team_id) const;

    // Takes him off the team's staff. With fire he becomes a free agent and
    // the rest of his contract is paid out by the organisation's top team.
    void remove_from_team(TEAM* team, bool fire);
    // The salary and years he asks for a job at his present team.
    void compute_contract_demand(int32_t* salary, int32_t* years) const;

    COACH_TASK* get_task(int32_t index) const;
    COACH_CONTRACT* get_offer(int32_t index) const;
    TEAM_HISTORY* get_team_history(int32_t index) const;
    // His season entry of the team and year, newest first; with create, a
    // new entry (one more season of experience when he has none of that
    // year). Null when there is none and create is off, or the team is unknown.
    TEAM_HISTORY* get_team_history(int32_t year, int32_t team_id, bool create);

    // ---- Daily step and task list (coach_daily.cpp).
    // One day of the coach: age, role values, his scouting task, the
    // opponent report of a human club's scouting director, growth in his
    // job and his offers.
    void process_day();
    // Queues Scout Player for the player unless it is queued or running
    // already; an idle coach starts it at once.
    void add_scout_player_task(int32_t player_id);
    // Queues Scout Team on his own team (the coach page's button).
    void add_scout_own_team_task();
    // Queued entries equal to the running task lose a day with it.
    void count_down_queued_task();
    // The task after the current one: the next list entry, the list again
    // from the top (repeat), the standing task, or idle.
    void start_next_task();
    // The sentence that tells what he is doing; " " when idle.
    KELM_STRING get_task_text() const;
    // His offers, considered each day (coach_offers.cpp): the due ones are
    // weighed against his asking salary, each offering team hears where it
    // stands, a best extension is signed at once and, when his moment has
    // come, the best job offer. Offers of teams that are gone are dropped.
    void negotiate_extension();

    // ---- Scouting task lengths (coach_task_days.cpp). Days for the coach
    // (by id) to do a task of that kind on the subject; 0 when it cannot be
    // timed (no such coach, a coach without a team, no subject, a nation or
    // the next opponent).
    static int32_t get_scouting_task_days(int32_t coach_id, int32_t type, int32_t target_id);
    // Each gives the coach (nothing for an unknown id) that task as his
    // running task.
    static void set_team_scouting_task(int32_t coach_id, int32_t team_id, bool quick);
    static void set_organization_scouting_task(int32_t coach_id, bool quick, int32_t team_id);
    static void set_league_scouting_task(int32_t coach_id, bool quick, int32_t league_id);
    static void set_draft_class_scouting_task(int32_t league_id, int32_t coach_id);
    static void set_nation_scouting_task(int32_t coach_id, int32_t nation_id);  // always 2 days
    // Scout Player on the player becomes the coach's running task in place
    // of whatever he was doing, timed by get_scouting_task_days. False
    // (nothing changes) for an id that names no coach or no player.
    static bool set_player_scouting_task(int32_t coach_id, int32_t player_id);
    // His running task is Scout Player on the player, finished or not.
    bool is_assigned_to_scout_player(int32_t player_id) const;

    int32_t contract_salary = 0;
    int32_t contract_years = 0;            // stored as one byte
    int32_t contract_extension_salary = 0;
    int32_t contract_extension_years = 0;  // stored as one byte
    int16_t scout_amateur = 0;
    int16_t scout_major = 0;
    int16_t scout_minor = 0;
    int16_t scout_international = 0;
    int16_t scout_amateur_preference = 0;
    int16_t teach_hitting = 0;
    int16_t teach_pitching = 0;
    int16_t teach_fielding = 0;
    int16_t handle_veterans = 0;
    int16_t handle_rookies = 0;
    int16_t handle_players = 0;
    int16_t strategy_knowledge = 0;
    int16_t heal_legs = 0;
    int16_t heal_arms = 0;
    int16_t heal_back = 0;
    int16_t heal_other = 0;
    int16_t heal_rest = 0;
    int16_t owner_value_1 = 0;  // given to owners only
    int16_t owner_value_2 = 0;
    // The manager's tendencies, kept together in this order: a hired
    // manager's block goes into the team's strategy table.
    int32_t stealing = 0;
    int32_t running = 0;
    int32_t pinchrun = 0;
    int32_t pinchhit_pos = 0;
    int32_t pinchhit_pitch = 0;
    int32_t hook_start = 0;
    int32_t hook_relief = 0;
    int32_t closer = 0;
    int32_t lr_matchup = 0;
    int32_t bunt_hit = 0;
    int32_t bunt = 0;
    int32_t hit_run = 0;
    int32_t run_hit = 0;
    int32_t squeeze = 0;
    int32_t pitch_around = 0;
    int32_t intentional_walk = 0;
    int32_t hold_runner = 0;
    int32_t guard_lines = 0;
    int32_t infield_in = 0;
    int32_t outfield_in = 0;
    int32_t corners_in = 0;
    int32_t shift_if = 0;
    int32_t shift_of = 0;
    // The general manager's philosophy.
    uint8_t num_pitchers = 0;
    uint8_t num_hitters = 0;
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;
    // Role values derived daily from the abilities.
    uint8_t manager_value = 0;
    uint8_t pitching_coach_value = 0;
    uint8_t hitting_coach_value = 0;
    uint8_t scout_value = 0;
    uint8_t doctor_value = 0;
    COACH_TASK current_task;
    COACH_TASK standing_task;  // fallback when the list is done; type 0 counts as none
    uint8_t send_opponent_reports = 1;
    uint8_t opponent_report_mail = 1;
    uint8_t repeat_task_list = 1;
    int16_t task_list_index = 0;
    PTRARRAY task_list;       // COACH_TASK, owned
    PTRARRAY team_histories;  // TEAM_HISTORY, owned
    PTRARRAY offer_list;      // COACH_CONTRACT, owned
    uint8_t position = 0;     // COACH_ROLE_*
    // Seasons of experience as a coach; his own count, apart from the
    // person part's.
    uint8_t experience = 0;
    uint8_t occupation = 0;   // STAFF_JOB_* of the job he holds
    int32_t hidden_value_1 = 0;  // make his willingness and contract years repeatable
    int32_t hidden_value_2 = 0;
    int32_t former_player_id = 0;
    int32_t coach_random_values[COACH_RANDOM_VALUES] = {};
    int16_t quick_left = 0;
    KELM_STRING coach_text;

private:
    // Signs the best job offer (coach_offers.cpp): the answers to every
    // offering team, then the hiring, which deletes all his offers.
    void sign_offer(COACH_CONTRACT& best);
    // A finished Scout Player task: his report on the player made or
    // refreshed, and the letter about it.
    void file_player_report(int32_t player_id);
};
