// Every form's option tables walked alike: each code once, every writable
// row guarded; at each row's first place on the view, a user without the
// right is refused and nothing the table reads changes, and the value a user
// with the right writes is the value read back.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/team_places_test_world.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/league_settings/league_rule_rows.h"
#include "pages/league_settings/league_settings_editor.h"
#include "pages/team/team_player_strategy_form.h"
#include "ui/forms/option_grid.h"

namespace {

// The places of the controls a view lays out.
class PLACES final : public OPTION_LAYOUT {
public:
    bool begin(int32_t) override { return true; }
    void add_row(const std::vector<OPTION_CELL>& cells) override
    {
        // A disabled control takes nothing: it is no place to write.
        for (const OPTION_CELL& cell : cells)
            if (cell.enabled && (cell.kind == OPTION_CELL_KIND::LIST || cell.kind == OPTION_CELL_KIND::TEXT ||
                                 cell.kind == OPTION_CELL_KIND::CHECK || cell.kind == OPTION_CELL_KIND::SLIDER ||
                                 cell.kind == OPTION_CELL_KIND::DATE))
                if (std::none_of(places.begin(), places.end(),
                                 [&](const OPTION_ADDRESS& a) { return a.code == cell.control.code; }))
                    places.push_back(cell.control);
    }
    std::vector<OPTION_ADDRESS> places;
};

// One table and how to reach it: the form of a user, found afresh (a
// change may build records again), and the controls its view shows now.
template <class FORM>
struct TABLE {
    const char* name;
    std::span<const OPTION_ROW<FORM>> rows;
    std::function<FORM(const OPTION_USER&)> form;
    std::function<std::vector<OPTION_ADDRESS>()> places;
    OPTION_USER allowed;
    OPTION_USER refused;
};

std::string reading(const OPTION_VALUE& value)
{
    if (value.date.is_set())
        return std::to_string(value.date.year) + "-" + std::to_string(value.date.month) + "-" +
               std::to_string(value.date.day);
    return value.text ? std::string("\"") + value.text + "\"" : std::to_string(value.number);
}

// What every row of the table reads at the form's place.
template <class FORM>
std::vector<std::string> readings(std::span<const OPTION_ROW<FORM>> rows, const FORM& form)
{
    std::vector<std::string> seen;
    for (const OPTION_ROW<FORM>& row : rows)
        seen.push_back(row.get ? reading(row.get(form, row.option)) : "");
    return seen;
}

// A value the row takes that differs from the one it shows; false when the
// row offers no other.
template <class FORM>
bool other_value(const OPTION_ROW<FORM>& row, const FORM& form, OPTION_VALUE* out)
{
    const OPTION_VALUE now = row.get(form, row.option);
    switch (row.kind) {
    case OPTION_KIND::CHECK: *out = OPTION_VALUE{now.number ? 0 : 1}; return true;
    case OPTION_KIND::NUMBER: *out = OPTION_VALUE{now.number + 1}; return true;
    case OPTION_KIND::TEXT: {
        const std::string shown = now.text ? now.text : "";
        // A folder's path is typed as a folder that exists: the test's home
        // or the folder above it.
        if constexpr (std::is_same_v<FORM, SETTINGS_CONTEXT>) {
            if (row.get == &get_league_historical_import_path) {
                static std::string folder;
                const char* home = std::getenv("DUVA_HOME");
                const std::filesystem::path here = home && home[0] ? home : "/tmp";
                folder = shown == here.string() ? here.parent_path().string() : here.string();
                *out = OPTION_VALUE{0, folder.c_str()};
                return true;
            }
        }
        // An amount of money is typed as one: with cents where it shows
        // them, else whole.
        if (!shown.empty() && shown[0] == '$') {
            const bool cents = shown.size() > 3 && shown[shown.size() - 3] == '.';
            const char* first = cents ? "$12.50" : "$1,234";
            *out = OPTION_VALUE{0, shown == first ? (cents ? "$7.25" : "$4,321") : first};
            return true;
        }
        char* end = nullptr;
        const double number = !shown.empty() ? std::strtod(shown.c_str(), &end) : 0.0;
        if (!shown.empty() && end && *end == '\0') {
            const char* point = std::strchr(shown.c_str(), '.');
            const int decimals = point ? int(std::strlen(point + 1)) : 0;
            // A modifier or an average (three decimals) is typed as one,
            // inside its range.
            if (decimals == 3) {
                *out = OPTION_VALUE{0, shown == ".750" ? "1.250" : ".750"};
                return true;
            }
            // Another number takes the next one, in its own number of
            // decimals.
            static char number_text[32];
            std::snprintf(number_text, sizeof number_text, "%.*f", decimals, number + 1);
            *out = OPTION_VALUE{0, number_text};
            return true;
        }
        *out = OPTION_VALUE{0, shown == "Changed" ? "Altered" : "Changed"};
        return true;
    }
    case OPTION_KIND::LIST: {
        OPTION_CHOICES choices;
        if (row.choices)
            row.choices(form, &choices);
        for (const OPTION_CHOICE& choice : choices)
            if (choice.value != now.number) {
                *out = OPTION_VALUE{choice.value};
                return true;
            }
        return false;
    }
    case OPTION_KIND::SLIDER: {
        // The range's ends are its first and last choices.
        OPTION_CHOICES choices;
        if (row.choices)
            row.choices(form, &choices);
        if (choices.empty())
            return false;
        *out = OPTION_VALUE{now.number != choices.front().value ? choices.front().value : choices.back().value};
        return out->number != now.number;
    }
    case OPTION_KIND::DATE: {
        // The next day, or the day before at the end of the years offered.
        OPTION_CELL years;
        if (row.years)
            row.years(form, row.option, &years.first_year, &years.last_year);
        out->date = now.date;
        out->date.add_days(1);
        if (row.years && out->date.year > std::max(years.first_year, years.last_year)) {
            out->date = now.date;
            out->date.subtract_days(1);
        }
        // The draft's day keeps to March or later.
        if (out->date.month < 3) {
            out->date = now.date;
            out->date.set_date(4, now.date.year, 10);
        }
        return out->date.is_set();
    }
    case OPTION_KIND::LABEL:
    case OPTION_KIND::COMMAND: return false;
    }
    return false;
}

template <class FORM>
FORM at(FORM form, const OPTION_ADDRESS& place)
{
    form.sub = place.sub;
    form.index = place.index;
    return form;
}

// The codes of the rows written and read back.
template <class FORM>
std::set<int32_t> walk(const TABLE<FORM>& table)
{
    SCOPED_TRACE(table.name);
    std::set<int32_t> codes;
    for (const OPTION_ROW<FORM>& row : table.rows) {
        EXPECT_TRUE(codes.insert(row.code).second) << "code " << row.code << " twice";
        if (row.set) {
            EXPECT_NE(row.may, OPTION_MAY::NOBODY) << "code " << row.code << " is not guarded";
        }
    }
    std::set<int32_t> written;
    for (const OPTION_ROW<FORM>& row : table.rows) {
        if (!row.set || row.kind == OPTION_KIND::LABEL)
            continue;
        const std::vector<OPTION_ADDRESS> places = table.places();
        const auto place = std::find_if(places.begin(), places.end(),
                                        [&](const OPTION_ADDRESS& a) { return a.code == row.code; });
        if (place == places.end())
            continue;  // not on the view in this setting
        SCOPED_TRACE(row.label);
        OPTION_VALUE value;
        if (!other_value(row, at(table.form(table.allowed), *place), &value))
            continue;
        const std::vector<std::string> before = readings(table.rows, at(table.form(table.refused), *place));
        EXPECT_EQ(answer_option(row, at(table.form(table.refused), *place), value).result,
                  OPTION_RESULT::NOT_ALLOWED);
        EXPECT_EQ(readings(table.rows, at(table.form(table.refused), *place)), before);

        const OPTION_REPORT report = answer_option(row, at(table.form(table.allowed), *place), value);
        EXPECT_TRUE(report.stored()) << report.why;
        EXPECT_EQ(reading(row.get(at(table.form(table.allowed), *place), row.option)), reading(value));
        written.insert(row.code);
    }
    return written;
}

class OptionTables : public TeamPlacesWorld {
protected:
    void SetUp() override
    {
        TeamPlacesWorld::SetUp();
        creation_database = database;
        current_database = database;
        usa = add_nation(206);
        usa->this_is_the_usa = 1;
        add_cities(usa, 40, "Usa");
        other = add_nation(40);
        add_cities(other, 40, "Other");
        auto* region = new REGION;
        region->name.set("Pacific Rim");
        database->world->add_region(region);
        database->world->settings.starting_year = 2013;
        commissioner.set_commissioner_mode(true);
        saved_scales = get_rating_display_scales();
    }
    void TearDown() override
    {
        // A ratings-scale row sets the program's display scales.
        set_rating_display_scales(saved_scales);
        database->active_human_manager = nullptr;
        current_database = saved_current;
        creation_database = saved_creation;
        TeamPlacesWorld::TearDown();
    }

