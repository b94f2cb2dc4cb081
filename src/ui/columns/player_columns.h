#pragma once
// The column catalogues of every player list. All player lists share one
// master list of 258 columns; the five base catalogues (the "Default" view
// of a list and so every column it can ever show) and the seventeen
// catalogues of the standard views are that list with a few differences
// and their own shown set. Each catalogue is an array of TABLE_VIEW_COLUMN
// closed by an entry with an empty title, built once on first use and never
// written afterwards: tables work on copies.
//
// Column ids are stored in the saved table files, so they keep their
// meaning for good; the catalogue order, not the id, decides display order.

#include <cstdint>

#include "ui/columns/catalogue_row.h"
#include "ui/tables/table_view.h"

// The master list, in catalogue order.
constexpr int32_t PLAYER_MASTER_COLUMN_COUNT = 258;
extern const CATALOGUE_ROW player_master_columns[PLAYER_MASTER_COLUMN_COUNT];

// Ids the list panels and their tests name.
enum : int16_t {
    PLAYER_COLUMN_TAG_CONTROLS = 39,
    PLAYER_COLUMN_POSITION = 16,
    PLAYER_COLUMN_UNIFORM_NUMBER = 31,
    PLAYER_COLUMN_NAME_SHORT = 5,
    PLAYER_COLUMN_FA_TYPE = 814,
};

// The chooser tabs of every player view, closed by an empty name.
const TABLE_VIEW_CATEGORY* player_view_categories();

// Base catalogues.
const TABLE_VIEW_COLUMN* general_player_columns();
const TABLE_VIEW_COLUMN* team_player_columns();
const TABLE_VIEW_COLUMN* draft_player_columns();
const TABLE_VIEW_COLUMN* team_ml_player_columns();
const TABLE_VIEW_COLUMN* international_player_columns();

// Catalogues of the standard views.
const TABLE_VIEW_COLUMN* potential_ratings_player_columns();
const TABLE_VIEW_COLUMN* hs_college_stats_player_columns();
const TABLE_VIEW_COLUMN* batting_ratings_player_columns();
const TABLE_VIEW_COLUMN* batting_potential_player_columns();
const TABLE_VIEW_COLUMN* batting_stats_1_player_columns();
const TABLE_VIEW_COLUMN* batting_stats_2_player_columns();
const TABLE_VIEW_COLUMN* pitching_ratings_player_columns();
const TABLE_VIEW_COLUMN* pitching_potential_player_columns();
const TABLE_VIEW_COLUMN* individual_pitch_ratings_player_columns();
const TABLE_VIEW_COLUMN* individual_pitch_potential_player_columns();
const TABLE_VIEW_COLUMN* pitching_stats_1_player_columns();
const TABLE_VIEW_COLUMN* pitching_stats_2_player_columns();
const TABLE_VIEW_COLUMN* fielding_stats_player_columns();
const TABLE_VIEW_COLUMN* fielding_ratings_player_columns();
const TABLE_VIEW_COLUMN* position_ratings_player_columns();
const TABLE_VIEW_COLUMN* financial_player_columns();
const TABLE_VIEW_COLUMN* popularity_info_player_columns();
