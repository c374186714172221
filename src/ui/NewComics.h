#pragma once
// The story comics between chapters. At each story position ("Comics01" to "Comics08") the
// screen saves the story run, records the end of the story when it gets there, opens the
// chapters passed so far, shows the two pages of the position one after the other, then a
// chapter card with the title and introduction of the chapter to come, and then starts that
// chapter. Each step takes one key or button press; presses in the first second are ignored,
// so a key still held from the level before cannot skip a page unseen.

#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class SoundClip;
class Sprite;
class Text;
}  // namespace engine

class NewComics : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewComics";

    /// One story position and the scene that follows it.
    struct StoryStep {
        std::string_view position;
        std::string_view nextScene;
    };
    /// The story in order; a position's index is its place here.
    static constexpr std::array<StoryStep, 8> Story{{
        {"Comics01", "level01"},
        {"Comics02", "level01b"},
        {"Comics03", "level02"},
        {"Comics04", "level03"},
        {"Comics05", "level05"},
        {"Comics06", "level06"},
        {"Comics07", "level07"},
        {"Comics08", "MainMenu"},
    }};
    /// The position at which the story has been told to its end.
    static constexpr std::string_view LastPosition = "Comics08";
    /// Presses are ignored for this long after the screen starts.
    static constexpr float IgnoreInputSeconds = 1.0f;
    /// A new page or the card fades in over this long (scaled time).
    static constexpr float TurnSeconds = 0.25f;

    engine::Text* title = nullptr;            ///< the chapter card's title
    engine::Text* info = nullptr;             ///< the chapter card's introduction
    engine::Object* comics = nullptr;         ///< the page view
    engine::Object* show = nullptr;           ///< the chapter card
    engine::SoundClip* clickSound = nullptr;  ///< kept for the scene data; nothing plays it
    engine::Image* image = nullptr;           ///< the page picture
    /// One caption object per page, two per story position, in story order.
    std::vector<engine::Object*> zi;
    /// The scene that follows this story position; empty outside the story.
    std::string nextLevel;
    int nowIndex = 1;         ///< the page shown, 1 or 2
    int maxIndex = 2;         ///< pages per story position
    int nowCurrentLevel = 0;  ///< the story position's index, 0 to 7
    float canTime = 0;        ///< seconds of game time since the screen started

    NewComics();
    ~NewComics() override;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Step() override;

    /// One step on: the next page, then the chapter card, then the chapter itself.
    void Next();
    /// Shows page `nowIndex` of the current position and its caption.
    void SetImage();

    /// True once the chapter card is up.
    bool CardShown() const { return cardShown_; }
    /// The resource path of a page: "image/" + position + "_" + page.
    static std::string PagePath(std::string_view position, int page);
    /// The picture of a story position's card, on the card's child "Card" ("Comics05" shows
    /// "images/comics/card05"); empty outside the story, where the card keeps the picture the
    /// scene gives it.
    static std::string CardPath(std::string_view position);

private:
    /// Records the story's end: the finish flag of the run's difficulty, and the achievements
    /// of finishing it at that difficulty and at all four.
    void RecordStoryEnd();
    /// Starts the fade-in of whatever was just shown.
    void StartTurn();
    /// Sets the opacity of the page or card being turned to.
    void ShowTurn(float opacity);

    std::unique_ptr<engine::Sprite> page_;  ///< the sprite of the page shown
    std::unique_ptr<engine::Sprite> card_;  ///< the sprite of this position's card
    bool cardShown_ = false;
    float turnTime_ = TurnSeconds;  ///< seconds since the last turn
};
