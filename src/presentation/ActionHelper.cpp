/*
 * Publishes one instance that survives scene loads; the destructor clears the pointer only while
 * it still refers to this object.
 */
#include "presentation/ActionHelper.h"

#include <chrono>
#include <thread>

ActionHelper::~ActionHelper() {
    if (Instance == this) Instance = nullptr;
}

void ActionHelper::Start() {
    GetObject().KeepAcrossLoads();
    Instance = this;
}

void ActionHelper::ThreadWait(int timeMS) {
    if (timeMS > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeMS));
}
