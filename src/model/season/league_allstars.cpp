// The all-star teams of a league: made once and kept, their game and its
// two events planned with each season, their rosters chosen from the
// season's statistics on the announcement day and emptied at the next
// preseason.

#include "model/season/league_allstars.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/news.h"
#include "model/pictures/baseball_cards.h"
#include "model/pictures/uniform_textures.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/game_random.h"
#include "platform/link_markup.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/txt_file_cache.h"

namespace {

// The quotas in fill_roster add up to this: 12 pitchers, 9 fielders with two catchers among them,
// 1 extra hitter and 6 reserves make 28.
constexpr int32_t ALLSTAR_ROSTER_SIZE = 28;

// Null until the interface registers a lookup; get_team_skin_colour then goes straight to the
// fallback table.
SKIN_COLOUR_LOOKUP skin_colour_lookup = nullptr;

// A colour name with its ARGB value. Entries are matched by their full text, and a value of 0
// would read as not found.
struct NAMED_COLOUR {
    const char* name;
    uint32_t value;
};

// The model's stand-ins for the skin's team colours.
constexpr NAMED_COLOUR FALLBACK_COLOURS[] = {
    {"TEAM_COLOR_RED_1", 0xFFC8102Eu},
    {"TEAM_COLOR_BLUE_1", 0xFF002D72u},
    {"TEAM_COLOR_BLACK", 0xFF000000u},
    {"TEAM_COLOR_WHITE", 0xFFFFFFFFu},
    {"TEAM_COLOR_BLUE_2", 0xFF1E4FA0u},
    {"TEAM_COLOR_BLUE_3", 0xFF0B1F4Du},
    {"TEAM_COLOR_CYAN_1", 0xFF00A3C4u},
    {"TEAM_COLOR_CYAN_2", 0xFF4FC6DCu},
    {"TEAM_COLOR_GREEN_1", 0xFF0A6B3Bu},
    {"TEAM_COLOR_GREEN_2", 0xFF2F9E4Au},
    {"TEAM_COLOR_PURPLE_1", 0xFF4B2A7Bu},
    {"TEAM_COLOR_RED_2", 0xFFA50F24u},
    {"TEAM_COLOR_RED_3", 0xFF7E1421u},
    {"TEAM_COLOR_RED_4", 0xFFE03A3Eu},
    {"TEAM_COLOR_ORANGE_1", 0xFFF26A21u},
    {"TEAM_COLOR_YELLOW_1", 0xFFFFD21Fu},
    {"TEAM_COLOR_YELLOW_2", 0xFFE8B800u},
    {"TEAM_COLOR_GOLD_1", 0xFFC59A3Cu},
    {"TEAM_COLOR_SILVER_1", 0xFFA7A9ACu},
    {"DEFAULT_TITLE_BACKGROUND_COLOUR", 0xFF2C4A78u},
};

// A league with one sub-league of an odd number of divisions cannot split
// into two sides.
bool structure_allows_game(const LEAGUE& league)
{
    // Two or more sub-leagues supply the two sides directly, so the number of divisions matters
    // just for a single one: 4 divisions pass, 3 do not.
    if (league.sub_leagues.count != 1)
        return true;
    const SUB_LEAGUE* sub_league = league.get_sub_league(0);
    return sub_league && sub_league->divisions.count % 2 == 0;
}

// Gives null for an id of 0 or below and when no database is loaded, so callers can use it as the
// test for whether a team exists.
TEAM* find_team(int32_t team_id)
{
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

// The teams of side k (0 or 1).
void get_side_teams(const LEAGUE& league, int32_t side, PTRARRAY* list)
{
    list->remove_all();
    // Side k is sub-league k here. A third sub-league supplies players to neither side.
    if (league.sub_leagues.count >= 2) {
        league.get_teams_of_sub_league(list, side);
        return;
    }
    const SUB_LEAGUE* sub_league = league.get_sub_league(0);
    if (!sub_league)
        return;
    // One sub-league is cut in the middle: of 4 divisions, side 0 takes 0 and 1 and side 1 takes 2
    // and 3. The even count that structure_allows_game demands means no division is left over.
    const int32_t half = sub_league->divisions.count / 2;
    PTRARRAY division_teams;
    for (int32_t d = side * half; d < (side + 1) * half; ++d) {
        league.get_teams_of_division(0, &division_teams, d);
        for (int32_t i = 0; i < division_teams.count; ++i)
            list->add(division_teams.get(i));
    }
    division_teams.remove_all();
}

// Takes the side's name from the part of the league it stands for, with a numbered text where that
// part has no name. Side 1 of a single sub-league with divisions East and West becomes "West" with
// the abbreviation "AS2"; with four divisions no single name fits, so it is "Team 2".
void name_allstar_team(const LEAGUE& league, int32_t side, TEAM* team)
{
    const std::string number = std::to_string(side + 1);
    team->nickname.set("All-Stars");
    if (league.sub_leagues.count >= 2) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(side);
        const bool named = sub_league && !sub_league->name.is_empty();
        // Name and abbreviation fall back separately, so a sub-league with a name but no
        // abbreviation keeps its name beside "SL1" or "SL2".
        const bool abbreviated = sub_league && !sub_league->abbr.is_empty();
        team->name.set(named ? sub_league->name.c_str() : ("Subleague " + number).c_str());
        team->abbr.set(abbreviated ? sub_league->abbr.c_str() : ("SL" + number).c_str());
        return;
    }
    const SUB_LEAGUE* sub_league = league.get_sub_league(0);
    if (sub_league && sub_league->divisions.count == 2) {
        const DIVISION* division = sub_league->get_division(side);
        const bool named = division && !division->name.is_empty();
        team->name.set(named ? division->name.c_str() : ("Divisions " + number).c_str());
    } else {
        team->name.set(("Team " + number).c_str());
    }
    team->abbr.set(("AS" + number).c_str());
}

// One player in the running for a side, with the figures the passes of fill_roster test. The score
// of -1 stays when he has played too little to be rated; it is not a floor, since a poor pitcher's
// formula can go lower.
struct CANDIDATE {
    PLAYER* player = nullptr;
    double score = -1.0;
    int32_t position = 0;
    int32_t games = 0;
    int32_t starts = 0;
};

// Rates a player on his statistics in this league. The calc calls also refresh the totals stored
// in the player, which statistics_part prints later, so scoring has an effect beyond the
// candidate.
void score_candidate(const LEAGUE& league, CANDIDATE* candidate)
{
    PLAYER* player = candidate->player;
    candidate->position = player->position;
    if (player->position == POSITION_PITCHER) {
        player->calc_pitching_stats(league.league_id, 0, 0, 1, -1);
        const PITCHING_STATS& s = player->pitching_totals;
        // Games and starts are recorded even when the score stays at -1, because the starter test
        // in fill_roster uses them without looking at the score.
        candidate->games = s.g;
        candidate->starts = s.gs;
        // Six games are the least that earn a rating. In the formula an ip of 180 brings 5.0 * 180
        // / 9.0 = 100 points, from which each earned run takes one.
        if (s.g > 5)
            candidate->score = 5.0 * s.ip / 9.0 - s.er + s.k / 10.0 + 2.5 * s.s + 2.0 * (2 * s.w - s.l) - 2.0 * s.bs
                               + s.vorp;
        return;
    }
    player->calc_batting_stats(league.league_id, 0, 0, 1, -1);
    const BATTING_STATS& b = player->batting_totals;
    candidate->games = b.g;
    // Adding 1.0 to ops keeps the factor at 1 for a hitter whose ops is 0, so his other figures
    // still count.
    if (b.g > 0)
        candidate->score = (b.rbi / 10 + b.vorp + b.r / 10 + b.sb / 10) * (b.ops + 1.0);
}

// Writes picks into a team's active list from slot 0 upwards; count is both the number of picks
// and the next slot to write. The list must be zeroed first, as slots past count are not touched.
class ROSTER_FILL {
public:
    explicit ROSTER_FILL(TEAM* team) : team(team) {}

