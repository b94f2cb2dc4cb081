#pragma once
// The name order every list of persons falls back on when its own key ties.

class PERSON;

// Last name, then first name, A to Z without regard to case or accents;
// equal names put the higher id first. Negative when a comes first,
// positive when b does; 0 when either lacks a last-name record (or, with
// equal last names, a first-name record). A non-zero flag reverses the
// names, while equal names still put the higher id first.
int compare_persons_by_name(const PERSON* a, const PERSON* b, int flag);
