/*
 * Builds the two lists of text rows on the manager's home page, one describing the situation and
 * one naming tasks. Both builders work from the global current_database and return early without a
 * manager or a world; the order in which they append rows is the order of the result. The status
 * list takes at most one situation paragraph, chosen by team and league phase, and then adds the
 * day's event, the owner's mood and the power ranking. The task list asks the world's calendar
 * about league events and leaves checks of notes, roster, offers and lineups to
 * manager_home_tasks.cpp. Placeholders and page codes are filled in by replace_home_tokens.
 */
#include "pages/manager/manager_home_texts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

// Selects the split that calc_split_record adds up for spring_text.
constexpr int16_t SPRING_TRAINING_GAMES = 2;
// Exclusive: a player rated exactly 45 is not counted by rule5_unprotected_count.
constexpr int32_t RULE5_POTENTIAL_ABOVE = 45;
// manager_home_tasks.cpp has its own constant of this name. Both are private to their file, so
// changing one leaves the other as it was.
constexpr int32_t SOON_DAYS = 7;
// The league event types the tasks look at.
enum : int32_t {
    EVENT_INAUGURAL_DRAFT = 1,
    EVENT_FIRST_YEAR_DRAFT = 2,
    EVENT_RULE5_DRAFT = 4,
    EVENT_TRADING_DEADLINE = 5,
    EVENT_ARBITRATION = 8,
    EVENT_ROSTER_EXPANSION = 9,
    EVENT_SPRING_TRAINING = 11,
    EVENT_OPENING_DAY = 12,
};
// Has the same value as EVENT_OPENING_DAY above, and the two must stay equal: this one serves
// event_text, the other the task list.
constexpr int32_t OPENING_DAY_EVENT = 12;
// event_text accepts types 0 to 28 and, apart from that range, -1.
constexpr int32_t LAST_SHOWN_EVENT_TYPE = 28;
constexpr int32_t UNHAPPY_OWNER_BELOW = 40;
// Exclusive, so the ranking appears from the fifth game on.
constexpr int32_t POWER_RANKING_AFTER_GAMES = 4;

// The order counts as well as the values: the owner's mood is shown for phases up to
// PHASE_PLAYOFFS, which leaves out only the offseason.
enum : uint8_t {
    PHASE_PRESEASON = 0,
    PHASE_SPRING = 1,
    PHASE_REGULAR = 2,
    PHASE_PLAYOFFS = 3,
    PHASE_OFFSEASON = 4,
};

std::string code(int32_t page_code)
{
    return std::to_string(page_code);
}

