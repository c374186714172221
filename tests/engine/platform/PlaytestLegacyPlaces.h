#pragma once
// Where the player sees the buttons of the 3D legacy screens: each button object of a baked
// scene, projected through the scene's main camera onto the driver's 1280 x 720 screen. The
// buttons rest at their objects' places once their clips have brought them in, so a test that
// clicks there clicks what a player would, and follows the scene when its layout changes.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>
#include <string>

namespace legacy_places {

inline constexpr double ScreenWidth = 1280, ScreenHeight = 720;

class ScenePlaces {
public:
    explicit ScenePlaces(const std::string& scene) {
        std::ifstream in(std::filesystem::path(SG_BUILD_DIR) / "content" / "scenes" /
                         (scene + ".json"));
        scene_ = nlohmann::json::parse(in);
        const nlohmann::json& camera = Object("Main Camera");
        for (int i = 0; i < 3; ++i) eye_[i] = camera["position"][i].get<double>();
        if (camera.contains("rotation")) pitch_ = camera["rotation"][0].get<double>();
        for (const auto& c : camera["components"])
            if (c["type"] == "Camera" && c.contains("FieldOfView"))
                fov_ = c["FieldOfView"].get<double>();
    }

    /// The screen point (pixels from the lower left) of the object `name`, raised by `lift`
    /// metres (a button's face above its object).
    std::array<double, 2> At(const std::string& name, double lift = 0) const {
        const nlohmann::json& o = Object(name);
        double d[3];
        for (int i = 0; i < 3; ++i) d[i] = o["position"][i].get<double>() - eye_[i];
        d[1] += lift;
        // The camera looks along +z turned down by its pitch.
        const double p = pitch_ * std::numbers::pi / 180;
        const double up = d[1] * std::cos(p) + d[2] * std::sin(p);
        const double ahead = -d[1] * std::sin(p) + d[2] * std::cos(p);
        const double scale = ScreenHeight / 2 / std::tan(fov_ * std::numbers::pi / 360) / ahead;
        return {ScreenWidth / 2 + d[0] * scale, ScreenHeight / 2 + up * scale};
    }

private:
    const nlohmann::json& Object(const std::string& name) const {
        for (const auto& o : scene_["objects"])
            if (o.value("name", "") == name) return o;
        throw std::runtime_error("no object " + name);
    }

    nlohmann::json scene_;
    double eye_[3] = {0, 0, 0};
    double pitch_ = 0;
    double fov_ = 60;
};

}  // namespace legacy_places