    // One player can satisfy several passes, so each pass asks this before adding him. It searches
    // just the slots filled so far.
    bool holds(const PLAYER* player) const
    {
        for (int32_t i = 0; i < count; ++i)
            if (team->rosters[ROSTER_ACTIVE][i] == player->id)
                return true;
        return false;
    }
    // The passes' quotas add up to a full roster; whatever a league's
    // rotation says, no pass writes beyond it.
    void add(const PLAYER* player)
    {
        if (count < ALLSTAR_ROSTER_SIZE)
            team->rosters.set(ROSTER_ACTIVE, count++, player->id);
    }

    TEAM* team;
    int32_t count = 0;
};

// Fills the roster in passes, each walking the candidates from the front and taking those that fit
// its quota. The list must therefore be sorted best first. Earlier passes have first claim, and
// places they cannot fill fall to the last pass.
void fill_roster(const LEAGUE& league, TEAM* team, const std::vector<CANDIDATE>& candidates)
{
    // Last season's picks must go from all three lists: a shorter new roster would otherwise keep
    // old ids behind the new ones.
    for (int list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN})
        std::ranges::fill(team->rosters.edit(list), 0);
    ROSTER_FILL roster(team);
    // The clamp keeps both pitching quotas positive, and they add up to 12 for any rotation: 5
    // gives 6 starters and 6 relievers, 30000 counts as 6 and gives 7 and 5, and -300 counts as 1
    // and gives 2 and 10.
    const int32_t rotation = std::clamp<int32_t>(league.rotation_size, 1, 6);

