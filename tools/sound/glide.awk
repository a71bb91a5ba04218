# The one thing SoX cannot make: a sound whose pitch, colour and level each follow a curve. A curve is a list of
# values, spread evenly over the sound's length. Writes samples in SoX's text format.
#
#   source   sine, saw or square: a tone at `pitches`
#            air: noise, centred on `pitches`
#            grit: random clicks, `pitches` of them a second
#            voice: a throat at `pitches` that shapes `vowels`; `rasp` 0 sings and 1 gargles; `size` 1 is a man
#   levels   the loudness, from 0 to 1

BEGIN {
  PI = atan2(0, -1)
  FORMANTS["a"] = "730 1100 2450"
  FORMANTS["e"] = "530 1840 2480"
  FORMANTS["i"] = "290 2250 3000"
  FORMANTS["o"] = "520 850 2400"
  FORMANTS["u"] = "310 800 2250"
  FORMANTS["r"] = "470 1300 1650"
  FORMANTS["m"] = "250 1000 2100"

  read_curve("pitch", pitches)
  read_curve("level", levels)
  read_vowels()
  seed = 1 + int(seconds * 7919 + points["pitch", 1])

  print "; Sample Rate " rate
  print "; Channels 1"
  total = int(seconds * rate)
  for (n = 0; n < total; n++) {
    progress = n / total
    edge = min(1, min(n, total - 1 - n) / (0.003 * rate))
    printf "%d %.7f\n", n, 0.1 * edge * curve("level") * sample(curve("pitch"))
  }
}

function sample(pitch) {
  if (source == "air") return band_pass(0, noise(), pitch, 2.5)
  if (source == "grit") return (noise() + 1) / 2 < pitch / rate ? 4 * noise() : 0
  if (source == "voice") return voice(pitch)
  phase = (phase + pitch / rate) % 1
  if (source == "sine") return sin(2 * PI * phase)
  if (source == "saw") return saw(phase, pitch)
  return (saw(phase, pitch) - saw((phase + 0.5) % 1, pitch)) / 2
}

# A rough throat strays in pitch, weakens every second pulse and leaks breath.
function voice(pitch,    buzz) {
  phase += pitch * (1 + stray) / rate
  if (phase >= 1) {
    phase -= 1
    stray = 0.6 * stray + noise() * (0.008 + 0.09 * rasp)
    weak = !weak
    slack = rasp * (0.55 * weak + 0.15 * noise())
  }
  buzz = saw(phase, pitch) * (1 - slack) + noise() * (0.05 + 0.6 * rasp) * phase
  return band_pass(1, buzz, curve("f1") / size, 6) - 0.9 * band_pass(2, buzz, curve("f2") / size, 9) \
    + 0.5 * band_pass(3, buzz, curve("f3") / size, 12)
}

# The jump is rounded over one sample each way, or high notes would alias.
function saw(at, pitch,    step) {
  step = pitch / rate
  if (at < step) return 2 * at - 1 + (1 - at / step) ^ 2
  if (at > 1 - step) return 2 * at - 1 - (1 + (at - 1) / step) ^ 2
  return 2 * at - 1
}

# A state-variable filter, which stays stable while its centre moves.
function band_pass(id, input, centre, q,    g, band, low) {
  g = sin(PI * centre / rate) / cos(PI * centre / rate)
  band = (band_state[id] + g * (input - low_state[id])) / (1 + g * (g + 1 / q))
  low = low_state[id] + g * band
  band_state[id] = 2 * band - band_state[id]
  low_state[id] = 2 * low - low_state[id]
  return band / q
}

# Not rand(), which differs from one awk to the next.
function noise() {
  seed = seed * 16807 % 2147483647
  return seed / 1073741824 - 1
}

function read_curve(name, text,    values, i) {
  counts[name] = split(text, values)
  for (i = 1; i <= counts[name]; i++) points[name, i] = values[i]
}

function read_vowels(    i, k, formant) {
  for (i = 1; i <= length(vowels); i++) {
    split(FORMANTS[substr(vowels, i, 1)], formant)
    for (k = 1; k <= 3; k++) points["f" k, ++counts["f" k]] = formant[k]
  }
}

function curve(name,    at, i) {
  if (counts[name] == 1) return points[name, 1]
  at = 1 + progress * (counts[name] - 1)
  i = int(at)
  return points[name, i] + (at - i) * (points[name, i + 1] - points[name, i])
}

function min(a, b) { return a < b ? a : b }
