/*
 * Sets up a complete current database for tests that write player pages, and undoes it in the
 * destructor. The member initializers copy the globals before the constructor body changes them;
 * the body then makes the database, scratch folder, settings, league, teams, games and players in
 * that order, the later steps using the earlier ones. Tests reach the objects through the public
 * pointers, which must not be used after the world object is gone, and find a page with page().
 * Ids, seasons and dates fit one another, so changing one number can call for a change elsewhere.
 */
#pragma once
// A small world made for the player report tests (test code only): one
// league of two clubs in the current database, a batter with a nickname
// that must be escaped and a pitcher without nickname or number, each with
// a season line, a game log over the world's games (one of them a tie, one
// naming a game the world does not have) and a contract. The templates are
// the installed ones, cached; the pages go to a scratch players folder.
// Everything is put back when the object goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

class PLAYER_REPORT_WORLD {
public:
    // The length of both the schedule and the batter's game log; scheduled games have the ids 1 to
    // GAMES.
    static constexpr int32_t GAMES = 14;
    static constexpr int32_t TIE_GAME = 12;           // 3-3
    // Must stay outside 1 to GAMES, or it would name a scheduled game.
    static constexpr int32_t MISSING_GAME_ID = 9999;  // the newest batting log entry

    PLAYER_REPORT_WORLD()
    {
        namespace fs = std::filesystem;
        database = make_current_test_database("player_report.lg");
        world = database->world;
        // The process id and the object's address keep worlds in parallel test processes, or two
        // alive in one process, from sharing a folder that the first destructor would remove.
        folder = fs::temp_directory_path() /
                 ("player_report_" + std::to_string(getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        // The folder has to exist before its path is set below.
        fs::create_directories(folder);
        database->html_players_folder = new FOLDER;
        database->html_players_folder->set_path_if_exists(folder.c_str());
        gs_startup_settings.cache_templates = true;
        gs_startup_settings.compress_html = false;
        TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());

        // 15 June 2013, later than the games of 1 to 14 May, so that the whole schedule lies in
        // the past.
        world->current_date.set_date(6, 2013, 15);
        WORLD_SETTINGS& settings = world->settings;
        settings.complete_scouting = 0;
        settings.overall_rating_display = 0;
        settings.actual_ratings_scale = SCALE_20_TO_80;
        settings.potential_ratings_scale = SCALE_20_TO_80;
        settings.other_ratings_scale = SCALE_1_TO_20;
        settings.personality_ratings = 1;

        league = new LEAGUE;
        // The same id 1 is repeated in current_league_id, the teams, games, players and stat
        // lines; they must agree.
        league->league_id = 1;
        league->league_level = 1;
        // The ampersand here and in the team names is special in HTML, so a test can tell escaped
        // output from unescaped.
        league->name.set("Kit & League");
        league->abbr.set("K&L");
        league->season_year = 2013;
        league->rules_financials = 1;
        world->leagues.add(league);
        current_league_id = 1;

        for (int32_t t = 0; t < 2; ++t) {
            TEAM* team = new TEAM(t ? "Brindle" : "Ash & Vale", t ? "BRI" : "A&V", t ? "Hawks" : "O&wls");
            team->league_id = 1;
            team->level = 1;
            // The team ids are not set here, and are read for the games and players only after
            // this call.
            database->add_team(team);
            teams[t] = team;
        }
        teams[0]->standing.w = 50;
        teams[0]->standing.l = 40;
        teams[0]->standing.pct = 50.0 / 90.0;
        // Agrees with the two records: ((54 - 50) + (40 - 37)) / 2 = 3.5. Change them together.
        teams[0]->standing.gb = 3.5;
        teams[1]->standing.w = 54;
        teams[1]->standing.l = 37;
        teams[1]->standing.pct = 54.0 / 91.0;

        for (int32_t g = 1; g <= GAMES; ++g) {
            auto* game = new SCHEDULED_GAME;
            game->game_id = g;
            game->league_id = 1;
            // Odd games are played at teams[1] and even ones at teams[0], so both clubs are in
            // every game and each is at home seven times.
            game->home_team = teams[g % 2]->team_id;
            game->away_team = teams[1 - g % 2]->team_id;
            game->day = uint8_t(g);
            game->month = 5;
            game->year = 2013;
            game->played = 1;
            game->runs[0] = uint8_t(g == TIE_GAME ? 3 : g % 3);
            game->runs[1] = uint8_t(g == TIE_GAME ? 3 : 2);
            world->scheduled_games.add(game);
        }
        // Both players take their team id from teams, so they are made after the clubs.
        batter = make_batter();
        pitcher = make_pitcher();
    }

    ~PLAYER_REPORT_WORLD()
    {
        // The templates go while this world's settings and templates folder are still in force.
        clear_templates();
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        gs_startup_settings = saved_settings;
        current_league_id = saved_league_id;
        delete database;
        // Set after the delete, so that whatever the deletion does to the pointer, the earlier
        // database is current at the end.
        current_database = earlier_current;
        std::error_code ignored;
        // With the error code a failed removal does not throw a filesystem_error out of the
        // destructor; a folder left behind is accepted.
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy would delete the same database a second time.
    PLAYER_REPORT_WORLD(const PLAYER_REPORT_WORLD&) = delete;
    PLAYER_REPORT_WORLD& operator=(const PLAYER_REPORT_WORLD&) = delete;

    // Only builds the path; whether the page was written is for the test to check.
    std::filesystem::path page(const PLAYER* player) const
    {
        return folder / ("player_" + std::to_string(player->id) + ".html");
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    TEAM* teams[2] = {};
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;
    std::filesystem::path folder;

private:
    // Here team is an index into teams, 0 or 1, and not a team id.
    PLAYER* new_player(const char* first, const char* last, int32_t team)
    {
        auto* player = new PLAYER;
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        player->team_id = teams[team]->team_id;
        player->league_id = 1;
        player->age = 27;
        player->bats = 1;
        player->throws = 1;
        player->height = 185;
        player->weight = 190;
        player->date_of_birth.set_date(4, 1986, 2);
        database->add_player(player);
        return player;
    }

    PLAYER* make_batter()
    {
        PLAYER* p = new_player("Brody", "Van\"tor", 0);
        p->set_nick_name("<i>x\"");
        p->position = 6;
        p->uniform_number = 12;
        // The four sets get equal values. A test that has to tell them apart must change one of
        // them after construction.
        for (BATTING_RATINGS* r : {&p->internal_batting_ratings_overall, &p->internal_batting_ratings_vsl,
                                   &p->internal_batting_ratings_vsr, &p->internal_batting_ratings_talent}) {
            r->contact = 120;
            r->gap = 90;
            r->power = 150;
            r->eye = 60;
            r->strikeouts = 100;
        }
        p->internal_fielding_ratings.infield_range = 140;
        p->internal_fielding_ratings.infield_arm = 120;
        p->internal_fielding_ratings.turn_doubleplay = 110;
        p->internal_fielding_ratings.infield_error = 100;
        p->internal_fielding_ratings.catcher_ability = 80;
        p->internal_fielding_ratings.catcher_arm = 70;
        p->internal_running_ratings.speed = 130;
        // The index is the position set above, so the two change together.
        p->fielding_experience[6] = 200;
        p->contract.is_major = 1;
        p->contract.season_year = 2012;
        p->contract.years = 3;
        // Counted from 0: 2012 + 1 is 2013, the league's season, which makes salary[1] the current
        // one.
        p->contract.current_year = 1;
        p->contract.salary[0] = 1000000;
        p->contract.salary[1] = 1500000;
        p->draft_year = 2010;
        p->draft_round = 1;
        p->draft_pick = 15;
        p->draft_supplemental = 1;
        p->mlb_service_years = 2;
        // The total includes the two full years: 2 * 172 + 45 = 389.
        p->mlb_service_days = 2 * 172 + 45;
        p->options_used = 1;
        auto* season = new BASIC_BATTING_STATS;
        season->year = 2013;
        season->league_id = 1;
        season->team_id = p->team_id;
        season->level_id = 1;
        season->split_id = 1;
        season->g = 60;
        season->ab = 220;
        season->h = 66;
        season->d = 12;
        season->hr = 9;
        season->bb = 20;
        season->sb = 7;
        p->batting_lines.add(season);
        for (int32_t g = 1; g <= GAMES; ++g) {
            auto* line = new BASIC_BATTING_STATS;
            // The last entry takes the id 9999 in place of 14, so game 14 is in the schedule but
            // not in this log.
            line->game_id = g == GAMES ? MISSING_GAME_ID : g;
            line->team_id = p->team_id;
            line->league_id = 1;
            line->ab = 4;
            // Runs 1, 2, 0 and over again, so the log has lines with h at zero as well as above
            // it.
            line->h = int16_t(g % 3);
            p->batting_game_logs.add(line);
        }
        return p;
    }

    PLAYER* make_pitcher()
    {
        PLAYER* p = new_player("Fintan", "Marrow", 1);
        p->position = 1;
        p->role = 11;
        p->uniform_number = 0;
        for (PITCHING_RATINGS* r : {&p->internal_pitching_ratings_overall, &p->internal_pitching_ratings_vsl,
                                    &p->internal_pitching_ratings_vsr, &p->internal_pitching_ratings_talent}) {
            r->stuff = 130;
            r->movement = 110;
            r->control = 90;
        }
        p->internal_batting_ratings_overall.contact = 30;
        p->internal_pitching_ratings_pitches.fastball = 140;
        p->internal_pitching_ratings_pitches.curveball = 100;
        p->internal_pitching_ratings_pitches.knuckleball = 60;
        // Assigned after the three pitches are set, so both hold the same values; a pitch changed
        // below this line would not reach the talent.
        p->internal_pitching_ratings_pitches_talent = p->internal_pitching_ratings_pitches;
        p->internal_pitching_ratings_misc.stamina = 150;
        p->internal_pitching_ratings_misc.velocity = 9;
        p->internal_pitching_ratings_misc.ground_fly = 55;
        p->internal_pitching_ratings_misc.hold = 80;
        // Again the index is the player's position, here 1.
        p->fielding_experience[1] = 200;
        p->contract.is_major = 0;
        auto* season = new BASIC_PITCHING_STATS;
        season->year = 2013;
        season->league_id = 1;
        season->team_id = p->team_id;
        season->level_id = 1;
        season->split_id = 1;
        season->g = 12;
        season->gs = 12;
        season->w = 6;
        season->l = 3;
        season->ip = 70;
        season->ipf = 2;
        season->ha = 60;
        season->er = 25;
        season->bb = 20;
        season->k = 66;
        p->pitching_lines.add(season);
        for (int32_t g = 1; g <= 3; ++g) {
            auto* line = new BASIC_PITCHING_STATS;
            line->game_id = g;
            line->team_id = p->team_id;
            line->league_id = 1;
            // Over the three games gs is 1, 0, 1 and s is 0, 1, 0, so a line has one or the other
            // but not both.
            line->gs = g != 2;
            line->ip = 6;
            // Takes the values 0, 1 and 2; innings_text would show the three lines as 6.0, 6.1 and
            // 6.2.
            line->ipf = uint8_t(g - 1);
            line->s = g == 2;
            p->pitching_game_logs.add(line);
        }
        return p;
    }

    // These initializers must stay here: an assignment in the constructor body after the database
    // is made would save the test's own values.
    STARTUP_SETTINGS saved_settings = gs_startup_settings;
    int32_t saved_league_id = current_league_id;
    DATABASE* earlier_current = current_database;
    // As members, these two are destroyed after the destructor body, when the database is already
    // deleted.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
};
