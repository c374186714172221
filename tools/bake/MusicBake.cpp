#include "Bakers.h"
#include "Process.h"
#include "Source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// Every tune loops in the game, so the baked file is exactly one period of it: the time from the
// first beat to the end of the last bar as written. What still rings after that (a held pad, the
// reverb, a drum's boom) is what the next time round hears over its opening bars, so it is folded
// back and mixed onto the head. The seam then sounds like the middle of the piece: no silence, no
// fade and no jump in the wave.

namespace bake {

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int SampleRate = 44100;
/// The synthesiser's master gain. Its output is float, so nothing clips before the normalising;
/// this only keeps the numbers in a familiar range.
constexpr const char* SynthGain = "0.6";
/// Peak level of the baked tune in dB: rendered music comes out quiet.
constexpr const char* PeakDb = "-1";
constexpr const char* VorbisQuality = "5";
/// MIDI's tempo until the file sets one: 120 beats a minute, in microseconds a beat.
constexpr double DefaultMicrosPerBeat = 500000;

/// Reads the standard MIDI file abc2midi wrote and gives the tune's length in seconds.
///
/// abc2midi starts the notes a tick late and ends each track some ticks after the last bar, so
/// the end is taken to the nearest whole beat: a tune must fill its last bar, rests included.
/// A voice that ends before the others would leave a hole at the end of every time round, so
/// the voices must end on the same beat.
class MidiLength {
public:
    explicit MidiLength(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), {});
    }

    double Seconds() {
        if (data_.size() < 14 || Tag(0) != "MThd")
            throw BakeError("", "abc2midi wrote no standard MIDI file");
        size_t tracks = Be(10, 2);
        uint32_t division = Be(12, 2);
        if (division == 0 || (division & 0x8000))
            throw BakeError("", "the MIDI file counts time in frames, not beats");
        size_t at = 8 + Be(4, 4);
        uint64_t endBeat = 0;
        int voices = 0, longest = 0;
        for (size_t t = 0; t < tracks; ++t) {
            if (at + 8 > data_.size() || Tag(at) != "MTrk")
                throw BakeError("", "the MIDI file is cut short");
            size_t end = at + 8 + Be(at + 4, 4);
            if (end > data_.size()) throw BakeError("", "the MIDI file is cut short");
            Track track = ReadTrack(at + 8, end);
            at = end;
            // The first track holds only the tempo and metre; voices are the tracks with notes.
            if (!track.hasNotes) continue;
            ++voices;
            uint64_t beat = (track.end + division / 2) / division;
            if (voices > 1 && beat != endBeat) {
                bool shorter = beat < endBeat;
                throw BakeError("", "voice " + std::to_string(shorter ? voices : longest) +
                                        " ends on beat " + std::to_string(std::min(beat, endBeat)) +
                                        ", voice " + std::to_string(shorter ? longest : voices) +
                                        " on beat " + std::to_string(std::max(beat, endBeat)) +
                                        ": every voice must fill the same bars");
            }
            endBeat = beat;
            longest = voices;
        }
        if (endBeat == 0) throw BakeError("", "the tune has no length");
        return TicksToSeconds(endBeat * division, division);
    }

private:
    std::string Tag(size_t at) const {
        return at + 4 <= data_.size() ? std::string(data_.begin() + at, data_.begin() + at + 4)
                                      : std::string();
    }
    uint32_t Be(size_t at, int bytes) const {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | (at + i < data_.size() ? uint8_t(data_[at + i]) : 0);
        return v;
    }
    uint32_t VarLen(size_t& at, size_t end) const {
        uint32_t v = 0;
        for (int i = 0; i < 4 && at < end; ++i) {
            const auto b = static_cast<uint8_t>(data_[at++]);
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        return v;
    }

    struct Track {
        uint64_t end = 0;  ///< Tick of the track's last event.
        bool hasNotes = false;
    };

    /// Walks one track, noting its tempo changes.
    Track ReadTrack(size_t at, size_t end) {
        Track track;
        uint64_t tick = 0;
        uint8_t status = 0;
        while (at < end) {
            tick += VarLen(at, end);
            if (at >= end) break;
            const auto b = static_cast<uint8_t>(data_[at]);
            if (b == 0xff) {
                uint8_t type = at + 1 < end ? uint8_t(data_[at + 1]) : 0;
                at += 2;
                uint32_t len = VarLen(at, end);
                if (type == 0x51 && len == 3) tempos_[tick] = Be(at, 3);
                if (type == 0x2f) break;
                at += len;
            } else if (b == 0xf0 || b == 0xf7) {
                ++at;
                at += VarLen(at, end);
            } else {
                if (b & 0x80) {
                    status = b;
                    ++at;
                }
                uint8_t kind = status & 0xf0;
                if (kind == 0x90) track.hasNotes = true;
                at += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
            }
        }
        track.end = tick;
        return track;
    }

    double TicksToSeconds(uint64_t ticks, uint32_t division) const {
        double seconds = 0, micros = DefaultMicrosPerBeat;
        uint64_t from = 0;
        for (auto [tick, perBeat] : tempos_) {
            if (tick >= ticks) break;
            // abc2midi writes a change of tempo a tick late, like the notes; the tune means it
            // on the beat.
            uint64_t onBeat = std::max(from, (tick + division / 2) / division * division);
            seconds += double(onBeat - from) / division * micros * 1e-6;
            from = onBeat;
            micros = perBeat;
        }
        return seconds + double(ticks - from) / division * micros * 1e-6;
    }

    std::vector<char> data_;
    std::map<uint64_t, uint32_t> tempos_;
};