std::string record_text(int32_t wins, int32_t losses)
{
    return std::to_string(wins) + "-" + std::to_string(losses);
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for letters outside ASCII.
std::string upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A commissioner can take over any team, so he is told how; any other manager sees his reputation
// instead, since that bears on who would employ him.
std::string without_team_text(const HUMAN_MANAGER& manager)
{
    std::string text = "Currently, you do not manage a team. ";
    if (!manager.has_commissioner_rights())
        return text + replace_home_tokens("Please take a look at the <available jobs screen:page#%p>. Your "
                                          "reputation at the moment rates as '%r', so find out which teams would "
                                          "like to employ you.",
                                          {{"%p", code(HOME_LINK_AVAILABLE_JOBS)},
                                           {"%r", manager_reputation_text(manager.compute_reputation())}});
    return text + replace_home_tokens("As the commish, you can take control of any team now from the <available "
                                      "jobs screen:page#%p>, or select a team from the 'Act as...'-submenu within "
                                      "the manager menu. The latter only grants you temporary control, though, and "
                                      "the AI still controls the team.",
                                      {{"%p", code(HOME_LINK_AVAILABLE_JOBS)}});
}

// Called for the preseason and the offseason only, so every phase but the preseason can read as
// offseason. A minor league manager gets the heading and one sentence, as the advice below
// concerns the parent team.
std::string off_season_text(TEAM* team, const LEAGUE& league, const WORLD& world, uint8_t phase)
{
    std::string text = replace_home_tokens(
        phase == PHASE_PRESEASON ? "It's the preseason in the %l.\n\n" : "It's the offseason in the %l.\n\n",
        {{"%l", league.name.c_str()}});
    if (team->parent_team_id != 0)
        return text + "For a minor league manager as yourself, there is not much to do during this time.";
    // The sentence stops after "have " on purpose: team_weakness_text supplies the rest together
    // with the full stop, for example "a weakness at catcher."
    text += replace_home_tokens("You might want to consider strengthening your roster with additional players. You "
                                "could check for any available <free agents:page#%pf>. Your owner thinks that your "
                                "%n have ",
                                {{"%pf", code(HOME_LINK_FREE_AGENTS)},
                                 {"%n", DATABASE::get_team_nickname(team->team_id)}});
    text += team_weakness_text(team);
    if (league.rules_trading)
        text += replace_home_tokens(" Or maybe you should consider <initiating a trade:page#%pf>, which is another "
                                    "way of improving your team for the upcoming season.",
                                    {{"%pf", code(HOME_LINK_INITIATE_TRADE)}});
    if (world.settings.scouting_budgets)
        text += replace_home_tokens("\n\nYou should set your scouting budget for the season, please visit the "
                                    "<team scouting screen:page#%ps>.",
                                    {{"%ps", code(HOME_LINK_TEAM_SCOUTING)}});
    // Left out in online leagues, where this advice on changing rules and schedule is not given to
    // the single manager.
    if (!world.settings.online_league_mode)
        text += " If you are going to change any league rules or schedule settings, you should do so during the "
                "offseason/preseason as well.";
    return text;
}

std::string spring_text(TEAM* team, const LEAGUE& league)
{
    std::string text = replace_home_tokens("It's spring training in the %l.\n\n", {{"%l", league.name.c_str()}});
    WIN_LOSS_RECORD spring;
    const std::string nickname = DATABASE::get_team_nickname(team->team_id);
    // This call both fills the record and tells by a result of 0 that no game was played, so it
    // has to run before wins and losses are read in the other branch.
    if (team->calc_split_record(&spring, SPRING_TRAINING_GAMES, SPLIT_ALL) == 0)
        text += replace_home_tokens("Your %n have not played a spring training game yet. It is the perfect time to "
                                    "set up your spring training roster on the <team transaction "
                                    "screen:page#%p>. ",
                                    {{"%n", nickname}, {"%p", code(HOME_LINK_TEAM_TRANSACTIONS)}});
    else
        text += replace_home_tokens("Your %n have a %r record thus far in spring training. ",
                                    {{"%n", nickname}, {"%r", record_text(spring.wins, spring.losses)}});
    // %p is the beginning of both %pl and %pp. That works in any order of the list because
    // replace_home_tokens handles longer tokens first.
    text += replace_home_tokens("To take a look at the spring training standings or leaders, please visit the "
                                "<spring training screen:page#%p>.\n\nChange your <lineups:page#%pl> and "
                                "<pitching staff:page#%pp> frequently during spring training. It will give you a "
                                "chance to see who is ready for the big leagues, and it will help players shake off "
                                "rust that accumulates during the offseason. ",
                                {{"%pl", code(HOME_LINK_LINEUPS)},
                                 {"%pp", code(HOME_LINK_PITCHING_STAFF)},
                                 {"%p", code(HOME_LINK_SPRING_TRAINING)}});
    return text;
}

// A minor league manager gets general advice; the manager of a top team gets his record and his
// place in the division.
std::string regular_season_text(TEAM* team, const LEAGUE& league, const WORLD& world)
{
    std::string text = replace_home_tokens("It is currently the regular season in the %l.\n\n",
                                           {{"%l", league.name.c_str()}});
    if (team->parent_team_id != 0)
        return text + replace_home_tokens(
                          "As a minor league manager, your priority is to give the most talented players of your "
                          "team adequate playing time so that they can develop their skills. Please check your "
                          "<lineups:page#%pl> and <pitching staff:page#%pp> setup from time to time, and handle "
                          "injured players as well as the DL in the <team transaction screen:page#%pt>.",
                          {{"%pt", code(HOME_LINK_TEAM_TRANSACTIONS)},
                           {"%pl", code(HOME_LINK_LINEUPS)},
                           {"%pp", code(HOME_LINK_PITCHING_STAFF)}});
    const TEAM_STANDING& standing = team->standing;
    // Before the first game the heading stands alone, so no 0-0 record or division place is
    // reported.
    if (standing.w + standing.l <= 0)
        return text;
    text += home_record_sentence(world.current_date.get_day_of_year(), team->get_link_text(false, true),
                                 standing.w, standing.l);
    const int32_t division = league.get_division_of_team(team->sub_league_id, team->team_id);
    // A negative division means that none was found for the team. Together with an unnamed
    // division it falls back to the league's name, so the sentences below always have something to
    // name as long as the league has a name.
    std::string division_name = division >= 0 ? league.get_division_name(team->sub_league_id, division).c_str() : "";
    if (division_name.empty())
        division_name = league.name.c_str();
    // A position of 0 counts as leading too. Only from second place on are the games behind shown,
    // with one decimal.
    if (standing.pos <= 1)
        text += replace_home_tokens("You are leading the %dn. ", {{"%dn", division_name}});
    else
        text += replace_home_tokens("You are in %pos place in the %dn, %gb games out of the division lead. ",
                                    {{"%pos", ordinal_text(standing.pos)},
                                     {"%dn", division_name},
                                     {"%gb", decimal_to_text(1, standing.gb)}});
    return text;
}

// Needs current_database to be set, which manager_home_status_rows has checked before calling. The
// facts are copied into a HOME_SERIES seen from the manager's side, and home_series_sentence
// chooses the words.
std::string playoffs_text(TEAM* team, const LEAGUE& league)
{
    // The last series of the list that holds the team is its current one.
    const PLAYOFF_SERIES* found = nullptr;
    // The loop does not stop at a match: a team that advanced is in several series, and the later
    // one must overwrite the earlier. This relies on the list holding the rounds in order.
    for (int32_t i = 0; i < league.playoff_series.count; ++i) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(league.playoff_series.get(i));
        if (series && (series->team_id0 == team->team_id || series->team_id1 == team->team_id))
            found = series;
    }
    if (!found)
        return "Your team did not qualify for the playoffs. Better luck next year.";
    // Results are stored by side, so they are swapped if the team is on the second side: with
    // result0 = 3 and result1 = 2, such a team has 2 wins against 3 and is trailing.
    const bool first_side = found->team_id0 == team->team_id;
    const int32_t opponent_id = first_side ? found->team_id1 : found->team_id0;
    const TEAM* opponent = current_database->get_team(opponent_id);
    HOME_SERIES seen;
    seen.finished = found->finished != 0;
    seen.my_wins = first_side ? found->result0 : found->result1;
    seen.their_wins = first_side ? found->result1 : found->result0;
    seen.games = found->best_of;
    // Guards the index into round_names; for a round beyond it, the name stays as HOME_SERIES sets
    // it up.
    if (found->round < LEAGUE_PLAYOFF_ROUNDS)
        seen.round = league.round_names[found->round].c_str();
    seen.opponent = opponent ? opponent->get_link_text(false, false) : "";
    return home_series_sentence(seen);
}

