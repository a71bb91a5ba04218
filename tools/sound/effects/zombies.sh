# Zombies: more hungry than frightening. Each family has a cry as its boss arrives, an attack and a death.

# cackle AT DB PITCH
cackle() { voice "$1" "$2" 0.11 "$3 $(($3 * 9 / 10))" ea 0.35 0.8; }
# bite AT DB
bite() { knock "$1" "$(($2 - 3))" 1150; crackle "$1" "$2" 0.09 1400 1500; }

effect_shambler_enter() {
  voice 0 0 1.3 '85 112 118 100 72' mraaeim 0.45 1.05
  voice 0.15 -8 1.2 '66 80 60' uoau 0.6 1.2
  outdoors
}

effect_shambler_attack() { voice 0 0 0.3 '105 135 90' rao 0.55 1.05; bite 0.24 -3; }

effect_shambler_death() {
  voice 0 0 0.9 '140 120 80 45' aoru 0.6 1.05
  thud 0.8 -1 0.25 150
  in_a_room
}

effect_shrieker_enter() { voice 0 0 1 '330 620 680 590 380' eiaae 0.4 0.8; outdoors; }

effect_shrieker_attack() {
  voice 0 0 0.2 '380 520 400' ia 0.5 0.8
  whoosh 0.08 -2 0.14 '1800 4500'
}

effect_shrieker_death() {
  voice 0 0 0.9 '640 560 330 150' iaou 0.45 0.8
  thud 0.82 -3 0.2 180
  in_a_room
}

effect_brute_enter() {
  run 0 0.3 'thud -1 0.3' 120 110
  voice 0.45 0 1.2 '52 78 82 70 46' roaaou 0.8 1.35 overdrive 12
  outdoors
}

effect_brute_attack() { voice 0 -1 0.28 '62 82 55' uo 0.7 1.3 overdrive 8; thud 0.2 0 0.22 140; }

effect_brute_death() {
  voice 0 -1 1.1 '88 72 50 30' aaoum 0.8 1.35 overdrive 8
  thud 1 0 0.5 110
  crackle 1 -12 0.4 250 1100
  outdoors
}

effect_gurgler_enter() {
  voice 0 0 1.1 '110 150 125 160 90' uoaou 0.5 1 tremolo 13 85
  run 0.1 0.15 'bubble -7' 180 260 210 310 190 240
  outdoors
}

effect_gurgler_attack() {
  voice 0 0 0.26 '130 165 110' uea 0.5 1 tremolo 22 80
  squelch 0.16 -3 0.15
}

effect_gurgler_death() {
  voice 0 0 0.7 '170 120 55' aou 0.5 1 tremolo 16 90
  squelch 0.6 0 0.35
  run 0.85 0.12 'bubble -9' 240 180
}

effect_insect_enter() {
  curved 0 0 1.1 saw '150 205 180 230 190 160' '0 0.6 1 1 0.5 0' highpass 300 lowpass 3500 tremolo 31 45
  run 0.2 0.06 'knock -9' 2100 2400 2000 2500 2200
}

effect_insect_attack() {
  curved 0 0 0.2 saw '190 290 220' '0.3 1 0' highpass 350 lowpass 4000
  run 0.14 0.04 'knock -3' 2300 1900
}

effect_insect_death() {
  curved 0 -2 0.6 saw '260 220 130 50' '1 0.8 0.6 0.2' highpass 250 lowpass 3500 tremolo 11 90
  bite 0.58 0
  squelch 0.6 -3 0.2
}

# caw AT DB PITCH
caw() { voice "$1" "$2" 0.24 "$3 $(($3 * 6 / 5)) $(($3 * 9 / 10))" ea 0.75 0.68 overdrive 14; }

effect_bird_enter() {
  run 0 0.32 'caw 0' 420 440 380
  run 0 0.16 'whoosh -10 0.13' 600 700 600 700 600
  outdoors
}

effect_bird_attack() { caw 0 -2 500; run 0.14 0.07 'knock 0' 1400 1250; }

effect_bird_death() {
  voice 0 0 0.45 '620 760 420 220' eau 0.6 0.68
  run 0.3 0.08 'whoosh -8 0.08' 900 800 700
  thud 0.58 -5 0.12 220
}

effect_beast_enter() {
  voice 0 0 1 '70 95 150 170 110' rreae 0.95 0.85 tremolo 26 60
  whoosh 0.5 -9 0.6 '4000 5500'
  outdoors
}

effect_beast_attack() { voice 0 0 0.22 '150 220 140' rea 0.9 0.8 tremolo 32 55; bite 0.17 -1; }

effect_beast_death() {
  voice 0 0 0.2 '500 820 600' ia 0.3 0.75
  voice 0.24 -3 0.5 '620 480 260' iu 0.3 0.75
  thud 0.66 -5 0.15 200
}

effect_fire_spit() {
  voice 0 -4 0.12 '130 160' ua 0.7 1
  whoosh 0.05 0 0.35 '400 1500 700' overdrive 12
  crackle 0.1 -8 0.3 150 2600
}

