// Checks one of the game's sound files the way the game and an ear would need it:
//
//   wavcheck FILE MIN_SECONDS MAX_SECONDS [--loop]
//
// The file must be a well-formed 16-bit mono 22050 Hz PCM WAV, last between the two durations, be
// clearly audible, never hold the extreme value on two samples in a row (clipping), and begin and
// end near silence so it starts and stops without a click. With --loop the end must instead run
// into the beginning without a jump, so the music repeats without a seam.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

uint32_t Le(const unsigned char* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

struct Wav {
  std::vector<int16_t> samples;
  std::string error;  // empty when the file is well-formed
};

Wav Read(const std::string& path) {
  Wav wav;
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, "cannot open the file"};
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return {{}, "no RIFF/WAVE header"};
  }
  if (Le(bytes.data() + 4, 4) + 8 != bytes.size()) return {{}, "RIFF size does not match the file"};

  bool have_format = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    const uint32_t size = Le(chunk + 4, 4);
    if (size > bytes.size() - at - 8) return {{}, "a chunk runs past the end of the file"};
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return {{}, "fmt chunk too short"};
      const uint32_t format = Le(chunk + 8, 2), channels = Le(chunk + 10, 2),
                     rate = Le(chunk + 12, 4), byte_rate = Le(chunk + 16, 4),
                     align = Le(chunk + 20, 2), bits = Le(chunk + 22, 2);
      if (format != 1 || channels != 1 || rate != 22050 || bits != 16 || align != 2 ||
          byte_rate != 44100) {
        return {{},
                "not 16-bit mono 22050 Hz PCM (format " + std::to_string(format) + ", " +
                    std::to_string(channels) + " channels, " + std::to_string(rate) + " Hz, " +
                    std::to_string(bits) + " bits)"};
      }
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) return {{}, "data chunk before the fmt chunk"};
      if (size % 2 != 0) return {{}, "data chunk holds half a sample"};
      for (uint32_t i = 0; i < size; i += 2) {
        wav.samples.push_back(static_cast<int16_t>(Le(chunk + 8 + i, 2)));
      }
      return wav;
    }
    at += 8 + size + (size & 1);
  }
  return {{}, "no data chunk"};
}

// What is wrong with the sound, or an empty string.
std::string Judge(const std::vector<int16_t>& s, double min_seconds, double max_seconds,
                  bool loop) {
  const double seconds = static_cast<double>(s.size()) / 22050;
  if (seconds < min_seconds || seconds > max_seconds) {
    return "lasts " + std::to_string(seconds) + " s, not " + std::to_string(min_seconds) + ".." +
           std::to_string(max_seconds) + " s";
  }
  double energy = 0;
  int peak = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    energy += static_cast<double>(s[i]) * s[i];
    peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    const bool clipped = std::abs(static_cast<int>(s[i])) >= 32767;
    if (clipped && i > 0 && std::abs(static_cast<int>(s[i - 1])) >= 32767) {
      return "clips at sample " + std::to_string(i);
    }
  }
  const double rms = std::sqrt(energy / static_cast<double>(s.size())) / 32768;
  if (peak < 3277 || rms < 0.01) {
    return "nearly silent (peak " + std::to_string(peak) + ", rms " + std::to_string(rms) + ")";
  }

  if (!loop) {
    const int quiet = 328;  // 1% of full scale
    if (std::abs(s.front()) > quiet) return "starts with a click";
    if (std::abs(s.back()) > quiet) return "is cut off at the end";
    return "";
  }
  // A seamless loop steps from its last sample to its first no further than the music usually
  // moves from one sample to the next.
  std::vector<int> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
  std::nth_element(steps.begin(), middle, steps.end());
  const int usual = steps[steps.size() / 2];
  const int seam = std::abs(s.back() - s.front());
  if (seam > 2 * usual) {
    return "jumps by " + std::to_string(seam) + " where the loop repeats (usual step " +
           std::to_string(usual) + ")";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const bool loop = argc == 5 && std::strcmp(argv[4], "--loop") == 0;
  if (argc != 4 && !loop) {
    std::fprintf(stderr, "usage: %s FILE MIN_SECONDS MAX_SECONDS [--loop]\n", argv[0]);
    return 2;
  }
  const Wav wav = Read(argv[1]);
  std::string problem = wav.error;
  if (problem.empty()) problem = Judge(wav.samples, std::atof(argv[2]), std::atof(argv[3]), loop);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], problem.c_str());
    return 1;
  }
  std::printf("%s: ok, %.3f s\n", argv[1], static_cast<double>(wav.samples.size()) / 22050.0);
  return 0;
}
