// The engine's calibration league, its season and its table.

#include "model/world/engine_calibration.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/codes.h"
#include "model/creation/creation_context.h"
#include "model/creation/fielding_rolls.h"
#include "model/creation/player_creation.h"
#include "model/creation/running_rolls.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/round_robin.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

// ---- Options ---------------------------------------------------------------------------

namespace {

bool read_number(const char* text, int64_t low, int64_t high, int64_t& value)
{
    return read_whole_number(text, low, high, &value);
}

}  // namespace

const char* calibration_usage()
{
    return "usage: engine_calibration [--seed N] [--level L] [--teams T] [--games G]\n"
           "  --seed N   the season's random seed, 0..2147483647 (1)\n"
           "  --level L  the league level, 1 Major League .. 6 Rookie League (1)\n"
           "  --teams T  an even number of teams, 2..60 (30)\n"
           "  --games G  games per team, 1..200 (162)\n";
}

bool parse_calibration_options(int count, const char* const* args, CALIBRATION_OPTIONS& options, std::string& error)
{
    CALIBRATION_OPTIONS read = options;
    for (int i = 1; i < count; ++i) {
        const char* name = args[i] ? args[i] : "";
        const char* text = i + 1 < count ? args[i + 1] : nullptr;
        int64_t value = 0;
        if (std::strcmp(name, "--seed") == 0) {
            if (!read_number(text, 0, INT32_MAX, value)) {
                error = "--seed needs a number from 0 to 2147483647";
                return false;
            }
            read.seed = static_cast<uint32_t>(value);
        } else if (std::strcmp(name, "--level") == 0) {
            if (!read_number(text, 1, 6, value)) {
                error = "--level needs a level from 1 to 6";
                return false;
            }
            read.level = static_cast<int32_t>(value);
        } else if (std::strcmp(name, "--teams") == 0) {
            if (!read_number(text, 2, CALIBRATION_MAX_TEAMS, value) || value % 2) {
                error = "--teams needs an even number from 2 to 60";
                return false;
            }
            read.teams = static_cast<int32_t>(value);
        } else if (std::strcmp(name, "--games") == 0) {
            if (!read_number(text, 1, CALIBRATION_MAX_GAMES, value)) {
                error = "--games needs a number from 1 to 200";
                return false;
            }
            read.games = static_cast<int32_t>(value);
        } else {
            error = std::string("unknown option \"") + name + "\"";
            return false;
        }
        ++i;
    }
    options = read;
    return true;
}

// ---- Figures ---------------------------------------------------------------------------

namespace {

double ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

}  // namespace

CALIBRATION_FIGURES calibrated_figures(const LEAGUE& league)
{
    const double ab = league.league_totals_ab, h = league.league_totals_h, d = league.league_totals_d,
                 t = league.league_totals_t, hr = league.league_totals_hr, bb = league.league_totals_bb,
                 hp = league.league_totals_hp, k = league.league_totals_k;
    const double pa = ab + bb + hp;
    CALIBRATION_FIGURES figures;
    figures.avg = ratio(h, ab);
    figures.obp = ratio(h + bb + hp, pa);
    figures.slg = ratio(h + d + 2 * t + 3 * hr, ab);
    // The rate conversion's linear-weights run estimate per nine innings: an
    // earned-run average, which the league's totals give no other way.
    const double outs_in_play = ab - k - h;
    const double runs = (h - hr) * 0.49674 + hr * 1.294375 + bb * 0.3325 - k * 0.084691 + hp * 0.3077 -
                        outs_in_play * 0.082927;
    const double innings = (k + outs_in_play * 1.048) / 3.0;
    figures.era = ratio(9.0 * runs, innings);
    figures.runs_per_team_game = figures.era;
    figures.k_percent = 100.0 * ratio(k, pa);
    figures.bb_percent = 100.0 * ratio(bb, pa);
    figures.hr_per_team_game = hr / (30.0 * 162.0);
    return figures;
}

