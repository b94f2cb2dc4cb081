#pragma once
// The texts the offer screens show when the owner refuses the money of an
// offer (TEAM::owner_approves_offer and its tests, owner_approval.cpp).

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
