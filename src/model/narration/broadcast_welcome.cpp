// The broadcaster's welcome before the first pitch: where and who, the
// kind of game, the series or the teams' records, streaks and season
// series, the weather and the call to play ball.

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

using broadcast::draw;
using broadcast::put;
using broadcast::team_name;
using broadcast::team_nickname;

namespace {

// Tokens: %n is the team, %r its wins and losses, %p its place and %d its division. The place
// arrives either as an ordinal or as the word "last", so a new sentence has to read well with
// both. The array size must match the draw(10) that picks from it.
const char* const STANDINGS_LINES[10] = {
    "%n has a record of %r...(nl)putting them %p in the %d.",
    "%n is currently in %p place in the %d...(nl)with a mark of %r.",
    "%n is %p in the %d...(nl)with a win-loss mark of %r.",
    "At %r, %n stands %p in the %d.",
    "%n comes in at %r...(nl)good for %p in the %d.",
    "With a record of %r...(nl)%n is %p in the %d.",
    "%n sits %p in the %d...(nl)at %r.",
    "%n is %r on the season...(nl)%p in the %d.",
    "In the %d, %n is %p...(nl)with a record of %r.",
    "%n enters at %r...(nl)which puts them %p in the %d.",
};
// Written from the leader's side: %t1 leads, %w and %l are the leader's wins and losses, and %g is
// the number of meetings. None of these fits an even series, so the caller handles a tie before it
// draws from here.
const char* const SERIES_LEADS[6] = {
    "%t1 leads the season series, %w games to %l.", "%t1 has won %w of %g games from %t2 this season.",
    "The season series stands at %w-%l in favor of %t1.", "%t1 is ahead %w-%l in the season series.",
    "%t1 has the upper hand this season, %w games to %l.", "In %g meetings, %t1 has won %w and %t2 %l.",
};

// Fills the tokens that the sentences of a whole text share. A sentence may use just some of them.
// The %p here is the park, while in the standings lines it is the place, so those lines must have
// their own tokens filled before they are joined to a text that comes through here.
void put_common(KELM_STRING& text, const char* park, const char* city, const char* t1, const char* t2,
                const char* time_word)
{
    put(text, "%p", park);
    put(text, "%c", city);
    put(text, "%ti", time_word);
    put(text, "%t1", t1);
    put(text, "%t2", t2);
}

// Numbers from 1 to 8 are spoken as words; anything outside that range, zero and negatives
// included, falls back to digits.
const char* game_number_text(int32_t number)
{
    return number >= 1 && number <= 8 ? broadcast::number_word(number) : int_to_text(number);
}

}  // namespace

