// Vexlorn's sound synthesizer: computes the game's sounds from the note lists below and writes
// them as 16-bit mono WAV files, which every build of the game (desktop and web) can decode.
//
//   synth OUTDIR   writes OUTDIR/success.wav, failure.wav, tap.wav, creak.wav, music.wav,
//                  drop.wav, hum.wav, click.wav, pour.wav, shatter.wav and spin.wav (making OUTDIR)
//
// The output depends on nothing but this file, so every build gets the same sounds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

double NoteHz(double midi_note) {
  return 440.0 * std::pow(2.0, (midi_note - 69.0) / 12.0);
}

// A raised-cosine ramp from 0 to 1 over `length` seconds: no click at a note's edges.
double Ramp(double t, double length) {
  if (t <= 0) return 0;
  if (t >= length) return 1;
  return 0.5 - 0.5 * std::cos(t / length * kTwoPi / 2);
}

// Loudness of a note at time t: rises over `attack`, holds while the note is held (`length`),
// then falls to silence over `release`.
double Envelope(double t, double length, double attack, double release) {
  return Ramp(t, attack) * (1 - Ramp(t - length, release));
}

// A buffer of samples, normalized to -1..1 before it is written. A looping track folds whatever
// rings past its end back onto its start, so the last bar's tails continue into the first bar and
// the loop has no seam.
struct Track {
  std::vector<double> samples;
  bool loops = false;

  explicit Track(double seconds, bool loop = false)
      : samples(static_cast<size_t>(seconds * kRate + 0.5)), loops(loop) {}

  void Add(long index, double value) {
    const long size = static_cast<long>(samples.size());
    if (loops) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) samples[static_cast<size_t>(index)] += value;
  }
};

// Renders `sample(t)` for `seconds` from `start` into the track.
template <typename Voice>
void Play(Track& track, double start, double seconds, Voice sample) {
  const long first = std::lround(start * kRate);
  const long count = std::lround(seconds * kRate);
  for (long i = 0; i < count; ++i) track.Add(first + i, sample(static_cast<double>(i) / kRate));
}

// A struck bell: a few partials, the higher ones dying sooner.
void Bell(Track& track, double start, double hz, double amp, double decay) {
  const double ratios[] = {1.0, 2.0, 3.0, 4.16};
  const double levels[] = {1.0, 0.45, 0.2, 0.1};
  Play(track, start, decay * 6, [&](double t) {
    double v = 0;
    for (int p = 0; p < 4; ++p) {
      v += levels[p] * std::exp(-t * (p + 1) / decay) * std::sin(kTwoPi * hz * ratios[p] * t);
    }
    return amp * Ramp(t, 0.004) * v;
  });
}

// A soft electric piano: two-operator FM whose brightness fades as the note rings.
void Piano(Track& track, double start, double length, double hz, double amp) {
  const double release = 0.35;
  Play(track, start, length + release, [&](double t) {
    const double index = 1.2 * std::exp(-t / 0.5) + 0.15;
    const double mod = index * std::sin(kTwoPi * hz * t);
    const double body = std::exp(-t / 1.6);
    return amp * body * Envelope(t, length, 0.01, release) * std::sin(kTwoPi * hz * t + mod);
  });
}

// A warm pad for the chords: two slightly detuned voices with mellow harmonics, slow to swell.
void Pad(Track& track, double start, double length, double hz, double amp) {
  const double release = 0.9;
  Play(track, start, length + release, [&](double t) {
    double v = 0;
    for (double detune : {0.9985, 1.0015}) {
      for (int h = 1; h <= 4; ++h) v += std::sin(kTwoPi * hz * detune * h * t) / (h * h);
    }
    return amp * 0.5 * Envelope(t, length, 0.6, release) * v;
  });
}

// A round bass: a sine with a touch of its octave, plucked and let ring.
void Bass(Track& track, double start, double length, double hz, double amp) {
  const double release = 0.12;
  Play(track, start, length + release, [&](double t) {
    const double v = std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2 * hz * t);
    return amp * Envelope(t, length, 0.02, release) * (0.55 + 0.45 * std::exp(-t / 0.4)) * v;
  });
}