// Returns the text of the first fitting event and ignores others on the same day, so the order of
// league_events decides. An empty text means that there is none.
std::string event_text(const WORLD& world, const LEAGUE& league)
{
    for (int32_t i = 0; i < world.league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world.league_events.get(i));
        // The event must belong to this league, start today and be neither deleted nor over.
        if (!event || event->deleted || event->event_over || event->league_id != league.league_id ||
            !event->start_date.equals(world.current_date) ||
            !(event->type == -1 || (event->type >= 0 && event->type <= LAST_SHOWN_EVENT_TYPE)))
            continue;
        std::string text = replace_home_tokens("Today is the following event: %n", {{"%n", event->name.c_str()}});
        // The list of prospects is announced only in a league without a parent, on its opening
        // day.
        if (event->type == OPENING_DAY_EVENT && league.parent_league_id == 0)
            text += replace_home_tokens("\nThe league's <top prospects list:page#%ry> has been published as well.",
                                        {{"%ry", code(HOME_LINK_TOP_PROSPECTS)}});
        return text;
    }
    return "";
}

}  // namespace

// Both arguments are taken by value, so sorting and replacing leave the caller's data alone. Each
// entry replaces only the first occurrence of its token, and an entry whose token is not in the
// text is skipped, which lets several sentences share one token list.
std::string replace_home_tokens(std::string text, std::vector<HOME_TOKEN> tokens)
{
    // Longer tokens go first because a short one can be the start of a longer one. In a text where
    // %pl stands before %p, searching for %p first would hit %pl and leave a stray l behind the
    // inserted value.
    std::stable_sort(tokens.begin(), tokens.end(), [](const HOME_TOKEN& a, const HOME_TOKEN& b) {
        return std::strlen(a.token) > std::strlen(b.token);
    });
    for (const HOME_TOKEN& token : tokens) {
        const std::size_t at = text.find(token.token);
        if (at != std::string::npos)
            text.replace(at, std::strlen(token.token), token.value);
    }
    return text;
}