CALIBRATION_FIGURES measured_figures(const BATTING_STATS& batting, const PITCHING_STATS& pitching, int64_t runs,
                                     int64_t games)
{
    const double pa = double(batting.ab) + batting.bb + batting.hp;
    CALIBRATION_FIGURES figures;
    figures.avg = ratio(batting.h, batting.ab);
    figures.obp = ratio(double(batting.h) + batting.bb + batting.hp, pa);
    figures.slg = ratio(double(batting.h) + batting.d + 2.0 * batting.t + 3.0 * batting.hr, batting.ab);
    figures.era = ratio(9.0 * pitching.er, pitching.ip + pitching.ipf / 3.0);
    figures.runs_per_team_game = ratio(double(runs), 2.0 * double(games));
    figures.k_percent = 100.0 * ratio(batting.k, pa);
    figures.bb_percent = 100.0 * ratio(batting.bb, pa);
    figures.hr_per_team_game = ratio(batting.hr, 2.0 * double(games));
    return figures;
}

BATTING_RATES reference_batting_rates(const LEAGUE& league)
{
    const double per = ratio(550.0, league.league_totals_ab);
    BATTING_RATES rates;
    rates.at_bats = 550;
    rates.hits = league.league_totals_h * per;
    rates.avg = ratio(league.league_totals_h, league.league_totals_ab);
    rates.doubles = league.league_totals_d * per;
    rates.triples = league.league_totals_t * per;
    rates.home_runs = league.league_totals_hr * per;
    rates.walks = league.league_totals_bb * per;
    rates.hit_by_pitch = league.league_totals_hp * per;
    rates.strikeouts = league.league_totals_k * per;
    rates.plate_appearances = rates.at_bats + rates.walks + rates.hit_by_pitch;
    batting_rates_update_babip(rates);
    return rates;
}

// ---- The league ------------------------------------------------------------------------

namespace {

// The spread of the generated players around the league: each count of a
// player is the league's times (1 + share x offset), the offsets of a
// team's group evenly spaced over -1..1 and dealt out in a drawn order, so
// the group's mean is the league's whatever the draws.
constexpr double SPREAD_HITS = 0.10;
constexpr double SPREAD_OTHER = 0.25;
constexpr int32_t SPREAD_COUNTS = 7;  // hits, doubles, triples, home runs, walks, strikeouts, hit by pitch

struct SPREAD {
    // offsets[count][member], each column a permutation of the even offsets.
    std::vector<double> offsets[SPREAD_COUNTS];

    explicit SPREAD(int32_t members)
    {
        for (std::vector<double>& column : offsets) {
            column.resize(static_cast<size_t>(members));
            for (int32_t m = 0; m < members; ++m)
                column[static_cast<size_t>(m)] = members > 1 ? -1.0 + 2.0 * m / (members - 1) : 0.0;
            for (int32_t m = members; m > 1; --m)
                std::swap(column[static_cast<size_t>(m - 1)], column[static_cast<size_t>(rand_in_range(0, m - 1))]);
        }
    }

