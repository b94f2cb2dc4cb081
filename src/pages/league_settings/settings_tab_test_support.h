#pragma once
// Test code: a grid that only records the rows a tab lays out, a host that
// only counts what it is asked, and a world of leagues without clubs to
// build a league's tab over.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/league_settings/league_settings_editor.h"
#include "platform/sys/message_box.h"

namespace settings_tab_test {

class RECORDING_GRID final : public SETTINGS_GRID {
public:
    bool begin(int32_t count) override
    {
        columns = count;
        return true;
    }
    void add_row(const std::vector<OPTION_CELL>& cells) override { rows.push_back(cells); }
    // The first cell's text of every row.
    std::vector<std::string> captions() const
    {
        std::vector<std::string> texts;
        for (const std::vector<OPTION_CELL>& row : rows)
            texts.push_back(row.empty() ? "" : row.front().text);
        return texts;
    }
    // The first cells' texts of the block from the heading (upper-cased)
    // up to the next heading; none without it.
    std::vector<std::string> captions_from(const std::string& heading) const
    {
        std::vector<std::string> texts;
        for (const std::vector<OPTION_CELL>& row : rows) {
            const bool is_heading = !row.empty() && row.front().kind == OPTION_CELL_KIND::HEADING;
            if (is_heading && !texts.empty())
                break;
            if (!texts.empty() || (is_heading && row.front().text == heading))
                texts.push_back(row.empty() ? "" : row.front().text);
        }
        return texts;
    }
    bool shows(const std::string& caption) const
    {
        const std::vector<std::string> texts = captions();
        return std::find(texts.begin(), texts.end(), caption) != texts.end();
    }
    // The control of the row with that code; null when none is laid out.
    const OPTION_CELL* cell_of(int32_t code) const
    {
        for (const std::vector<OPTION_CELL>& row : rows)
            for (const OPTION_CELL& cell : row)
                if (cell.kind != OPTION_CELL_KIND::LABEL && cell.kind != OPTION_CELL_KIND::HEADING &&
                    cell.control.code == code)
                    return &cell;
        return nullptr;
    }
    // The text beside the label with that caption (a read-only row's).
    std::string text_beside(const std::string& caption) const
    {
        for (const std::vector<OPTION_CELL>& row : rows)
            if (row.size() > 1 && row[0].text == caption)
                return row[1].text;
        return "";
    }
    int32_t columns = 0;
    std::vector<std::vector<OPTION_CELL>> rows;
};

class RECORDING_HOST final : public LEAGUE_SETTINGS_HOST {
public:
    DATABASE* settings_database() override { return database; }
    SETTINGS_PAGE settings_page() const override { return page; }
    int32_t selected_league_id() const override { return league_id; }
    void select_league(int32_t id) override { league_id = id; }
    int32_t selected_tab() const override { return tab; }
    NEW_GAME_COUNTS* structure_plan() override { return &plan; }
    void request_rebuild() override { ++rebuilds; }
    void show_error(const char* text) override { errors.push_back(text ? text : ""); }

    DATABASE* database = nullptr;
    SETTINGS_PAGE page = SETTINGS_PAGE::NEW_GAME;
    int32_t league_id = 0;
    int32_t tab = 0;
    NEW_GAME_COUNTS plan;
    int32_t rebuilds = 0;
    std::vector<std::string> errors;
};

inline int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// A world of leagues without clubs; the new-game page's league is the
// creation database's, the game setup page's answers a commissioner.
class SETTINGS_TAB_FIXTURE : public ::testing::Test {
protected:
    explicit SETTINGS_TAB_FIXTURE(int32_t tab) { host.tab = tab; }
    void SetUp() override
    {
        set_message_box_answer_provider(answer_ok);
        current_database = nullptr;
        creation_database = database;
        database->world = new WORLD(database);
        host.database = database;
        commissioner.set_commissioner_mode(true);
        database->active_human_manager = &commissioner;
    }
    void TearDown() override
    {
        creation_database = nullptr;
        database->active_human_manager = nullptr;
        delete database;
        set_message_box_answer_provider(nullptr);
    }

    LEAGUE* add_league(int32_t id, int32_t parent = 0, int16_t feeding = 0, int32_t sub_leagues = 2)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->parent_league_id = parent;
        league->feeding_league_id = feeding;
        league->name.set(("League " + std::to_string(id)).c_str());
        league->abbr.set("LG");
        for (int32_t s = 0; s < sub_leagues; ++s)
            league->sub_leagues.add(new SUB_LEAGUE);
        database->world->leagues.add(league);
        return league;
    }
    RECORDING_GRID build(const LEAGUE* league, SETTINGS_PAGE page)
    {
        host.league_id = league->league_id;
        host.page = page;
        RECORDING_GRID grid;
        EXPECT_TRUE(build_league_settings_tab(&host, &grid));
        return grid;
    }
    bool write(SETTINGS_PAGE page, int32_t code, int32_t number, const char* text = nullptr)
    {
        host.page = page;
        const SETTINGS_CONTROL_ID control{code, 0, 0};
        return write_league_setting(&host, page, &control, SETTINGS_VALUE{number, text});
    }

    HUMAN_MANAGER commissioner;
    DATABASE* database = new DATABASE("Settings.lg");
    RECORDING_HOST host;
};

// The items' texts of a list cell.
inline std::vector<std::string> choice_texts(const OPTION_CELL* cell)
{
    std::vector<std::string> texts;
    if (cell)
        for (const OPTION_CHOICE& choice : cell->choices)
            texts.push_back(choice.text);
    return texts;
}

}  // namespace settings_tab_test
