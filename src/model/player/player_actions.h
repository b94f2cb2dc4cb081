#pragma once
// What a manager's hand does to one player, outside the day's own runs:
// retiring and unretiring him, the Hall of Fame's undo, his trading status,
// the marks the roster moves leave, and the values a player list shows. Each
// checks what it can and reports whether it changed anything, so a page only
// calls it and tells the user.

#include <cstdint>

class CALENDAR_DATE;
class DATABASE;
class PERSON;
class PLAYER;
class TEAM;

// The trading statuses a manager sets by hand.
enum PLAYER_TRADE_STATUS : uint8_t {
    TRADE_STATUS_AVAILABLE = 0,
    TRADE_STATUS_UNTOUCHABLE = 1,
    TRADE_STATUS_ON_THE_BLOCK = 2,
};

// The player leaves his team as a free agent and retires in the year: a
// history line, and he leaves the active players. False (and nothing
// changed) when he is retired already or deleted.
bool retire_player_by_hand(DATABASE& database, PLAYER& player, int32_t year);

// A retired player comes back as a free agent, aged on the day when a day
// is given; he is on the active players once. False when he is not retired.
bool unretire_player(DATABASE& database, PLAYER& player, const CALENDAR_DATE* today);

// Undoes an induction: no Hall of Fame mark and no induction year.
void remove_from_hall_of_fame(PLAYER& player);

// Sets the trading status; putting him on the block tells the news of the
// given team (none: no line). False for a status that is not one of the
// three, which changes nothing.
bool set_trade_status(PLAYER& player, TEAM* news_team, int32_t status);

// The mark of a player his organisation let go: he will not sign with it
// again while he is a free agent.
void mark_released_by_organisation(PLAYER& player);
// Switches the computer's level moves of the player off, or on again.
void toggle_stay_at_level(PLAYER& player);

// The playing position 1..10 (pitcher to designated hitter); false for
// another, which changes nothing.
bool set_player_position(PLAYER& player, int32_t position);
// The choice of a "Set Position to..." list: 2 to 10 a fielding position,
// 11 to 13 a pitching role (starter, reliever, closer), which makes him a
// pitcher. False for another value, which changes nothing.
bool set_player_position_or_role(PLAYER& player, int32_t value);
// The uniform number 0 to 99, when no other player of the team wears it
// (the team's roster lists as last built). False, and unchanged, for a
// number out of range or taken, or without a team.
bool set_player_uniform_number(PLAYER& player, const TEAM* team, int32_t number);
// The first of the career flags a page may switch.
void set_career_flag_a(PLAYER& player, bool on);
// A year older, as the example page's test button makes him.
void add_year_of_age(PERSON& person);

// His values priced afresh without the stats part of his performance: the
// kept stats values cleared first.
void clear_performance_values(PLAYER& player);
// His local popularity, the stats part of his performance and then his
// values worked out again from what he has done.
void recalculate_player_values(PLAYER& player);
// Five years older: the birth year five back and the age from the game's
// date. False, unchanged, without a birth date or a game date.
bool make_player_older(PLAYER& player, const CALENDAR_DATE& today);

// Tells the savers and team files the person moved.
void mark_changed(PERSON& person);
// His age in whole years on the day.
void set_age_on(PERSON& person, const CALENDAR_DATE& day);
// The overall and potential grades a player list shows and sorts by, on the
// 20-80 scale for the league.
void refresh_listed_grades(PLAYER& player, int32_t league_id);
