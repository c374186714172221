// The 3D comic book drawn by the built driver: the pictures on its pages change as it turns
// and come back as they were when it is rewound; a button that cannot act changes nothing.

#include "PlaytestLegacyPlaces.h"
#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using playtest_session::Session;

namespace {

constexpr double FaceLift = 0.05;

/// The pixels of a saved shot, RGB.
struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

Shot Load(const fs::path& file) {
    Shot shot;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 3);
    if (data) {
        shot.rgb.assign(data, data + shot.width * shot.height * 3);
        stbi_image_free(data);
    }
    return shot;
}

/// The mean difference of two shots over the upper half of the screen, where the pages lie,
/// 0 (the same) to 255; `rightOnly` looks at the right-hand page alone.
double PageDifference(const Shot& a, const Shot& b, bool rightOnly = false) {
    if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return -1;
    double sum = 0;
    size_t count = 0;
    for (int y = 0; y < a.height / 2; ++y)  // rows from the top
        for (int x = rightOnly ? a.width / 2 : 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * a.width + x) * 3 + c;
                sum += std::abs(int(a.rgb[i]) - int(b.rgb[i]));
                ++count;
            }
    return sum / static_cast<double>(count);
}

}  // namespace

TEST(PlaytestLegacyComicsDrawn, PagesChangeAsTheBookTurnsAndComeBackOnRewind) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("sg-legacy-book-{}", ::getpid());
    fs::create_directories(dir);
    const legacy_places::ScenePlaces places("LegacyComics");
    Session game("--scene LegacyComics --render");
    ASSERT_TRUE(game.Step(60).is_object()) << "build the playtest target first";
    auto shot = [&](const std::string& name) {
        game.Send("shot " + (dir / (name + ".png")).string());
        return Load(dir / (name + ".png"));
    };
    auto press = [&](const char* button) {
        game.Click(places.At(button, FaceLift));
        game.Step(40);
    };

    const Shot first = shot("first");
    ASSERT_GT(first.width, 0) << "no shot saved";
    press("Previous");
    EXPECT_LT(PageDifference(first, shot("still-first")), 0.5) << "previous on the first page";

    // Every turn brings new pictures to both pages, up to the last spread.
    Shot before = first;
    for (int page = 2; page <= 8; ++page) {
        press("Next");
        const Shot now = shot(fmt::format("page{}", page));
        EXPECT_GT(PageDifference(before, now), 8) << "onto spread " << page;
        EXPECT_GT(PageDifference(before, now, true), 8) << "the right-hand page of " << page;
        before = now;
    }
    press("Next");
    EXPECT_LT(PageDifference(before, shot("still-last")), 0.5) << "next on the last page";

    press("Rewind");
    EXPECT_LT(PageDifference(first, shot("rewound")), 0.5) << "rewound to the first page";
    EXPECT_EQ(game.problems, std::vector<std::string>());
    fs::remove_all(dir);
}
