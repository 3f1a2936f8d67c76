#pragma once

// Marks a function of the loop's quiet turn: the wait, the clock, the timer queue and the ticks of
// the animated controls when nothing is painted (a minimised window). The compiler lays every such
// function out side by side, in one section of their own, so that a turn after a 50 ms sleep reads
// its code from a few pages and cache lines instead of one page or more in every file it passes
// through: after a sleep each of them is a miss, which cost more than the turn's instructions.
#if defined(__GNUC__)
#define VORK_HOT_PATH [[gnu::hot]]
#else
#define VORK_HOT_PATH
#endif