    double factor(int32_t count, int32_t member) const
    {
        const double share = count == 0 ? SPREAD_HITS : SPREAD_OTHER;
        return 1.0 + share * offsets[count][static_cast<size_t>(member)];
    }
};

// Position players of a roster: two catchers, every field position, and
// a reserve infielder, outfielder and first baseman; the first nine bat in
// this order, the ninth (the reserve first baseman) as designated hitter.
constexpr uint8_t POSITION_PLAYER_POSITIONS[CALIBRATION_ROSTER_SIZE - CALIBRATION_STARTERS - CALIBRATION_RELIEVERS] = {
    8, 4, 7, 3, 9, 5, 2, 6, 3, 2, 4, 6, 7};
constexpr int32_t DH_SPOT = 8;

void give_spread_batting(PLAYER* player, const BATTING_RATES& league_rates, const SPREAD& spread, int32_t member)
{
    BATTING_RATES rates = league_rates;
    rates.hits *= spread.factor(0, member);
    rates.doubles *= spread.factor(1, member);
    rates.triples *= spread.factor(2, member);
    rates.home_runs *= spread.factor(3, member);
    rates.walks *= spread.factor(4, member);
    rates.strikeouts *= spread.factor(5, member);
    rates.hit_by_pitch *= spread.factor(6, member);
    rates.avg = rates.hits / rates.at_bats;
    BATTING_RATINGS group;
    batting_rates_to_ratings(rates, group);
    if (rates.doubles + rates.triples > 0)
        player->triples_share = rates.triples / (rates.doubles + rates.triples);
    player->internal_batting_ratings_overall = player->internal_batting_ratings_vsl =
        player->internal_batting_ratings_vsr = player->internal_batting_ratings_talent = group;
}

PITCHING_RATES spread_pitching_rates(const BATTING_RATES& league_rates, const SPREAD& spread, int32_t member)
{
    PITCHING_RATES rates;
    rates.at_bats = 550;
    rates.strikeouts = league_rates.strikeouts * spread.factor(5, member);
    rates.walks = league_rates.walks * spread.factor(4, member);
    rates.home_runs = league_rates.home_runs * spread.factor(3, member);
    rates.hit_batsmen = league_rates.hit_by_pitch * spread.factor(6, member);
    return rates;
}

void give_spread_pitching(PLAYER* player, const PITCHING_RATES& rates)
{
    PITCHING_RATINGS group;
    pitching_rates_to_ratings(*player, rates, group, player->internal_pitching_ratings_pitches);
    player->internal_pitching_ratings_pitches_talent = player->internal_pitching_ratings_pitches;
    player->internal_pitching_ratings_overall = player->internal_pitching_ratings_vsl =
        player->internal_pitching_ratings_vsr = player->internal_pitching_ratings_talent = group;
}

constexpr int32_t CALIBRATION_YEAR = 2025;

// The regular season's split of a player's season lines.

// In his prime, and of middling character: his wear and his form are a
// typical player's.
constexpr int32_t MIDDLING_CHARACTER = 100;
constexpr int16_t PRIME_AGE = 27;
// A major-league season gives about one day off in seven; without them
// the regulars wear down as no real team's do.
constexpr int32_t GAME_DAYS_BETWEEN_REST_DAYS = 6;

// The glove, legs and bunting of a player made for his position: the
// creation's fielding, position-experience, running and bunting rolls. The
// rolls of each roster slot draw from a seed of their own (the league's
// seed, the team and the slot), so a slot's ratings do not hang on the
// draws around it; the league's own draws then go on from a seed they drew
// beforehand.
void give_created_fielding_running_and_bunting(PLAYER* player, const LEAGUE& league, uint32_t slot_seed)
{
    const uint32_t resume = static_cast<uint32_t>(duva_rand()) << 15 | static_cast<uint32_t>(duva_rand());
    duva_srand(slot_seed);
    CREATION_CONTEXT context;
    CREATION_MODIFIERS modifiers;
    modifiers.speed = league.player_creation_modifier_speed;
    modifiers.fielding = league.player_creation_modifier_fielding;
    roll_fielding_ratings(context, *player, modifiers);
    roll_position_experience(context, *player);
    roll_speed_rating(*player, context, modifiers, false);
    roll_bunt_and_hitter_type(*player, context);
    duva_srand(resume);
    player->fielding_ratings = player->internal_fielding_ratings;
    player->running_ratings = player->internal_running_ratings;
    player->batting_ratings_misc = player->internal_batting_ratings_misc;
}

// The seed of a roster slot's rolls: one for every league seed, team and
// slot.
uint32_t slot_seed(uint32_t league_seed, int32_t team_id, int32_t slot)
{
    return league_seed * 10007u + static_cast<uint32_t>(team_id) * 101u + static_cast<uint32_t>(slot);
}

// What keeps a player where he was made through the season's development:
// his potentials are what he is now, as for every created player (empty
// ones would pull his ratings down week by week), and his platoon ratios
// are the ones his equal vs-left and vs-right ratings give with his pitches,
// so the first rebuild of his split ratings leaves them equal instead of
// handing every pitcher his pitches' edge over the same-handed batters.
void settle_for_the_season(PLAYER* player)
{
    raise_talents_to_current(*player, false);
    player->derive_platoon_splits(false);
}

// A pitcher of the league as made: his rates and the seed of his slot's
// rolls, so that he can be made again.
struct CALIBRATION_PITCHER {
    PLAYER* player = nullptr;
    PITCHING_RATES rates;
    uint32_t slot_seed = 0;
};

// His velocity and first repertoire as player creation makes them for his
// strikeouts (from his seeds); the conversion then scales the pitches to
// his stuff. Everything else of him is the slot's.
void make_pitcher(const CALIBRATION_PITCHER& made, const LEAGUE& league)
{
    PLAYER* player = made.player;
    give_league_average_ratings(player, generated_season(&league));
    player->internal_pitching_ratings_misc.stamina = 100;
    const int32_t velocity = player->calc_velocity_rating(made.rates.strikeouts);
    player->internal_pitching_ratings_misc.velocity =
        static_cast<uint8_t>(player->role != 11 && velocity < 17 ? velocity + 1 : velocity);
    player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches, true, player->role, false, false,
                                      player->internal_pitching_ratings_overall.stuff);
    give_spread_pitching(player, made.rates);
    give_created_fielding_running_and_bunting(player, league, made.slot_seed);
    settle_for_the_season(player);
}

