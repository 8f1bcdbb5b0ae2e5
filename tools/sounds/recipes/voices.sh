# shellcheck shell=bash
# Gibberish: a greeting when a character is chosen, a last word, and the noises some hats make.

clip grunts_1 plain
    sing 0 0 .22 '170 150 105' ouh rasp=.2 breath=.15
clip grunts_2 plain
    sing 0 0 .26 '190 215 140' haah rasp=.3
clip grunts_3 plain
    sing 0 0 .3 '230 250 150' aaou size=.92
clip grunts_4 plain
    sing 0 0 .2 '150 165 115' erm rasp=.45
clip grunts_5 plain
    sing 0 0 .24 '240 300 210' ieeb size=.88 breath=.1

clip voice_man_select plain
    sing 0 0 .5 '125 150 130 185 165' hee.ioo
clip voice_man_death plain
    sing 0 0 .8 '180 270 250 200 110' uaaaaaou vibrato=.03 rasp=.15
clip voice_woman_select plain
    sing 0 0 .55 '260 390 380 300 320' iuu.huuu size=.85 breath=.1
clip voice_woman_death plain
    sing 0 0 .75 '380 560 520 440 270' aaiiiaaa size=.84 vibrato=.03 breath=.1
clip voice_gruff_select plain
    sing 0 0 .5 '85 100 80 105 72' hrm.baa size=1.12 rasp=.5
clip voice_gruff_death plain
    sing 0 0 .75 '110 150 125 62' baaaorrh size=1.12 rasp=.7
clip voice_squeaky_select plain
    sing 0 0 .42 '520 700 600 900' ii.bi.bii size=.62
clip voice_squeaky_death plain
    sing 0 0 .6 '700 1050 950 480' uiiiieeb size=.62 vibrato=.05 wobble=11
clip voice_posh_select plain
    sing 0 0 .8 '140 210 170 200 150 115' oo.hoo.hoom size=.97 vibrato=.015
clip voice_posh_death plain
    sing 0 0 .9 '170 230 160 290 240 120' oou.maaaiih size=.97 vibrato=.035
clip voice_granny_select plain
    sing 0 0 .75 '290 350 310 400 330' eelooiii size=.84 vibrato=.06 wobble=8 rasp=.2
clip voice_granny_death plain
    sing 0 0 .95 '340 470 400 430 230' ooo.miiiaa size=.84 vibrato=.08 wobble=8.5 rasp=.25
clip voice_robot_select plain
    sing 0 0 .45 110 bii.boo ring=160
    beep .47 -6 .06 880
    beep .55 -6 .09 1319
clip voice_robot_death plain
    sing 0 0 1 '147 147 147 110 45' er.er.er.roooum ring=160
    beep 0 -10 .12 1175/587
clip voice_alien_select plain
    sing 0 0 .55 '330 620 280 520 740' lilulib.lei size=.72 ring=410 vibrato=.1 wobble=17
clip voice_alien_death plain
    sing 0 0 .85 '650 880 420 560 150' uilililulu size=.72 ring=410 vibrato=.18 wobble=14
clip voice_ghost_select plain
    sing 0 0 .8 '220 330 350 260' buuuooou size=.9 vibrato=.04 wobble=5 breath=.5
    finish reverb 70
clip voice_ghost_death plain
    sing 0 0 1.1 '300 470 330 380 160' huuooouuuh size=.9 vibrato=.07 wobble=5 breath=.7
    finish reverb 75
clip voice_pirate_select plain
    sing 0 0 .65 '105 150 140 95' iaaarrr size=1.05 rasp=.65 breath=.1
clip voice_pirate_death plain
    sing 0 0 1 '140 200 150 190 150 80' ai.aaarrrh size=1.05 rasp=.75 vibrato=.03
clip voice_zedrik_select plain # a giggle that goes up at the end
    sing 0 0 .62 '200 260 215 280 240 360' hi.hi.hi.haa size=.95 rasp=.3 vibrato=.04
clip voice_zedrik_death plain
    sing 0 0 .95 '260 380 330 420 300 130' whoooaaaaoh size=.95 rasp=.4 vibrato=.05 wobble=7
# Zedrik on holiday: the same giggle, and then the sting of it
clip voice_zedrik_sun_select plain
    sing 0 0 .62 '210 270 225 290 250 370' hi.hi.hi.haa size=.95 rasp=.3 vibrato=.04
    sing .66 -3 .3 '420 330' aow size=.95 rasp=.2
clip voice_zedrik_sun_death plain
    sing 0 0 .9 '300 420 380 460 330' ow.ow.owoooh size=.95 rasp=.35 vibrato=.06 wobble=9
# Zedrik without his head: from far off, and hollow
clip voice_zedrik_ghost_select plain
    sing 0 0 .75 '180 235 195 250 215 320' hu.hu.hu.haaa size=.97 rasp=.3 vibrato=.05 breath=.4
    finish reverb 70
clip voice_zedrik_ghost_death plain
    sing 0 0 1.1 '230 350 300 380 260 110' whoooaaaaooh size=.97 rasp=.4 vibrato=.07 wobble=5 breath=.5
    finish reverb 75
clip voice_beast_select plain
    sing 0 0 .65 '60 95 88 58' mrroaarr size=1.45 rasp=.9 breath=.3
