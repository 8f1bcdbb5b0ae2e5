# shellcheck shell=bash
# Fanfares and mystery boxes. The rarer the occasion, the bigger the band.

clip high_score plain
    notes 0 0 trumpet 'c A c f5'
    notes .3 -6 glockenspiel 'f5'
clip new_high_score loud
    notes 0 0 trumpet 'c f a2 g _b2 g a8'
    notes 0 -3 brass '[FA]2 z2 [G_B]2 z2 [F,CFA]8'
    notes .6 -4 timpani 'C, C, F,,6'
    cymbal .8 -10 1.5
    notes .7 -13 applause 'C16' fade h .3 2 1
    finish reverb 35
clip rank_up loud
    notes 0 0 brass '[_DF_A]2 [DFA] [_EG_B]2 [EGB] [F=Acf]7'
    notes .6 -7 glockenspiel "f/a/c'/f'5"
    notes 0 -5 timpani '_D,3 _E,3 F,6'
    finish reverb 35
clip mission_complete plain
    notes 0 0 vibraphone "f a g [ac']6"
    notes 0 -5 pizzicato 'F A G [Fc]4'
clip mission_collect plain # the till rings
    scatter 0 -2 .1 3 knock .04 600
    clang .12 0 .6 1397 lowpass 5000
    scatter .15 -9 .3 6 tone .1 2400
clip reward_zone plain
    notes 0 0 harp "F/G/A/c/d/f/g/a/c'6"
    notes .4 -3 celesta "[fac'e']8"
    finish reverb 45
clip skin_variant_unlocked loud
    notes 0 0 muted_trumpet 'A c d z c f6'
    notes .5 -4 organ '[FAcd]6'
    notes .5 -8 glockenspiel "a/c'/d'/f'4"
    finish reverb 30
clip duplicate_gift_prompt soft # a shrug
    notes 0 0 muted_trumpet 'A2 z/ F3'
    notes 0 -5 marimba 'A,2 z/ F,3'

clip buy_mystery_box_gems plain
    scatter 0 -3 .3 8 tone .12 2100
    notes .25 0 marimba 'c [fa]3'
clip spawn_gift soft
    bubble 0 0 .14 260
    notes .05 -6 celesta "f/c'2"
clip gift_drag_begin soft
    whoosh 0 -3 .14 600/1300 400 tremolo 60 60
    bubble .03 0 .08 380
clip gift_land plain
    thud 0 0 .2 130
    knock 0 -4 .09 240
    knock .14 -12 .06 270
clip tap_gift soft
    knock 0 0 .1 290
    scatter .03 -10 .12 3 crack .03 1700
clip tap_gift_increment soft # played higher at each tap
    notes 0 0 marimba '[Fc]2'
clip open_gift loud
    bubble 0 0 .08 300
    burst 0 -2 .2 500 3500
    notes .06 -2 harp "c/f/a/c'/f'4"
    notes .26 -2 brass '[Acf]5'
    scatter .3 -16 .6 8 tone .15 2800
    finish reverb 35
