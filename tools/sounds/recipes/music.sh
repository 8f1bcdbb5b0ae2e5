# shellcheck shell=bash

loop music soft 53.33334 # 32 bars at 144 beats a minute
    stereo
    score 0 0 scores/music.abc

clip commercial plain
    stereo
    score 0 0 scores/commercial.abc fade h 0 5 .7
