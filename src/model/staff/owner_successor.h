#pragma once
// The son who takes over a team when its owner passes away.

class COACH;

// A new owner coach, not yet stored or assigned; null without an old owner.
COACH* create_owner_successor(const COACH* old_owner);