    // Pass 1: starters; pass 2: relievers.
    int32_t taken = 0;
    for (const CANDIDATE& c : candidates) {
        if (taken >= rotation + 1)
            break;
        // The halving is in whole numbers, so 3 starts in 5 games pass (3 > 2) while 12 in 30 do
        // not (12 > 15). A pitcher without games fails too, as 0 is not above 0.
        if (c.position == POSITION_PITCHER && c.starts > c.games / 2 && !roster.holds(c.player)) {
            roster.add(c.player);
            ++taken;
        }
    }
    taken = 0;
    for (const CANDIDATE& c : candidates) {
        if (taken >= 11 - rotation)
            break;
        // Low stamina is what makes a reliever here, not his starts, so a starter left over from
        // pass 1 can still get in this way.
        if (c.position == POSITION_PITCHER && c.player->pitching_ratings_misc.stamina < 100
            && !roster.holds(c.player)) {
            roster.add(c.player);
            ++taken;
        }
    }
    // Pass 3: two catchers and one player at every other field position.
    int32_t at_position[10] = {};
    for (const CANDIDATE& c : candidates) {
        // The range check also protects at_position, which is indexed by the position and has ten
        // entries.
        if (c.position < 2 || c.position > 9 || roster.holds(c.player))
            continue;
        const int32_t quota = c.position == 2 ? 2 : 1;
        if (at_position[c.position] < quota) {
            roster.add(c.player);
            ++at_position[c.position];
        }
    }
    // Pass 4: one more hitter of any position.
    for (const CANDIDATE& c : candidates) {
        // Positions outside 2 to 9, which pass 3 skips, can get in here as long as they are not
        // pitchers.
        if (c.position != POSITION_PITCHER && !roster.holds(c.player)) {
            roster.add(c.player);
            break;
        }
    }
    // Pass 5: three infield and three outfield reserves.
    int32_t infielders = 0;
    int32_t outfielders = 0;
    for (const CANDIDATE& c : candidates) {
        // The walk goes on until both groups are full, since the best three infielders may all
        // come before the first outfielder. Catchers match neither branch and are passed over.
        if (infielders >= 3 && outfielders >= 3)
            break;
        if (roster.holds(c.player))
            continue;
        if (c.position >= 3 && c.position <= 6 && infielders < 3) {
            roster.add(c.player);
            ++infielders;
        } else if (c.position >= 7 && c.position <= 9 && outfielders < 3) {
            roster.add(c.player);
            ++outfielders;
        }
    }
    // Pass 6: the best of the rest up to a full roster.
    for (const CANDIDATE& c : candidates) {
        // Pitchers and hitters compete here on score alone. If a side has just 4 starters for a
        // quota of 6, the two open places go to the best players left, whatever they play. A side
        // with too few players ends below 28.
        if (roster.count >= ALLSTAR_ROSTER_SIZE)
            break;
        if (!roster.holds(c.player))
            roster.add(c.player);
    }
    // Both lists must agree, because other steps read the organisation list. ROSTER_40_MAN stays
    // empty.
    for (int32_t i = 0; i < roster.count; ++i)
        team->rosters.set(ROSTER_ALL, i, team->rosters[ROSTER_ACTIVE][i]);
}