void give_calibration_roster(DATABASE* database, TEAM* team, const LEAGUE& league, uint32_t league_seed,
                             std::vector<CALIBRATION_PITCHER>& starters)
{
    const SEASON_COUNTS season = generated_season(&league);
    const BATTING_RATES league_rates = reference_batting_rates(league);
    const int32_t pitchers = CALIBRATION_STARTERS + CALIBRATION_RELIEVERS;
    const int32_t hitters = CALIBRATION_ROSTER_SIZE - pitchers;
    const SPREAD pitcher_spread(pitchers);
    const SPREAD hitter_spread(hitters);
    for (int32_t i = 0; i < CALIBRATION_ROSTER_SIZE; ++i) {
        auto* player = new PLAYER;
        database->players.add(player);
        player->id = database->players.count;
        player->team_id = team->team_id;
        player->league_id = team->league_id;
        // Neutral in all the plate appearance reads besides the rates.
        give_league_average_ratings(player, season);
        player->date_of_birth.set_date(6, CALIBRATION_YEAR - PRIME_AGE - 1, 15);
        player->age = PRIME_AGE;
        player->personality_work_ethic = static_cast<uint8_t>(MIDDLING_CHARACTER);
        player->personality_intelligence = static_cast<uint8_t>(MIDDLING_CHARACTER);
        // His seeds, drawn as creation draws them for every player: his
        // velocity, the age his decline starts at and the drift of his
        // ratings hang on them.
        player->seed1 = rand_in_range(1, PLAYER_SEED_RANGE - 1);
        player->seed2 = rand_in_range(1, PLAYER_SEED_RANGE - 1);
        player->seed3 = rand_in_range(1, PLAYER_SEED_RANGE - 1);
        team->rosters.set(ROSTER_ALL, i, player->id);
        team->rosters.set(ROSTER_ACTIVE, i, player->id);
        team->rosters.set(ROSTER_PLAYOFF, i, player->id);
        if (i < pitchers) {
            player->position = 1;
            player->role = i < CALIBRATION_STARTERS ? 11 : 12;
            CALIBRATION_PITCHER made{player, spread_pitching_rates(league_rates, pitcher_spread, i),
                                     slot_seed(league_seed, team->team_id, i)};
            make_pitcher(made, league);
            if (i < CALIBRATION_STARTERS) {
                team->pitching_slots[i] = player->id;
                starters.push_back(made);
            }
            continue;
        }
        const int32_t hitter = i - pitchers;
        player->position = POSITION_PLAYER_POSITIONS[hitter];
        give_spread_batting(player, league_rates, hitter_spread, hitter);
        give_created_fielding_running_and_bunting(player, league, slot_seed(league_seed, team->team_id, i));
        settle_for_the_season(player);
        if (hitter >= TEAM_LINEUP_SPOTS)
            continue;
        // Without the designated hitter the pitcher bats ninth.
        const bool dh = hitter == DH_SPOT;
        const LINEUP_SPOT plain = dh ? LINEUP_SPOT{0, 1} : LINEUP_SPOT{player->id, player->position};
        const LINEUP_SPOT with_dh = dh ? LINEUP_SPOT{player->id, 10} : plain;
        team->lineups[0][hitter] = team->lineups[1][hitter] = plain;
        team->lineups[2][hitter] = team->lineups[3][hitter] = with_dh;
    }
    team->rotation_size = CALIBRATION_STARTERS;
    if (team->next_starter_slot == 0)
        team->next_starter_slot = 1;
    team->build_active_list(true);
}