// Returns the end of a sentence, full stop included. Only negative grades count as weaknesses, and
// they are named in table order, not by severity. With -1 at index 2 and -3 at index 7, the result
// is "a slight weakness at catcher and a gaping hole in left field."
std::string team_weakness_text(const int32_t (&grades)[TEAM_POSITION_GRADES])
{
    struct SLOT {
        int32_t code;
        const char* where;
    };
    // The code is the index into grades, so TEAM_POSITION_GRADES must be at least 14. Index 10 has
    // no entry and is never reported.
    static const SLOT slots[] = {
        {2, " at catcher"},      {3, " at first base"},     {4, " at second base"},   {5, " at third base"},
        {6, " at shortstop"},    {7, " in left field"},     {8, " in center field"},  {9, " in right field"},
        {11, " in their rotation"}, {12, " in their bullpen"}, {13, " with their closer"},
    };
    std::vector<std::string> items;
    for (const SLOT& slot : slots) {
        const int32_t grade = grades[slot.code];
        if (grade >= 0)
            continue;
        // -1 is slight, -2 is plain, and -3 or anything lower is a gaping hole.
        const char* size = grade == -1 ? "a slight weakness" : grade == -2 ? "a weakness" : "a gaping hole";
        items.push_back(std::string(size) + slot.where);
    }
    if (items.empty())
        return "no weaknesses at all.";
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text + ".";
}

std::string team_weakness_text(TEAM* team)
{
    // Starts with all grades at 0, so a null team reads as having no weaknesses.
    int32_t grades[TEAM_POSITION_GRADES] = {};
    if (team)
        team->grade_positions(grades);
    return team_weakness_text(grades);
}

// The day of the year picks the wording, so the sentence changes from day to day but stays the
// same when the page is opened again on that day.
std::string home_record_sentence(int32_t day_of_year, const std::string& team_link, int32_t wins, int32_t losses)
{
    // All three use the same four tokens, so one token list serves them. A further sentence also
    // needs the array size and the divisor 3 below raised.
    static const char* const sentences[3] = {
        "Your %n are playing %pct ball this season, compiling a record of %w wins and %l losses. ",
        "The %n have a %w-%l record so far this season, a winning percentage of %pct. ",
        "With your record standing at %w wins and %l losses, the %n have a winning percentage of %pct. ",
    };
    const int32_t games = wins + losses;
    // Avoids a division by zero without games. With 10 wins and 6 losses it is 10 / 16 = 0.625,
    // shown with three decimals.
    const double pct = games > 0 ? double(wins) / double(games) : 0.0;
    // The remainder of a negative number is negative in C++, so 3 is added and the remainder taken
    // again: day 100 gives 1, and -1 would give 2. The index stays within the table for any day.
    const int32_t which = ((day_of_year % 3) + 3) % 3;
    return replace_home_tokens(sentences[which], {{"%n", team_link},
                                                  {"%pct", decimal_to_text(3, pct)},
                                                  {"%w", std::to_string(wins)},
                                                  {"%l", std::to_string(losses)}});
}

// Wins are given from the manager's side, and the record names his first, so trailing two to three
// reads "2-3".
std::string home_series_sentence(const HOME_SERIES& series)
{
    const char* sentence = nullptr;
    // The order of the tests carries meaning. A finished series must be caught before the current
    // score is judged, and 0-0 must be caught before the last branch, which would call it tied.
    if (series.finished)
        sentence = series.my_wins > series.their_wins
                       ? "You have won the %c against the %o, %r in the %g-game series. Congratulations."
                       : "You have lost the %c against the %o, %r in the %g-game series.";
    else if (series.my_wins + series.their_wins == 0)
        sentence = "The %g-game series in the %c against the %o is about to start. Good luck.";
    else if (series.my_wins > series.their_wins)
        sentence = "You are leading in the %c against the %o, %r in the %g-game series.";
    else if (series.my_wins < series.their_wins)
        sentence = "You are trailing in the %c against the %o, %r in the %g-game series.";
    else
        sentence = "The %g-game series in the %c against the %o is currently tied at %r.";
    return replace_home_tokens(sentence, {{"%c", series.round},
                                          {"%o", series.opponent},
                                          {"%r", record_text(series.my_wins, series.their_wins)},
                                          {"%g", std::to_string(series.games)}});
}

