// An effect is a few layers, each one sox synthesis with a filter and a fade, mixed and
// normalised. A recipe reads like:
//   {"layers": [{"source": "pinknoise", "length": 0.4, "bandpass": [900, 1.5],
//                "attack": 0.12, "release": 0.25, "volume": -3}]}
// The whole format, with the catalogue of the game's sounds, is in docs/content-sounds.md.

#include "Bakers.h"
#include "Process.h"
#include "Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace bake {

namespace {

constexpr const char* SampleRate = "44100";
constexpr const char* VorbisQuality = "5";
/// Longest layer we accept, in seconds: effects are short.
constexpr float MaxLayerSeconds = 30.0f;
constexpr float MaxDelaySeconds = 30.0f;
constexpr float AudibleHz = 20000.0f;
/// Taken off each layer before its filters, so that resonant boosts do not clip; the final
/// normalisation puts the level back.
constexpr float LayerHeadroomDb = 18.0f;

struct SourceKind {
    std::string_view name;
    bool pitched;
};
constexpr std::array SourceKinds{
    SourceKind{"whitenoise", false}, SourceKind{"pinknoise", false},
    SourceKind{"brownnoise", false}, SourceKind{"sine", true},
    SourceKind{"square", true},      SourceKind{"triangle", true},
    SourceKind{"sawtooth", true},    SourceKind{"pluck", true},
};

/// Fade curves by the names recipes use, and sox's letter for each.
struct Curve {
    std::string_view name;
    const char* sox;
};
constexpr std::array Curves{Curve{"quarter", "q"}, Curve{"half", "h"}, Curve{"linear", "t"},
                            Curve{"log", "l"}, Curve{"parabola", "p"}};

/// How a further synth stage meets the one before it.
constexpr std::array<std::string_view, 3> Combines{"amod", "fmod", "mix"};

std::string Num(float v) {
    return fmt::format("{:.4f}", v);
}

const SourceKind& KindOf(const SourceNode& node) {
    std::string source = node.String();
    for (const auto& k : SourceKinds) {
        if (k.name == source) return k;
    }
    node.Fail("unknown source '" + source +
              "' (whitenoise, pinknoise, brownnoise, sine, square, triangle, sawtooth, pluck)");
}

/// The frequency word of a synth stage: "440", or a sweep "200-90" (exponential, the
/// default) or "200:90" (linear).
void AppendPitch(const SourceNode& stage, const SourceKind& kind, std::vector<std::string>& args) {
    auto pitch = stage.Find("pitch");
    if (!pitch) {
        if (kind.pitched) stage.Fail("a tone needs a 'pitch' in Hz");
        if (stage.Find("sweep")) stage["sweep"].Fail("noise has no pitch to sweep");
        return;
    }
    if (!kind.pitched) pitch->Fail("noise has no pitch");
    if (!pitch->IsArray()) {
        if (stage.Find("sweep")) stage["sweep"].Fail("a sweep needs a pitch of [from, to]");
        args.push_back(Num(pitch->Number(1.0f, AudibleHz)));
        return;
    }
    auto range = pitch->ToVec2();
    if (range.x < 1 || range.x > AudibleHz || range.y < 1 || range.y > AudibleHz)
        pitch->Fail("pitches must be in 1..20000 Hz");
    std::string sweep = stage.Find("sweep") ? stage["sweep"].String() : "exp";
    if (sweep != "exp" && sweep != "linear") stage["sweep"].Fail("sweep is 'exp' or 'linear'");
    args.push_back(Num(range.x) + (sweep == "exp" ? "-" : ":") + Num(range.y));
}

/// Further sox effects written out in the recipe: [["reverb", 30], ["tremolo", 12, 40]].
void AppendEffects(const SourceNode& list, std::vector<std::string>& args) {
    for (size_t i = 0; i < list.Size(); ++i) {
        auto effect = list.At(i);
        if (effect.Size() == 0) effect.Fail("an effect needs a name");
        if (!effect.At(0).IsString()) effect.At(0).Fail("an effect starts with its sox name");
        for (size_t k = 0; k < effect.Size(); ++k) {
            auto part = effect.At(k);
            args.push_back(part.IsString() ? part.String() : Num(part.Number()));
        }
    }
}

std::vector<std::string> LayerCommand(const SourceNode& layer, const std::filesystem::path& wave) {
    layer.AllowOnly({"source", "pitch", "sweep", "modulate", "start", "length", "volume",
                     "highpass", "lowpass", "bandpass", "attack", "release", "curve", "effects"});
    const SourceKind& kind = KindOf(layer["source"]);
    float length = layer["length"].Number(0.001f, MaxLayerSeconds);
    std::vector<std::string> args{"sox",         "-n",    "-r",        SampleRate,
                                  "-c",          "1",     "-b",        "16",
                                  wave.string(), "synth", Num(length), std::string(kind.name)};
    AppendPitch(layer, kind, args);
    // Further stages shape the first: a slow sine "amod" gives a growl or a flutter, "fmod"
    // swings the pitch by the modulator's whole range (a siren more than a vibrato), "mix"
    // adds a second voice before the filters.
    if (auto modulate = layer.Find("modulate")) {
        for (size_t i = 0; i < modulate->Size(); ++i) {
            auto stage = modulate->At(i);
            stage.AllowOnly({"source", "pitch", "sweep", "combine"});
            const SourceKind& stageKind = KindOf(stage["source"]);
            std::string combine = stage["combine"].String();
            if (std::find(Combines.begin(), Combines.end(), combine) == Combines.end())
                stage["combine"].Fail("combine is 'amod', 'fmod' or 'mix'");
            args.insert(args.end(), {"synth", Num(length), std::string(stageKind.name), combine});
            AppendPitch(stage, stageKind, args);
        }
    }
    // synth makes full-scale waves; the filters and boosts after it need room to swing.
    args.insert(args.end(), {"gain", Num(-LayerHeadroomDb)});
    if (auto hp = layer.Find("highpass"))
        args.insert(args.end(), {"highpass", Num(hp->Number(1, AudibleHz))});
    if (auto lp = layer.Find("lowpass"))
        args.insert(args.end(), {"lowpass", Num(lp->Number(1, AudibleHz))});
    if (auto bp = layer.Find("bandpass")) {
        // [centre Hz, Q]: a higher Q is a narrower band.
        auto band = bp->ToVec2();
        if (band.x <= 0 || band.x > AudibleHz) bp->At(0).Fail("centre must be in 0..20000 Hz");
        if (band.y <= 0) bp->At(1).Fail("Q must be above 0");
        args.insert(args.end(), {"bandpass", Num(band.x), Num(band.y) + "q"});
    }
    float attack = layer.Number("attack", 0.0f);
    float release = layer.Number("release", 0.0f);
    // A tenth of a millisecond of slack: recipes write times to the millisecond.
    if (attack < 0 || release < 0 || attack + release > length + 1e-4f) {
        layer.Fail("attack and release must be positive and fit in the length");
    }
    const char* curve = "q";
    if (auto c = layer.Find("curve")) {
        std::string name = c->String();
        const auto* it = std::find_if(Curves.begin(), Curves.end(),
                                      [&](const Curve& k) { return k.name == name; });
        if (it == Curves.end())
            c->Fail("unknown curve '" + name + "' (quarter, half, linear, log, parabola)");
        curve = it->sox;
    }
    if (attack > 0 || release > 0) {
        args.insert(args.end(), {"fade", curve, Num(attack), Num(length), Num(release)});
    }
    args.insert(args.end(), {"gain", Num(layer.Number("volume", 0.0f))});
    if (auto effects = layer.Find("effects")) AppendEffects(*effects, args);
    float start = 0.0f;
    if (auto s = layer.Find("start")) start = s->Number(0.0f, MaxDelaySeconds);
    if (start > 0) args.insert(args.end(), {"pad", Num(start)});
    return args;
}

}  // namespace

