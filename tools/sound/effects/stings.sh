# Short phrases for news and for the turns of a run. The long ones quote the title theme.

effect_news() { notes 0 0 marimba 'G2 c2 G2 e5'; fades_by 0.8; }
effect_good_news() { notes 0 0 banjo "c2 e2 g2 c'8"; notes 0.3 -5 glockenspiel 'c6'; fades_by 1.1; }
effect_bad_news() { notes 0 0 bassoon '_E,3 D,3 C,8'; notes 0.3 -4 pizzicato '[C,,G,,]6'; }

effect_warning() {
  notes 0 0 brass '[C,^F,]3 z [C,^F,]3 z [^C,G,]10'
  notes 0 -2 timpani 'C,,4 C,,4 ^C,,10'
  fades_by 1.6
}

effect_mourning() { notes 0 0 bells 'C30'; notes 0 -6 strings '[C,G,_E]28'; fades_by 2.4; }

effect_boss_warning() {
  notes 0 0 organ '[C,C]3 [B,,B,]3 [C,,C,_E^F]18'
  notes 0.3 -2 timpani 'C,,16'
  fades_by 2
}

effect_new_zombie() {
  notes 0 0 pizzicato 'C3 _E3 ^F3 G4'
  voice 0.5 -4 0.35 '105 100 150' ur 0.4 1
}

effect_wounded() { effect_stamp; notes 0.03 -2 pizzicato '_E,2 C,4'; fades_by 0.5; }

effect_breakthrough() {
  notes 0 0 trumpet "G2 c2 e2 g10"
  notes 0.3 -5 glockenspiel "[ce]2 g2 c'8"
  in_a_room
  fades_by 1.6
}

effect_failure() {
  notes 0 0 muted_trumpet '_E5 D5 ^C5 C14'
  notes 0.75 -4 tuba 'C,,12'
  in_a_room
}

effect_set_out() {
  notes 0 0 banjo 'D3 A4 G2 F2 G2 [DAd]12'
  notes 0 -4 tuba 'D,,5 z2 A,,,5 z D,,10'
  cymbal 0.65 -10
  fades_by 1.9
}

effect_morning() {
  notes 0 0 flute 'D4 A6 G2 ^F2 G2 A14'
  notes 0 -3 guitar 'D,2 A,2 D2 ^F2 A8 [D,A,D^F]16'
  notes 0.4 -13 birds 'c22'
  outdoors
  fades_by 2.4
}

effect_nightfall() {
  notes 0 -2 bells 'D30'
  notes 0 -7 tremolo '[D,,A,,F,]30'
  voice 0.3 0 1.5 '300 480 520 510 490 350' uuouu 0.03 0.8
  outdoors
  fades_by 2.6
}

effect_countdown() {
  notes 0 0 timpani 'D,,4 D,,16 D,,4 D,,16'
  notes 0 -6 tremolo '[D,A,]20 [_E,_B,]20'
  fades_by 2.8
}

effect_wave() {
  notes 0 0 brass '[D,A,D]3 z [D,A,D]2 [F,^G,F]12'
  notes 0 -2 timpani 'D,,4 D,,2 D,,12'
  voice 0.3 -5 0.9 '80 105 70' rao 0.7 1.15
  outdoors
  fades_by 1.8
}

effect_night_won() {
  notes 0 0 trumpet 'D3 A5 G2 ^F2 G2 A3 d16'
  notes 0 -5 brass '[D,^F,A,]7 z [G,B,]6 [A,^C]3 [D,A,^F]16'
  notes 0 -5 timpani 'D,,8 G,,6 A,,3 D,,12'
  cymbal 0.85 -9
  outdoors
  fades_by 2.8
}

effect_summary() { notes 0 0 guitar 'D, A, D ^F A d14'; fades_by 1.3; }
effect_claim() { effect_coins; notes 0.05 0 marimba "c e g [ec']6"; fades_by 0.9; }

effect_give_up() {
  notes 0 0 harmonica 'A6 G4 F4 E4 D18'
  notes 0 -4 guitar '[G,_B,D]18 [D,A,F]20'
  outdoors
  fades_by 2.6
}

effect_headline() {
  whoosh 0 -6 0.25 '500 2500'
  thud 0.18 -2 0.2 190
  notes 0.2 0 brass '[DA]4 z [DA]2 [DA]2 [GB]8 [^FAd]30'
  notes 0.2 -4 timpani 'D,,9 G,,8 D,,20'
  notes 1 -11 applause 'c50'
  outdoors
}

effect_rescue() {
  curved 0 -4 5.5 air '260 420 380 300' '0.3 1 0.8 0.5 0.2 0' tremolo 11 100
  notes 0.5 0 horn 'D12 A18 G6 ^F6 G6 A40'
  notes 0.5 -5 strings '[D,A,^F]30 [G,B,D]18 [D,A,^F]44'
  outdoors
}

effect_farewell() {
  notes 0 0 harmonica 'G12 B12 A12 ^C12 D40'
  notes 0 -2 guitar 'E,6 B,6 E6 G6 A,,6 E,6 A,6 E6 D,4 A,4 D4 ^F36'
  outdoors
  fades_by 6
}

effect_discovery() {
  notes 0 0 celesta "d6 a9 g3 ^f3 g3 a6 d'30"
  notes 0 -5 strings '[D,A,E]24 [D,A,^F]46'
  outdoors
}

effect_hope() {
  notes 0 0 flute '^F10 d15 ^c5 B5 A5 B36'
  notes 0 -3 harp 'B,,5 ^F,5 B,5 D5 ^F5 D5 B,5 ^F,5 G,,5 D,5 G,5 B,5 D24'
  notes 0 -9 strings '[B,,^F,D]40 [G,,D,B,]40'
  outdoors
  fades_by 6
}

effect_healing() {
  notes 0 0 piano 'd15 ^c5 B10 d10 A40'
  notes 0 -3 choir '[G,B,D]40 [^F,A,D]44'
  outdoors
}

effect_new_world() {
  notes 0 0 horn 'G10 B10 A10 ^c10 d44'
  notes 0 -2 strings '[E,B,G]20 [A,,E,^CA]20 [D,,D,A,^Fd]48'
  notes 2 -6 timpani 'D,,20'
  notes 2 -8 glockenspiel "d3 ^f3 a3 d'20"
  outdoors
}
