# shellcheck shell=bash
# Buttons and screens: mallets and stationery, in the music's key of F.

clip button_generic soft
    knock 0 0 .06 700
    tone .02 -4 .08 900/1250
clip button_back soft
    knock 0 0 .06 520
    tone .02 -4 .1 700/420
clip se_vol_slider_ping soft
    tone 0 0 .18 1047
    tone 0 -14 .08 2094
clip skin_swipe faint
    whoosh 0 0 .16 900/2400 500
clip skin_select_roll_over soft
    notes 0 0 kalimba 'c'
    knock 0 -10 .03 1100
clip skin_select_roll_over_locked soft
    knock 0 0 .09 260
clip skin_select_locked soft
    scatter 0 -6 .12 3 clang .07 900
    beep .03 0 .09 233
    beep .15 0 .15 175
clip skin_select_unocked plain # a rubber stamp of approval
    thud 0 -3 .12 170
    notes .05 0 marimba 'c f [ac'"'"']3'
clip mission_ui_switch soft # a page turns
    whoosh 0 0 .13 2200/1100 800 tremolo 45 50
    knock .11 -5 .04 560
clip menu_tutorial_prompt soft
    notes 0 0 vibraphone 'c f4'
    bubble 0 -6 .06 500

clip intro plain # the lift arrives
    notes 0 0 vibraphone 'a3 f3 [FAcg]9'
    notes .6 -7 harp 'F,/C/F/A/c/f/a4'
    finish reverb 35
clip start_sfx plain # clocking in
    knock 0 -3 .05 420
    thud .06 -3 .12 160
    whoosh .05 -7 .45 500/2600 500
    notes .1 0 xylophone 'F/A/c/f3'
clip restart_splash_screen soft
    whoosh 0 0 .5 350/2000 450
    whistle .05 -12 .3 '350 440 880'
clip game_over plain
    notes 0 0 bassoon 'C2 A,2 ^F,2 G, z C,4'
    notes 0 -5 pizzicato 'c2 A2 ^F2 G z [C,C]4'
    finish reverb 25
clip countdown_tick plain
    beep 0 0 .12 523
    knock 0 -5 .04 1047
clip countdown_go plain
    beep 0 -3 .35 1047
    notes 0 0 brass '[FAcf]4'
clip continue_tick soft
    knock 0 0 .07 880
    knock .09 -9 .05 660

loop score_tally_loop faint .5
    for at in 0 .125 .25 .375; do knock $at 0 .035 1047; done
    for at in .0625 .1875 .3125 .4375; do knock $at -4 .035 880; done
loop gems_tally_loop faint .64
    scatter 0 0 .64 10 tone .12 1800
    for at in 0 .16 .32 .48; do tone $at -2 .1 1397; done
loop drumroll_loop soft 1.6
    notes 0 0 drums "$(printf '!f!D,,/!mf!D,,/%.0s' {1..16})" lowpass 4000
clip score_roll_finish plain # a typewriter's carriage reaches its bell
    knock 0 -2 .06 380
    tone .02 0 .8 1760
    tone .02 -12 .35 4420
clip gems_tally_positive_finish plain
    notes 0 0 celesta "a/c'/[f'a']4"
    scatter 0 -10 .15 4 clang .1 1100
