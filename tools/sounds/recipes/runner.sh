# shellcheck shell=bash
# The runner: feet, moves, pickups, and whatever is bumped into on the way.

for n in 1 2 3 4; do
    clip footstep_run_sounds_$n faint # heel, then sole, on carpet tiles
        thud 0 0 .08 $((120 + n * 13))
        burst .0$((14 + n * 4)) -7 .06 500 $((1500 + n * 150))
done
for n in 1 2 3; do
    clip steps_heels_$n faint
        knock 0 0 .045 $((820 + n * 90))
        thud .0$((20 + n * 5)) -8 .05 190
    clip steps_metal_$n faint
        thud 0 0 .07 $((110 + n * 12))
        clang 0 -4 .13 $((270 + n * 37))
    clip steps_soft_$n faint
        tone 0 0 .1 $((210 + n * 25))/110
        whoosh 0 -8 .08 $((380 + n * 70)) 250
    clip steps_bones_$n faint
        knock 0 0 .04 $((520 + n * 70))
        scatter .02 -5 .06 2 knock .025 1100
done

clip jump soft
    whistle 0 0 .17 '240 330 620'
    whoosh 0 -6 .2 600/1600 400
clip jump_land soft
    thud 0 0 .15 115
    burst .03 -9 .12 400 1800
clip lunge soft
    whoosh 0 0 .34 1500/400 400 tremolo 14 45
    thud .2 -8 .1 140
clip ramp_sound plain
    knock 0 -2 .08 200
    whistle .02 0 .45 '180 420 640 760' vibrato=.09 wobble=19
    whoosh .05 -7 .5 500/2000 400
clip sprint_boost plain
    whoosh 0 0 .6 300/2400 600
    buzz 0 -7 .5 110/440 lowpass 1600
clip walk_depleted soft
    sing 0 0 .6 '190 170 120' 'hha.hhuuh' breath=.5
clip ability_fail soft
    beep 0 0 .07 196
    beep .1 0 .11 185:150
clip ability_gained soft
    notes 0 0 celesta "c/g/c'3"
    whoosh 0 -12 .25 900/2600 300
clip death loud
    thud 0 0 .3 100
    burst 0 -2 .1 600 3500
    clang .01 -8 .5 311
    punch
clip door_slam_sound plain
    thud 0 0 .35 90
    knock 0 -2 .14 170
    scatter .04 -11 .2 4 knock .04 750
    punch
clip new_door_reached plain
    notes 0 0 vibraphone "f2 [ac']7"
clip high_score_checkpoint plain
    notes 0 0 trumpet 'f/ z/ f/ a3'
    notes 0 -9 applause 'C10' fade h .2 1.3 .8

clip gem_collect_sound soft
    tone 0 -3 .09 1397
    tone .045 0 .2 2093
    tone .045 -12 .16 1047
clip helmet_collect_sound plain
    knock 0 0 .1 330
    notes .06 -1 vibraphone 'F/c/f4'
clip helmet_hit_sound loud
    clang 0 0 .55 392 tremolo 13 50
    thud 0 0 .18 140
    scatter .15 -10 .35 3 knock .06 560
    punch
clip mystery_box_collect_sound plain
    knock 0 -4 .07 300
    notes 0 0 celesta "f/g/b/^c'/f'4"
clip coffee_slurp plain
    whoosh 0 -2 .33 700/2300 220 tremolo 31 90
    scatter .02 -7 .28 7 bubble .04 650
    tone .36 0 .12 320/130
    bubble .44 -4 .08 220
loop coffee_loop soft 1.25 # a racing pulse, and wind in the ears
    rush -7 350 1300 tremolo 6.4 40
    for at in 0 .3125 .625 .9375; do
        tone $at 0 .12 220/100
        tone "$(calc "$at + .11")" -4 .1 260/130
    done

clip fire_ignite_character plain
    whoosh 0 0 .45 120/700 400
    burst .12 -3 .8 150 1600 tremolo 17 40
    scatter .2 -8 .6 8 crack .015 2200
loop fire_loop soft 2
    rush 0 90 650 tremolo 5.5 35
    scatter 0 -1 2 26 crack .014 2000
clip fire_kill_character plain
    burst 0 0 .6 80 900
    whoosh .1 -9 .9 3200/1500 900
    scatter .3 -9 .6 7 crack .02 1500
clip water_cooler plain
    knock 0 0 .16 180
    burst .03 -3 .5 700 3500 tremolo 23 50
    scatter .15 0 .6 5 bubble .12 210
    scatter .08 -9 .5 9 bubble .04 900

for n in 1 2 3 4; do
    clip impact_sounds_$n plain
        thud 0 0 .$((16 + n * 2)) $((170 - n * 18))
        burst 0 -3 .06 $((400 + n * 130)) 3000
done
clip clutter_hits_1 soft # a box of paper
    knock 0 0 .1 210
    burst .02 -5 .35 1200 3800 tremolo 21 80
clip clutter_hits_2 soft # a waste bin
    clang 0 0 .25 283
    clang .13 -8 .18 301
    burst 0 -2 .06 300 2500
clip clutter_hits_3 soft # a pot of pens
    knock 0 0 .07 450
    scatter .04 -3 .3 6 knock .035 1150
clip clutter_hits_4 soft # a chair
    thud 0 0 .13 150
    scatter .03 -2 .25 4 knock .07 380
