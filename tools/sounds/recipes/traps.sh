# shellcheck shell=bash
# Traps and props. Those that idle are loops, kept low so that the strikes stand out.

clip trap_warning_beep soft
    beep 0 0 .07 988
    beep .11 0 .07 988

# Blades and jaws
loop pendulum_blade_buzz_loop soft 1
    drone 0 sawtooth 147 bandpass 900 1q tremolo 12 30
    drone -15 sine 1323 tremolo 3 60
    rush -10 1200 2800
clip floor_saw plain
    buzz 0 0 1.6 190/250 bandpass 1300 1q tremolo 28 30
    whistle 0 -19 1.3 '700 1700 1900 1850 1500' vibrato=.01 wobble=28
    whoosh 0 -7 1.6 1800/2600 700
    burst 0 -3 .4 500 2500 tremolo 40 70
clip guillotine_release plain
    knock 0 0 .05 640
    whoosh .03 -2 .3 1400/3200 160
    clang .02 -12 .3 910
clip guillotine_impact loud
    thud 0 0 .28 110
    knock 0 -1 .12 250
    clang 0 -7 .5 740
    punch
clip scissors_snip plain
    whoosh 0 -4 .12 1800/3400 300 tremolo 90 50
    clang .1 -3 .12 1080
    knock .1 0 .04 720
clip bear_trap_close loud
    knock 0 -9 .03 1200
    burst .04 0 .07 700 4500
    clang .04 -1 .4 466
    thud .04 -3 .12 160
    scatter .12 -14 .25 4 clang .06 1000
    punch
clip mouse_trap loud
    knock 0 -10 .02 1400
    burst .03 0 .05 900 5000
    knock .03 0 .12 360
    tone .04 -8 .45 210/250 vol 8 overdrive 15 tremolo 27 80
    punch
clip staple_close plain
    knock 0 -4 .05 520
    crack .02 -4 .06 2400
    thud .08 0 .14 160
    clang .08 -4 .13 830
loop shark_motor soft 1 # an outboard, and its wake
    drone 0 sawtooth 66 lowpass 800 tremolo 11 80
    rush -10 500 1800 tremolo 2 50
    scatter 0 -9 1 8 bubble .06 330
clip shark_bite loud
    sing 0 -3 .25 '80 115' raa size=1.4 rasp=.8
    knock .22 0 .09 420
    thud .22 0 .22 110
    scatter .24 -3 .18 6 crack .04 1300
    punch
loop woodchipper_idle soft 1
    drone 0 sawtooth 54 lowpass 650 tremolo 18 60
    drone -17 triangle 432 tremolo 6 60
    scatter 0 -10 1 12 knock .03 620
clip woodchipper_activate loud
    buzz 0 0 1.8 70/130 lowpass 1800 tremolo 24 60
    whoosh 0 -4 1.7 800/1700 600 tremolo 19 80
    scatter 0 0 1.4 26 crack .06 1100
    thud 0 -2 .2 120
    punch
loop spike_log_loop soft 1.5
    rush 0 70 380 tremolo 4 50
    scatter 0 -3 1.5 9 knock .08 230
    scatter 0 -17 1.5 6 clang .08 760

# Heavy things
clip hammer_creak soft
    buzz 0 0 .55 28/75 highpass 400 equalizer 720 9q 18 equalizer 1350 9q 15 lowpass 2200
clip hammer_impact loud
    thud 0 0 .45 85
    knock 0 -3 .15 190
    clang 0 -10 .45 233
    scatter .1 -17 .3 5 crack .03 1500
    punch
clip tenderizer_impact loud
    thud 0 0 .3 105
    burst 0 -2 .13 500 2800
    clang 0 -6 .3 349
    whoosh .2 -18 .35 2800/2000 800
    punch
clip donut_bounce soft
    thud 0 -2 .13 120
    tone 0 0 .3 140/330 vol 8 overdrive 8 tremolo 22 50
