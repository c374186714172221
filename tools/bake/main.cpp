// bake KIND IN OUT: turns one content source into what the game reads. The build runs it once
// per changed source; by hand it is handy for trying a file out.

#include "Bakers.h"
#include "Source.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

struct Kind {
    std::string_view name;
    void (*bake)(const std::filesystem::path&, const std::filesystem::path&);
    std::string_view what;
};

constexpr std::array Kinds{
    Kind{"model", bake::BakeModel, ".model.json -> .glb"},
    Kind{"sound", bake::BakeSound, ".sound.json -> .ogg"},
    Kind{"music", bake::BakeMusic, ".abc -> .ogg"},
    Kind{"svg", bake::BakeImage, ".svg -> .png"},
    Kind{"json", bake::BakeJson, ".json, checked and copied"},
};

int Usage() {
    std::fputs("usage: bake KIND IN OUT\n", stderr);
    for (const auto& k : Kinds)
        std::fputs(fmt::format("  {:6} {}\n", k.name, k.what).c_str(), stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    std::string_view kind = argv[1];
    std::filesystem::path in = argv[2], out = argv[3];
    for (const auto& k : Kinds) {
        if (k.name != kind) continue;
        try {
            k.bake(in, out);
            return 0;
        } catch (const bake::BakeError& e) {
            std::fputs((bake::FormatError(in, e) + "\n").c_str(), stderr);
        } catch (const std::exception& e) {
            std::fputs(fmt::format("{}: {}\n", in.string(), e.what()).c_str(), stderr);
        }
        return 1;
    }
    return Usage();
}
