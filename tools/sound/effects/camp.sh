# The camp by day: its people, goods and buildings.

# coin AT DB PITCH
coin() { clang "$1" "$2" 0.22 "$3"; }
# hammer AT DB PITCH
hammer() { knock "$1" "$2" "$3"; clang "$1" "$(($2 - 7))" 0.09 "$(($3 * 5))"; }
# footstep AT DB PITCH
footstep() { thud "$1" "$2" 0.08 "$3"; crackle "$1" "$(($2 - 5))" 0.09 900 1900; }
# oink AT DB PITCH
oink() { voice "$1" "$2" 0.13 "$3 $(($3 * 3 / 2)) $3" oim 0.7 0.8; }

# creak AT DB SECONDS PITCHES
creak() {
  curved "$1" "$2" "$3" saw "$4" '0.3 1 0.7 1 0' highpass 500 equalizer 950 6q 14 lowpass 2600
}

# spark AT DB SECONDS
spark() {
  curved "$1" "$(($2 - 3))" "$3" saw '100 124 96 130' '1 0.4 1 0.6 0.9 0' highpass 400 tremolo 27 80
  crackle "$1" "$2" "$3" '700 200' 3800
}

effect_hello() { voice 0 0 0.1 '210 230' ea 0.05 0.9; voice 0.11 0 0.17 '250 310' ei 0.05 0.9; }

effect_chatter() {
  voice 0 0 0.09 '220 240' ma 0.05 0.9
  voice 0.1 -2 0.08 '270 250' ue 0.05 0.9
  voice 0.2 -1 0.09 '215 205' mo 0.05 0.9
  voice 0.32 0 0.16 '240 260 190' uam 0.05 0.9
}

effect_gate_knock() {
  run 0 0.15 'thud -3 0.1' 210 200 215
  run 0 0.15 'knock 0' 310 295 320
  in_a_room
}

effect_welcome() { notes 0 0 banjo 'G2 c2 e2 [eg]8'; notes 0.3 -3 harmonica '[ce]8'; fades_by 1.1; }

effect_send_away() {
  creak 0 -7 0.3 '70 45 30'
  thud 0.3 0 0.25 170
  clang 0.34 -11 0.12 800
  in_a_room
}

effect_march() { run 0 0.19 'footstep -2' 190 160 190 160; notes 0.1 0 whistle 'G3 z c3 e2 g8'; }
effect_homecoming() { run 0 0.16 'footstep -4' 160 190; notes 0.2 0 harmonica 'G2 c2 [eg]8'; }

effect_snore() {
  voice 0 0 0.45 '32 44' ou 0.7 1.1
  curved 0.5 -9 0.35 sine '1250 1100 700' '0 1 0.6 0'
}

effect_munch() { run 0 0.13 'crackle 0 0.1 1500' 1700 1200; run 0 0.13 'thud -6 0.07' 240 200; }

effect_gulp() {
  blip 0 0 0.13 330 130
  bubble 0.1 -2 190
  blip 0.24 -2 0.13 300 120
  bubble 0.34 -3 230
}

effect_medicine() {
  clang 0 -7 0.1 2100
  whoosh 0.05 -8 0.25 '3000 5500'
  notes 0.2 0 celesta 'e2 g6'
  fades_by 0.9
}

effect_level_up() {
  notes 0 0 marimba "c e g c' e' [c'g']6"
  notes 0.25 -3 glockenspiel '[eg]8'
  whoosh 0 -14 0.5 '1200 6000'
  fades_by 1.2
}

effect_coins() { run 0 0.055 'coin 0' 2350 2790 2100 3130; burst 0 -10 0.1 200 1200; }

effect_till() {
  run 0 0.04 'knock -5' 500 720 430
  notes 0.12 0 glockenspiel 'g8'
  run 0.2 0.06 'coin -7' 2500 2950
  fades_by 0.9
}

effect_piggy_bank() { run 0 0.11 'coin -4' 2600 2200; run 0.3 0.16 'oink 0' 150 175; }

effect_piggy_smash() {
  burst 0 0 0.15 900 8000
  run 0 0.03 'clang -3 0.08' 1500 1950 1230
  run 0.14 0.06 'coin -4' 2350 2790 2100 3130 2500 2950
}

effect_shop_bell() { run 0 0.11 'clang 0 0.6' 1568 1590 1568; in_a_room; }
effect_crate() { creak 0 -4 0.18 '45 90'; knock 0.17 0 340; knock 0.23 -7 420; }
effect_bag() { whoosh 0 -4 0.14 '900 2200'; crackle 0 -4 0.14 900 2000; thud 0.1 0 0.1 220; }

