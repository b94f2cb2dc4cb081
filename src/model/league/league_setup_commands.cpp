// The settings pages' league switches and imports, the historical
// database's folder and the fictional money of a running league.

#include "model/league/league_setup_commands.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "platform/folder.h"

// Applies single settings-page actions to a league: the commands check their arguments first, then
// write fields or call the league's own import and money methods. The year imports share one
// device: those LEAGUE methods are handed no year, so the wanted year is put into historical_year
// before the calls, and the league's own year goes back afterwards where it must stay. The
// fictional money commands share one gate, may_assign_fictional_money, and the path command judges
// the text before it looks for the folder.
void set_league_evolution(LEAGUE* league, bool on)
{
    if (!league)
        return;
    if (on)
        league->enable_league_evolution();
    else
        league->evolution_enabled = 0;
}

bool set_league_evolution_kind(LEAGUE* league, int32_t kind, bool on)
{
    // The kind indexes the array directly below, so it must lie between 0 and
    // LEAGUE_EVOLUTION_KINDS - 1.
    if (!league || kind < 0 || kind >= LEAGUE_EVOLUTION_KINDS)
        return false;
    league->evolution_kinds[kind] = on ? 1 : 0;
    return true;
}

void import_league_financials_of_year(LEAGUE* league, int32_t year)
{
    // historical_year is an int16_t, so 32767 is the last year that fits; 40000 would become
    // -25536 in the cast below.
    if (!league || year <= 0 || year > std::numeric_limits<int16_t>::max())
        return;
    const int16_t kept = league->historical_year;
    // Must be set before the import, which gets the year from no argument. An early return added
    // before the restoring line would leave the league in the imported year.
    league->historical_year = int16_t(year);
    league->import_financials(true);
    league->historical_year = kept;
}

bool may_auto_calculate_league_modifiers(const LEAGUE& league)
{
    // Both halves must hold: spring training with an inaugural draft pending is still refused.
    return (league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_SPRING_TRAINING) &&
           league.next_draft_type != DRAFT_TYPE_INAUGURAL;
}

bool auto_calculate_league_modifiers(LEAGUE* league)
{
    if (!league || !may_auto_calculate_league_modifiers(*league))
        return false;
    league->adjust_total_modifiers(true);
    league->control_engine = 0;
    return true;
}

void import_league_totals_of_year(LEAGUE* league, int32_t year)
{
    if (!league || year <= 0 || year > std::numeric_limits<int16_t>::max())
        return;
    const int16_t kept = league->historical_year;
    league->historical_year = int16_t(year);
    league->import_historical_totals();
    // During the regular season the new totals are taken but the modifiers stay. The own year
    // returns only after this block, so the modifiers are worked out with the imported year still
    // in place.
    if (may_auto_calculate_league_modifiers(*league)) {
        league->control_engine = 0;
        league->adjust_total_modifiers(true);
    }
    league->historical_year = kept;
}

bool import_league_settings_of_year(LEAGUE* league, int32_t year, bool running_game)
{
    if (!league || year <= 0 || year > std::numeric_limits<int16_t>::max())
        return false;
    const int16_t kept = league->historical_year;
    league->historical_year = int16_t(year);
    league->set_default_era_settings();
    league->import_historical_creation_modifiers(0);
    league->import_financials(true);
    league->set_roster_composition_targets();
    // The own year goes back before the rosters are managed, while the era's settings above stay
    // in force. Returning here also keeps the year's season totals out of a running league.
    if (running_game) {
        league->historical_year = kept;
        league->auto_manage_rosters(1);
        return true;
    }
    league->import_historical_totals();
    // A league that replays a real history keeps its own year; a fictional
    // one plays on in the era it took.
    if (league->historical_league)
        league->historical_year = kept;
    return true;
}

