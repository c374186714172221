/*
 * Passes a button's visibility to its sprite; without one it reports not hidden.
 */
#include "legacy_ui/UIManager.h"

#include "presentation/SpriteManager.h"

bool SpriteButton::Hidden() const {
    return _sprite && _sprite->hidden();
}

void SpriteButton::SetHidden(bool hidden) {
    if (_sprite) _sprite->SetHidden(hidden);
}
