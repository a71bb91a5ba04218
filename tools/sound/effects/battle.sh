# The camp's side of the night: weapons, props, building skills and loot.

effect_punch() { whoosh 0 -9 0.08 '500 1400'; thud 0.05 0 0.14 210; burst 0.05 -3 0.04 700 3500; }
effect_machete() { whoosh 0 0 0.16 '1200 4200 2000'; clang 0.07 -12 0.2 2600; squelch 0.08 -6 0.1; }
effect_bat() { whoosh 0 -5 0.15 '350 1100 500'; knock 0.1 0 410; thud 0.1 -2 0.16 190; }
effect_pistol() { shot 0 0 0.18 240; clang 0.05 -17 0.05 1900; in_a_room; }
effect_rifle() { shot 0 0 0.2 170; notes 0 -4 gunshot 'c4'; fades_by 0.3; }
effect_smg() { shot 0 0 0.09 330; clang 0.02 -14 0.04 1500; }

effect_sniper() {
  shot 0 0 0.45 120
  notes 0 -2 gunshot 'G12'
  run 0.5 0.11 'clang -17 0.05' 1250 880
  outdoors
  fades_by 1.1
}

effect_shotgun() {
  shot 0 0 0.38 105
  burst 0 -3 0.22 900 6000
  run 0.36 0.1 'clang -12 0.06' 700 950
  in_a_room
}

effect_crossbow() {
  knock 0 -2 520
  struck 0 0 0.26 pluck 123 gain -6
  whoosh 0.02 -7 0.2 '3600 1500'
}

effect_bonebreaker() {
  whoosh 0 -7 0.13 '300 900'
  thud 0.08 0 0.22 160
  run 0.09 0.022 'knock -4' 1250 870 1500 990
}

effect_harpoon() {
  shot 0 -2 0.12 190
  clang 0 -6 0.2 640
  curved 0.03 -6 0.32 saw '95 45' '1 0.6 0' highpass 900
}

effect_singularity_shot() {
  blip 0 0 0.24 1100 110 overdrive 12 tremolo 45 60
  burst 0 -8 0.04 800 5000
}

effect_singularity() {
  curved 0 -4 0.35 air '300 700 3500' '0 0.2 0.5 1'
  curved 0 -7 0.35 sine '90 200 900' '0 0.4 1'
  thud 0.35 0 0.5 130
  outdoors
}

effect_quake() {
  thud 0 0 0.6 120
  clang 0 -9 0.3 240
  burst 0.05 -3 0.9 45 350 tremolo 15 70
  crackle 0.08 -10 0.7 '250 30' 1100
}

effect_beam() {
  curved 0 0 0.4 saw '2400 700 420 330 280' '1 0.8 0.4 0' lowpass 4500 flanger 0 3 50 80 5
  thud 0 -4 0.12 220
}

effect_grenade_launch() { blip 0 0 0.16 150 340 overdrive 8; burst 0 -5 0.12 300 1600; }
effect_explosion() { blast 0 0 0.8; outdoors; }
effect_small_explosion() { blast 0 0 0.35; in_a_room; }
effect_sticky_shot() { shot 0 0 0.13 260; run 0.1 0.08 'beep -13 0.035' 1760 1760; }

effect_ricochet() {
  clang 0 -3 0.05 1800
  curved 0 0 0.32 sine '3300 2100 1500 1250' '1 0.6 0.25 0' tremolo 70 60
}

effect_bayonet() { clang 0 -7 0.25 2300; whoosh 0.1 -2 0.2 '1500 4500'; squelch 0.27 0 0.12; }
effect_hush() { blip 0 -4 0.07 300 800; curved 0.02 0 0.45 air '3800 2600 1800' '1 0.7 0.3 0'; }

effect_flame() {
  whoosh 0 0 0.7 '250 900 600 350' overdrive 15
  crackle 0.05 -7 0.7 120 2500
  thud 0 -7 0.15 130
}

effect_frost() {
  curved 0 0 0.4 air '2800 5200 4000' '1 0.8 0.4 0'
  run 0.05 0.06 'clang -7 0.14' 3100 3700 2750 4150
}

