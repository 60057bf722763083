// The lists' native phases of the list benchmark (Windows build, under
// Wine): their controls filled, rebuilt, selected and scrolled on a shown
// window. Prints one row per list and phase in the benchmark's columns.
#pragma once

void RunNativeListPhases(int runs);
