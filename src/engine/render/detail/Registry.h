#pragma once
// Private to the renderer: the live components it draws with, in the order they were attached.

#include <algorithm>
#include <vector>

namespace engine {
class Camera;
class Light;
class Renderer;
class RenderSettings;
}  // namespace engine

namespace engine::detail {

template <class T>
std::vector<T*>& Live() {
    static std::vector<T*> list;
    return list;
}

template <class T>
void Unregister(T* item) {
    auto& list = Live<T>();
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void SetScreenSize(int width, int height);

}  // namespace engine::detail
