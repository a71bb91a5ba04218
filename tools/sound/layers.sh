# What effects are made of. A recipe is a function `effect_some_name`, which lays sounds over one another and
# becomes the clip "some-name".
#
# Every layer begins with AT (its start in seconds) and DB (its peak beside the others). Frequencies are in Hz, a
# curve is a quoted list of values (see glide.awk), and whatever follows the named arguments is SoX effects.

declare -rA PROGRAMS=(
  [piano]=0 [celesta]=8 [glockenspiel]=9 [vibraphone]=11 [marimba]=12 [xylophone]=13 [bells]=14
  [organ]=19 [harmonica]=22 [guitar]=25 [tremolo]=44 [pizzicato]=45 [harp]=46 [timpani]=47 [strings]=48
  [choir]=52 [trumpet]=56 [tuba]=58 [muted_trumpet]=59 [horn]=60 [brass]=61 [bassoon]=70
  [flute]=73 [whistle]=78 [banjo]=105 [kalimba]=108 [birds]=123 [applause]=126 [gunshot]=127
)

# layer AT DB INPUT [EFFECT...]
layer() {
  local file=$work/${#layers[@]}.wav
  sox "$3" -r $RATE -c 1 -e float "$file" "${@:4}" rate $RATE norm "$(($2 - 1))" pad "$1"
  if [[ $(peak "$file") == -inf ]]; then
    echo "Layer $((${#layers[@]} + 1)) of $(basename "$work") is silent: is a pitch out of range?" >&2
    exit 1
  fi
  layers+=("$file")
}

# struck AT DB SECONDS SYNTH...: starts at once and dies away.
struck() {
  local fall=(fade t 0 "$3" "$3")
  layer "$1" "$2" -n synth "$3" "${@:4}" fade t 0.001 "${fall[@]}" "${fall[@]}" "${fall[@]}"
}

# curved AT DB SECONDS SOURCE PITCHES LEVELS [EFFECT...]
curved() {
  awk -v rate=$RATE -v seconds="$3" -v source="$4" -v pitches="$5" -v levels="$6" -v vowels="${vowels-}" \
    -v rasp="${rasp-}" -v size="${size-}" -f "$sources/glide.awk" >"$work/curve.dat"
  layer "$1" "$2" "$work/curve.dat" "${@:7}"
}

# blip AT DB SECONDS FROM TO: a falling one is a thump, a rising one a drop of water. The two must differ.
blip() { struck "$1" "$2" "$3" sine "$4/$5" gain -6 "${@:6}"; }

# burst AT DB SECONDS LOW HIGH: a puff of noise.
burst() { struck "$1" "$2" "$3" pinknoise gain -9 highpass "$4" lowpass "$5" "${@:6}"; }

# whoosh AT DB SECONDS CENTRES: moving air.
whoosh() { curved "$1" "$2" "$3" air "$4" '0 0.35 1 0.5 0.15 0' "${@:5}"; }

# crackle AT DB SECONDS CLICKS_A_SECOND CENTRE: paper, gravel, fire or splinters.
crackle() { curved "$1" "$2" "$3" grit "$4" '1 0.8 0.4 0' bandpass "$5" 1.2q "${@:6}"; }

# voice AT DB SECONDS PITCHES VOWELS RASP SIZE
voice() {
  local vowels=$5 rasp=$6 size=$7
  curved "$1" "$2" "$3" voice "$4" '0 0.9 1 0.9 0.85 0.7 0.4 0' "${@:8}"
}

# knock AT DB PITCH: wood.
knock() {
  blip "$1" "$2" 0.09 "$3" "$(($3 * 9 / 10))"
  blip "$1" "$(($2 - 8))" 0.04 "$(($3 * 27 / 10))" "$(($3 * 26 / 10))"
  burst "$1" "$(($2 - 6))" 0.015 "$3" 6000
}

# clang AT DB SECONDS PITCH: metal, whose overtones are out of tune and die young.
clang() {
  local overtone fainter=0
  for overtone in 100 151 276 409 540; do
    local pitch=$(($4 * overtone / 100))
    if ((pitch > 12000)); then break; fi
    struck "$1" "$(($2 - 4 - fainter))" "$(calculate "$3 / (1 + $fainter / 10)")" sine $pitch gain -6
    fainter=$((fainter + 3))
  done
  burst "$1" "$(($2 - 5))" 0.012 1500 9000
}

# thud AT DB SECONDS PITCH: something heavy lands. The overtones are for speakers that have no bass.
thud() {
  blip "$1" "$2" "$3" "$4" "$(($4 / 3))" overdrive 12
  burst "$1" "$(($2 - 4))" "$(calculate "$3 / 2")" 120 "$(($4 * 8))"
}

# shot AT DB SECONDS BODY: a gun; the lower its body, the bigger it is.
shot() {
  burst "$1" "$2" 0.03 1200 9000
  burst "$1" "$2" "$3" "$4" "$(($4 * 18))" overdrive 22
  blip "$1" "$(($2 - 2))" "$(calculate "$3 / 2")" "$4" "$(($4 / 4))" overdrive 10
}

# blast AT DB SECONDS
blast() {
  shot "$1" "$(($2 - 3))" 0.25 130
  burst "$1" "$2" "$3" 45 700 overdrive 20
  blip "$1" "$(($2 - 3))" "$(calculate "$3 * 0.6")" 95 32 overdrive 8
  crackle "$(calculate "$1 + 0.1")" "$(($2 - 13))" "$3" '220 20' 1800
}

# squelch AT DB SECONDS: anything wet.
squelch() {
  curved "$1" "$2" "$3" air '2200 500 1100 350' '1 0.8 0.5 0' tremolo 33 80
  crackle "$1" "$(($2 - 5))" "$3" '400 60' 1400
  blip "$1" "$(($2 - 5))" 0.1 160 420
}

# run AT STEP 'LAYER ARGUMENTS' VALUE...: the layer once every STEP seconds, with each value as its last argument.
run() {
  local at=$1 step=$2 command value
  read -ra command <<<"$3"
  for value in "${@:4}"; do
    "${command[0]}" "$at" "${command[@]:1}" "$value"
    at=$(calculate "$at + $step")
  done
}

# bubble AT DB PITCH
bubble() { blip "$1" "$2" 0.09 "$3" "$(($3 * 3))"; }

# beep AT DB SECONDS PITCH
beep() { curved "$1" "$2" "$3" square "$4" '1 1 0.8' lowpass 3000; }

# played AT DB MIDI_DIRECTIVE ABC [EFFECT...]
played() {
  printf '%s\n' X:1 M:none L:1/16 Q:1/4=300 %%propagate-accidentals\ not K:C "%%MIDI $3" '%%MIDI control 91 0' \
    '%%MIDI beat 105 105 105 1' '%%MIDI chordattack 0' "$4 z32" >"$work/phrase.abc"
  perform "$work/phrase.abc" "$work/phrase.wav"
  layer "$1" "$2" "$work/phrase.wav" remix - "${@:5}"
}

# notes AT DB INSTRUMENT ABC: a phrase in C major, where a note of length 1 lasts 0.05 s.
notes() { played "$1" "$2" "program ${PROGRAMS[$3]}" "${@:4}"; }

# cymbal AT DB
cymbal() { played "$1" "$2" 'channel 10' '^C,8'; }

# These act on the whole effect.
in_a_room() { finish+=(reverb 25 60 35 0 0 -5); }
outdoors() { finish+=(reverb 50 70 90 0 15 -7); }
# fades_by SECONDS: cuts a ringing instrument short.
fades_by() { finish+=(fade q 0 "$1" "$(calculate "$1 / 2")"); }
# loops_every SECONDS
loops_every() { length=$1; }
