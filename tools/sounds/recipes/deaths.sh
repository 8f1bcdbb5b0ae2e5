# shellcheck shell=bash
# Deaths, from the pit of a slapstick theatre.

clip death_splat loud
    splat 0 0
    punch
clip death_crunch loud
    thud 0 -2 .18 120
    scatter 0 0 .26 12 crack .05 1300
    knock .03 -3 .06 480
    punch
clip death_pop plain # a cork
    tone 0 0 .11 260/900
    burst 0 -7 .025 700 3000
    tone .02 -10 .22 620
clip death_whistle plain # up, over and down
    whistle 0 0 1.15 '500 1300 1600 1450 1100 750 420' vibrato=.012
    whoosh 0 -20 1.1 1500/700 400
clip death_boing plain
    sing 0 0 .75 '95 150 175 185' boiuiuiuium vibrato=.13 wobble=15
    tone 0 -1 .8 130/300 tremolo 15 70
    finish fade t 0 .8 .7
clip death_slice loud
    whoosh 0 -2 .12 1200/3600 500
    clang .08 -7 .45 1175
    splat .1 -4
    punch
clip death_spin plain
    whoosh 0 0 1.1 500/1500 250 synth 1.1 sine amod 6/22
    whistle .05 -11 .95 '330 520 880' vibrato=.16 wobble=12
clip death_rocket loud
    thud 0 -3 .2 110
    burst 0 0 1.6 150 1800 tremolo 27 40
    whoosh 0 -3 1.2 300/2600 500
    whistle .15 -14 .95 '600 1300 2100'
    punch
clip death_strike loud # all ten pins
    thud 0 -1 .22 110
    scatter 0 0 .16 6 knock .1 720
    scatter .14 -4 .65 13 knock .08 600
    finish reverb 35
clip death_chomp loud # two bites and a gulp
    for at in 0 .22; do
        thud $at 0 .14 140
        scatter $at -1 .11 5 crack .04 1100
    done
    tone .55 0 .16 340/110
    bubble .66 -3 .11 190
    punch
clip death_grind loud
    buzz 0 0 1.1 105:62 lowpass 1600 tremolo 17 80
    scatter 0 0 .9 18 crack .05 900
    scatter .2 -4 .8 10 bubble .06 350
    punch
clip death_sizzle plain # fried, and done
    burst 0 0 1.8 1800 4500 tremolo 13 30
    scatter 0 -1 .9 20 crack .012 2600
    tone .95 -5 .7 1568
clip death_bones plain
    notes 0 0 xylophone "c'/a/^f/g/_e/c/^c/A/ z/ F"
    scatter 0 -3 .7 12 knock .04 850
clip death_thud loud
    thud 0 0 .35 90
    notes 0 -4 timpani 'F,,4' fade t 0 .7 .6
    thud .24 -9 .15 120
    punch
clip death_power_down plain
    sing 0 0 1.2 '520 300 130 38' ieaoum ring=70
    scatter 0 -6 .4 6 crack .02 2400
    clang 1.15 -6 .25 260
