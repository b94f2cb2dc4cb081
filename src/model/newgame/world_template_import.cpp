// Merging a world template into a game. The template is read whole into
// staging records first (world_template_file.cpp); only a template read
// without a fault is merged, so a damaged one leaves the game as it was.
// Every template record gets a new id whose pair goes into one id map, and
// only the records that came from the template are renumbered through it:
// the game's own records keep their ids and references.

#include <cctype>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/database/load_switches.h"
#include "model/exchange/id_change_map.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/newgame/names_database.h"
#include "model/newgame/world_template.h"
#include "model/newgame/world_template_staging.h"
#include "model/player/person_face.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/storyline_engine.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "model/player/sheet_reads.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

namespace {

const char LOG_NAME[] = "import_world_template";
constexpr int32_t IMPORT_PROGRESS_STEPS = 38;
constexpr int32_t REGION_PROGRESS_STEPS = 37;
constexpr int32_t NAME_PROGRESS_STEPS = 20;

// The cast is unchecked, so the caller must name the type the list really holds. An empty slot
// gives null, which the loops test for.
template <class RECORD>
RECORD* item(const PTRARRAY& list, int32_t index)
{
    return static_cast<RECORD*>(list.get(index));
}

std::string lower_case(const KELM_STRING& text)
{
    // Works byte by byte. The unsigned cast matters because tolower is undefined for negative
    // values other than EOF.
    std::string out(text.c_str());
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A date moved by whole years: an unset date stays unset, a year below 0
// becomes 0, a day the month lacks in the new year becomes 0.
void move_date(CALENDAR_DATE* date, int32_t shift)
{
    // Year 0 is the mark of an unset date, so shifting it would invent one.
    if (shift == 0 || date->year == 0)
        return;
    // With a shift of 5, 2008 becomes 2013. A date pushed below year 0 ends at 0 and so counts as
    // unset from then on.
    const int32_t year = date->year + shift;
    date->set_year(year < 0 ? 0 : year);
}

// A game stores its date as separate numbers, so it passes through a CALENDAR_DATE to get the same
// rules. The month is not copied back because a move by whole years leaves it alone.
void move_game_date(SCHEDULED_GAME* game, int32_t shift)
{
    CALENDAR_DATE date;
    date.day = game->day;
    date.month = game->month;
    date.year = game->year;
    move_date(&date, shift);
    game->day = date.day;
    game->year = date.year;
}

// The world's money and development record, taken whole by a new game from
// its template: the scouting and coaching systems, the four development and
// aging speeds, the financial coefficient the template's salaries and
// budgets were made for, and the three trading settings.
void take_financial_settings(WORLD_SETTINGS* to, const WORLD_SETTINGS& from)
{
    to->complete_scouting = from.complete_scouting;
    to->complete_coaching = from.complete_coaching;
    to->batter_development_speed = from.batter_development_speed;
    to->batter_aging_speed = from.batter_aging_speed;
    to->pitcher_development_speed = from.pitcher_development_speed;
    to->pitcher_aging_speed = from.pitcher_aging_speed;
    to->financial_coefficient = from.financial_coefficient;
    to->trading_preference = from.trading_preference;
    to->trading_difficulty = from.trading_difficulty;
    to->ai_trading_frequency = from.ai_trading_frequency;
}

// The merge of one staged template into one database.
class TEMPLATE_MERGE {
public:
    // Both worlds must exist: the importer constructs and checks the target's beforehand, and a
    // successful read always leaves one in staging. None of the four pointers is owned.
    TEMPLATE_MERGE(DATABASE* database, WORLD_TEMPLATE_STAGING* staging)
        : database(database), target(database->world), source(staging->world), staging(staging)
    {
    }

    // The order is binding. The year shift needs the settled target date, records can be
    // renumbered only once the ids they refer to are in the map, and finish works on the merged
    // lists.
    void run()
    {
        adopt_creation_settings();
        // A game in 2013 and a template from 2008 give 5, added to the template's dates. The
        // creation database has just taken the template's year, so there the shift is 0 and the
        // dates stay.
        year_shift = target->current_date.year - source->current_date.year;
        move_leagues();
        import_geography();
        load_records();
        move_games_and_events();
        assign_ids();
        finish();
    }

private:
    // ---- Step: the creation database takes the template's year.
    void adopt_creation_settings()
    {
        // A running game keeps its own year and money settings; the template's dates move to it
        // instead.
        if (database != creation_database)
            return;
        take_financial_settings(&target->settings, source->settings);
        // Without leagues nothing depends on the date yet and it is taken whole. Otherwise only
        // the year changes, so leagues already there stay at their point in the season.
        if (target->leagues.count == 0)
            target->current_date = source->current_date;
        else
            target->current_date.set_year(source->current_date.year);
        target->settings.starting_year = source->current_date.year;
    }

    // ---- Leagues.
    void move_leagues()
    {
        for (int32_t i = 0; i < source->leagues.count; ++i) {
            auto* league = static_cast<LEAGUE*>(take_from_list(&source->leagues, i));
            if (!league)
                continue;
            const int32_t old_id = league->league_id;
            // Each league joins the target before the next one asks for an id, so a game with 100
            // and 101 gives two template leagues 102 and 103. Asking for both first would return
            // 102 twice.
            league->league_id = first_free_league_id(target);
            // The record book carries its own copy of the league id, which has to follow.
            if (league->career_records)
                league->career_records->league_id = league->league_id;
            // The new id comes before the old one in add_pair. Swapped arguments would still
            // compile.
            map.add_pair(ID_KIND_LEAGUE, league->league_id, old_id);
            // The template's associations stay behind: its number would name
            // one of the game's.
            league->association_id = 0;
            for (CALENDAR_DATE* date : {&league->draft_date, &league->trade_deadline_date, &league->rule_5_draft_date,
                                        &league->roster_expand_date, &league->allstar_date, &league->start_date,
                                        &league->preferred_start_date})
                move_date(date, year_shift);
            // A stored 0 means no season year and becomes the game's current year; anything else
            // moves with the dates, such as 2008 to 2013 for a shift of 5.
            league->season_year = league->season_year == 0 ? target->current_date.year : league->season_year + year_shift;
            league->historical_year = int16_t(league->season_year);
            league->draw_random_values();
            target->leagues.add(league);
            leagues.push_back(league);
        }
        // The slots are already null by now, so this empties the list without touching the leagues
        // that moved.
        source->leagues.remove_all();
    }

    // ---- Geography: a name the game holds (without regard to case) takes
    // the game's record; any other record moves into the game under a new id.
    template <class RECORD>
    static std::unordered_map<std::string, RECORD*> index_by_name(const PTRARRAY& list)
    {
        // emplace ignores a key it already has, so of several records with one name the first in
        // the list stands for it.
        std::unordered_map<std::string, RECORD*> index;
        for (int32_t i = 0; i < list.count; ++i)
            if (RECORD* record = item<RECORD>(list, i))
                index.emplace(lower_case(record->name), record);
        return index;
    }

    // Each step needs the maps of the ones before: nations point at continents, states at nations,
    // cities at nations and states, and regions at states and nations.
    void import_geography()
    {
        set_progress_bar_text("Importing continents", true);
        import_continents();
        set_progress_bar_text("Importing nations", true);
        import_nations();
        set_progress_bar_text("Importing states", true);
        import_states();
        set_progress_bar_text("Importing cities", true);
        import_cities();
        set_progress_bar_text("Importing Regions", true);
        set_progress_bar_maximum(REGION_PROGRESS_STEPS);
        import_regions();
    }

    void import_continents()
    {
        // Built once, before the loop, and not extended: template records are matched against what
        // the game held beforehand, not against each other.
        auto existing = index_by_name<CONTINENT>(target->continents);
        for (int32_t i = 0; i < source->continents.count; ++i) {
            CONTINENT* continent = item<CONTINENT>(source->continents, i);
            if (!continent)
                continue;
            // Saved first because a moved record has its id reset below.
            const int32_t old_id = continent->id;
            auto found = existing.find(lower_case(continent->name));
            CONTINENT* mapped = found != existing.end() ? found->second : nullptr;
            if (!mapped) {
                mapped = static_cast<CONTINENT*>(take_from_list(&source->continents, i));
                // The id is cleared for add_continent and read again only afterwards, so the map
                // gets the id the record ends up with. The other geography steps do the same.
                mapped->id = 0;
                target->add_continent(mapped);
            }
            // Keyed by the template's pointer. For a moved continent key and value are the same
            // record; for a matched one the template's copy stays in staging, which keeps the key
            // valid during the merge.
            continents[continent] = mapped;
            map.add_pair(ID_KIND_CONTINENT, mapped->id, old_id);
        }
    }

    void import_nations()
    {
        auto existing = index_by_name<NATION>(target->nations);
        for (int32_t i = 0; i < source->nations.count; ++i) {
            NATION* nation = item<NATION>(source->nations, i);
            if (!nation)
                continue;
            const int32_t old_id = nation->id;
            auto found = existing.find(lower_case(nation->name));
            NATION* mapped = found != existing.end() ? found->second : nullptr;
            // The game's nation keeps its own data here; only the pair is noted, since the player
            // ids cannot be translated before the players are loaded.
            if (mapped) {
                // His template players join the game's nation once renumbered.
                merged_nations.push_back({nation, mapped});
            } else {
                mapped = static_cast<NATION*>(take_from_list(&source->nations, i));
                mapped->id = 0;
                // The nation still points at the template's continent, which may be staying
                // behind, so the pointer is swapped for its counterpart in the game, or null when
                // there is none.
                auto continent = continents.find(mapped->continent);
                mapped->continent = continent != continents.end() ? continent->second : nullptr;
                // Its cities join it again as they are imported.
                mapped->cities.remove_all();
                // Restarts at 0 because each city adds its population again when it joins; keeping
                // the old total would count it twice.
                mapped->city_population_total = 0;
                target->add_nation(mapped);
                moved_nations.push_back(mapped);
            }
            nations[nation] = mapped;
            map.add_pair(ID_KIND_NATION, mapped->id, old_id);
        }
    }

    NATION* mapped_nation(const NATION* nation) const
    {
        auto found = nations.find(nation);
        return found != nations.end() ? found->second : nullptr;
    }

    void import_states()
    {
        auto existing = index_by_name<STATE>(target->states);
        for (int32_t i = 0; i < source->states.count; ++i) {
            STATE* state = item<STATE>(source->states, i);
            if (!state)
                continue;
            // A state without a known nation is left in staging and gets no entry in the map, so
            // its cities later come in without a state.
            NATION* nation = mapped_nation(state->nation);
            if (!nation)
                continue;
            const int32_t old_id = state->id;
            auto found = existing.find(lower_case(state->name));
            STATE* mapped = found != existing.end() ? found->second : nullptr;
            if (!mapped) {
                mapped = static_cast<STATE*>(take_from_list(&source->states, i));
                mapped->id = 0;
                target->add_state(mapped, nation);
            }
            states[state] = mapped;
            map.add_pair(ID_KIND_STATE, mapped->id, old_id);
        }
    }

    // The game's cities of a nation by name, the largest first, built once
    // per nation: a whole world holds tens of thousands of cities.
    const std::unordered_map<std::string, CITY*>& cities_of(NATION* nation)
    {
        auto found = city_names.find(nation);
        if (found != city_names.end())
            return found->second;
        // Sorting first makes emplace keep the largest of several cities with one name.
        nation->sort_cities_by_population_if_needed();
        // References into an unordered_map stay valid when it grows, so the returned index
        // survives the entries of later nations.
        auto& index = city_names[nation];
        for (int32_t i = 0; i < nation->cities.count; ++i)
            if (CITY* city = item<CITY>(nation->cities, i))
                index.emplace(lower_case(city->name), city);
        return index;
    }

    void import_cities()
    {
        for (int32_t i = 0; i < source->cities.count; ++i) {
            CITY* city = item<CITY>(source->cities, i);
            if (!city)
                continue;
            NATION* nation = mapped_nation(city->nation);
            if (!nation)
                continue;
            const int32_t old_id = city->id;
            // Matching is by name within one nation, so equal names in two nations stay apart. A
            // nation that has just moved in starts with an empty index, and its cities all move.
            const auto& existing = cities_of(nation);
            auto found = existing.find(lower_case(city->name));
            CITY* mapped = found != existing.end() ? found->second : nullptr;
            if (!mapped) {
                auto state = states.find(city->state);
                mapped = static_cast<CITY*>(take_from_list(&source->cities, i));
                mapped->id = 0;
                add_city(nation, mapped, state != states.end() ? state->second : nullptr);
            }
            map.add_pair(ID_KIND_CITY, mapped->id, old_id);
        }
        // Has to wait until the city loop is over, since a capital may come late in the list.
        // Matched nations are not in moved_nations and keep the game's capital.
        for (NATION* nation : moved_nations)
            nation->capital_id = map_changed_id(nation->capital_id, ID_KIND_CITY, &map);
    }

    // As WORLD::add_city, for a city that may have no state.
    void add_city(NATION* nation, CITY* city, STATE* state)
    {
        if (state) {
            target->add_city(nation, city, state);
            return;
        }
        // One above the highest id in the whole world, not just this nation: with 412 as the
        // highest the city becomes 413.
        int32_t highest = 0;
        for (int32_t i = 0; i < target->cities.count; ++i)
            if (const CITY* other = item<CITY>(target->cities, i))
                highest = other->id > highest ? other->id : highest;
        city->id = highest + 1;
        city->nation = nation;
        city->state = nullptr;
        target->cities.add(city);
        nation->cities.add(city);
        // The new city was appended at the end, so the sort order no longer holds and the next
        // user has to sort again.
        nation->cities_sorted_by_population = 0;
        nation->city_population_total = add_bounded(nation->city_population_total, city->population);
    }

    void import_regions()
    {
        auto existing = index_by_name<REGION>(target->regions);
        for (int32_t i = 0; i < source->regions.count; ++i) {
            REGION* region = item<REGION>(source->regions, i);
            if (!region)
                continue;
            step_progress_bar();
            const int32_t old_id = region->id;
            auto found = existing.find(lower_case(region->name));
            REGION* mapped = found != existing.end() ? found->second : nullptr;
            if (!mapped) {
                mapped = static_cast<REGION*>(take_from_list(&source->regions, i));
                mapped->id = 0;
                // Done before the region joins the game, so it never stands there with pointers
                // into the template, whose records are freed later.
                repoint_region(mapped);
                target->add_region(mapped);
            }
            map.add_pair(ID_KIND_REGION, mapped->id, old_id);
        }
    }

    // A moved region names the game's states and nations; members the game
    // did not take leave it.
    void repoint_region(REGION* region)
    {
        // Runs backwards because remove_at closes the gap: going forward, the member after a
        // removed one would be skipped.
        for (int32_t k = region->states.count - 1; k >= 0; --k) {
            auto found = states.find(static_cast<STATE*>(region->states.get(k)));
            if (found != states.end())
                region->states.data[k] = found->second;
            else
                region->states.remove_at(k);
        }
        for (int32_t k = region->nations.count - 1; k >= 0; --k) {
            NATION* nation = mapped_nation(static_cast<NATION*>(region->nations.get(k)));
            if (nation)
                region->nations.data[k] = nation;
            else
                region->nations.remove_at(k);
        }
    }

    // ---- Teams, players, coaches, parks, weather, names, scouting sets.
    // A record's id is its 1-based place in its list, which the stored
    // records of some kinds do not carry.
    void load_records()
    {
        set_progress_bar_text("Loading teams", true);
        for (int32_t i = 0; i < staging->teams.count; ++i) {
            auto* team = static_cast<TEAM*>(take_from_list(&staging->teams, i));
            if (!team)
                continue;
            // The old id counts empty slots too, so slot 7 is id 8 even if an earlier slot was
            // empty. This works because take_from_list leaves the length alone.
            const int32_t old_id = i + 1;
            database->teams.add(team);
            // Read after the add, so the id is the record's 1-based place: a game with 30 teams
            // gives the first template team 31.
            team->team_id = database->teams.count;
            map.add_pair(ID_KIND_TEAM, team->team_id, old_id);
            teams.push_back(team);
        }
        set_progress_bar_text("Loading players", true);
        load_players();
        set_progress_bar_text("Loading coaches", true);
        for (int32_t i = 0; i < staging->coaches.count; ++i) {
            auto* coach = static_cast<COACH*>(take_from_list(&staging->coaches, i));
            if (!coach)
                continue;
            const int32_t old_id = i + 1;
            database->coaches.add(coach);
            // Goes through set_person_id because a person's face holds a second copy of the id.
            set_person_id(coach, database->coaches.count);
            map.add_pair(ID_KIND_COACH, coach->id, old_id);
            coaches.push_back(coach);
        }
        set_progress_bar_text("Loading parks", true);
        for (int32_t i = 0; i < staging->parks.count; ++i) {
            auto* park = static_cast<PARK*>(take_from_list(&staging->parks, i));
            if (!park)
                continue;
            const int32_t old_id = i + 1;
            database->parks.add(park);
            park->park_id = database->parks.count;
            map.add_pair(ID_KIND_PARK, park->park_id, old_id);
        }
        for (int32_t i = 0; i < staging->weather.count; ++i) {
            auto* record = static_cast<WEATHER*>(take_from_list(&staging->weather, i));
            if (!record)
                continue;
            // A park finds its climate by nation: the template's nation ids
            // name the game's nations once the geography is merged.
            record->nation_id = map_changed_id(record->nation_id, ID_KIND_NATION, &map);
            // Weather records put no pair in the map; only their nation is translated, which is
            // why the geography has to be merged first.
            database->weather.add(record);
            record->weather_id = database->weather.count;
        }
        set_progress_bar_text("Loading names", true);
        load_names();
        set_progress_bar_text("Loading scouting sets", true);
        for (int32_t i = 0; i < staging->scouting_sets.count; ++i)
            if (auto* set = static_cast<SCOUTING_SET*>(take_from_list(&staging->scouting_sets, i))) {
                // The sets are only collected here. Their scout and report ids are renumbered in
                // assign_ids, when the map is complete.
                database->scouting_sets.add(set);
                scouting_sets.push_back(set);
            }
    }

    template <class PERSON_RECORD>
    static void set_person_id(PERSON_RECORD* person, int32_t id)
    {
        if (person->id != id)
            SHEET_READS::changed();
        person->id = id;
        if (person->face)
            person->face->person_id = id;
    }

    void load_players()
    {
        for (int32_t i = 0; i < staging->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(take_from_list(&staging->players, i));
            if (!player)
                continue;
            const int32_t old_id = i + 1;
            // He takes no slot in the game, so the new ids close up: template players 1, 2
            // (deleted) and 3 joining 500 others become 501, nobody and 502. The pair with 0 lets
            // renumber_player_list drop him from the nations' lists.
            if (player->deleted) {
                // References to him name nobody.
                map.add_pair(ID_KIND_PLAYER, 0, old_id);
                delete player;
                continue;
            }
            database->players.add(player);
            set_person_id(player, database->players.count);
            // A second list of the same pointers, holding only players who have not retired; both
            // lists must get the player.
            if (!player->retired)
                database->active_players.add(player);
            map.add_pair(ID_KIND_PLAYER, player->id, old_id);
            players.push_back(player);
        }
    }

    void load_names()
    {
        const int32_t count = staging->names.count;
        // 5000 names give one step per 250, twenty in all. Below 40 the quotient is under 2 and
        // each name steps the bar; the lower bound of 1 also keeps the modulo below from dividing
        // by zero.
        const int32_t every = count / NAME_PROGRESS_STEPS > 1 ? count / NAME_PROGRESS_STEPS : 1;
        // Without names the loop would never step, so the whole share of the bar is used up here.
        if (count == 0)
            for (int32_t k = 0; k < NAME_PROGRESS_STEPS; ++k)
                step_progress_bar();
        // Keyed by the exact text, unlike the geography: names differing only in case remain two
        // names.
        std::unordered_map<std::string, PERSON_NAME*> by_text;
        for (int32_t i = 0; i < database->names.count; ++i)
            if (PERSON_NAME* name = item<PERSON_NAME>(database->names, i))
                by_text.emplace(name->text.c_str(), name);
        for (int32_t i = 0; i < count; ++i) {
            if (i % every == 0)
                step_progress_bar();
            PERSON_NAME* name = item<PERSON_NAME>(staging->names, i);
            if (!name)
                continue;
            const int32_t old_id = i + 1;
            PERSON_NAME* same_place = item<PERSON_NAME>(database->names, i);
            // Tried before by_text because the game may hold one text twice, and by_text knows
            // only the first. A name at the same place in both lists thus keeps its own id, and
            // the lookup is saved as well.
            if (same_place && std::strcmp(same_place->text.c_str(), name->text.c_str()) == 0) {
                map.add_pair(ID_KIND_NAME, same_place->name_id, old_id);
                continue;
            }
            // As DATABASE::find_name over any group, without a walk of the
            // whole list for every name.
            auto found = by_text.find(name->text.c_str());
            if (found != by_text.end()) {
                map.add_pair(ID_KIND_NAME, found->second->name_id, old_id);
                continue;
            }
            // Only a name that really moves is taken; matched ones stay in staging and are freed
            // with it.
            take_from_list(&staging->names, i);
            name->unsaved_flag = 1;
            database->names.add(name);
            name->name_id = database->names.count;
            index_name(database, name);
            // The index grows along with the list, so a text occurring twice in the template is
            // added once and both old ids lead to that name.
            by_text.emplace(name->text.c_str(), name);
            map.add_pair(ID_KIND_NAME, name->name_id, old_id);
        }
    }

    // ---- Scheduled games and league events.
    void move_games_and_events()
    {
        // Collected before the first game is placed, so the list names only slots that were free
        // in the game beforehand.
        std::vector<int32_t> free_games = free_slots<SCHEDULED_GAME>(target->scheduled_games);
        size_t next_free = 0;
        for (int32_t i = 0; i < source->scheduled_games.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(take_from_list(&source->scheduled_games, i));
            if (!game)
                continue;
            const int32_t old_id = i + 1;
            game->game_id = place(&target->scheduled_games, game, free_games, &next_free);
            map.add_pair(ID_KIND_GAME, game->game_id, old_id);
            move_game_date(game, year_shift);
            // Leagues, teams and players must all have their pairs by now, so this step follows
            // load_records.
            game->league_id = map_changed_id(game->league_id, ID_KIND_LEAGUE, &map);
            game->home_team = map_changed_id(game->home_team, ID_KIND_TEAM, &map);
            game->away_team = map_changed_id(game->away_team, ID_KIND_TEAM, &map);
            for (int32_t* pitcher : {&game->winning_pitcher, &game->losing_pitcher, &game->save_pitcher,
                                     &game->starter[0], &game->starter[1]})
                *pitcher = map_changed_id(*pitcher, ID_KIND_PLAYER, &map);
        }
        source->scheduled_games.remove_all();

        std::vector<int32_t> free_events = free_slots<LEAGUE_EVENT>(target->league_events);
        next_free = 0;
        const std::string template_year = std::to_string(source->current_date.year);
        const std::string target_year = std::to_string(target->current_date.year);
        for (int32_t i = 0; i < source->league_events.count; ++i) {
            auto* event = static_cast<LEAGUE_EVENT*>(take_from_list(&source->league_events, i));
            if (!event)
                continue;
            event->event_id = place(&target->league_events, event, free_events, &next_free);
            event->league_id = map_changed_id(event->league_id, ID_KIND_LEAGUE, &map);
            std::string name = event->name.c_str();
            // Only the first occurrence of the year is replaced: with a shift of 5, "2008 Draft"
            // becomes "2013 Draft". With no shift the name is left alone.
            const size_t at = name.find(template_year);
            if (at != std::string::npos && year_shift != 0) {
                name.replace(at, template_year.size(), target_year);
                event->name.set(name.c_str());
            }
            move_date(&event->start_date, year_shift);
        }
        source->league_events.remove_all();
    }

    // The deleted slots of a world list, which new records take first.
    template <class RECORD>
    static std::vector<int32_t> free_slots(const PTRARRAY& list)
    {
        // Ascending, so the lowest slots are filled first. An empty slot is not listed, only one
        // whose record is marked deleted.
        std::vector<int32_t> slots;
        for (int32_t i = 0; i < list.count; ++i) {
            const RECORD* record = item<RECORD>(list, i);
            if (record && record->deleted)
                slots.push_back(i);
        }
        return slots;
    }

    template <class RECORD>
    static int32_t place(PTRARRAY* list, RECORD* record, const std::vector<int32_t>& free, size_t* next_free)
    {
        // Returns the 1-based id: free slot 4 gives id 5, and once the free slots run out, a list
        // grown to 201 gives 201. Nothing already in the list changes its place, so the game's own
        // ids keep their meaning.
        if (*next_free < free.size()) {
            const int32_t slot = free[(*next_free)++];
            // The deleted record is freed before its pointer is overwritten, as nothing else would
            // free it afterwards.
            list->free_item(slot);
            list->data[slot] = record;
            return slot + 1;
        }
        list->add(record);
        return list->count;
    }

    // ---- Renumbering what came from the template.
    void assign_ids()
    {
        set_progress_bar_text("Assigning player IDs", true);
        for (PLAYER* player : players) {
            move_date(&player->date_of_birth, year_shift);
            // The birth date is moved first, then the age is counted against the game's date, so
            // the stored age fits the shifted year.
            player->age = int16_t(player->date_of_birth.years_between(target->current_date));
            player->remap_ids(&map);
        }
        set_progress_bar_text("Assigning coach IDs", true);
        for (COACH* coach : coaches) {
            move_date(&coach->date_of_birth, year_shift);
            coach->age = int16_t(coach->date_of_birth.years_between(target->current_date));
            coach->remap_ids(&map);
        }
        for (SCOUTING_SET* set : scouting_sets) {
            // SCOUT_ID_AGENCY marks the agency and is not a coach's id, so it must not go through
            // the coach map.
            if (set->scout_id != SCOUT_ID_AGENCY)
                set->scout_id = map_changed_id(set->scout_id, ID_KIND_COACH, &map);
            for (int32_t j = 0; j < set->reports.count; ++j)
                if (SCOUTING_REPORT* report = item<SCOUTING_REPORT>(set->reports, j))
                    report->remap_ids(&map);
        }
        set_progress_bar_text("Assigning team IDs", true);
        for (TEAM* team : teams) {
            // The template's human manager does not come along, so the imported teams start
            // without one.
            team->human_id = 0;
            team->human_team = 0;
            team->remap_ids(&map);
        }
        set_progress_bar_text("Assigning league IDs", true);
        // Built after the players were renumbered, so their league ids are the new ones that the
        // leagues below carry. Filled earlier, it would still hold the template's ids.
        std::unordered_map<int32_t, bool> player_leagues;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const PLAYER* player = item<PLAYER>(database->players, i))
                player_leagues[player->league_id] = true;
        for (LEAGUE* league : leagues) {
            // A league that already has players is marked so that none are generated for it; one
            // without them keeps its setting.
            if (player_leagues.count(league->league_id))
                league->skip_player_generation = 1;
            league->renumber_ids(&map);
        }
        for (NATION* nation : moved_nations)
            renumber_player_list(&nation->player_ids);
        for (const auto& pair : merged_nations) {
            // Works on a copy, so only the template's ids are translated before they are appended.
            // The ids already in the game's nation are valid as they stand.
            std::vector<int32_t> ids = pair.first->player_ids;
            renumber_player_list(&ids);
            pair.second->player_ids.insert(pair.second->player_ids.end(), ids.begin(), ids.end());
        }
    }

    void renumber_player_list(std::vector<int32_t>* ids) const
    {
        std::vector<int32_t> kept;
        for (int32_t id : *ids) {
            const int32_t mapped = map_changed_id(id, ID_KIND_PLAYER, &map);
            // Drops ids that lead to nobody: with player 2 deleted, {1, 2, 3} becomes {501, 502}
            // and not {501, 0, 502}.
            if (mapped >= 1)
                kept.push_back(mapped);
        }
        *ids = kept;
    }

    // ---- The end: nations sorted with their flags, the template's stories
    // joined, names linked.
    void finish()
    {
        target->sort_nations_by_name(true);
        WORLD* earlier = current_world;
        // Points the global at the merged world for the flag loading only, then puts the earlier
        // one back, as the two can differ.
        current_world = target;
        load_nation_flags(target);
        current_world = earlier;
        // Without a collection in the game the stories stay in staging and are deleted with it.
        if (database->storyline_engine) {
            STORYLINE_ENGINE* stories = staging->stories;
            for (int32_t i = 0; i < stories->ongoing.count; ++i)
                if (auto* story = static_cast<ONGOING_STORY*>(take_from_list(&stories->ongoing, i)))
                    database->storyline_engine->add_ongoing_story(story);
            stories->ongoing.remove_all();
        }
        // Comes last among the list changes, when the template's names and people are both in the
        // database.
        database->initialize_names();
        if (database != creation_database)
            target->update_scouting_reports(0, 1);
    }

    DATABASE* database;
    WORLD* target;
    WORLD* source;
    WORLD_TEMPLATE_STAGING* staging;
    // One map serves all kinds of record; the kind given with each pair keeps, for instance, team
    // 5 apart from player 5.
    ID_CHANGE_MAP map;
    int32_t year_shift = 0;
    // This and the next four vectors hold only records that came from the template, as borrowed
    // pointers; the database or its world owns the records.
    std::vector<LEAGUE*> leagues;
    std::vector<TEAM*> teams;
    std::vector<PLAYER*> players;
    std::vector<COACH*> coaches;
    std::vector<SCOUTING_SET*> scouting_sets;
    // These maps are keyed by the template's record and give the one used in the game. They
    // translate pointers, while the id map translates numbers.
    std::unordered_map<const CONTINENT*, CONTINENT*> continents;
    std::unordered_map<const NATION*, NATION*> nations;
    std::unordered_map<const STATE*, STATE*> states;
    // The exception: keyed by the game's nation, as a cache that cities_of fills on first use.
    std::unordered_map<const NATION*, std::unordered_map<std::string, CITY*>> city_names;
    std::vector<NATION*> moved_nations;
    std::vector<std::pair<NATION*, NATION*>> merged_nations;  // template nation, the game's
};

// Leagues or nations alone are enough to count as a world, so one with geography but no leagues is
// kept and not constructed again.
bool world_is_empty(const WORLD* world)
{
    return !world || (world->leagues.count == 0 && world->nations.count == 0);
}

}  // namespace