// A buzzy tone: the first odd harmonics of a square wave, all well below the Nyquist limit.
void Buzz(Track& track, double start, double length, double hz, double amp) {
  const double release = 0.04;
  Play(track, start, length + release, [&](double t) {
    double v = 0;
    for (int h = 1; h <= 9; h += 2) v += std::sin(kTwoPi * hz * h * t) / h;
    return amp * Envelope(t, length, 0.008, release) * v;
  });
}

// Scales the track so its loudest sample reaches `peak`.
void Normalize(Track& track, double peak) {
  double loudest = 0;
  for (double s : track.samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0) {
    for (double& s : track.samples) s *= peak / loudest;
  }
}

// Fades the last `seconds` of the track out, so a sound that still rings does not stop with a
// click.
void FadeOut(Track& track, double seconds) {
  const long size = static_cast<long>(track.samples.size());
  const long count = std::lround(seconds * kRate);
  for (long i = 0; i < count && i < size; ++i) {
    track.samples[static_cast<size_t>(size - 1 - i)] *=
        Ramp(static_cast<double>(i) / kRate, seconds);
  }
}

// Success: a rising major arpeggio of bells, bright and over in under a second.
Track Success() {
  Track track(0.9);
  const double notes[] = {76, 79, 84, 88};  // E5 G5 C6 E6
  for (int i = 0; i < 4; ++i) Bell(track, 0.06 * i, NoteHz(notes[i]), 1.0, 0.16 + 0.03 * i);
  FadeOut(track, 0.3);
  Normalize(track, 0.7);
  return track;
}

// Failure: a low "nuh-uh", two short buzzes falling a semitone. The buzz is dense, so it peaks
// lower than the chime to sound about as loud.
Track Failure() {
  Track track(0.45);
  Buzz(track, 0.0, 0.1, NoteHz(46), 1.0);   // A#2
  Buzz(track, 0.2, 0.18, NoteHz(45), 1.0);  // A2
  Normalize(track, 0.4);
  return track;
}

// Tap: a tiny wooden click, a high blip that dies within a few milliseconds plus a breath of noise.
Track Tap() {
  Track track(0.04);
  uint32_t noise = 12345;
  Play(track, 0.0, 0.04, [&](double t) {
    noise = noise * 1664525u + 1013904223u;
    const double white = static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
    const double blip = std::sin(kTwoPi * 1700 * t) * std::exp(-t / 0.005);
    return Ramp(t, 0.0005) * (blip + 0.3 * white * std::exp(-t / 0.0015));
  });
  Normalize(track, 0.6);
  return track;
}

// Creak: a stuck wooden frame giving way, a run of stick-slip ticks whose rate swells and falls,
// each tick a short knock of the wood's two resonances.
Track Creak() {
  const double length = 0.55;
  Track track(length + 0.05);
  double t = 0.01;
  int n = 0;
  while (t < length) {
    const double phase = t / length;                             // 0 .. 1 over the creak
    const double rate = 35 + 70 * std::sin(kTwoPi / 2 * phase);  // ticks a second
    const double amp = 0.4 + 0.6 * std::sin(kTwoPi / 2 * phase);
    const double wobble = (n % 3 == 0) ? 1.08 : (n % 3 == 1 ? 0.95 : 1.0);
    Play(track, t, 0.03, [&](double s) {
      const double knock = std::sin(kTwoPi * 720 * wobble * s) * std::exp(-s / 0.004);
      const double body = 0.6 * std::sin(kTwoPi * 190 * s) * std::exp(-s / 0.009);
      return amp * Ramp(s, 0.0004) * (knock + body);
    });
    t += 1.0 / rate;
    ++n;
  }
  Normalize(track, 0.6);
  return track;
}

// Drop: a water drop falling into a glass, a short "plip" whose pitch rises as it rings.
Track Drop() {
  Track track(0.3);
  double phase = 0;
  Play(track, 0.0, 0.3, [&](double t) {
    phase += kTwoPi * (700 + 1400 * (1 - std::exp(-t / 0.03))) / kRate;
    return Ramp(t, 0.002) * std::exp(-t / 0.05) * std::sin(phase);
  });
  FadeOut(track, 0.05);
  Normalize(track, 0.6);
  return track;
}