// A pitcher's label comes from his role, which position_text accepts as a code of its own; other
// players are labelled by position.
const char* position_label(const PLAYER& player)
{
    // A pitcher without a role shows none.
    if (player.position == POSITION_PITCHER)
        return player.role >= 11 && player.role <= 13 ? position_text(player.role) : "-";
    return position_text(player.position);
}

std::string format_fixed(double value, int decimals)
{
    char text[64];
    // The leading zero stays in the text: 0.3126 with three decimals gives "0.313". snprintf cuts
    // anything longer than the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Statistics are those of the last candidate scoring: the player's caches.
std::string statistics_part(const PLAYER& player)
{
    // A pitcher reads like "12-5, 3 SV, 2.85 ERA", with the saves left out at 0. A hitter reads
    // like "0.300/0.380/0.510, 30 HR, 95 RBI".
    if (player.position == POSITION_PITCHER) {
        const PITCHING_STATS& s = player.pitching_totals;
        std::string text = std::to_string(s.w) + "-" + std::to_string(s.l) + ", ";
        if (s.s > 0)
            text += std::to_string(s.s) + " SV, ";
        return text + format_fixed(s.era, 2) + " ERA";
    }
    const BATTING_STATS& b = player.batting_totals;
    return format_fixed(b.avg, 3) + "/" + format_fixed(b.obp, 3) + "/" + format_fixed(b.slg, 3) + ", "
           + std::to_string(b.hr) + " HR, " + std::to_string(b.rbi) + " RBI";
}

// The player's link mark; characters that would end the mark early are
// left out of the name.
std::string link_tag(const PLAYER& player)
{
    std::string name;
    for (const char* c = player.get_full_name(false).c_str(); *c; ++c)
        if (*c != '<' && *c != '>' && *c != ':' && *c != '#')
            name += *c;
    // The id after the # identifies the player, so dropping characters from the name changes the
    // shown text and not the target.
    return "<" + name + ":player#" + std::to_string(player.id) + ">";
}

// Goes through the link mark and converts it in place, so the name gets the same filtering in both
// forms. News lines use this form; the league's selection text keeps the raw mark.
std::string html_link(const PLAYER& player)
{
    KELM_STRING text(link_tag(player).c_str());
    convert_link_marks_to_html(&text);
    return text.c_str();
}

// The owner is a league id or a team id, depending on the kind. Without a text cache the line is
// dropped; without a world it is passed on undated.
void add_text_line(const std::string& text, int kind, int32_t owner)
{
    WORLD* world = get_game_world();
    if (gs_txt_file_cache)
        gs_txt_file_cache->add_line_to_txt_file(text.c_str(), kind, owner, world ? &world->current_date : nullptr);
}

// Publishes one side: awards, the league's selection text, news lines and cards. The team's active
// list must be filled first, since the players come from it.
void announce_side(LEAGUE* league, int32_t side, TEAM* team)
{
    add_text_line(std::string(team->name.c_str()) + " All-Star Game Selections announced:", TXT_LEAGUE_NEWS,
                  league->league_id);
    KELM_STRING& selections = league->allstar_selection_text[side];
    // On a KELM_STRING empty clears the text and is_empty is the question, so this starts the
    // selection text afresh and a later announcement replaces the earlier one.
    selections.empty();
    team->build_active_list(true);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        players.push_back(static_cast<PLAYER*>(team->player_list.get(i)));
    // Orders the announcement by position, then by role, which puts pitchers first. The stable
    // sort leaves equal players in roster order, so among them the roster's ranking shows.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->position != b->position)
            return a->position < b->position;
        return a->role < b->role;
    });
    WORLD* world = get_game_world();
    const int32_t year = world ? world->current_date.year : league->season_year;
    for (PLAYER* player : players) {
        // With one sub-league the sides are halves of its divisions, so side 1 names no sub-league
        // and the award is filed under 0.
        player->add_award(league->league_id, league->sub_leagues.count == 1 ? 0 : side, AWARD_ALLSTAR,
                          player->position);
        const std::string label = position_label(*player);
        const std::string stats = statistics_part(*player);
        const std::string club = std::string(" (") + DATABASE::get_team_abbreviation(player->team_id, current_database)
                                 + ") - ";
        selections.append((label + " " + link_tag(*player) + club + stats + "\n").c_str());
        const std::string link = html_link(*player);
        add_text_line(label + " " + link + club + stats, TXT_LEAGUE_NEWS, league->league_id);
        // A player whose team id names no team appears in the league news but gets no team news
        // line.
        if (find_team(player->team_id))
            add_text_line(label + " " + link + " was selected to the " + league->name.c_str() + " All-Star Game.",
                          TXT_TEAM_NEWS, player->team_id);
        // Cards are made just for a league without a parent league.
        if (league->parent_league_id == 0)
            create_bb_card(year, player, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr,
                           false);
    }
}

}  // namespace