// A club starts the pitchers it grades as starters. The grade weighs a
// pitcher's pitches against a bar drawn from the league's mean stuff, which
// the season's value passes count; a pitcher of the rotation whose drawn
// repertoire misses it would pitch every start with part of his stuff and
// movement, so the rotation would not pitch at the league's rates. Such a
// starter is drawn again (new seeds, the same rates and slot) until his
// repertoire makes him a full starter, at most a hundred times.
constexpr int32_t FULL_STARTER_GRADE = 4;
constexpr int32_t STARTER_DRAWS = 100;

void make_rotations_of_starters(DATABASE& database, LEAGUE& league, const std::vector<CALIBRATION_PITCHER>& starters)
{
    for (int32_t i = 0; i < database.players.count; ++i)
        static_cast<PLAYER*>(database.players.get(i))->copy_ratings_to_listed();
    league.calculate_league_values();
    for (const CALIBRATION_PITCHER& made : starters) {
        PLAYER* player = made.player;
        for (int32_t draw = 0;
             draw < STARTER_DRAWS && player->rate_as_starting_pitcher(league.league_id, false) < FULL_STARTER_GRADE;
             ++draw) {
            player->seed1 = rand_in_range(1, PLAYER_SEED_RANGE - 1);
            player->seed2 = rand_in_range(1, PLAYER_SEED_RANGE - 1);
            player->seed3 = rand_in_range(1, PLAYER_SEED_RANGE - 1);
            make_pitcher(made, league);
            player->copy_ratings_to_listed();
        }
    }
}

}  // namespace

