# Buttons and dialogs: wood, paper and a marimba. Yes rises, no falls, and all of it is short.

effect_tap() { knock 0 0 780; blip 0 -8 0.06 390 330; }
effect_tick() { knock 0 0 1500; }
effect_select() { knock 0 -5 1050; notes 0 0 kalimba 'g3'; fades_by 0.3; }
effect_step_up() { knock 0 -6 1100; blip 0 0 0.1 620 1150; }
effect_step_down() { knock 0 -6 800; blip 0 0 0.1 720 380; }
effect_toggle_on() { knock 0 -4 700; knock 0.06 0 1180; }
effect_toggle_off() { knock 0 -3 1050; knock 0.06 0 590; }
effect_confirm() { knock 0 -9 900; notes 0 0 marimba "c3/2 [gc']4"; fades_by 0.45; }
effect_cancel() { knock 0 -9 620; notes 0 0 marimba 'G3/2 C3'; fades_by 0.35; }
effect_pop() { blip 0 0 0.11 280 1100; burst 0 -14 0.02 900 4000; }
effect_slide() { whoosh 0 0 0.16 '700 2400'; knock 0.11 -7 950; }

effect_open() {
  whoosh 0 -7 0.14 '500 2000'
  knock 0 -6 600
  notes 0.06 0 marimba 'e3'
  fades_by 0.35
}

effect_close() { whoosh 0 -4 0.13 '1900 450'; knock 0.08 0 420; }

effect_refuse() {
  curved 0 0 0.09 saw '185 175' '1 1 0.7' lowpass 1100
  curved 0.12 0 0.18 saw '147 131' '1 1 0.3' lowpass 900
  run 0 0.12 'knock -5' 330 260
}

effect_page() {
  whoosh 0 -2 0.2 '1400 3800 2200'
  crackle 0.02 0 0.18 '500 200' 3000
  burst 0.15 -5 0.05 250 1500
}

effect_map() {
  run 0 0.13 'crackle 0 0.2 700' 2200 3200 1800
  whoosh 0.05 -4 0.4 '600 1800 900'
  thud 0.38 -8 0.1 200
}

effect_stamp() { thud 0 0 0.14 230; knock 0 -3 480; crackle 0.01 -12 0.07 600 2500; }
effect_lock() { clang 0 -6 0.06 1500; clang 0.08 0 0.12 900; knock 0.08 -3 300; }
effect_unlock() { clang 0 -3 0.06 900; crackle 0.03 -8 0.08 250 3000; clang 0.11 0 0.22 1700; }
effect_hint() { notes 0 0 vibraphone 'e2 a4'; fades_by 0.6; }
effect_talent() { notes 0 0 celesta "g c' e' g'4"; fades_by 0.8; }
effect_reward() { blip 0 -5 0.09 350 1100; notes 0.02 0 glockenspiel 'c g4'; fades_by 0.5; }

effect_score_roll() {
  run 0 0.06 'clang 0 0.045' 1320 1480 1320 1660 1320 1480 1320 1760
  loops_every 0.48
}

effect_unlock_rule() {
  effect_unlock
  notes 0.15 0 harp "C E G c e g c'8"
  notes 0.45 -4 glockenspiel '[eg]8'
  fades_by 1.5
}