    RATING_DISPLAY_SCALES saved_scales;

    int32_t invented(int32_t parent, int32_t level)
    {
        NEW_GAME_COUNTS counts;
        counts.counts[0] = 1;
        counts.counts[1] = 2;
        counts.teams(0, 0) = 4;
        counts.teams(0, 1) = 4;
        return create_fictional_league(database, &counts, parent, level, usa->id, nullptr);
    }

    class HOST final : public LEAGUE_SETTINGS_HOST {
    public:
        DATABASE* settings_database() override { return database; }
        SETTINGS_PAGE settings_page() const override { return page; }
        int32_t selected_league_id() const override { return league_id; }
        void select_league(int32_t id) override { league_id = id; }
        int32_t selected_tab() const override { return tab; }
        NEW_GAME_COUNTS* structure_plan() override { return &plan; }
        void request_rebuild() override {}
        void show_error(const char*) override {}

        DATABASE* database = nullptr;
        SETTINGS_PAGE page = SETTINGS_PAGE::NEW_GAME;
        int32_t league_id = 0;
        int32_t tab = 0;
        NEW_GAME_COUNTS plan;
    };

    // A league tab on the page for the league, as the editor builds it.
    TABLE<SETTINGS_CONTEXT> league_table(const SETTINGS_TAB& tab, SETTINGS_PAGE page, int32_t league_id,
                                         OPTION_USER allowed)
    {
        host.database = database;
        host.page = page;
        host.league_id = league_id;
        // The game setup page shows the league's own rows in the overview
        // of its names tab.
        host.tab = page == SETTINGS_PAGE::SETUP && tab.tab_id == LEAGUE_TAB_STRUCTURE ? LEAGUE_TAB_NAMES : tab.tab_id;
        return TABLE<SETTINGS_CONTEXT>{
            .name = page == SETTINGS_PAGE::NEW_GAME ? "league tab, new game" : "league tab, game setup",
            .rows = tab.rows,
            .form =
                [this, page](const OPTION_USER& user) {
                    SETTINGS_CONTEXT context;
                    context.user = user;
                    context.host = &host;
                    context.database = database;
                    context.page = page;
                    context.league = find_selected_league(&host);
                    context.plan = &host.plan;
                    return context;
                },
            .places =
                [this] {
                    PLACES layout;
                    build_league_settings_tab(&host, &layout);
                    return layout.places;
                },
            .allowed = allowed,
            .refused = OPTION_USER{.manager = &plain_manager}};
    }