/// Interleaved float samples, as fluidsynth writes them with `-O float`.
struct Wave {
    int channels = 2;
    std::vector<float> samples;
};

Wave ReadFloatWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> d{std::istreambuf_iterator<char>(in), {}};
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, d.data() + at, 4);
        return v;
    };
    auto u16 = [&](size_t at) {
        uint16_t v = 0;
        std::memcpy(&v, d.data() + at, 2);
        return v;
    };
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
        std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        throw BakeError("", "fluidsynth wrote no WAV file");
    Wave w;
    bool isFloat = false;
    for (size_t at = 12; at + 8 <= d.size();) {
        uint32_t len = u32(at + 4);
        size_t body = at + 8;
        len = uint32_t(std::min<size_t>(len, d.size() - body));
        if (!std::memcmp(d.data() + at, "fmt ", 4) && len >= 16) {
            uint16_t tag = u16(body);
            if (tag == 0xfffe && len >= 26) tag = u16(body + 24);
            isFloat = tag == 3 && u16(body + 14) == 32;
            w.channels = u16(body + 2);
        } else if (!std::memcmp(d.data() + at, "data", 4)) {
            if (!isFloat || w.channels < 1) throw BakeError("", "fluidsynth wrote no float WAV");
            w.samples.resize(len / 4);
            std::memcpy(w.samples.data(), d.data() + body, w.samples.size() * 4);
            return w;
        }
        at = body + len + (len & 1);
    }
    throw BakeError("", "fluidsynth wrote no sound");
}

void WriteFloatWave(const std::filesystem::path& file, const Wave& w) {
    std::ofstream out(file, std::ios::binary);
    auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(w.samples.size() * 4);
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(3);  // IEEE float
    put16(uint16_t(w.channels));
    put32(SampleRate);
    put32(uint32_t(SampleRate * w.channels * 4));
    put16(uint16_t(w.channels * 4));
    put16(32);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(w.samples.data()), bytes);
    if (!out) throw BakeError("", "cannot write the folded tune");
}

/// One period of `render`: everything after `frames` is mixed back onto the start, time round
/// after time round, as a loop would hear it.
Wave FoldIntoLoop(const Wave& render, size_t frames) {
    Wave loop{render.channels, std::vector<float>(frames * render.channels, 0.0f)};
    size_t period = loop.samples.size();
    for (size_t i = 0; i < render.samples.size(); ++i)
        loop.samples[i % period] += render.samples[i];
    return loop;
}

}  // namespace

void BakeMusic(const std::filesystem::path& in, const std::filesystem::path& out) {
    if (!std::ifstream(in)) throw BakeError("", "cannot be read");
    TempDir work(out);
    auto midi = work.Path() / "tune.mid";
    auto render = work.Path() / "render.wav";
    auto loop = work.Path() / "loop.wav";
    auto ogg = work.Path() / "tune.ogg";
    RunTool({"abc2midi", in.string(), "-o", midi.string()});
    // abc2midi reports some errors and still exits 0; no file is the real failure.
    if (!std::filesystem::exists(midi)) throw BakeError("", "abc2midi made no tune (no X: field?)");
    double seconds = MidiLength(midi).Seconds();
    RunTool({"fluidsynth", "-n", "-i", "-q", "-g", SynthGain, "-r", std::to_string(SampleRate),
             "-O", "float", "-F", render.string(), SoundFont, midi.string()});
    auto frames = size_t(std::llround(seconds * SampleRate));
    WriteFloatWave(loop, FoldIntoLoop(ReadFloatWave(render), frames));
    RunTool({"sox", loop.string(), "-C", VorbisQuality, ogg.string(), "norm", PeakDb});
    Publish(ogg, out);
}

}  // namespace bake
