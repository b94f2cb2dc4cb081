#pragma once

// Whether the club can pay the contract. Least version: every contract is
// affordable.
bool can_pay();
