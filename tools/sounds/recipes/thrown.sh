# shellcheck shell=bash
# Traps that throw and drop things: the warnings that go with them.

clip blasting_siren plain # a klaxon that whoops twice as the plunger goes down
    tone 0 0 .5 330/700 vol 8 overdrive 12 tremolo 30 40
    tone .55 0 .5 330/700 vol 8 overdrive 12 tremolo 30 40
    buzz 0 -12 1.05 110 lowpass 900
