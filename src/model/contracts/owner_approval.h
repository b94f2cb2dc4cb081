#pragma once
// The texts the offer screens show when the owner refuses the money of an
// offer (TEAM::owner_approves_offer and its tests, owner_approval.cpp), and
// the sums a computer club keeps for a run of offers.

#include <cstdint>
#include <optional>

class CONTRACT_OFFER;
class TEAM;

// The refusal itself.
constexpr const char* OWNER_REFUSES_OFFER_TEXT =
    "Your owner does NOT approve this deal, you do not have enough money available!";
// Added when the year-2 test failed; the shortfall follows as ", by " and the
// amount when it is at least 1, then ".".
constexpr const char* OWNER_YEAR_TWO_TEXT =
    " Your projected payroll in year 2 of the contract is higher than the projected budget";
// Added in a league with a salary cap.
constexpr const char* OWNER_CAP_TEXT =
    " Another reason could be that your projected payroll exceeds the salary cap in one of the two future years.";
// The international bonus limit.
constexpr const char* INTERNATIONAL_BONUS_REFUSED_TEXT =
    "You may not offer such a high signing bonus because your spending on international FA last year exceeded the "
    "limit!";

// What the owner's money test reads of a computer club besides the offer:
// its fixed costs, its payroll with the open offers and its free budget.
// A club that makes one offer after another while its payroll hold keeps
// its sums (no walk, no draw) reads the same sums for every offer until
// one is put before a player: an offer its owner turns down stays a draft,
// which binds no money. The club forgets them whenever an offer may have
// been submitted.
struct OWNER_MONEY_KEEP {
    std::optional<int64_t> fixed_costs;
    std::optional<int64_t> payroll;
    std::optional<int64_t> free_budget;

    void forget()
    {
        fixed_costs.reset();
        payroll.reset();
        free_budget.reset();
    }
};

// TEAM::owner_approves_offer, the sums of the keep serving where the
// question's own would be the same: while the club's sums are held and the
// offer is no extension. Each sum worked out is kept. Without a keep it is
// the plain question.
bool owner_approves_offer_kept(const TEAM& team, const CONTRACT_OFFER* offer, OWNER_MONEY_KEEP* keep);
