#pragma once
// A component whose opacity a state animator may drive (images, texts, panels).

namespace engine {

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    /// 0 transparent .. 1 as authored. Called at the clips stage while a state with an alpha
    /// track plays on the same object.
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace engine