void BakeSound(const std::filesystem::path& in, const std::filesystem::path& out) {
    Json json = LoadJson(in);
    SourceNode recipe(json, "");
    recipe.AllowOnly({"layers", "effects", "peak"});
    auto layers = recipe["layers"];
    if (layers.Size() == 0) layers.Fail("a sound needs at least one layer");
    float peakDb = -1.0f;
    if (auto p = recipe.Find("peak")) peakDb = p->Number(-60.0f, 0.0f);

    TempDir work(out);
    std::vector<std::string> mix{"sox"};
    // sox mixes two or more inputs with -m; a single layer is simply converted.
    if (layers.Size() > 1) mix.emplace_back("-m");
    std::vector<std::vector<std::string>> commands;
    for (size_t i = 0; i < layers.Size(); ++i) {
        auto wave = work.Path() / fmt::format("layer{}.wav", i);
        commands.push_back(LayerCommand(layers.At(i), wave));
        mix.push_back(wave.string());
    }
    auto ogg = work.Path() / "sound.ogg";
    mix.insert(mix.end(), {"-C", VorbisQuality, ogg.string()});
    if (auto effects = recipe.Find("effects")) AppendEffects(*effects, mix);
    mix.insert(mix.end(), {"norm", Num(peakDb)});

    for (const auto& command : commands) RunTool(command);
    RunTool(mix);
    Publish(ogg, out);
}

}  // namespace bake