clip voice_beast_death plain
    sing 0 0 1.05 '85 150 190 120 50' raaooouuum size=1.4 rasp=.7 breath=.25
clip voice_bird_select plain
    whistle 0 -3 .11 '1400 2300 1800'
    whistle .15 -3 .11 '1500 2500 1900'
    sing .3 0 .25 '620 820 700' raab size=.6 rasp=.4
clip voice_bird_death plain
    sing 0 0 .55 '600 980 860 430' raaaaob size=.6 rasp=.6
    burst .3 -10 .6 500 2200 tremolo 16 95

# The office staff
clip voice_mumble_select plain
    sing 0 0 .5 '118 124 116 132' mm.hmm.oh size=1.02 breath=.2
clip voice_mumble_death plain
    sing 0 0 .7 '130 210 190 95' uh.oooaah size=1.02 breath=.15 rasp=.1
clip voice_brassy_select plain
    sing 0 0 .6 '240 340 310 400 270' hii.iaaloo size=.86 breath=.05
clip voice_brassy_death plain
    sing 0 0 .8 '350 540 500 620 230' oh.oooaaah size=.86 vibrato=.03
clip voice_reedy_select plain
    sing 0 0 .3 160 hhhhh breath=.6
    sing .32 0 .45 '170 185 150' mmhmm size=.95 vibrato=.05 wobble=7 rasp=.15
clip voice_reedy_death plain
    sing 0 0 .9 '180 230 170 200 90' ooh.oooo size=.95 vibrato=.09 wobble=7 rasp=.25
clip voice_nasal_select plain
    sing 0 0 .45 '190 210 185 230' ie.ie.eeh size=.9 rasp=.05
clip voice_nasal_death plain
    sing 0 0 .7 '230 320 280 140' eeiiieeh size=.9 vibrato=.04 wobble=9
clip voice_perky_select plain
    sing 0 0 .45 '340 450 540 700' ie.iaaii size=.8 breath=.08
clip voice_perky_death plain
    sing 0 0 .7 '560 760 640 300' aiiiieee size=.8 vibrato=.05 wobble=10
clip voice_monotone_select plain
    sing 0 0 .55 '104 104 103 104' hm.mm.hm size=1.05 rasp=.1
clip voice_monotone_death plain
    sing 0 0 .8 '104 104 100 62' ooo.ooom size=1.05 rasp=.15
clip voice_grand_select plain
    sing 0 0 .65 '300 260 230 190' aaa.hooo size=.88 vibrato=.025
clip voice_grand_death plain
    sing 0 0 .9 '380 500 330 400 160' oooaaah.ou size=.88 vibrato=.04
clip voice_chef_select plain
    sing 0 0 .6 '150 200 170 225 150' oo.la.laa size=1.05 vibrato=.02
clip voice_chef_death plain
    sing 0 0 .85 '210 300 260 320 120' maamaamiaa size=1.05 vibrato=.04 rasp=.1
clip voice_hero_select plain
    sing 0 0 .6 '110 165 220 225' ha.haaaa size=1.12 rasp=.1
    finish reverb 40
clip voice_hero_death plain
    sing 0 0 1 '220 270 210 240 80' uoooooouh size=1.12 vibrato=.03 rasp=.15
    finish reverb 45
clip voice_jolly_select plain
    sing 0 0 .7 '130 120 108' ho.ho.ho size=1.18 rasp=.25 breath=.1
clip voice_jolly_death plain
    sing 0 0 .9 '160 250 190 220 70' ooo.hoooo size=1.18 rasp=.3 vibrato=.03
clip voice_sheepish_select plain
    sing 0 0 .55 '150 135 155 125' eh.umm size=.98 breath=.3
clip voice_sheepish_death plain
    sing 0 0 .7 '210 250 190 230' aaeeeh size=.98 vibrato=.12 wobble=9 breath=.2
clip voice_diva_select plain
    sing 0 0 .75 '440 660 550 880' oooh.ooh.aah size=.82 vibrato=.05 wobble=6
clip voice_diva_death plain
    sing 0 0 .9 '880 990 660 330' aaaaaaa size=.82 vibrato=.07 wobble=6

for n in 1 2 3 4; do
    clip chicken_sounds_$n faint # clucks, one to a footstep
        sing 0 0 .1$n "$((300 + n * 25)) $((430 + n * 35)) 290" boab size=.7 rasp=.3
done
clip chicken_death plain
    sing 0 0 .85 '340 380 340 400 820 760 600' bo.bo.baaaaab size=.68 rasp=.45
    burst .5 -12 .6 500 2200 tremolo 14 95

# A whoopee cushion: a flapping neck of rubber
clip dunce_sounds_1 plain
    sing 0 0 .35 '95 78 52' broou size=1.3 rasp=.6 breath=.08
clip dunce_sounds_2 plain
    sing 0 0 .25 '130 170 290' ruue size=1.1 rasp=.4
clip dunce_sounds_3 plain
    sing 0 0 .6 '62 48 70 40 30' oorobo.o.o size=1.4 rasp=.8 breath=.12
clip dunce_sounds_4 plain
    sing 0 0 .42 '210 120 85 150' er.rouu size=1.2 rasp=.55 vibrato=.1 wobble=21