CALIBRATION_LEAGUE::CALIBRATION_LEAGUE(const std::string& root, const CALIBRATION_OPTIONS& chosen) : options(chosen)
{
    std::error_code ignored;
    std::filesystem::create_directories(root, ignored);
    auto* folder = new FOLDER();
    folder->set_path_if_exists(root.c_str());
    add_path_macro("$MYCUSTDATA", folder);
    add_path_macro("$MYAPPDATA", folder);
    database = new DATABASE("Calibration.lg");
    database->league_folder = folder;
    database->world = new WORLD(database);
    world = database->world;
    world->current_date.set_date(3, CALIBRATION_YEAR, 31);
    world->latest_date_simulated = world->current_date;
    world->settings.auto_save_frequency = 0;
    world->settings.box_scores_from = SCOPE_NONE;
    world->settings.game_logs_from = SCOPE_NONE;
    world->settings.replays_from = SCOPE_NONE;
    database->storylines_enabled = 0;
    current_database = database;

    duva_srand(options.seed);
    league = new LEAGUE;
    league->league_id = 1;
    league->name.set("Calibration League");
    league->league_level = static_cast<uint8_t>(options.level);
    league->set_default_league_totals();
    league->playoffs_disabled = 1;
    league->league_state = 0;
    league->season_year = CALIBRATION_YEAR;
    league->rules_spring_training = 0;
    league->stats_detail = 3;
    league->rules_active_roster_limit = CALIBRATION_ROSTER_SIZE;
    for (int32_t s = 0; s < 2; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        sub_league->id = s;
        sub_league->name.set(s ? "Second League" : "First League");
        sub_league->designated_hitter = 1;
        auto* division = new DIVISION;
        for (int32_t t = 0; t < options.teams / 2; ++t) {
            TEAM* team = add_round_robin_team(database, league->league_id, division, 0, 0);
            team->sub_league_id = s;
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }
    world->leagues.add(league);
    // The calibration measures the engine on the rosters made here: the
    // computer's roster management neither reshuffles nor moves them.
    std::vector<CALIBRATION_PITCHER> starters;
    for (int32_t id : league_team_ids(league))
        if (TEAM* team = database->get_team(id)) {
            give_calibration_roster(database, team, *league, options.seed, starters);
            team->prevent_any_moves = 1;
        }
    make_rotations_of_starters(*database, *league, starters);
    CALENDAR_DATE first;
    first.set_date(4, CALIBRATION_YEAR, 1);
    schedule_round_robin(world, league, first, options.games, true, GAME_DAYS_BETWEEN_REST_DAYS);
}

CALIBRATION_LEAGUE::~CALIBRATION_LEAGUE()
{
    delete database;
    current_database = nullptr;
}

bool CALIBRATION_LEAGUE::play_season()
{
    const int32_t scheduled = world->scheduled_games.count;
    // Opening day comes the day after the world's date; the game days and
    // rest days follow. A few more days leave room for postponed games.
    const int32_t days = options.games + options.games / GAME_DAYS_BETWEEN_REST_DAYS + 30;
    for (int32_t day = 0; day < days; ++day) {
        if (games_played() >= scheduled)
            return true;
        status_notice.mode = 0;
        if (!advance_world(world, false)) {
            stop_reason = status_notice.text.c_str();
            status_notice.mode = 0;
            return false;
        }
    }
    if (games_played() >= scheduled)
        return true;
    stop_reason = "the season did not end in time";
    return false;
}

int64_t CALIBRATION_LEAGUE::games_played() const
{
    int64_t played = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (game && game->played && game->league_id == league->league_id)
            ++played;
    }
    return played;
}

int64_t CALIBRATION_LEAGUE::line_score_runs() const
{
    int64_t runs = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || !game->played || game->league_id != league->league_id)
            continue;
        const int32_t innings = std::min<int32_t>(game->innings, SCHEDULED_GAME_INNINGS);
        for (int side = 0; side < 2; ++side)
            for (int32_t inning = 0; inning < innings; ++inning)
                runs += game->line_score[side][inning];
    }
    return runs;
}

int64_t CALIBRATION_LEAGUE::result_runs() const
{
    int64_t runs = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (game && game->played && game->league_id == league->league_id)
            runs += game->runs[0] + game->runs[1];
    }
    return runs;
}

void CALIBRATION_LEAGUE::sum_player_lines(BATTING_STATS& batting, PITCHING_STATS& pitching) const
{
    batting.clear();
    pitching.clear();
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        if (!player)
            continue;
        for (int32_t l = 0; l < player->batting_lines.count; ++l) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_lines.get(l));
            if (line && line->league_id == league->league_id && line->split_id == SPLIT_REGULAR_SEASON)
                batting.add_game_stats(*line);
        }
        for (int32_t l = 0; l < player->pitching_lines.count; ++l) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_lines.get(l));
            if (line && line->league_id == league->league_id && line->split_id == SPLIT_REGULAR_SEASON)
                pitching.add_game_stats(*line);
        }
    }
}