// Any number outside 1 to 5, 0 included, gets the lowest expectation.
const char* owner_goal_text(int32_t goal)
{
    switch (goal) {
    case 1: return "Close to .500-Ball.";
    case 2: return "Play .500-Ball.";
    case 3: return "Winning Record.";
    case 4: return "Reach Playoffs.";
    case 5: return "Win Championship.";
    default: return "Don't suck completely.";
    }
}

// Works with or without a team: the team may be null from here on, while a missing league ends the
// list. The order of the pushes is the order of the paragraphs.
std::vector<HOME_ROW> manager_home_status_rows(HUMAN_MANAGER* manager, const char* tutorial_address)
{
    std::vector<HOME_ROW> rows;
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!manager || !world)
        return rows;
    TEAM* team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    LEAGUE* league = database->get_league(manager->league_id);
    // Without a team the league on display is used, even if the manager's own league was found.
    // The texts below need a league for the phase and the event.
    if (!team || !league)
        league = database->get_league(current_league_id);
    if (!league)
        return rows;

    const std::string first = manager->get_first_name().c_str();
    rows.push_back({HOME_ROW_HEADING, upper("Welcome " + first + ".")});

    if (world->settings.game_just_created) {
        std::string tutorial = "If you're new to DUVA, you might want to check out our tutorial page";
        // Null and an empty address both mean that there is no link. Otherwise the address is
        // written twice, as the visible label and as the target.
        if (tutorial_address && tutorial_address[0])
            tutorial += std::string(" on <") + tutorial_address + ":weburl#" + tutorial_address + ">";
        // The tutorial sentence is appended after the tokens are replaced, so a percent sign in
        // its address cannot be mistaken for a placeholder.
        rows.push_back(
            {HOME_ROW_NEW_GAME,
             replace_home_tokens("This game has just been created. I suggest that you set up your <manager "
                                 "options:page#%p>, decide which aspects of team management you want to control "
                                 "and what kind of news you want to get via manager mail. You can also set when to "
                                 "stop auto-play, for example on a player injury.\n\n",
                                 {{"%p", code(HOME_LINK_MANAGER_OPTIONS)}}) +
                 tutorial + ". You can press F1 on any page for detailed help about that page."});
    }

    const uint8_t phase = league->league_state;
    // At most one text is chosen. The missing team must be tested first, since the other functions
    // dereference it. During spring training a minor league team matches no branch, so the text
    // stays empty and no row is added.
    std::string situation;
    if (!team)
        situation = without_team_text(*manager);
    else if (phase == PHASE_PRESEASON || phase == PHASE_OFFSEASON)
        situation = off_season_text(team, *league, *world, phase);
    else if (phase == PHASE_SPRING && team->parent_team_id == 0)
        situation = spring_text(team, *league);
    else if (phase == PHASE_REGULAR)
        situation = regular_season_text(team, *league, *world);
    else if (phase == PHASE_PLAYOFFS)
        situation = playoffs_text(team, *league);
    if (!situation.empty())
        rows.push_back({HOME_ROW_STATUS, situation});

    const std::string event = event_text(*world, *league);
    if (!event.empty())
        rows.push_back({HOME_ROW_STATUS, event});
    add_market_paragraphs(rows, *manager, team, *league);

    // Only a top team with an owner gets this row, and not in the offseason. A score of 40 is
    // still good enough to keep it away; 39 brings it up.
    if (team && team->parent_team_id == 0 && team->owner > 0 && phase <= PHASE_PLAYOFFS) {
        const int32_t score = team->calc_adjusted_performance_score();
        if (score < UNHAPPY_OWNER_BELOW) {
            // The mood word is put in the middle of a sentence, hence the lower case.
            std::string mood = mood_text(score);
            for (char& c : mood)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            rows.push_back({HOME_ROW_STATUS, "Your owner is " + mood + " at the moment. His season expectation: " +
                                                 owner_goal_text(team->finances.owner_expectation)});
        }
    }

    // A rank of 0 is treated as not ranked yet, so the row waits for both enough games and a first
    // ranking.
    if (team && phase == PHASE_REGULAR && team->standing.w + team->standing.l > POWER_RANKING_AFTER_GAMES &&
        team->power_rank_last_week > 0)
        rows.push_back({HOME_ROW_STATUS, replace_home_tokens("Your team ranked %p out of %n in the latest power "
                                                             "rankings.",
                                                             {{"%p", ordinal_text(team->power_rank_last_week)},
                                                              {"%n", std::to_string(league->count_teams(-1))}})});
    add_notes_and_roster_paragraphs(rows, *manager, team, *league);
    return rows;
}

