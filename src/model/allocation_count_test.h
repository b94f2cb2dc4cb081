#pragma once
// The model test program counts its heap allocations while a test switches
// the count on (its operator new is in player/rates_test.cpp), so a test can
// show that a step allocates nothing.

extern thread_local bool counting_allocations;
extern thread_local long allocations;