effect_parcel() {
  curved 0 -3 0.28 saw '70 150 190' '0.5 1 1 0' highpass 1100
  crackle 0 -6 0.28 1500 3000
  thud 0.36 0 0.14 220
}

effect_rummage() {
  crackle 0 -2 0.45 500 1500
  run 0.03 0.1 'clang -4 0.14' 620 940 510
  notes 0.36 0 kalimba 'e2 a4'
  fades_by 0.9
}

effect_weapon_rack() {
  clang 0 -3 0.05 1150
  whoosh 0.02 -7 0.1 '1800 3400'
  clang 0.13 0 0.09 760
  knock 0.13 -2 280
}

effect_hammering() { run 0 0.17 'hammer 0' 380 400 430; in_a_room; }

effect_build() {
  thud 0 0 0.3 150
  crackle 0 -10 0.3 300 1200
  run 0.25 0.15 'hammer -2' 380 400 440
  in_a_room
}

effect_upgrade() {
  run 0 0.13 'hammer -2' 380 430
  notes 0.26 0 marimba "G c e [gc']6"
  fades_by 1
}

effect_ratchet() {
  run 0 0.035 'clang -3 0.03' 1300 1350 1400 1450
  run 0.24 0.035 'clang -2 0.03' 1450 1500 1560 1620
  clang 0.44 0 0.25 880
}

effect_anvil() {
  run 0 0.24 'clang 0 0.55' 930 935
  run 0 0.24 'knock -5' 260 260
  curved 0.5 -12 0.6 air '5000 3500' '0 1 0.5 0.2 0'
  in_a_room
}

effect_door() { clang 0 -9 0.05 1200; creak 0.04 0 0.32 '38 75 110 85'; in_a_room; }

effect_servo() {
  curved 0 -2 0.28 saw '140 330 350 260' '0.5 1 1 0.5' bandpass 1100 1q
  clang 0.28 0 0.12 520
}

effect_monitor() { run 0 0.2 'beep 0 0.07' 988 988; in_a_room; }
effect_bubbling() { run 0 0.065 'bubble 0' 260 410 300 520 350 610 440; clang 0 -12 0.2 2300; }

effect_mutate() {
  effect_bubbling
  curved 0.2 -5 0.8 sine '220 330 260 520 390 880' '0 1 1 0' tremolo 14 70
  in_a_room
}

effect_zap() { knock 0 -4 500; spark 0.02 0 0.3; }

effect_charge() {
  spark 0 -3 0.35
  curved 0.05 -4 0.55 saw '110 260 880' '0.3 1 0.8 0' lowpass 2200
  notes 0.5 0 glockenspiel 'g6'
  fades_by 1.2
}

effect_sow() {
  run 0 0.17 'crackle 0 0.16 1400' 900 1300
  notes 0.3 -2 kalimba 'c2 e2 g4'
  fades_by 0.95
}

effect_harvest() { crackle 0 -6 0.15 1200 1200; run 0.1 0.11 'bubble 0' 260 330 390; }

effect_scribble() {
  run 0 0.09 'whoosh -3 0.09' 3200 2300 3600 2500
  notes 0.4 0 vibraphone 'g6'
  fades_by 1
}

effect_converter() {
  curved 0 -8 0.6 saw '70 110 112 112' '0 1 1 1 0.6' lowpass 900 tremolo 12 50
  clang 0.6 0 0.8 2093
}

effect_cage() {
  run 0 0.04 'clang -9 0.05' 900 980 870 1020
  clang 0.18 0 0.55 290
  thud 0.18 -2 0.2 150
  in_a_room
}

effect_cloth() { run 0 0.14 'whoosh 0 0.24' 700 1100 500; crackle 0.1 -9 0.5 500 2600; }

effect_radio() {
  curved 0 -9 0.6 air '1500 2600 1800' '1 0.5 0.8 0'
  curved 0 -9 0.25 sine '1900 600 1100' '0 1 0'
  run 0.24 0.09 'beep 0 0.05' 784 784
  beep 0.42 0 0.16 784
}

effect_flare() {
  shot 0 -2 0.14 260
  curved 0.05 -9 0.7 sine '900 1900 2400' '1 0.7 0.2'
  shot 0.75 -6 0.3 200
  crackle 0.8 -7 0.7 '160 30' 3500
  outdoors
}

effect_siren() {
  curved 0 0 1.6 saw '330 620 690 480 660 690 420 300' '0 1 1 0.8 0.6 0.3 0' lowpass 1800
  outdoors
}

effect_aeroplane() {
  curved 0 0 1.8 saw '118 117 114 92 84 82' '0 0.3 1 0.6 0.2 0' highpass 150 lowpass 1500 tremolo 24 55
  whoosh 0.5 -9 1.2 '4500 3000'
}