// Passing null removes the hook and brings the fallback values back.
void set_skin_colour_lookup(SKIN_COLOUR_LOOKUP lookup)
{
    skin_colour_lookup = lookup;
}

uint32_t get_team_skin_colour(const char* name)
{
    if (!name)
        return 0;
    // A 0 from the hook means the skin has no such colour. Black is not confused with it, as its
    // opaque alpha makes it 0xFF000000.
    const uint32_t value = skin_colour_lookup ? skin_colour_lookup(name) : 0;
    if (value)
        return value;
    for (const NAMED_COLOUR& colour : FALLBACK_COLOURS)
        if (std::string(colour.name) == name)
            return colour.value;
    return 0;
}

// Makes both teams, or turns allstar_game off when the league cannot be split. It does not look
// for existing teams, so every successful call adds two more; callers check the stored ids first.
void LEAGUE::create_allstar_teams()
{
    if (!structure_allows_game(*this)) {
        allstar_game = 0;
        return;
    }
    if (!allstar_game || !current_database)
        return;
    for (int32_t side = 0; side < 2; ++side) {
        auto* team = new TEAM();
        current_database->teams.add(team);
        // Team ids are positions in the database list counted from 1, so the id can be read from
        // the count just after adding.
        team->team_id = current_database->teams.count;
        team->home_jersey_template = team->away_jersey_template = pick_random_jersey();
        team->home_cap_template = team->away_cap_template = pick_random_ballcap();
        team->new_team = 1;
        team->league_id = league_id;
        // In a league with one sub-league both teams keep the default sub_league_id, because the
        // side number would point to a sub-league that does not exist.
        if (sub_leagues.count >= 2)
            team->sub_league_id = side;
        team->allstar_team = 1;
        team->level = league_level;
        team->background_color_id = get_team_skin_colour(side ? "TEAM_COLOR_BLUE_1" : "TEAM_COLOR_RED_1");
        team->text_color_id = get_team_skin_colour(side ? "TEAM_COLOR_WHITE" : "TEAM_COLOR_BLACK");
        name_allstar_team(*this, side, team);
        (side ? allstar_team_id1 : allstar_team_id0) = team->team_id;
    }
}

// Plans the game on allstar_date and retires the one planned before. An earlier game decides who
// is at home: the sides swap on each planning, and the year counts just when there is none.
void LEAGUE::schedule_allstar_game()
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    if (allstar_team_id0 == 0 || allstar_team_id1 == 0)
        create_allstar_teams();
    // Looked up before the structure check, so that a league that can no longer be split also
    // loses the game it had planned.
    SCHEDULED_GAME* old_game = world->find_all_star_game(league_id);
    if (!structure_allows_game(*this)) {
        allstar_game = 0;
        if (old_game)
            old_game->deleted = 1;
        return;
    }
    // Without an earlier game, 2014 puts team 0 at home and 2015 team 1.
    int32_t home = season_year % 2 == 0 ? allstar_team_id0 : allstar_team_id1;
    int32_t away = season_year % 2 == 0 ? allstar_team_id1 : allstar_team_id0;
    if (old_game) {
        home = old_game->away_team;
        away = old_game->home_team;
    }
    PTRARRAY candidates;
    // The park comes from the home side's own sub-league. With a single sub-league all its teams
    // are eligible, whichever half the home side stands for.
    get_teams_of_sub_league(&candidates, home == allstar_team_id1 && sub_leagues.count >= 2 ? 1 : 0);
    if (candidates.count == 0)
        return;
    // The draw runs from 1 to the count, hence the -1 for the list index.
    const auto* host = static_cast<const TEAM*>(candidates.get(rand_1_to_n(candidates.count) - 1));
    if (TEAM* home_team = find_team(home))
        home_team->park_id = host->park_id;
    candidates.remove_all();

    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home;
    game->away_team = away;
    game->game_type = GAME_TYPE_ALL_STAR;
    game->day = allstar_date.day;
    game->month = allstar_date.month;
    game->year = allstar_date.year;
    game->time = 1905;
    world->add_scheduled_game(game);
    // The old game is flagged, not removed, and not before the new one is in place: the return for
    // a league without teams leaves it standing.
    if (old_game)
        old_game->deleted = 1;
}

