// An effect is a few layers, each one sox synthesis with a filter and a fade, mixed and
// normalised. A recipe reads like:
//   {"layers": [{"source": "pinknoise", "length": 0.4, "bandpass": [900, 1.5],
//                "attack": 0.12, "release": 0.25, "volume": -3}]}

#include "Bakers.h"
#include "Process.h"
#include "Source.h"

#include <fmt/format.h>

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

std::string Num(float v) {
    return fmt::format("{:.4f}", v);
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
    layer.AllowOnly({"source", "pitch", "start", "length", "volume", "highpass", "lowpass",
                     "bandpass", "attack", "release", "effects"});
    auto sourceNode = layer["source"];
    std::string source = sourceNode.String();
    const SourceKind* kind = nullptr;
    for (const auto& k : SourceKinds) {
        if (k.name == source) kind = &k;
    }
    if (!kind) {
        sourceNode.Fail("unknown source '" + source +
                        "' (whitenoise, pinknoise, brownnoise, sine, square, triangle, "
                        "sawtooth, pluck)");
    }
    float length = layer["length"].Number(0.001f, MaxLayerSeconds);
    std::vector<std::string> args{"sox", "-n", "-r",          SampleRate, "-c",        "1",
                                  "-b",  "16", wave.string(), "synth",    Num(length), source};
    if (auto pitch = layer.Find("pitch")) {
        if (!kind->pitched) pitch->Fail("noise has no pitch");
        if (pitch->IsArray()) {
            auto range = pitch->ToVec2();
            args.push_back(Num(range.x) + "-" + Num(range.y));
        } else {
            args.push_back(Num(pitch->Number(1.0f, AudibleHz)));
        }
    } else if (kind->pitched) {
        layer.Fail("a tone needs a 'pitch' in Hz");
    }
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
    if (attack < 0 || release < 0 || attack + release > length) {
        layer.Fail("attack and release must be positive and fit in the length");
    }
    if (attack > 0 || release > 0) {
        args.insert(args.end(), {"fade", "q", Num(attack), Num(length), Num(release)});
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
    if (layers.Size() > 1) mix.push_back("-m");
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
