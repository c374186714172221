#pragma once
// A bridge for (message number, text) pairs with a native library of the host platform. This
// build has no such library: nothing is sent, and nothing in the game refers to the bridge.

#include <functional>
#include <optional>
#include <string>

class InterOp {
public:
    /// Answers a message from the native side; may be unset.
    static inline std::function<std::optional<std::string>(int, const std::string&)>
        OnReceivedMessage;

    /// Forwards a message from the native side to OnReceivedMessage; no answer when it is unset.
    static std::optional<std::string> Fun_CallBack(int message, const std::string& text);
    static std::optional<std::string> SendMessageToNative(int /*message*/,
                                                          const std::string& /*text*/) {
        return std::nullopt;
    }
    static void Init() {}
};