// Counts players on the team's affiliates who are eligible for the Rule 5 draft, not on the 40-man
// roster and rated above 45. Players on the parent team itself are not looked at.
int32_t rule5_unprotected_count(TEAM* team, int32_t league_id)
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    // The database is covered by this test, because the league is null without it. A roster at or
    // over its limit gives 0, as it has no open place in which to protect anybody.
    if (!team || !league || team->count_40_man_roster() >= league->rules_secondary_roster_limit)
        return 0;
    int32_t count = 0;
    // Unused affiliate slots hold 0 and are skipped. The whole player list is walked once for
    // every used slot, so the work grows with both.
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot) {
        const int32_t affiliate = team->affiliates[slot];
        if (affiliate == 0)
            continue;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            // The plain comparison of teams comes first, so eligibility and rating are worked out
            // only for the affiliate's own players.
            if (player && player->team_id == affiliate && player->is_rule5_eligible() &&
                !team->is_on_40_man_roster(player->id) &&
                player->get_rating_20_80(league_id, false) > RULE5_POTENTIAL_ABOVE)
                ++count;
        }
    }
    return count;
}

// Collects the tasks in display order, calendar items mixed with those of the add_ functions.
// online_buttons may be null; otherwise it reports whether this is an online league.
std::vector<HOME_ROW> manager_home_task_rows(HUMAN_MANAGER* manager, bool* online_buttons)
{
    std::vector<HOME_ROW> rows;
    // Set before the early return below, so the caller finds a defined value even without a
    // manager or a world.
    if (online_buttons)
        *online_buttons = false;
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!manager || !world)
        return rows;
    const bool online = world->settings.online_league_mode != 0;
    if (online_buttons)
        *online_buttons = online;
    const auto task = [&](const std::string& text) { rows.push_back({HOME_ROW_TASK, text}); };

    TEAM* team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    if (world->settings.game_just_created)
        task(replace_home_tokens("Game has been created. Please check your team control settings in the <manager "
                                 "options:page#%p> screen.",
                                 {{"%p", code(HOME_LINK_MANAGER_OPTIONS)}}));
    // The one manager without a team who is spared this is the commissioner of an online league,
    // who has duties without one. Offline, a commissioner is told to find a job too.
    if (!team && !(manager->has_commissioner_rights() && online))
        task(replace_home_tokens("Get a job. Check the <available jobs screen:page#%p> now.",
                                 {{"%p", code(HOME_LINK_AVAILABLE_JOBS)}}));
    add_public_note_tasks(rows, *manager);

    // The league comes from the team here, not from the manager as in the status rows. Without a
    // team there is none, and everything up to the closing fallback is skipped.
    LEAGUE* league = team ? database->get_league(team->league_id) : nullptr;
    if (team && league) {
        const int32_t id = league->league_id;
        const std::string name = league->name.c_str();
        add_draft_pool_task(rows, *league, *world);
        // The first-year draft and the inaugural draft lead to the same screen, so one task serves
        // both.
        if (world->is_event_today(false, id, EVENT_FIRST_YEAR_DRAFT) ||
            world->is_event_today(false, id, EVENT_INAUGURAL_DRAFT))
            task(replace_home_tokens("It's draft day in the %l. Please visit the <draft screen:page#%p> and good "
                                     "luck.",
                                     {{"%l", name}, {"%p", code(HOME_LINK_DRAFT)}}));
        if (world->is_event_upcoming(EVENT_SPRING_TRAINING, id, SOON_DAYS))
            task(replace_home_tokens("Spring Training is approaching. Please place all players you want to "
                                     "participate on your <40-man roster:page#%p>.",
                                     {{"%p", code(HOME_LINK_TEAM_TRANSACTIONS)}}));
        if (world->is_event_upcoming(EVENT_RULE5_DRAFT, id, SOON_DAYS))
            task(replace_home_tokens("The Rule 5 Draft is soon, and you have at least %n unprotected players who "
                                     "have decent talent. Please check your <40-man roster:page#%p>.",
                                     {{"%n", std::to_string(rule5_unprotected_count(team, id))},
                                      {"%p", code(HOME_LINK_TEAM_TRANSACTIONS)}}));
        if (world->is_event_today(false, id, EVENT_RULE5_DRAFT))
            task(replace_home_tokens("It's Rule 5 Draft day in the %l. Please visit the <draft screen:page#%p> and "
                                     "good luck.",
                                     {{"%l", name}, {"%p", code(HOME_LINK_RULE5_DRAFT)}}));
        if (world->is_event_today(false, id, EVENT_ROSTER_EXPANSION))
            task(replace_home_tokens("Today the active roster size expanded to %n. Please review your "
                                     "<roster:page#%p>.",
                                     {{"%n", std::to_string(league->rules_expanded_roster_limit)},
                                      {"%p", code(HOME_LINK_TEAM_TRANSACTIONS)}}));
        // Kept in a variable because it also decides the wording: with a limit of one day the task
        // appears on the eve as well, and then %t adds " tomorrow".
        const bool opening_today = world->is_event_today(false, id, EVENT_OPENING_DAY);
        if (opening_today || world->is_event_upcoming(EVENT_OPENING_DAY, id, 1))
            task(replace_home_tokens(
                "It's Opening Day in the %l%t. The perfect time to set up your roster on the <team transaction "
                "screen:page#%p>. Make sure your <lineups:page#%pl> and <pitching staff:page#%pp> are all ready to "
                "go, including your opening day starter. Good luck this season.",
                {{"%l", name},
                 {"%t", opening_today ? "" : " tomorrow"},
                 {"%pl", code(HOME_LINK_LINEUPS)},
                 {"%pp", code(HOME_LINK_PITCHING_STAFF)},
                 {"%p", code(HOME_LINK_TEAM_TRANSACTIONS)}}));
        add_protection_list_task(rows, *team, *league, *world);
        // The phase is tested besides the date, so hearings coming up are mentioned only in the
        // offseason.
        if (league->league_state == PHASE_OFFSEASON && world->is_event_upcoming(EVENT_ARBITRATION, id, SOON_DAYS))
            task(replace_home_tokens("The %l salary arbitration hearings are coming up. Please check your "
                                     "<arbitration offers:page#%p>.",
                                     {{"%l", name}, {"%p", code(HOME_LINK_ARBITRATION)}}));
        add_roster_tasks(rows, *team, *league, *world);
        // The day itself and the seven days before share one sentence, which differs only in
        // "today" or "nearing".
        const bool deadline_today = world->is_event_today(false, id, EVENT_TRADING_DEADLINE);
        if (deadline_today || world->is_event_upcoming(EVENT_TRADING_DEADLINE, id, SOON_DAYS))
            task(replace_home_tokens("The trading deadline is %w. You can initiate trades in the league <trade "
                                     "screen:page#%p>.",
                                     {{"%w", deadline_today ? "today" : "nearing"},
                                      {"%p", code(HOME_LINK_INITIATE_TRADE)}}));
        add_offer_tasks(rows, *team, *league, *world);
        // Either of the two events within seven days is enough, but only while the league is still
        // in its preseason and scouting budgets are in use.
        if (team->parent_team_id == 0 && world->settings.scouting_budgets && league->league_state == PHASE_PRESEASON &&
            (world->is_event_upcoming(EVENT_SPRING_TRAINING, id, SOON_DAYS) ||
             world->is_event_upcoming(EVENT_OPENING_DAY, id, SOON_DAYS)))
            task(replace_home_tokens("The preseason is winding down. Please review your <scouting "
                                     "budget:page#%p>.",
                                     {{"%p", code(HOME_LINK_TEAM_SCOUTING)}}));
        add_staff_and_lineup_tasks(rows, *team, *league, *world);
    }
    // Must stay last, since it fires only if nothing above added a row. In an online league the
    // list may come back empty, and the caller has online_buttons to go by.
    if (rows.empty() && !online)
        task(replace_home_tokens("There are currently no urgent tasks waiting. To get a current overview of your "
                                 "team, please visit the team <home screen:page#%p>.",
                                 {{"%p", code(HOME_LINK_TEAM_HOME)}}));
    return rows;
}
