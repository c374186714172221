#pragma once
// The sprite-era story comic between levels: a 3D comic book on a lacquered table whose sheets
// turn by named clips of the book, with four round buttons below it (back to the first page,
// previous, next, play) and a drum that counts the pages. A click or a lifted finger casts a ray
// from the main camera and the physics layer of the button it meets says which one it was.
//
// Opening the book saves a story run, and at the story's end records the difficulty it was
// finished on and reports the achievements of finishing and of each story position reached on
// Normal. Play closes the book and goes on through Game: to the menu after the tutorial's
// comic, into a new story after the first-time tutorial, else into `NextLevel`.
//
// The live widget comics (NewComics) are its counterpart.

#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Material;
class SoundClip;
}  // namespace engine

class ComixLevel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ComixLevel";

    /// The music's full volume; both fades run up to it and down from it.
    static constexpr float MaxMusicVolume = 0.4f;
    static constexpr int RewID = 20;
    static constexpr int PrevID = 21;
    static constexpr int NextID = 22;
    static constexpr int GameID = 23;
    static constexpr int Turns = 7;
    /// The alpha of a button that cannot be pressed on this page.
    static constexpr float DimmedAlpha = 0.2f;

    std::string NextLevel;                 ///< where play goes on to in a story or chapter run
    engine::Object* Background = nullptr;  ///< the book; its clips turn the sheets
    engine::Object* BackgroundButtons = nullptr;  ///< the strip under the buttons
    engine::Object* ButtonGame = nullptr;
    engine::Object* ButtonNext = nullptr;
    engine::Object* ButtonPrev = nullptr;
    engine::Object* ButtonRewind = nullptr;
    engine::Object* Counter = nullptr;   ///< the page drum
    engine::Object* Counter8 = nullptr;  ///< the plate beside it that gives the page count
    int MaxPages = 8;
    int CurrentPage = 0;  ///< 0 to MaxPages - 1
    std::vector<engine::SoundClip*> NextPage = std::vector<engine::SoundClip*>(1, nullptr);
    engine::AudioSource* Music = nullptr;  ///< on the book's own object: music and clicks
    /// What the previous, next and rewind buttons are drawn with, dimmed through "_Color".
    std::vector<engine::Material*> MatPrev, MatNext, MatRew;

    std::array<std::string, Turns> AnimForward{"ComixPag1to2", "ComixPag2to3", "ComixPag3to4",
                                               "ComixPag4to5", "ComixPag5to6", "ComixPag6to7",
                                               "ComixPag7to8"};
    std::array<std::string, Turns> AnimBackward{"ComixPag2to1", "ComixPag3to2", "ComixPag4to3",
                                                "ComixPag5to4", "ComixPag6to5", "ComixPag7to6",
                                                "ComixPag8to7"};
    std::array<std::string, Turns> CountForward{"CountPag1to2", "CountPag2to3", "CountPag3to4",
                                                "CountPag4to5", "CountPag5to6", "CountPag6to7",
                                                "CountPag7to8"};
    std::array<std::string, Turns> CountBackward{"CountPag2to1", "CountPag3to2", "CountPag4to3",
                                                 "CountPag5to4", "CountPag6to5", "CountPag7to6",
                                                 "CountPag8to7"};

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Step() override;

    /// Acts on a hit of a button on `layer`; a press that cannot act on this page is ignored.
    void Hit(int layer);

    /// One of the page-turn clicks, picked at random on each call; null when there is none.
    engine::SoundClip* ClickSound() const;
    /// Play was pressed: the book is closing and takes no more presses.
    bool Leaving() const { return leaving_; }

    engine::Routine FadeInMusic(float speed);
    engine::Routine FadeOutMusic(float speed);

private:
    engine::Routine LoadNextLevel();
    /// Stores the difficulty the story was finished on and reports what it earns.
    void RecordStoryEnd();
    /// Every material of every renderer below `button`, each its renderer's own.
    static std::vector<engine::Material*> MaterialsOf(engine::Object* button);
    static void SetShown(const std::vector<engine::Material*>& materials, bool shown);

    bool leaving_ = false;
};

/// Kept for scene data of the high-resolution comic book; it has nothing of its own.
class ComixLevelHD : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ComixLevelHD";
};
