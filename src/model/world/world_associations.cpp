// Grouping major leagues into an association and dissolving one again.

#include <cstdint>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_comparators.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/list_order.h"

namespace {

// The league's own rules become the association's, each field from the
// league field that means the same.
void take_rules_of(ASSOCIATION* association, const LEAGUE* league)
{
    // The two sides do not use the same names throughout: the draft switches land in shared_
    // fields here, and dl_minimum_days further down becomes disabled_list_length. A rule without a
    // line in this list keeps whatever value the new ASSOCIATION started with.
    association->shared_rule5_draft = league->rules_rule_5;
    association->rules_minor_league_options = league->rules_minor_league_options;
    association->shared_amateur_draft = league->rules_amateur_draft;
    association->rules_fa_compensation = league->rules_fa_compensation;
    association->rules_active_roster_limit = league->rules_active_roster_limit;
    association->rules_secondary_roster_limit = league->rules_secondary_roster_limit;
    association->rules_expanded_roster_limit = league->rules_expanded_roster_limit;
    association->reserve_roster_limit = league->reserve_roster_limit;
    association->rules_min_service_days = league->rules_min_service_days;
    association->rules_waiver_period_length = league->rules_waiver_period_length;
    association->rules_dfa_period_length = league->rules_dfa_period_length;
    association->rules_fa_minimum_years = league->rules_fa_minimum_years;
    association->rules_salary_arbitration_minimum_years = league->rules_salary_arbitration_minimum_years;
    association->rules_minor_league_fa_minimum_years = league->rules_minor_league_fa_minimum_years;
    association->rules_foreigner_pitcher_limit = league->rules_foreigner_pitcher_limit;
    association->rules_foreigner_hitter_limit = league->rules_foreigner_hitter_limit;
    association->rules_amateur_draft_rounds = league->rules_amateur_draft_rounds;
    association->generate_draft_rounds = league->draft_generate_rounds;
    association->disabled_list_length = league->dl_minimum_days;
    association->rules_foreigner_limit = league->rules_foreigner_limit;
    // When called from create_default_association this value is short-lived: it is what the
    // association holds going into the sync, and is then overwritten with 1.
    association->disable_playoffs = league->playoffs_disabled;
    association->draft_pool_reveal_days = league->draft_pool_reveal_days;
    association->disable_refuse_assignment = league->refuse_assignment_disabled;
    association->foreign_limit_base = league->foreign_limit_by_team_nation;
    association->draft_date = league->draft_date;
    association->rule5_date = league->rule_5_draft_date;
    association->roster_age_minimum = league->roster_age_minimum;
    association->roster_age_maximum = league->roster_age_maximum;
    // Any nonzero byte is folded to 1, so a league value of 3 arrives as 1.
    association->postseason_roster_rules = league->postseason_roster_rules ? 1 : 0;
}

// All four draft records must exist, as each pointer is followed without a test. The league's own
// association_id is not written here, which is why dissolve_association clears it separately.
void name_association_in_drafts(LEAGUE* league, int32_t association_id)
{
    league->amateur_draft->association_id = association_id;
    league->rule5_draft->association_id = association_id;
    league->inaugural_draft->association_id = association_id;
    league->free_agent_draft->association_id = association_id;
}

}  // namespace

int32_t WORLD::create_default_association(PTRARRAY* leagues)
{
    auto* association = new ASSOCIATION();
    // Dissolved associations keep their slots, so an id is never reused.
    association->association_id = associations.count + 1;
    // The id was taken from the count before this add, so id n sits at index n - 1: with two
    // associations held, the new one gets id 3 and index 2. dissolve_association finds it by that
    // rule.
    associations.add(association);
    association->name.set("Pro Baseball Association");
    association->abbreviation.set("PBA");
    // Without a list the result is a named but empty association that still uses up an id; no
    // rules are taken and no sync runs.
    if (!leagues)
        return association->association_id;

    // Sorted in the caller's list itself, strongest first; a null entry
    // goes last and is passed over.
    std::vector<LEAGUE*> members;
    for (int32_t i = 0; i < leagues->count; ++i)
        if (auto* league = static_cast<LEAGUE*>(leagues->get(i)))
            members.push_back(league);
    // Nulls were left out above, so the comparator is handed real leagues only. Ratings 60, 75, 70
    // come out as 75, 70, 60.
    sort_list(&members, compare_leagues_by_rating, 0);
    // The count stays as it was: a list of A, null, B with B rated higher becomes B, A, null.
    for (int32_t i = 0; i < leagues->count; ++i)
        leagues->data[i] = static_cast<size_t>(i) < members.size() ? members[static_cast<size_t>(i)] : nullptr;

    // Joining in sorted order makes the association's own list run from strongest to weakest, and
    // index 0 is the league whose rules count. If no league was given, no rules are taken.
    for (size_t i = 0; i < members.size(); ++i) {
        association->add_league(members[i]->league_id);
        if (i == 0)
            take_rules_of(association, members[i]);
    }
    // Has to follow the loop, so that it works on the complete member list and on the rules taken
    // from the strongest league.
    association->sync_league_rules();
    // A new association holds no playoffs of its own until they are set up.
    association->disable_playoffs = 1;
    for (LEAGUE* league : members) {
        // The sync clears the ids of drafts that are not shared.
        name_association_in_drafts(league, association->association_id);
        // The association ids are written before any order is made, so an order is created on a
        // draft that already names its association.
        league->amateur_draft->create_draft_order();
        league->rule5_draft->create_draft_order();
        league->inaugural_draft->create_random_draft_order();
        league->free_agent_draft->create_random_draft_order();
    }
    return association->association_id;
}

void WORLD::dissolve_association(int32_t association_id)
{
    // Ids run from 1 to the count. A league without an association carries 0, so passing that
    // value on ends here.
    if (association_id < 1 || association_id > associations.count)
        return;
    auto* association = static_cast<ASSOCIATION*>(associations.get(association_id - 1));
    if (!association)
        return;
    association->deleted = 1;
    PTRARRAY members;
    association->get_leagues(&members);
    for (int32_t i = 0; i < members.count; ++i) {
        auto* league = static_cast<LEAGUE*>(members.get(i));
        // As ids start at 1, 0 can stand for no association, both in the league and in its drafts.
        // The rules the league received stay in force.
        league->association_id = 0;
        name_association_in_drafts(league, 0);
    }
}