int32_t DATABASE::import_world_template(DATABASE* database, const char* file_name)
{
    // The name is checked before it reaches a path and is opened as given, so it has to include
    // the extension, as in "north.wtp".
    if (!database || !is_world_template_name(file_name)) {
        add_to_log_file(LOG_NAME, "Refused a template name that is not a plain file name.", true);
        return 0;
    }
    FOLDER folder;
    // Unlike saving, loading does not create the folder: without one there is nothing to import,
    // and the answer is 0.
    if (!folder.set_path("$MYCUSTDATA", false) || !folder.enter_sub_folder(WORLD_TEMPLATE_FOLDER, false))
        return 0;
    DATA_FILE* file = open_data_file(&folder, file_name, DATA_FILE_READ, 0);
    if (!file)
        return 0;
    open_progress_bar_dialog("Please wait, loading template...", "Initializing", IMPORT_PROGRESS_STEPS, false);
    set_progress_bar_text("Loading world", true);
    // Lives until the function returns, so records matched by name stay valid during the merge and
    // are freed afterwards with whatever else was not taken.
    WORLD_TEMPLATE_STAGING staging;
    KELM_STRING error;
    // Finished before construct_database is called, so a damaged file does not cause a world to be
    // set up either.
    const bool read = read_world_template(file, &staging, &error);
    close_data_file(&file);
    if (!read) {
        close_progress_bar_dialog();
        std::string text = std::string("The world template ") + file_name + " was not loaded: " + error.c_str();
        add_to_log_file(LOG_NAME, text.c_str(), true);
        error_msgbox("Could not load the world template; nothing was changed.", text.c_str());
        return 0;
    }
    if (world_is_empty(database->world))
        construct_database(database);
    if (!database->world) {
        close_progress_bar_dialog();
        return 0;
    }
    // Kept because the merge may move the global league id, which the open game still relies on.
    const int32_t league = current_league_id;
    const uint8_t older_switch = world_template_import;
    // The reader put the switch back when it was done, so it is set once more for the merge of an
    // older template and restored below.
    if (staging.older_form)
        world_template_import = 1;
    TEMPLATE_MERGE(database, &staging).run();
    close_progress_bar_dialog();
    current_league_id = league;
    world_template_import = older_switch;
    return 1;
}
