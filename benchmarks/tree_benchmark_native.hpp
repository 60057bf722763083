// The tree benchmark's phases on a shown tree list (Windows build, under
// Wine): every step through the list's own events, its window painted after
// each. Prints one row per phase: time, rows laid out and rows drawn per
// step.
#pragma once

void RunNativeTreePhases(int runs);
