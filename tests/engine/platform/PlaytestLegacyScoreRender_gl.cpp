// The sprite-drawn results screen as a player sees it: one run kept in the store, shown by the
// live score screen and by the sprite one, must read the same. The sprite screen's figures are
// read off the drawn frame, place by place, by matching each against the digits of its atlas
// laid over the picture behind them.

#include "support/PlaytestSession.h"

#include "engine/render/detail/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using playtest_session::ContentCopy;
using playtest_session::DataDir;
using playtest_session::Session;
using playtest_session::Shows;
namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    bool Read(const fs::path& file) {
        std::string error;
        return engine::detail::ReadImage(file, width, height, rgba, error);
    }
    /// Channel c (0..3) at column x, row y from the top, clamped to the picture.
    float At(int x, int y, int c) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return rgba[(static_cast<size_t>(y) * width + x) * 4 + c] / 255.0f;
    }
};

/// Reads the sprite screen's numbers off a 1280 x 720 frame.
class ScreenReader {
public:
    ScreenReader(const Picture& frame, const Picture& atlas) : frame_(frame), atlas_(atlas) {}

    /// A digit group, ones digit at (left, bottom) in screen pixels from the lower left, each
    /// digit `w` x `h` and one width further left; the atlas cell of 0 at (uvLeft, uvTop).
    std::string Number(int left, int bottom, int w, int h, int uvLeft, int uvTop, int uvW, int uvH,
                       int digits, bool minus) const {
        std::string text;
        for (int i = 0; i < digits; ++i) {
            const int d = Best(left - i * w, bottom, w, h, uvLeft, uvTop, uvW, uvH, 10);
            if (d < 0) break;
            text.insert(text.begin(), static_cast<char>('0' + d));
        }
        if (minus) {
            const int x = left - static_cast<int>(text.size()) * w;
            if (Best(x, bottom, w, h, uvLeft + 10 * uvW, uvTop, uvW, uvH, 1) == 0)
                text.insert(text.begin(), '-');
        }
        return text;
    }

private:
    /// Which of `count` cells (one width apart from the given one) the place shows best, or -1
    /// when the bare picture behind matches better than any.
    int Best(int left, int bottom, int w, int h, int uvLeft, int uvTop, int uvW, int uvH,
             int count) const {
        float best = Error(left, bottom, w, h, -1, 0, uvW, uvH);
        int chosen = -1;
        for (int d = 0; d < count; ++d) {
            const float e = Error(left, bottom, w, h, uvLeft + d * uvW, uvTop, uvW, uvH);
            if (e < best) best = e, chosen = d;
        }
        return chosen;
    }
    /// How far the frame's place lies from the cell drawn over the picture behind it (a cell
    /// left of -1 for the picture alone).
    float Error(int left, int bottom, int w, int h, int uvLeft, int uvTop, int uvW, int uvH) const {
        float sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = left + x, sy = bottom + y;  // screen, from below
                const int fy = frame_.height - 1 - sy;     // frame row from the top
                const int bx = sx * 1024 / 1280, by = -2 + fy * 768 / 720;  // the picture's texel
                const int gx = uvLeft + (x * uvW + uvW / 2) / w;
                const int gy = uvTop - uvH + ((h - 1 - y) * uvH + uvH / 2) / h;
                const float a = uvLeft < 0 ? 0 : atlas_.At(gx, gy, 3);
                for (int c = 0; c < 3; ++c) {
                    const float expected =
                        atlas_.At(bx, by, c) * (1 - a) + (a > 0 ? atlas_.At(gx, gy, c) * a : 0);
                    const float diff = frame_.At(sx, fy, c) - expected;
                    sum += diff * diff;
                }
            }
        return sum;
    }

    const Picture& frame_;
    const Picture& atlas_;
};

}  // namespace