// The game type selects one of four openings, and every type not named in the tests gets the
// regular season one. Whatever the opening did, the weather and the closing call follow. A playoff
// game may queue two separate texts, while the regular season collects all its sentences in one
// text and queues it once.
void GAME::narrate_welcome()
{
    // Both teams and the scheduled game are read without further tests below. Park, league and
    // world may be missing, so each of those has its own check or fallback.
    if (!narration_on || !scheduled_game || !teams[0] || !teams[1])
        return;
    TEAM* visitors = teams[0];
    TEAM* home = teams[1];
    const int32_t time = scheduled_game->time;
    // 1759 gives "Today" and 1800 gives "Tonight", the same boundary that separates the afternoon
    // and evening greetings further down.
    const char* time_word = time > 1799 ? "Tonight" : "Today";
    const char* park_name = park ? park->name.c_str() : "";
    // The home team's name stands in for the city, so %c still has something to show when there is
    // no database, no world or no matching city.
    const char* city_name = team_name(home);
    if (current_database && current_database->world)
        if (const CITY* city = current_database->world->get_city(home->nation_id, home->city_id))
            city_name = city->name.c_str();
    KELM_STRING text;
    const int32_t type = scheduled_game->game_type;
    if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_SPRING_TRAINING) {
        const bool exhibition = type == GAME_TYPE_EXHIBITION;
        static const char* const EXHIBITION[3] = {
            "Welcome to %p in %c...(nl)where the %t1 meet the %t2 in an exhibition game.",
            "Welcome to %c...(nl)where the %t1 meet the %t2 in an exhibition game today.",
            "Welcome to Duvanelle Baseball.(nl)The %t1 meet the %t2 in %p for an exhibition game today.",
        };
        static const char* const SPRING[3] = {
            "Welcome to the spring training game between the %t1 and the %t2.",
            "Welcome! The %t1 meet the %t2 in a spring training game today.",
            "It's another day of spring training action, as the %t1 face the %t2 today.",
        };
        // Drawn before the nickname is checked, so a random number is used up even when the fixed
        // sentence below is chosen. The result runs from 1 to 3, hence k - 1 as the index.
        const int32_t k = draw(3);
        // The tables say "the %t1 meet", which needs a plural nickname. Without one for the home
        // team, singular wording with the full team names is used.
        if (home->nickname.is_empty()) {
            text.set(exhibition ? "Welcome to Duvanelle Baseball.(nl)%t1 meets %t2 for an exhibition game today."
                                : "Welcome to Duvanelle Baseball.(nl)%t1 meets %t2 in a spring training game today.");
            // Here %t1 is the home team and %t2 the visitors. The regular season texts use the
            // opposite order, so sentences can't be moved between the tables without swapping the
            // tokens.
            put_common(text, park_name, city_name, team_name(home), team_name(visitors), time_word);
        } else {
            text.set((exhibition ? EXHIBITION : SPRING)[k - 1]);
            put_common(text, park_name, city_name, team_nickname(home), team_nickname(visitors), time_word);
        }
        add_text(text.c_str());
    } else if (type == GAME_TYPE_ALL_STAR) {
        text.set("Welcome to the %y %l Allstar Game!");
        // A missing league gives year 0 and an empty league name rather than stopping the welcome.
        put(text, "%y", int_to_text(league ? league->season_year : 0));
        put(text, "%l", league ? league->name.c_str() : "");
        add_text(text.c_str());
    } else if (type == GAME_TYPE_PLAYOFF) {
        const ASSOCIATION* association = nullptr;
        const PLAYOFF_SERIES* series = nullptr;
        // association_id counts from 1, with 0 or less meaning no association, so id 1 is entry 0
        // of the list. An association with its playoffs disabled is passed over, which leaves the
        // league's own series to be searched.
        if (league && league->association_id > 0 && current_database && current_database->world) {
            const auto* candidate = static_cast<const ASSOCIATION*>(
                current_database->world->associations.get(league->association_id - 1));
            if (candidate && !candidate->disable_playoffs)
                association = candidate;
        }
        // An association that was accepted is the only place searched: if it has no series for
        // these two teams, the league is not tried. With no series at all, the playoff opening
        // adds nothing and the weather comes next.
        if (association)
            series = association->find_playoff_series(visitors->team_id, home->team_id);
        else if (league)
            series = league->find_playoff_series(visitors->team_id, home->team_id);
        if (series) {
            const int32_t round = series->round;
            KELM_STRING round_text;
            if (association) {
                round_text.set(association->name.c_str());
                round_text.append(" ");
                // A round past the end of the name table yields an empty name instead of reading
                // outside the array. The association and the league have tables of different
                // lengths, so each uses its own limit.
                round_text.append(round < ASSOCIATION_PLAYOFF_ROUNDS ? association->round_names[round].c_str() : "");
            } else {
                // league can't be null here: without an association, the series could only have
                // come from the league.
                round_text.set(round < LEAGUE_PLAYOFF_ROUNDS ? league->round_names[round].c_str() : "");
            }
            if (broadcast::coin())
                text.set("Welcome to game number %g of the %s!");
            else
                text.set(association ? "Lets get ready for game number %g(nl)of the %s!"
                                     : "Lets get ready for game number %g of the %s!");
            // played counts finished games, so after three of them this one is announced as number
            // 4.
            put(text, "%g", game_number_text(series->played + 1));
            put(text, "%s", round_text.c_str());
            add_text(text.c_str());
            // Before the first game there is no standing to talk about, so only the greeting is
            // spoken.
            if (series->played >= 1) {
                // Integer division gives the wins that leave a team one short of taking the
                // series: best of 7 gives 3, best of 5 gives 2. The choices below all compare with
                // this value.
                const int32_t half = series->best_of / 2;
                // The series keeps its teams in its own order, which need not follow who is at
                // home today. result0 belongs to team_id0, so the teams are matched to the results
                // before any name is put next to a score.
                const TEAM* first = series->team_id0 == home->team_id ? home : visitors;
                const TEAM* second = first == home ? visitors : home;
                const int32_t wins_first = series->result0, wins_second = series->result1;
                if (wins_first == wins_second) {
                    // Level at half means the next win decides it, as at 3-3 in a best of 7. At
                    // 1-1 or 2-2 the tied sentence is used with the score filled in.
                    if (wins_first == half) {
                        text.set("This is THE game, there is no tomorrow for the loser!");
                    } else {
                        text.set("The series between %t1 and %t2 is tied at %s!");
                        put(text, "%t1", team_name(home));
                        put(text, "%t2", team_name(visitors));
                        KELM_STRING tied(int_to_text(wins_first));
                        tied.append("-");
                        tied.append(int_to_text(wins_first));
                        put(text, "%s", tied.c_str());
                    }
                } else {
                    const bool first_leads = wins_first > wins_second;
                    const TEAM* leader = first_leads ? first : second;
                    const TEAM* other = first_leads ? second : first;
                    const int32_t lead_wins = first_leads ? wins_first : wins_second;
                    const int32_t other_wins = first_leads ? wins_second : wins_first;
                    // In a best of 7, 2-1 is an ordinary lead, 3-0 is a chance to sweep and 3-1 is
                    // all or nothing for the trailing team. The test against half comes first
                    // because a 2-0 lead has no losses either but can't be finished today.
                    if (lead_wins != half)
                        text.set("%t1 has a %r series lead over %t2!");
                    else if (other_wins == 0)
                        text.set("%t1 is trying to sweep %t2 today!");
                    else
                        text.set("It's all or nothing for %t2 today...(nl)%t1 leads the series, %r!");
                    KELM_STRING record(int_to_text(lead_wins));
                    record.append("-");
                    record.append(int_to_text(other_wins));
                    put(text, "%t1", team_name(leader));
                    put(text, "%t2", team_name(other));
                    put(text, "%r", record.c_str());
                }
                add_text(text.c_str());
            }
        }
    } else {
        // 1. The greeting.
        WIN_LOSS_RECORD home_games;
        // Only home games are counted, so a team that began the season on the road still gets its
        // Opening Day greeting at its first game in its own park.
        home->calc_split_record(&home_games, GAME_TYPE_REGULAR_SEASON, SPLIT_HOME);
        if (home_games.games == 0) {
            text.set("Welcome fans, it's Opening Day here in %c!");
        } else {
            static const char* const GREETINGS[6] = {"Welcome to %c!", "Welcome, baseball fans!", "Welcome to %p!",
                                                     "Hello, baseball fans!", "Welcome to %p, folks!",
                                                     "Welcome to the action!"};
            // One more than the table holds: 1 to 6 pick a greeting from it, and 7 picks the one
            // that depends on the time of day.
            const int32_t k = draw(7);
            if (k <= 6)
                text.set(GREETINGS[k - 1]);
            else
                text.set(time < 1800 ? "Good afternoon, everyone...(nl)and welcome to %p!"
                                     : "Good evening, everyone...(nl)and welcome to %p!");
        }
        // 2. The match-up.
        static const char* const MATCHUPS[9] = {
            "Today, the %t2 will host the %t1!",     "The %t2 are set to play the %t1!",
            "%ti, the %t2 take on the %t1!",        "Today, the %t2 will face the %t1!",
            "Today, the %t2 go up against the %t1!", "%ti, the %t2 square off against the %t1!",
            "%ti, the %t2 will battle the %t1.",    "Today, the %t2 and the %t1 will duke it out.",
            "Today, the %t2 meet the %t1.",
        };
        text.append("(nl)");
        // The tokens of the greeting and the match-up stay open until put_common at the end of
        // this branch. There %t1 is the visiting team and %t2 the home team.
        text.append(MATCHUPS[draw(9) - 1]);
        // 3. The standings.
        if (league && visitors->standing.g > 5 && home->standing.g > 5) {
            for (TEAM* team : {visitors, home}) {
                // The place read further down comes from the standings, so they are recalculated
                // before it is used.
                calculate_standings(league);
                KELM_STRING line(STANDINGS_LINES[draw(10) - 1]);
                const int32_t sub_index = team->sub_league_id;
                const int32_t division = league->get_division_of_team(sub_index, team->team_id);
                PTRARRAY division_teams;
                league->get_teams_of_division(sub_index, &division_teams, division);
                // In a division of five, position 5 becomes "last" and position 4 stays an
                // ordinal. The count test keeps an empty division from turning every position into
                // "last".
                KELM_STRING place(team->standing.pos >= division_teams.count && division_teams.count > 0
                                      ? "last"
                                      : ordinal_text(team->standing.pos));
                KELM_STRING division_text;
                // The sub-league's name is put before the division only when the league has more
                // than one, since otherwise it distinguishes nothing.
                if (league->sub_leagues.count > 1) {
                    if (const SUB_LEAGUE* sub = league->get_sub_league(sub_index)) {
                        division_text.set(sub->name.c_str());
                        division_text.append(" ");
                    }
                }
                division_text.append(league->get_division_name(sub_index, division).c_str());
                KELM_STRING record(int_to_text(team->standing.w));
                record.append("-");
                record.append(int_to_text(team->standing.l));
                // All four tokens are filled in the line itself. Left open, %p would later be
                // replaced by the park's name instead of the team's place.
                put(line, "%n", team_name(team));
                put(line, "%r", record.c_str());
                put(line, "%p", place.c_str());
                put(line, "%d", division_text.c_str());
                text.append("(nl)");
                text.append(line.c_str());
            }
        }
        // 4. The streaks.
        for (const TEAM* team : {visitors, home}) {
            const int32_t streak = team->standing.streak;
            // Only runs of four or more are worth a sentence: 4 and -4 are spoken, 3 and -3 are
            // not. Losing streaks are negative.
            if (streak <= 3 && streak >= -3)
                continue;
            static const char* const LOSING[4] = {"The %t have a %s-game losing streak.",
                                                  "The %t hope to end their %s-game losing streak.",
                                                  "The %t hope to end a %s-game skid.",
                                                  "The %t will try to end a %s-game slide."};
            static const char* const WINNING[4] = {"The %t have won %s games in a row.",
                                                   "The %t hope to extend their %s-game winning streak.",
                                                   "The %t put a %s-game win streak on the line.",
                                                   "The %t enter on a %s-game roll."};
            const int32_t k = draw(4);
            KELM_STRING line;
            if (team->nickname.is_empty()) {
                line.set(streak < 0 ? "%t hopes to end a %s losing streak." : "%t has won %s games in a row.");
                put(line, "%t", team_name(team));
            } else {
                line.set(streak < 0 ? LOSING[k - 1] : WINNING[k - 1]);
                put(line, "%t", team_nickname(team));
            }
            // The sign has already chosen the wording, so -5 is spoken as 5.
            put(line, "%s", int_to_text(streak < 0 ? -streak : streak));
            text.append("(nl)");
            text.append(line.c_str());
        }
        // 5. The season series.
        WIN_LOSS_RECORD meetings;
        // The record is the visitors' against this opponent, so its wins are the visitors' wins
        // and its losses the home team's.
        visitors->calc_split_record(&meetings, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, home->team_id);
        // After exactly one meeting nothing is said. None at all has its own sentence, and from
        // two on the series is either tied or led.
        if (meetings.games > 1 || meetings.games == 0) {
            KELM_STRING line;
            if (meetings.games == 0) {
                line.set("Both teams meet for the first time this season.");
            } else if (meetings.wins == meetings.losses) {
                line.set("The season series between the two is tied at %n.");
                put(line, "%n", int_to_text(meetings.wins));
            } else {
                // The figures are turned round to suit the leader. With 3 visitor wins and 5
                // losses the home team becomes %t1, %w is 5 and %l is 3.
                const bool visitors_lead = meetings.wins > meetings.losses;
                line.set(SERIES_LEADS[draw(6) - 1]);
                put(line, "%t1", team_name(visitors_lead ? visitors : home));
                put(line, "%t2", team_name(visitors_lead ? home : visitors));
                put(line, "%w", int_to_text(visitors_lead ? meetings.wins : meetings.losses));
                put(line, "%l", int_to_text(visitors_lead ? meetings.losses : meetings.wins));
                put(line, "%g", int_to_text(meetings.games));
            }
            text.append("(nl)");
            text.append(line.c_str());
        }
        // Runs last, once the finished standings, streak and series lines are in the text, so it
        // fills only what the greeting and match-up left open.
        put_common(text, park_name, city_name, team_nickname(visitors), team_nickname(home), time_word);
        add_text(text.c_str());
    }

    // 2. The weather.
    if (!park || park->type != 1) {
        if (roof_closed) {
            add_text("The roof is closed today, as it's raining outside.");
        } else {
            static const char* const SUNNY[3] = {"It's a sunny day, with a temperature of %t degrees.",
                                                 "It's %t degrees and there is not a single cloud in sight.",
                                                 "The sun has been shining all day.(nl)The game-time temperature is %t degrees."};
            static const char* const PARTLY[3] = {"It's partly cloudy, with a temperature of %t degrees.",
                                                  "We have a temperature of %t degrees and it's partly cloudy.",
                                                  "The weather is not bad. It's partly cloudy at %t degrees."};
            static const char* const CLOUDY[3] = {"It's very cloudy, but there is no rain in the forecast.",
                                                  "We have a temperature of %t degrees and it's very cloudy.",
                                                  "The weather is not nice. It's cloudy but so far no rain."};
            static const char* const RAINY[3] = {"It's unpleasant weather. We have rain in the forecast.",
                                                 "We have a temperature of %t degrees and it may rain later on.",
                                                 "There is rain in the weather forecast."};
            // Snow needs sky 4 and a temperature of 33 or lower; at 34 the same sky gives a rain
            // sentence. Snow has a single wording, so no random number is drawn for it.
            const bool snow = sky == 4 && temperature <= 33;
            const int32_t k = snow ? 1 : draw(3);
            KELM_STRING line;
            if (sky == 1)
                line.set(SUNNY[k - 1]);
            else if (sky == 2)
                line.set(PARTLY[k - 1]);
            else if (sky == 3)
                line.set(CLOUDY[k - 1]);
            else if (snow)
                line.set("We have %t degrees and snow in the forecast!");
            else
                line.set(RAINY[k - 1]);
            // Some cloudy and rainy sentences leave the temperature out, and then there is no %t
            // to fill.
            put(line, "%t", int_to_text(temperature));
            add_text(line.c_str());
            // A speed of 5 is the lowest that is mentioned. The line is reused, as the sky
            // sentence has already been queued.
            if (wind_speed > 4) {
                line.set("The wind is blowing %d at %m miles per hour.");
                put(line, "%d", wind_direction_text(wind_direction, false));
                put(line, "%m", int_to_text(wind_speed));
                add_text(line.c_str());
            }
        }
    }
    // 3. Play ball.
    static const char* const PLAY_BALL[7] = {"Get ready for baseball!", "Let's play ball!", "Let's get this game started!",
                                             "It's time for baseball!", "It's time for the first pitch!",
                                             "The first pitch is coming up!", "We're ready to get started!"};
    add_text(PLAY_BALL[draw(7) - 1]);
    // These go out as two entries of their own after the call, not as part of its text.
    add_text("...");
    add_text("...");
}