    // A world-wide view on its page, with the database and no league.
    TABLE<SETTINGS_CONTEXT> world_table(const SETTINGS_TAB& tab, OPTION_USER allowed)
    {
        host.database = database;
        host.page = tab.world_page;
        host.league_id = 0;
        host.tab = 0;
        const SETTINGS_PAGE page = tab.world_page;
        const int32_t view = tab.tab_id;
        return TABLE<SETTINGS_CONTEXT>{
            .name = page == SETTINGS_PAGE::NEW_GAME ? "world view, new game" : "world view, game setup",
            .rows = tab.rows,
            .form =
                [this, page](const OPTION_USER& user) {
                    SETTINGS_CONTEXT context;
                    context.user = user;
                    context.host = &host;
                    context.database = database;
                    context.page = page;
                    context.plan = &host.plan;
                    return context;
                },
            .places =
                [this, view] {
                    PLACES layout;
                    build_world_settings_tab(&host, view, &layout);
                    return layout.places;
                },
            .allowed = allowed,
            .refused = OPTION_USER{.manager = &plain_manager}};
    }

    NATION* usa = nullptr;
    NATION* other = nullptr;
    HOST host;
    HUMAN_MANAGER commissioner;
    HUMAN_MANAGER plain_manager;  // no team, no commissioner's rights
    DATABASE* saved_creation = creation_database;
    DATABASE* saved_current = current_database;
};

TEST_F(OptionTables, EveryLeagueSettingsRowIsGuardedAndReadsBackWhatItWrote)
{
    const int32_t top = invented(0, 1);
    ASSERT_GT(top, 0);
    std::set<int32_t> written;
    std::set<int32_t> writable;
    for (const SETTINGS_TAB& tab : league_settings_tabs()) {
        for (const SETTINGS_ROW& row : tab.rows)
            if (row.set && row.kind != OPTION_KIND::LABEL)
                writable.insert(row.code);
        if (tab.world) {
            const OPTION_USER allowed = tab.world_page == SETTINGS_PAGE::NEW_GAME
                                            ? OPTION_USER{.creating_game = true}
                                            : OPTION_USER{.manager = &commissioner};
            // The running game's picture options wait for a face generator;
            // the new world's complexity, for a world without leagues.
            FACE_GENERATOR_HOOKS generator;
            generator.is_active = [] { return true; };
            set_face_generator_hooks(generator);
            std::vector<LEAGUE*> hidden;
            for (int32_t i = 0; i < database->world->leagues.count; ++i)
                if (auto* league = static_cast<LEAGUE*>(database->world->leagues.get(i)); league && !league->deleted)
                    hidden.push_back(league);
            for (LEAGUE* league : hidden)
                league->deleted = 1;
            // A beard style, so that its weight row is laid out.
            const bool styles_were_empty = beard_lists[0].count == 0;
            if (styles_were_empty)
                for (BEARD_LIST& list : beard_lists) {
                    auto* style = new BEARD_STYLE;
                    style->id = 1;
                    style->name.set("Goatee");
                    list.add(style);
                }
            // The online view's rows wait for the online mode and a
            // commissioner.
            const bool online_view = tab.world_page == SETTINGS_PAGE::SETUP && tab.tab_id == GAME_SETUP_VIEW_ONLINE;
            if (online_view) {
                database->world->settings.online_league_mode = 1;
                database->active_human_manager = &commissioner;
            }
            const std::set<int32_t> codes = walk(world_table(tab, allowed));
            if (online_view) {
                database->world->settings.online_league_mode = 0;
                database->active_human_manager = nullptr;
            }
            if (styles_were_empty)
                clear_beard_lists();
            for (LEAGUE* league : hidden)
                league->deleted = 0;
            set_face_generator_hooks({});
            written.insert(codes.begin(), codes.end());
            continue;
        }
        // The new game's maker on the top league, then the commissioner of
        // a running game on a minor league of its own (with affiliations:
        // the walk may detach it from its parent).
        const int32_t minor = invented(top, 2);
        ASSERT_GT(minor, 0);
        // The financials' walk may have turned the money off; the options
        // tab's financial import needs it.
        if (tab.tab_id == LEAGUE_TAB_OPTIONS)
            database->get_league(top)->rules_financials = 1;
        struct SETTING {
            SETTINGS_PAGE page;
            int32_t league_id;
            OPTION_USER allowed;
        };
        for (const SETTING& s : {SETTING{SETTINGS_PAGE::NEW_GAME, top, OPTION_USER{.creating_game = true}},
                                 SETTING{SETTINGS_PAGE::SETUP, minor, OPTION_USER{.manager = &commissioner}}}) {
            const std::set<int32_t> codes = walk(league_table(tab, s.page, s.league_id, s.allowed));
            written.insert(codes.begin(), codes.end());
        }
    }
    // The rules a league with a farm hides: a top league of its own, closed
    // to all but three foreigners, with a history and no ghost players,
    // sharing its revenue by a luxury tax or by a share of its income,
    // generating its rookies, its draft fed by the first league's players,
    // recalculating its ratings, keeping its money (its signing cap).
    for (const uint8_t sharing : {1, 2}) {
        const int32_t lone = invented(0, 1);
        ASSERT_GT(lone, 0);
        LEAGUE* league = database->get_league(lone);
        league->rules_foreigner_limit = 3;
        league->historical_league = 1;
        league->allow_ghost_players = 0;
        league->rules_revenue_sharing = sharing;
        league->rules_historical_import_rookies = 0;
        database->get_league(top)->feeding_into_league_id = int16_t(lone);
        // Replaying its real seasons, or expanding by a draft of its own.
        league->recalc_ratings = 1;
        if (sharing == 1) {
            league->use_historical_transactions = 1;
            league->rules_amateur_draft = 0;
        } else {
            // Before the real transactions begin: they would end its draft.
            league->historical_year = 1890;
            league->auto_expand = 1;
            league->expansion_mode = 1;
        }
        for (const SETTINGS_TAB& tab : league_settings_tabs())
            if (tab.tab_id == LEAGUE_TAB_RULES || tab.tab_id == LEAGUE_TAB_FINANCIALS ||
                tab.tab_id == LEAGUE_TAB_HISTORICAL || tab.tab_id == LEAGUE_TAB_OPTIONS) {
                // The financials' walk may have turned the money off.
                if (tab.tab_id == LEAGUE_TAB_OPTIONS)
                    league->rules_financials = 1;
                const std::set<int32_t> codes =
                    walk(league_table(tab, SETTINGS_PAGE::NEW_GAME, lone, OPTION_USER{.creating_game = true}));
                written.insert(codes.begin(), codes.end());
            }
    }
    std::string never_written;
    for (const int32_t code : writable)
        if (!written.count(code))
            never_written += " " + std::to_string(code);
    EXPECT_EQ(written, writable) << "never written:" << never_written;

    // One code names one row across the tabs a page shows: the editor finds
    // a row by it (a world-wide option may share its code between the two
    // pages' views).
    for (const SETTINGS_PAGE page : {SETTINGS_PAGE::NEW_GAME, SETTINGS_PAGE::SETUP}) {
        std::set<int32_t> codes;
        for (const SETTINGS_TAB& tab : league_settings_tabs())
            if (!tab.world || tab.world_page == page) {
                for (const SETTINGS_ROW& row : tab.rows)
                    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
            }
    }
}

TEST_F(OptionTables, EveryPlayerStrategyRowIsGuardedAndReadsBackWhatItWrote)
{
    TEAM* team = add_team();
    TEAM* rival = add_team();
    PLAYER* batter = add_player(6);
    PLAYER* pitcher = add_player(1);
    batter->team_id = pitcher->team_id = team->team_id;
    HUMAN_MANAGER own;
    own.team_id = team->team_id;
    HUMAN_MANAGER rivals;
    rivals.team_id = rival->team_id;
    std::set<int32_t> written;
    std::set<int32_t> writable;
    for (PLAYER* player : {batter, pitcher})
        for (std::span<const PLAYER_STRATEGY_ROW> rows : {player_offense_rows(), player_pitching_rows()}) {
            for (const PLAYER_STRATEGY_ROW& row : rows)
                writable.insert(row.code);
            auto form = [&](const OPTION_USER& user) {
                PLAYER_STRATEGY_FORM f;
                f.user = user;
                f.team_id = team->team_id;
                f.player = player;
                return f;
            };
            const TABLE<PLAYER_STRATEGY_FORM> table{
                .name = player == batter ? "player strategy, a batter" : "player strategy, a pitcher",
                .rows = rows,
                .form = form,
                .places =
                    [&] {
                        PLACES layout;
                        add_option_rows(&layout, rows, form(OPTION_USER{.manager = &own}));
                        return layout.places;
                    },
                .allowed = OPTION_USER{.manager = &own},
                .refused = OPTION_USER{.manager = &rivals}};
            const std::set<int32_t> codes = walk(table);
            written.insert(codes.begin(), codes.end());
        }
    EXPECT_EQ(written, writable);
}

}  // namespace