namespace {

// No step of the path climbs: what it names is where it points.
bool climbs(const char* path)
{
    // Looks at the text between slashes, one step at a time. "$MYCUSTDATA/stats/../outside" gives
    // lengths 11, 5 and 2, and the third step matches; a name such as "a..b" has length 4 and
    // passes.
    for (const char* step = path; *step;) {
        const size_t length = std::strcspn(step, "/");
        if (length == 2 && step[0] == '.' && step[1] == '.')
            return true;
        step += length;
        while (*step == '/')
            ++step;
    }
    return false;
}

bool has_control_characters(const char* text)
{
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 names, cannot turn negative and
    // count as below 0x20.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
        if (*c < 0x20 || *c == 0x7F)
            return true;
    return false;
}

}  // namespace

bool set_league_historical_import_path(LEAGUE* league, const char* path, const char** why)
{
    // Sets the reason only if the caller asked for one; on success why is left untouched.
    auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!league)
        return refuse("There is no such league.");
    const char* text = path ? path : "";
    const size_t length = std::strlen(text);
    if (length == 0)
        return refuse("Type the folder of the historical database files; the database path was not changed.");
    if (length > size_t(HISTORICAL_IMPORT_PATH_LIMIT))
        return refuse("That path is longer than 200 characters; the database path was not changed.");
    if (has_control_characters(text))
        return refuse("That path holds characters no folder name has; the database path was not changed.");
    if (text[0] != '/' && text[0] != '$')
        return refuse("Type the whole path of the folder (beginning with / or a folder name such as "
                      "$MYCUSTDATA); the database path was not changed.");
    // The folder lookup cannot replace this check, since a path that steps out may well name an
    // existing folder.
    if (climbs(text))
        return refuse("A database path may not step out of its folder with \"..\"; the database path was not "
                      "changed.");
    FOLDER folder;
    if (!folder.set_configured_path(text))
        return refuse("There is no such folder; the database path was not changed.");
    // Stored as typed, macro included, and only once every check has passed.
    league->historical_import_path.set(text);
    return true;
}

namespace {

// DONE here means only that nothing stands in the way; the callers then do the work and hand the
// same value on.
FICTIONAL_MONEY_RESULT may_assign_fictional_money(const LEAGUE* league)
{
    if (!league)
        return FICTIONAL_MONEY_RESULT::NO_LEAGUE;
    if (league->parent_league_id != 0)
        return FICTIONAL_MONEY_RESULT::MINOR_LEAGUE;
    if (!league->rules_financials)
        return FICTIONAL_MONEY_RESULT::NO_FINANCIALS;
    return FICTIONAL_MONEY_RESULT::DONE;
}

}  // namespace

FICTIONAL_MONEY_RESULT assign_fictional_team_finances(LEAGUE* league)
{
    const FICTIONAL_MONEY_RESULT result = may_assign_fictional_money(league);
    if (result == FICTIONAL_MONEY_RESULT::DONE)
        league->set_initial_team_finances(nullptr, false, false);
    return result;
}

FICTIONAL_MONEY_RESULT assign_fictional_player_contracts(LEAGUE* league)
{
    const FICTIONAL_MONEY_RESULT result = may_assign_fictional_money(league);
    if (result == FICTIONAL_MONEY_RESULT::DONE)
        league->create_initial_contracts(nullptr, false);
    return result;
}

FICTIONAL_MONEY_RESULT assign_fictional_staff_contracts(LEAGUE* league)
{
    const FICTIONAL_MONEY_RESULT result = may_assign_fictional_money(league);
    if (result == FICTIONAL_MONEY_RESULT::DONE)
        league->create_initial_staff_contracts();
    return result;
}

const char* fictional_money_refusal(FICTIONAL_MONEY_RESULT result)
{
    switch (result) {
    case FICTIONAL_MONEY_RESULT::DONE: return "";
    case FICTIONAL_MONEY_RESULT::NO_LEAGUE: return "That league is no longer there; nothing was changed.";
    case FICTIONAL_MONEY_RESULT::MINOR_LEAGUE:
        return "A minor league's money follows its parent league; nothing was changed.";
    case FICTIONAL_MONEY_RESULT::NO_FINANCIALS:
        return "The league has no financial system; nothing was changed.";
    }
    // Serves a value that matches no case. With no default label, a compiler can warn when a new
    // result lacks its text.
    return "";
}
