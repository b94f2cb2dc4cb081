#pragma once
// The season's schedule and calendar as the league's season code makes them.

class LEAGUE;

// Imports a schedule file of the "schedules" folder of $MYCUSTDATA for the
// league; false when none was imported (schedule_file_1 and _2 stay). With
// renew_previous only another file of last season's family (or, for a
// historical league, the file of its season) is tried; otherwise the
// default search runs: the historical files, the league's own files by
// name, level and year, the majors' file of the year, then the files of the
// league's structure, for the whole league or one per sub-league. Every
// step is logged under "Schedule". A loaded file becomes schedule_file_1
// (and _2) and the season events are rebuilt; the very file of last season
// loaded again has its teams mixed as well.
bool load_default_schedule(LEAGUE* league, bool renew_previous);

// Rebuilds the league's season events from its dates and schedule: the
// events of the previous build are deleted, the roster-expansion and trading
// deadline dates are brought inside the season, and spring training,
// opening day, the weekly and monthly awards, the signing period, roster
// expansion, the draft and its pool, the trading deadline, the season's end,
// the all-star events and the playoffs are added. Without keep_draft_year
// the draft date is first moved into this or next year; a draft already
// past goes to next year either way.
void create_season_events(LEAGUE* league, bool keep_draft_year);