void make_allstar_game_events(LEAGUE* league)
{
    WORLD* world = get_game_world();
    if (!league || !world)
        return;
    if (league->allstar_team_id0 == 0 || league->allstar_team_id1 == 0)
        league->create_allstar_teams();
    // Creation leaves the ids at 0 when the league holds no all-star game, and then neither a game
    // nor events are made.
    if (league->allstar_team_id0 == 0)
        return;
    league->schedule_allstar_game();
    // Old events are closed before the new ones are added below; the other way round the new ones
    // would be closed with them.
    world->mark_events_done(league->league_id, LEAGUE_EVENT_ALL_STAR_GAME);
    world->mark_events_done(league->league_id, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED);
    add_to_log_file("make_allstar_game_events",
                    (std::string("League = ") + league->name.c_str() + " - deleted all star game events").c_str());
    const std::string year = std::to_string(league->season_year) + " ";
    // A copy, because subtract_days changes the date it is called on. A game on 1 August is
    // announced on 30 July.
    CALENDAR_DATE announcement = league->allstar_date;
    announcement.subtract_days(2);
    world->add_event(announcement, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED, league->league_id,
                     (year + "All-Star Teams announced").c_str());
    world->add_event(league->allstar_date, LEAGUE_EVENT_ALL_STAR_GAME, league->league_id,
                     (year + "All-Star Game").c_str());
    add_to_log_file("make_allstar_game_events", (std::string("League = ") + league->name.c_str()
                                                 + " - created all star game events, allstar_date="
                                                 + get_date_string(league->allstar_date, 2).c_str())
                                                    .c_str());
}

bool set_allstar_game_date(LEAGUE* league, const CALENDAR_DATE& date)
{
    // Rejects before anything is stored. The day is checked against its own month, so 29 February
    // passes just in leap years.
    if (!league || !date.is_set() || date.month > 12 || date.day > get_days_in_month(date.year, date.month))
        return false;
    league->allstar_date.set_date(date.month, date.year, date.day);
    // This planning swaps the sides of the game already there, and the one inside
    // make_allstar_game_events swaps them back: home team 0 becomes 1, then 0 again.
    league->schedule_allstar_game();
    make_allstar_game_events(league);
    return true;
}

// Rates the players of each side's clubs, fills both rosters from the ranking and then prepares
// lineups and pitching. With announce false the rosters are set without awards, news or cards.
void LEAGUE::select_allstars(bool announce)
{
    if (!current_database)
        return;
    if (!find_team(allstar_team_id0) || !find_team(allstar_team_id1))
        create_allstar_teams();
    // Fetched after the creation step, which may just have replaced both ids.
    TEAM* teams[2] = {find_team(allstar_team_id0), find_team(allstar_team_id1)};
    if (!allstar_game || !teams[0] || !teams[1])
        return;
    if (!structure_allows_game(*this)) {
        allstar_game = 0;
        return;
    }
    PTRARRAY side_teams;
    for (int32_t side = 0; side < 2; ++side) {
        get_side_teams(*this, side, &side_teams);
        std::vector<CANDIDATE> candidates;
        for (int32_t t = 0; t < side_teams.count; ++t) {
            auto* club = static_cast<TEAM*>(side_teams.get(t));
            club->build_roster_list();
            for (int32_t p = 0; p < club->player_list.count; ++p) {
                CANDIDATE candidate;
                candidate.player = static_cast<PLAYER*>(club->player_list.get(p));
                score_candidate(*this, &candidate);
                candidates.push_back(candidate);
            }
        }
        // Players with equal scores keep the order of clubs and rosters. That matters for the many
        // who may share -1, and it makes the same data give the same picks.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const CANDIDATE& a, const CANDIDATE& b) { return a.score > b.score; });
        fill_roster(*this, teams[side], candidates);
        if (announce)
            announce_side(this, side, teams[side]);
    }
    side_teams.remove_all();
    for (TEAM* team : teams) {
        // The lineups are built from the active roster, so this comes after fill_roster has
        // written it.
        team->build_active_list(true);
        team->auto_set_every_lineup();
        team->validate_lineups();
        team->auto_set_pitching_staff();
    }
}

