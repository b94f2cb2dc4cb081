#pragma once

class GAME;

// After a caught fly, a single or a double has put the runners on the bases
// it gives them, the lead runner (base 0 first, 1 second, 2 third) may try
// for one base more against the fielder's arm.
void advance_base_close(int base, GAME& game);