clip filing_cabinet plain
    whoosh 0 -3 .17 600/1400 300 tremolo 55 80
    clang .13 0 .3 196
    thud .13 -1 .13 150
    burst .15 -10 .3 1400 3800 tremolo 19 80
clip bowling_ball_drop plain
    thud 0 0 .25 100
    knock 0 -2 .08 410
    knock .24 -10 .07 420
    whoosh .1 -14 .6 160/120 90
clip spikeball_shot plain
    tone 0 0 .18 380/90
    burst 0 -2 .16 250 2000
    whoosh .05 -9 .35 1700/700 300
clip spikeball_drop plain
    thud 0 0 .22 115
    clang 0 -4 .28 554
    scatter .13 -12 .25 3 clang .09 700
clip pencil_strip_activate plain
    scatter 0 -4 .22 6 knock .03 1000
    whistle .05 -4 .35 '600 800 1500'
clip pencil_impact soft
    knock 0 0 .06 580
    tone .01 -4 .28 300/270 vol 8 overdrive 14 tremolo 34 95
clip gem_box_fall plain
    knock 0 -5 .05 700
    thud .16 0 .2 130
    knock .16 -3 .1 260
    scatter .18 -6 .5 11 tone .13 2200
clip balloon_pop plain
    burst 0 0 .09 400 4500 vol 15 overdrive 12
    tone 0 -3 .07 520/160
clip banner_rip plain
    whoosh 0 -3 .34 1200/2700 900 synth .34 sawtooth amod 45/130
    scatter 0 -3 .3 12 crack .02 2100

# Engines
loop monster_truck_idle soft 1
    drone 0 sawtooth 42 lowpass 520 tremolo 7 65
    drone -6 square 63 lowpass 400 tremolo 14 70
    rush -9 120 600 tremolo 14 90
clip monster_truck_rev loud
    sing 0 0 1.2 '45 110 80 140 150 70' uoaoaaou size=1.5 rasp=.6 breath=.2
    whoosh 0 -8 1.2 200/500 300 tremolo 30 70
clip atv_drop loud
    thud 0 0 .35 90
    scatter 0 -6 .3 4 clang .2 340
    sing .1 -4 .6 '70 150 125 80' oaaou size=1.2 rasp=.5
    punch
loop police_siren_loop soft 1.6
    whistle 0 0 1.64 '587 800 880 800 587 800 880 800 587'
    drone -14 sawtooth 55 lowpass 400

# Heat and light
loop fuse_loop faint 1.5
    rush 0 2000 4200 tremolo 22 45
    scatter 0 0 1.5 24 crack .01 2800
clip dynomite_explosion loud
    burst 0 -3 .12 400 4500
    burst 0 0 2.2 50 900 vol 20 overdrive 10
    thud 0 -2 .6 80
    scatter .2 -15 .8 9 crack .04 1400
    punch
loop flame_thrower_loop soft 1.5
    rush 0 110 900 tremolo 16 30
    rush -10 1200 3000
loop blaze_loop soft 2.5
    rush 0 60 420 tremolo 2.4 40
    rush -15 700 2000 tremolo 7.2 60
    scatter 0 -2 2.5 20 crack .025 1300
clip tanning_bed_activate plain # the starters tick and the tubes catch
    for at in 0 .09 .15; do knock $at -4 .03 1300; done
    buzz .1 0 1.1 120 bandpass 700 .7q
    whistle .15 -15 .8 '500 1400 1900'
loop laser_hum_loop faint 1
    drone 0 sawtooth 110 lowpass 700
    drone -4 sine 222
    drone -16 sine 880 tremolo 8 70
clip laser_break plain
    tone 0 0 .45 2200/110 tremolo 42 60
    scatter 0 -4 .3 7 crack .02 2600
clip laser_burn loud
    tone 0 -2 .2 2600/400
    buzz 0 0 .55 130:95 bandpass 1100 .6q tremolo 47 70
    burst .05 -6 .8 1800 4500
    punch