effect_bark() { voice 0 0 0.13 '300 470 260' uau 0.5 0.85 overdrive 10; knock 0.13 -9 1300; }

effect_survivor_down() {
  voice 0 0 0.5 '290 330 230 150' aaou 0.15 0.92
  thud 0.42 -2 0.2 160
  in_a_room
}

effect_tactic_on() { burst 0 -8 0.05 1200 3500; run 0.04 0.07 'beep 0 0.055' 784 1175; }
effect_tactic_off() { run 0 0.07 'beep 0 0.055' 880 587; burst 0.13 -8 0.06 1200 3500; }

effect_speed() {
  curved 0 0 0.16 square '300 500 1200' '0.6 1 0' lowpass 2200 tremolo 40 70
  knock 0 -4 900
}

effect_chest_drop() {
  thud 0 0 0.16 190
  knock 0 -3 330
  knock 0.13 -9 370
  notes 0.15 -6 glockenspiel 'e5'
  fades_by 0.7
}

effect_chest_open() {
  clang 0 -6 0.06 1100
  creak 0.03 -6 0.2 '50 110'
  notes 0.18 0 celesta "c' e' g' c''6"
  run 0.25 0.07 'coin -9' 2350 2790
  fades_by 1.1
}

effect_collapse() {
  creak 0 -8 0.3 '60 35 22'
  blast 0.22 0 1.1
  run 0.3 0.11 'knock -8' 310 220 420 260 360 190
  clang 0.7 -14 0.4 410
  outdoors
}

effect_freeze() {
  whoosh 0 -2 0.8 '6000 3000 1500'
  crackle 0.15 -2 0.9 '600 40' 4500
  notes 0 0 celesta "b' ^f' e' b ^f8"
  outdoors
  fades_by 1.5
}

effect_shield() {
  curved 0 -2 1 saw '65 180 220 220 220' '0 1 0.8 0.4 0' lowpass 1300 flanger 0 4 40 80 2
  notes 0.25 0 vibraphone '[Aea]14'
  outdoors
  fades_by 1.6
}

effect_gas() {
  run 0 0.13 'clang -3 0.12' 740 790
  curved 0.2 0 1.1 air '4200 3000 1600' '0.6 1 0.7 0.3 0'
}

effect_spray() {
  run 0 0.08 'clang -8 0.04' 1900 1700 1900
  run 0.28 0.26 'whoosh 0 0.26' 5200 4600
  notes 0.7 -4 glockenspiel 'a6'
  fades_by 1.3
}

effect_scarecrow() {
  thud 0 0 0.16 190
  crackle 0 -6 0.2 900 2600
  curved 0.05 -2 0.55 saw '110 230 170 240 200 235 215' '1 0.6 0.3 0' bandpass 700 2q
}

effect_barrier() {
  run 0 0.1 'clang -2 0.25' 330 370 415 494
  run 0 0.1 'thud -3 0.1' 170 170 170 170
  spark 0.4 -7 0.35
}

effect_inferno() {
  clang 0 -7 0.3 190
  blast 0.1 -3 0.6
  whoosh 0.1 0 1.5 '200 1000 600 400 300' overdrive 15
  crackle 0.3 -6 1.5 90 2400
}

effect_shrink() {
  curved 0 0 0.8 square '200 500 330 850 560 1400 950 2300' '1 1 0.7 0.3' lowpass 3200 tremolo 22 60
  bubble 0.8 0 700
  in_a_room
}

effect_emergency_repair() {
  run 0 0.1 'hammer -1' 380 450 400 480 430
  notes 0.5 0 marimba "e g c'6"
  fades_by 1.2
}

effect_first_aid() {
  notes 0 0 harp "C E G c e g c'8"
  notes 0.15 -6 choir '[EGc]14'
  outdoors
  fades_by 1.7
}

effect_over_and_out() {
  curved 0 -5 0.2 air 2000 '1 0.7 1'
  run 0.2 0.11 'beep 0 0.08' 988 784 523
}

effect_barrage() {
  run 0 0.14 'shot -4 0.25' 110 100 115
  curved 0.2 -13 0.5 sine '2300 1800 1000' '0 1 0.8'
  run 0.65 0.25 'blast 0' 0.6 0.6 1
  outdoors
}