effect_venom_spit() { curved 0 -2 0.2 air '4500 6000' '0 1 0.6'; blip 0.17 0 0.09 900 300; }
effect_pitch() { voice 0 -2 0.14 '120 150' ua 0.5 1.05; whoosh 0.08 0 0.25 '500 1700 800'; }
effect_sledge() { whoosh 0 -6 0.2 '250 700'; thud 0.15 0 0.3 130; clang 0.15 -4 0.3 350; }

effect_haymaker() {
  voice 0 -4 0.14 '85 105' ua 0.6 1.2
  thud 0.12 0 0.2 170
  burst 0.12 -2 0.07 600 3200
}

effect_slash() {
  whoosh 0 0 0.14 '2500 6000'
  clang 0.04 -9 0.25 3000
  run 0.16 0.11 'bubble -7' 620 480
}

effect_tongue() {
  curved 0 0 0.35 air '500 2600 1200' '0.3 1 0.5' tremolo 28 90
  curved 0 -5 0.3 sine '200 800' '0 1 0.4'
  squelch 0.3 0 0.15
}

effect_puddle() {
  voice 0 -3 0.08 '240 380' ui 0.2 1
  voice 0.2 0 0.45 '75 95 60' uea 0.9 1.05
  squelch 0.5 -1 0.4
}

effect_scissors() { run 0 0.15 'whoosh -3 0.08' 4500 5000; run 0.06 0.15 'clang 0 0.09' 2200 2450; }

effect_swallow() {
  voice 0 -2 0.3 '75 100 80' aaom 0.5 1.3
  blip 0.32 0 0.2 280 90 overdrive 8
  bubble 0.48 -2 130
}

effect_dung_blast() { blast 0 0 0.6; squelch 0.08 -2 0.45; in_a_room; }

effect_dive() {
  caw 0 -2 460
  curved 0.1 0 0.5 air '4500 2500 700' '0.2 1 0.8 0'
  curved 0.1 -10 0.5 sine '2000 700' '0 1 0'
}

effect_gas_burst() {
  blast 0 0 0.5
  curved 0.12 -3 0.7 saw '95 70 82 48 30' '1 0.8 0.5 0' lowpass 1100 tremolo 19 70
  in_a_room
}

effect_split() { squelch 0 0 0.4; thud 0 -3 0.2 150; run 0.18 0.1 'bubble 0' 200 270 340; }
effect_frenzy() { run 0 0.14 'cackle 0' 620 590 540 490 450; outdoors; }

effect_taunt() {
  notes 0 0 muted_trumpet 'g3 e2 a2 g3 e4'
  curved 0.7 -3 0.35 saw '62 74 55' '1 1 0' bandpass 800 1q
}

effect_venom() {
  curved 0 -2 0.4 air '5500 4000' '1 0.6 0' tremolo 35 70
  run 0.05 0.08 'bubble 0' 520 400 310
}

effect_rip() { crackle 0 0 0.2 '300 1800' 1300; squelch 0.14 -1 0.14; }

effect_drain() {
  curved 0 0 0.5 sine '700 520 590 380 430 220' '1 1 0.6 0' overdrive 10
  whoosh 0 -8 0.45 '2200 400'
}

effect_zombie_heal() {
  notes 0 0 vibraphone 'A _e ^f a6'
  run 0.05 0.1 'bubble -7' 240 330 420
  fades_by 0.9
}

effect_transform() {
  curved 0 -2 0.6 saw '90 210 130 330 200 560' '0.3 1 1 0.6' bandpass 800 1.5q
  squelch 0.1 -5 0.4
  blip 0.6 0 0.12 250 1000
}

effect_tentacles() { squelch 0 0 0.5; creak 0.25 -2 0.6 '30 55 40 70'; }
effect_sting() { curved 0 -3 0.12 saw '260 420' '0.5 1' highpass 400; blip 0.1 0 0.18 2300 900; }

effect_chicken_scream() {
  voice 0 0 0.1 '480 560' oa 0.3 0.7
  voice 0.14 0 0.7 '620 900 930 880 600' aaaeo 0.22 0.66 overdrive 16
  in_a_room
}

effect_crumble() { run 0 0.045 'knock -3' 520 340 610 280; crackle 0 0 0.45 '700 60' 1100; }
effect_bout_bell() { run 0 0.16 'clang 0 0.5' 1180 1180; }

effect_scuttle() {
  squelch 0 -3 0.15
  run 0.1 0.04 'knock -2' 2100 2600 1900 2450 2200 2750 2000 2500
}

# Bending the pitch delays the sound, so the delay is cut off after it.
effect_bugle() { notes 0 0 trumpet 'G,2 C2 E2 G4 E2 ^F9' bend 0.75,-150,0.3 silence 1 0 -60d fade t 0.003; outdoors; }
effect_shock() { spark 0 0 0.55; blip 0 -4 0.15 2400 300; }

effect_riddle() {
  notes 0 0 xylophone 'c2 _e2 ^f2 b4'
  curved 0.35 -5 0.3 sine '500 520 1000' '0 1 0'
}

effect_revive() {
  run 0 0.18 'thud 0 0.16' 130 110
  run 0.55 0.18 'thud 0 0.16' 130 110
  voice 0.6 -2 0.7 '45 70 105' uoa 0.7 1.25
  in_a_room
}
