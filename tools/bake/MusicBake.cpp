#include "Bakers.h"
#include "Process.h"
#include "Source.h"

#include <fstream>

namespace bake {

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* SampleRate = "44100";
/// The synthesiser's master gain; the result is normalised afterwards anyway, this only keeps
/// dense passages from clipping before that.
constexpr const char* SynthGain = "0.6";
/// Peak level of the baked tune in dB: rendered music comes out quiet.
constexpr const char* PeakDb = "-1";
constexpr const char* VorbisQuality = "5";
/// Level (before normalising) below which the end of a render counts as silence.
constexpr const char* TailDb = "-60d";

}  // namespace

void BakeMusic(const std::filesystem::path& in, const std::filesystem::path& out) {
    if (!std::ifstream(in)) throw BakeError("", "cannot be read");
    TempDir work(out);
    auto midi = work.Path() / "tune.mid";
    auto wave = work.Path() / "tune.wav";
    auto ogg = work.Path() / "tune.ogg";
    RunTool({"abc2midi", in.string(), "-o", midi.string()});
    // abc2midi reports some errors and still exits 0; no file is the real failure.
    if (!std::filesystem::exists(midi)) throw BakeError("", "abc2midi made no tune (no X: field?)");
    RunTool({"fluidsynth", "-n", "-i", "-q", "-g", SynthGain, "-r", SampleRate, "-F", wave.string(),
             SoundFont, midi.string()});
    // The synthesiser renders seconds of silence after the last note; a looping track would
    // fall quiet there each time round, so what lies below TailDb at the end is cut.
    RunTool({"sox", wave.string(), "-C", VorbisQuality, ogg.string(), "reverse", "silence", "1",
             "0.02", TailDb, "reverse", "norm", PeakDb});
    Publish(ogg, out);
}

}  // namespace bake
