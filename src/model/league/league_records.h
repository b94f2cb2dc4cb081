#pragma once
// The small records a league or a player keeps about league life, one header
// each:
//   league_version.h                 loaded_league_version, LEAGUE_RECORD_VERSION
//   league_event.h                   LEAGUE_EVENT and the event type texts
//   league_history.h                 LEAGUE_HISTORY
//   sub_league_list.h                the stored structure (sub-leagues, divisions, team ids)
//   ../season/playoff_series.h       PLAYOFF_SERIES
//   league_trans.h                   LEAGUE_TRANS
//   league_accomplishment.h          LEAGUE_ACCOMPLISHMENT
//   league_value.h                   LEAGUE_VALUE
//   player_league_leader.h           PLAYER_LEAGUE_LEADER
//   league_historical_transaction.h  LEAGUE_HISTORICAL_TRANSACTION
//   league_historical_lineup.h       LEAGUE_HISTORICAL_LINEUP
//   league_history_note.h            LEAGUE_HISTORY_NOTE
// Include the one you need; this header pulls in all of them.

#include "model/league/league_accomplishment.h"
#include "model/league/league_event.h"
#include "model/league/league_historical_lineup.h"
#include "model/league/league_historical_transaction.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/league/league_trans.h"
#include "model/league/league_value.h"
#include "model/league/league_version.h"
#include "model/league/player_league_leader.h"
#include "model/league/sub_league_list.h"
#include "model/season/playoff_series.h"
