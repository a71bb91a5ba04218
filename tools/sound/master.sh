# Brings every clip to the same loudness, so that the mix is made in one place: the audio table's volumes.

readonly RATE=44100
readonly SOUND_FONT=/usr/share/sounds/sf2/FluidR3_GM.sf2
readonly MUSIC_LOUDNESS=-21  # dB, averaged over the piece and both channels: about -19 LUFS
readonly EFFECT_LOUDNESS=-17 # dB, at the loudest moment
readonly CEILING=-3          # dB; Vorbis overshoots, so peaks stay well under full scale

# -R fixes the noise generator and the Ogg serial number.
sox() { command sox -R -V1 "$@"; }

# perform SCORE WAV
perform() {
  local complaints
  complaints=$(abc2midi "$1" -o "$work/score.mid" | grep -E 'Error|Warning' || true)
  if [[ -n $complaints ]]; then
    echo "$1: $complaints" >&2
    exit 1
  fi
  fluidsynth -niq -r $RATE -g 0.3 -O float -F "$2" -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 \
    $SOUND_FONT "$work/score.mid"
}

# figure NAME FILE [EFFECT...]: one line of SoX's statistics.
figure() {
  sox "$2" -n "${@:3}" stats -w 0.1 2>&1 | sed -n "s/^$1 *\([^ ]*\).*/\1/p"
}

peak() { figure 'Pk lev dB' "$1"; }

# Both weigh the frequencies as the ear does. The padding lets the meter settle before a short sound.
readonly EAR=(gain -6 highpass 50 treble 4 1500)
average_loudness() { calculate "$(figure 'RMS lev dB' "$1" "${EAR[@]}") + 6"; }
top_loudness() { calculate "$(figure 'RMS Pk dB' "$1" "${EAR[@]}" pad 0.6 0.2) + 6"; }

calculate() { awk "function min(a, b) { return a < b ? a : b } BEGIN { print $1 }"; }

# gain_towards TARGET LOUDNESS FILE: as far as the ceiling allows.
gain_towards() { calculate "min($1 - ($2), $CEILING - ($(peak "$3")))"; }

# Cuts what is left of the last echo, and closes on silence so that neither a stop nor a loop clicks.
readonly TRIM_TAIL=(reverse silence 1 0.002 -54d fade t 0.02 reverse)

# master_music WAV OGG
master_music() {
  local even=$work/even.wav
  sox "$1" -e float "$even" highpass 35 norm -3 compand 0.003,0.15 6:-70,-70,-14,-14,0,-7 0 -90 0.003 \
    "${TRIM_TAIL[@]}" fade t 0.003 pad 0 0.1
  sox "$even" -C 3 --comment '' "$2" gain "$(gain_towards $MUSIC_LOUDNESS "$(average_loudness "$even")" "$even")"
}

# render_effect RECIPE OGG
render_effect() {
  local layers=() finish=() length=
  "$1"

  local mix=$work/mix.wav ending=("${TRIM_TAIL[@]}")
  if [[ -n $length ]]; then ending=(trim 0 "$length"); fi
  # Mixing takes two inputs or more. The moment of silence in front is where Vorbis smears a sharp attack.
  sox -n -r $RATE -e float "$work/silence.wav" trim 0 0.01
  sox -m "$work/silence.wav" "${layers[@]}" -e float "$mix" pad 0.006 2 norm -9 "${finish[@]}" highpass 40 \
    lowpass 13000 norm -3 "${ending[@]}" fade t 0.001
  sox "$mix" -C 4 --comment '' "$2" gain "$(gain_towards $EFFECT_LOUDNESS "$(top_loudness "$mix")" "$mix")"
}

# report OGG
report() {
  printf '%-22s %6.2f s   peak %5.1f dB   loudest %5.1f dB   average %5.1f dB\n' "$(basename "$1" .ogg)" \
    "$(soxi -D "$1")" "$(peak "$1")" "$(top_loudness "$1")" "$(average_loudness "$1")"
}