ALLSTAR_FINISH finish_allstar_vote(LEAGUE& league)
{
    TEAM* teams[2] = {find_team(league.allstar_team_id0), find_team(league.allstar_team_id1)};
    if (!current_database || !teams[0] || !teams[1])
        return ALLSTAR_NO_TEAMS;
    // Both rosters are checked first: a short second team must not leave
    // the first one announced and awarded.
    for (const TEAM* team : teams) {
        const auto& organisation = team->rosters[ROSTER_ALL];
        // Counts filled slots over the whole list instead of stopping at the first 0, as removed
        // picks can leave gaps.
        const auto filled = std::count_if(std::begin(organisation), std::end(organisation),
                                          [](int32_t id) { return id > 0; });
        if (filled < ALLSTAR_ROSTER_MINIMUM)
            return ALLSTAR_TEAM_SHORT;
    }
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        const auto& organisation = team->rosters[ROSTER_ALL];
        // The ids are copied first because set writes to the same roster store that the reference
        // reads from. Zeros are copied too, so nothing old survives in the active list.
        const std::vector<int32_t> ids(std::begin(organisation), std::end(organisation));
        for (size_t slot = 0; slot < ids.size(); ++slot)
            team->rosters.set(ROSTER_ACTIVE, int32_t(slot), ids[slot]);
        team->build_active_list(true);
        team->auto_set_every_lineup();
        team->validate_lineups();
        team->auto_set_pitching_staff();
        // Must follow the copy and build_active_list above, since it announces whoever is on the
        // active list.
        announce_side(&league, side, team);
    }
    // Closing the event also closes the vote, because allstar_vote_open needs the announcement to
    // be upcoming.
    if (WORLD* world = get_game_world())
        world->mark_events_done(league.league_id, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED);
    // The announcement's day will not come now: its news goes out here.
    send_league_event_news(&league, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED);
    // Moved last, after the news has gone out for this year's game. 29 February 2016 becomes 28
    // February 2017.
    league.allstar_date = date_years_later(league.allstar_date, 1);
    return ALLSTAR_FINISHED;
}

bool allstar_vote_open(const LEAGUE& league)
{
    WORLD* world = get_game_world();
    if (!world)
        return false;
    CALENDAR_DATE opens = league.allstar_date;
    opens.subtract_days(30);
    // The comparison is strict: for a game on 15 July the limit is 15 June, so voting starts on 16
    // June, 29 days before the game.
    return world->current_date.is_later_than(opens) &&
           world->is_event_upcoming(LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED, league.league_id, 0);
}

bool remove_allstar_pick(LEAGUE& league, int32_t side, int32_t player_id)
{
    // Checked first because the choice below would treat any side other than 0 as side 1.
    if ((side != 0 && side != 1) || !current_database)
        return false;
    TEAM* team = find_team(side == 0 ? league.allstar_team_id0 : league.allstar_team_id1);
    PLAYER* player = player_id > 0 ? current_database->get_player(player_id) : nullptr;
    if (!team || !player)
        return false;
    team->remove_player_from_roster_lists(true, player, true);
    return true;
}

void LEAGUE::clear_allstar_rosters()
{
    // An id of 0 or of a missing team is skipped, so a league without all-star teams passes
    // through unchanged. A team that is found also proves that a database is loaded, which the
    // loop below relies on.
    for (int32_t team_id : {allstar_team_id0, allstar_team_id1}) {
        TEAM* team = find_team(team_id);
        if (!team)
            continue;
        // Removal reorders the lists: walk a copy.
        std::vector<int32_t> organisation(std::begin(team->rosters[ROSTER_ALL]), std::end(team->rosters[ROSTER_ALL]));
        for (int32_t player_id : organisation)
            if (PLAYER* player = player_id > 0 ? current_database->get_player(player_id) : nullptr)
                team->remove_player_from_roster_lists(true, player, true);
        // The removal above handles ids that name a player; this also clears ids that name none,
        // in every list.
        for (auto& list : team->rosters.edit_all())
            std::fill(std::begin(list), std::end(list), 0);
        // The built list holds pointers to the removed players and would otherwise still show
        // them.
        team->player_list.remove_all();
    }
}
