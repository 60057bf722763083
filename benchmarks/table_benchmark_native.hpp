// The table benchmark's native phases (Windows build, under Wine): the same
// steps on a table shown in a native window, each step painted. Prints one
// row per step in the benchmark's columns, with the fills, layouts and
// draws per step.
#pragma once

void RunNativeTablePhases(int runs);
