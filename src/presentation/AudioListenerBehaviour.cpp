/*
 * Copies the rotation of the camera that was main at Start onto this object in AfterStep.
 */
#include "presentation/AudioListenerBehaviour.h"

#include "engine/render/Camera.h"

void AudioListenerBehaviour::Start() {
    if (auto* camera = engine::Camera::Main()) CameraTransform = &camera->GetTransform();
    Transform = &GetTransform();
}

void AudioListenerBehaviour::AfterStep() {
    if (CameraTransform && Transform) Transform->SetRotation(CameraTransform->Rotation());
}