TEST(PlaytestLegacyScoreRender, TheSpriteScreenReadsLikeTheLiveOneForTheSameRun) {
    // The run, kept as a chapter checkpoint: 2210 on Hard with every row filled.
    DataDir data(R"({"now_language": 3, "ChapterOnlyDifficulty": 2, "ChapterOnlyScore": 2210,
        "ChapterOnlyNumberOfCriticals": 14, "ChapterOnlyNumberOfKnockdowns": 9,
        "ChapterOnlyNumberOfBreakBlocks": 11, "ChapterOnlyNumberOfBlockedHits": 6,
        "ChapterOnlyNumberOfInjuries": 8, "ChapterOnlyNumberOfDeath": 1})");
    // The live screen, started on its own with the same reading of the store.
    ContentCopy content("legacy-score");
    json live = content.Scene("ScoreScreen");
    live["objects"].push_back({{"name", "Run"}, {"components", {{{"type", "SampleRun"}}}}});
    content.WriteScene("LiveScore", live);

    json shown;
    {
        Session game(data.Option() + " --scene LiveScore", content.path);
        shown = game.Step(400);
        ASSERT_TRUE(shown.is_object()) << "build the playtest target first";
        ASSERT_EQ(shown["scene"], "LiveScore");
        EXPECT_EQ(game.problems, std::vector<std::string>{});
    }

    const fs::path shot = data.path / "legacy.png";
    Session game(data.Option() + " --render --scene LegacyScore", content.path);
    json s = game.Step(70);
    ASSERT_TRUE(s.is_object());
    ASSERT_EQ(s["scene"], "LegacyScore");
    EXPECT_EQ(s["game"]["score"], shown["game"]["score"]) << "the multiplier once, on both";
    s = game.Send("shot " + shot.string());
    ASSERT_FALSE(s.contains("error")) << s;
    EXPECT_EQ(game.problems, std::vector<std::string>{});

    Picture frame, atlas;
    ASSERT_TRUE(frame.Read(shot));
    ASSERT_EQ(frame.width, 1280);
    ASSERT_TRUE(atlas.Read(content.path / "Gui" / "GuiScore.png"));
    ScreenReader read(frame, atlas);

    // Places on a 1280 x 720 screen: points and the score from x 978, counts from 743, rows 30
    // apart below 494; the final score's larger digits from (978, 195).
    const std::string kills = read.Number(978, 494, 21, 30, 2, 837, 16, 32, 5, false);
    EXPECT_EQ(kills, "3315");
    EXPECT_TRUE(Shows(shown, kills)) << shown["texts"];
    const int rowsDown[] = {2, 3, 4, 6, 7, 8};
    const int points[] = {25, 50, 10, -5, -20, -250};
    for (int r = 0; r < 6; ++r) {
        const int bottom = 494 - 30 * rowsDown[r];
        const std::string count = read.Number(743, bottom, 21, 30, 2, 837, 16, 32, 3, false);
        const std::string score = read.Number(978, bottom, 21, 30, 2, 837, 16, 32, 4, r >= 3);
        EXPECT_TRUE(Shows(shown, count + " x " + std::to_string(points[r])))
            << "row " << r << " count " << count << " " << shown["texts"];
        EXPECT_TRUE(Shows(shown, score)) << "row " << r << " points " << score;
    }
    const std::string final = read.Number(978, 195, 26, 36, 2, 805, 24, 35, 5, false);
    EXPECT_EQ(final, "3785");
    EXPECT_TRUE(Shows(shown, final)) << shown["texts"];
}

TEST(PlaytestLegacyScoreRender, ContinueFadesTheTableToBlackAndShowsTheLoadingCardLast) {
    DataDir data(R"({"now_language": 3})");
    Session game(data.Option() + " --render --scene LegacyScore");
    auto shoot = [&](const std::string& name) {
        Picture picture;
        const json answer = game.Send("shot " + (data.path / name).string());
        EXPECT_FALSE(answer.contains("error")) << answer;
        EXPECT_TRUE(picture.Read(data.path / name)) << name;
        return picture;
    };
    /// The brightest pixel of a screen rectangle (pixels from the lower left).
    auto brightest = [](const Picture& p, int left, int bottom, int w, int h) {
        float most = 0;
        for (int y = bottom; y < bottom + h; ++y)
            for (int x = left; x < left + w; ++x)
                most = std::max(most, p.At(x, p.height - 1 - y, 0) + p.At(x, p.height - 1 - y, 1) +
                                          p.At(x, p.height - 1 - y, 2));
        return most / 3;
    };
    ASSERT_TRUE(game.Step(70).is_object());
    const Picture clear = shoot("clear.png");
    ASSERT_GT(clear.width, 0);
    // A piece of paper beside the table's labels.
    const float paper = brightest(clear, 560, 520, 40, 20);
    EXPECT_GT(paper, 0.8f);

    game.Click({1168, 56});
    game.Step(28);  // half a second since the press
    const Picture half = shoot("half.png");
    EXPECT_NEAR(brightest(half, 560, 520, 40, 20), paper / 2, 0.08f) << "half way to black";

    // The last frame before the menu loads: black, but for the card in the middle.
    json s = game.Step(25);
    Picture card;
    for (int i = 0; i < 20 && s["scene"] == "LegacyScore"; ++i) {
        card = shoot("card.png");
        s = game.Step(1);
    }
    ASSERT_EQ(s["scene"], "MainMenu");
    EXPECT_GT(brightest(card, 415, 286, 510, 85), 0.5f) << "the card's lettering";
    EXPECT_LT(brightest(card, 0, 400, 1280, 320), 0.02f) << "black above it";
    EXPECT_LT(brightest(card, 0, 0, 1280, 280), 0.02f) << "and below";
    EXPECT_EQ(game.problems, std::vector<std::string>{});
}
