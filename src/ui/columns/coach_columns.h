#pragma once
// The column catalogues of the coach lists. The four catalogues share one
// master list of 34 columns and differ only in what they show: the base
// catalogue (the "Default" view of "all_coaches" and "search_coaches") and
// the three standard views a coach list gets on first use. Every column is
// sortable, and "Name (Short)" is the only sort key. Each catalogue is an
// array closed by an entry with an empty title, built once on first use and
// never written afterwards.
//
// Column ids are stored in the saved table files and keep their meaning.

#include <cstdint>

#include "ui/columns/catalogue_row.h"
#include "ui/tables/table_view.h"

// The master list, in catalogue order.
constexpr int32_t COACH_MASTER_COLUMN_COUNT = 34;
extern const CATALOGUE_ROW coach_master_columns[COACH_MASTER_COLUMN_COUNT];

enum : int16_t {
    COACH_COLUMN_NAME_SHORT = 1003,
};

// The chooser tabs of every coach view, closed by an empty name.
const TABLE_VIEW_CATEGORY* coach_view_categories();

// Base catalogue.
const TABLE_VIEW_COLUMN* coach_columns();
// Catalogues of the standard views "Scout Ratings", "Coach Ratings" and
// "Trainer Ratings".
const TABLE_VIEW_COLUMN* scout_ratings_coach_columns();
const TABLE_VIEW_COLUMN* coach_ratings_coach_columns();
const TABLE_VIEW_COLUMN* trainer_ratings_coach_columns();