// Hum: a fan's motor and the beat of its blades, two seconds that loop without a seam (every
// partial completes whole cycles in the loop, and all start at a crest, where the wave is flat).
Track Hum() {
  Track track(2.0, true);
  Play(track, 0.0, 2.0, [&](double t) {
    const double motor = std::cos(kTwoPi * 100 * t) + 0.4 * std::cos(kTwoPi * 200 * t) +
                         0.15 * std::cos(kTwoPi * 300 * t);
    const double blades = 0.75 + 0.25 * std::cos(kTwoPi * 12 * t);
    return motor * blades;
  });
  Normalize(track, 0.3);
  return track;
}

// Click: a light switch or a key, two clicks a few milliseconds apart (the lever, then its stop).
Track Click() {
  Track track(0.06);
  for (double start : {0.0, 0.018}) {
    Play(track, start, 0.03, [&](double t) {
      return Ramp(t, 0.0004) * std::sin(kTwoPi * 2600 * t) * std::exp(-t / 0.003);
    });
  }
  Normalize(track, 0.55);
  return track;
}

// Pour: water running into a cup, noise through a gently rising resonance with a bubbling wobble.
Track Pour() {
  const double seconds = 0.7;
  Track track(seconds);
  uint32_t noise = 777;
  double low = 0, band = 0;
  Play(track, 0.0, seconds, [&](double t) {
    noise = noise * 1664525u + 1013904223u;
    const double white = static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
    // A state-variable filter: its centre climbs as the cup fills.
    const double hz = 500 + 500 * t / seconds + 120 * std::sin(kTwoPi * 11 * t);
    const double f = 2 * std::sin(kTwoPi / 2 * hz / kRate);
    low += f * band;
    band += f * (white - low - 0.25 * band);
    return Envelope(t, seconds - 0.2, 0.05, 0.2) * band;
  });
  Normalize(track, 0.5);
  return track;
}

// Shatter: a pane of glass breaking, a bright crack of noise and then the shards tinkling down,
// small high bells at scattered times and pitches.
Track Shatter() {
  Track track(0.9);
  uint32_t noise = 4242;
  Play(track, 0.0, 0.12, [&](double t) {
    noise = noise * 1664525u + 1013904223u;
    const double white = static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
    return Ramp(t, 0.0008) * white * std::exp(-t / 0.025);
  });
  const double shards[][3] = {{0.02, 3520, 0.5},  {0.05, 4186, 0.4}, {0.09, 2960, 0.45},
                              {0.14, 3951, 0.3},  {0.2, 3322, 0.3},  {0.27, 4699, 0.22},
                              {0.35, 3136, 0.18}, {0.44, 4435, 0.12}};
  for (const auto& shard : shards) Bell(track, shard[0], shard[1], shard[2], 0.025);
  FadeOut(track, 0.2);
  Normalize(track, 0.6);
  return track;
}

// Spin: the reels of a slot machine whirring, ratchet clicks that come fast and slow down over
// the spin's length, with the last three a little louder as the reels stop.
Track Spin() {
  const double seconds = 2.9;
  Track track(seconds);
  double at = 0, gap = 0.035;
  while (at < 2.6) {
    Play(track, at, 0.02, [&](double t) {
      return 0.5 * Ramp(t, 0.0004) * std::sin(kTwoPi * 1900 * t) * std::exp(-t / 0.002);
    });
    at += gap;
    gap *= 1.018;
  }
  for (double stop : {2.65, 2.75, 2.85}) {
    Play(track, stop, 0.04, [&](double t) {
      return Ramp(t, 0.0005) * std::sin(kTwoPi * 900 * t) * std::exp(-t / 0.006);
    });
  }
  Normalize(track, 0.5);
  return track;
}

// The background music: eight calm bars at 80 beats a minute (24 s), pad chords, a plucked bass on
// beats one and three, and a piano melody with a soft echo. The last bar leads back into the first.
struct Note {
  double beat;    // from the start of the loop
  double length;  // in beats
  int pitch;      // MIDI note
};