void CALIBRATION_LEAGUE::mean_player_rates(BATTING_RATES& batting, PITCHING_RATES& pitching) const
{
    batting = BATTING_RATES{};
    pitching = PITCHING_RATES{};
    int32_t hitters = 0, pitchers = 0;
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        if (!player || player->league_id != league->league_id)
            continue;
        if (player->position == 1) {
            PITCHING_RATES rates;
            pitching_ratings_to_rates(player->internal_pitching_ratings_overall, rates, *player, 550, false, false,
                                      league->league_totals_babip);
            pitching.hits += rates.hits;
            pitching.babip += rates.babip;
            pitching.home_runs += rates.home_runs;
            pitching.walks += rates.walks;
            pitching.strikeouts += rates.strikeouts;
            pitching.hit_batsmen += rates.hit_batsmen;
            ++pitchers;
            continue;
        }
        BATTING_RATES rates;
        BATTING_RATINGS group = player->internal_batting_ratings_overall;
        batting_ratings_to_rates(*player, rates, group, 550, false);
        batting.hits += rates.hits;
        batting.doubles += rates.doubles;
        batting.triples += rates.triples;
        batting.home_runs += rates.home_runs;
        batting.walks += rates.walks;
        batting.strikeouts += rates.strikeouts;
        batting.hit_by_pitch += rates.hit_by_pitch;
        ++hitters;
    }
    if (hitters) {
        for (double* count : {&batting.hits, &batting.doubles, &batting.triples, &batting.home_runs, &batting.walks,
                              &batting.strikeouts, &batting.hit_by_pitch})
            *count /= hitters;
        batting.at_bats = 550;
        batting.avg = batting.hits / 550;
        batting.plate_appearances = 550 + batting.walks + batting.hit_by_pitch;
    }
    if (pitchers) {
        for (double* count :
             {&pitching.hits, &pitching.babip, &pitching.home_runs, &pitching.walks, &pitching.strikeouts,
              &pitching.hit_batsmen})
            *count /= pitchers;
        pitching.at_bats = 550;
        pitching.avg = pitching.hits / 550;
        pitching.plate_appearances = 550 + pitching.walks + pitching.hit_batsmen;
    }
}

// ---- The table -------------------------------------------------------------------------

std::string calibration_table(const CALIBRATION_OPTIONS& options, const CALIBRATION_FIGURES& engine,
                              const CALIBRATION_FIGURES& calibrated, int64_t games, int64_t plate_appearances,
                              double seconds)
{
    static const char* const LEVELS[] = {"Major League", "Triple A", "Double A", "Single A", "Short Season A",
                                         "Rookie League"};
    const char* level = options.level >= 1 && options.level <= 6 ? LEVELS[options.level - 1] : "?";
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line, "Engine calibration: seed %" PRIu32 ", level %" PRId32 " (%s), %" PRId32
                  " teams, %" PRId64 " games, %" PRId64 " plate appearances\n",
                  options.seed, options.level, level, options.teams, games, plate_appearances);
    text += line;
    std::snprintf(line, sizeof line, "%-24s %10s %12s\n", "statistic", "engine", "calibrated");
    text += line;
    struct ROW {
        const char* name;
        double engine, calibrated;
        bool percent;
    };
    const ROW rows[] = {
        {"AVG", engine.avg, calibrated.avg, false},
        {"OBP", engine.obp, calibrated.obp, false},
        {"SLG", engine.slg, calibrated.slg, false},
        {"ERA", engine.era, calibrated.era, false},
        {"runs per team-game", engine.runs_per_team_game, calibrated.runs_per_team_game, false},
        {"K%", engine.k_percent, calibrated.k_percent, true},
        {"BB%", engine.bb_percent, calibrated.bb_percent, true},
        {"HR per team-game", engine.hr_per_team_game, calibrated.hr_per_team_game, false},
    };
    for (const ROW& row : rows) {
        if (row.percent)
            std::snprintf(line, sizeof line, "%-24s %9.1f%% %11.1f%%\n", row.name, row.engine, row.calibrated);
        else
            std::snprintf(line, sizeof line, "%-24s %10.3f %12.3f\n", row.name, row.engine, row.calibrated);
        text += line;
    }
    std::snprintf(line, sizeof line, "%.2f seconds, %.0f games/s\n", seconds,
                  seconds > 0.0 ? double(games) / seconds : 0.0);
    text += line;
    return text;
}