Track Music() {
  const double beat = 60.0 / 80;
  const int bars = 8;
  Track pad(bars * 4 * beat, true), bass(bars * 4 * beat, true), melody(bars * 4 * beat, true);

  // Cmaj7 Am7 Fmaj7 G | Cmaj7 Em7 Fmaj7 G7: the pad's chord tones and each bar's root. The bass
  // plays the root on beat one and, on beat three, the root again or (every other bar) its fifth.
  const int pad_notes[bars][3] = {{64, 67, 71}, {60, 64, 67}, {60, 65, 69}, {62, 67, 71},
                                  {64, 67, 71}, {59, 64, 67}, {60, 64, 69}, {62, 65, 67}};
  const int roots[bars] = {36, 33, 29, 31, 36, 28, 29, 31};
  for (int bar = 0; bar < bars; ++bar) {
    for (int pitch : pad_notes[bar]) Pad(pad, bar * 4 * beat, 4 * beat, NoteHz(pitch), 0.1);
    Bass(bass, bar * 4 * beat, 1.8 * beat, NoteHz(roots[bar] + 12), 0.32);
    Bass(bass, (bar * 4 + 2) * beat, 1.8 * beat, NoteHz(roots[bar] + (bar % 2 ? 19 : 12)), 0.26);
  }

  const Note tune[] = {
      {0, 1.5, 76},  {1.5, 0.5, 74},  {2, 1, 72},   {3, 1, 67},      // Cmaj7
      {4, 1, 69},    {5, 1, 72},      {6, 1.5, 76}, {7.5, 0.5, 74},  // Am7
      {8, 1.5, 72},  {9.5, 0.5, 69},  {10, 1, 72},  {11, 1, 76},     // Fmaj7
      {12, 3, 74},                                                   // G
      {16, 1.5, 76}, {17.5, 0.5, 79}, {18, 1, 81},  {19, 1, 79},     // Cmaj7
      {20, 1, 79},   {21, 1, 76},     {22, 1, 74},  {23, 1, 71},     // Em7
      {24, 1.5, 69}, {25.5, 0.5, 72}, {26, 1, 76},  {27, 1, 74},     // Fmaj7
      {28, 2, 74},   {30, 1, 67},                                    // G
  };
  for (const Note& n : tune) Piano(melody, n.beat * beat, n.length * beat, NoteHz(n.pitch), 0.3);

  // A dotted-eighth echo of the melody, folded around the loop like everything else.
  Track music = pad;
  const long size = static_cast<long>(music.samples.size());
  const long delay = std::lround(0.75 * beat * kRate);
  for (long i = 0; i < size; ++i) {
    const size_t at = static_cast<size_t>(i);
    const double m = melody.samples[at];
    music.samples[at] += bass.samples[at] + m;
    music.Add(i + delay, 0.3 * m);
    music.Add(i + 2 * delay, 0.1 * m);
  }
  Normalize(music, 0.5);
  return music;
}

void PutLe(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const std::string& path, const Track& track) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t data_bytes = static_cast<uint32_t>(track.samples.size() * 2);
  out.write("RIFF", 4);
  PutLe(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);         // fmt chunk size
  PutLe(out, 1, 2);          // PCM
  PutLe(out, 1, 2);          // mono
  PutLe(out, kRate, 4);      // sample rate
  PutLe(out, kRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);          // bytes per frame
  PutLe(out, 16, 2);         // bits per sample
  out.write("data", 4);
  PutLe(out, data_bytes, 4);
  for (double s : track.samples) {
    const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767);
    PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(
        stderr,
        "usage: %s OUTDIR\n  writes success.wav, failure.wav, tap.wav, creak.wav, music.wav, "
        "drop.wav, hum.wav, click.wav, pour.wav, shatter.wav, spin.wav\n",
        argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "synth: cannot make %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  const struct {
    const char* name;
    Track (*make)();
  } sounds[] = {{"success", Success}, {"failure", Failure}, {"tap", Tap},  {"creak", Creak},
                {"music", Music},     {"drop", Drop},       {"hum", Hum},  {"click", Click},
                {"pour", Pour},       {"shatter", Shatter}, {"spin", Spin}};
  for (const auto& sound : sounds) {
    const std::string path = dir + "/" + sound.name + ".wav";
    if (!WriteWav(path, sound.make())) {
      std::fprintf(stderr, "synth: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
