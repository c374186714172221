/*
 * Answers native messages through a replaceable handler, tested first because calling an empty
 * std::function throws.
 */
#include "presentation/InterOp.h"

std::optional<std::string> InterOp::Fun_CallBack(int message, const std::string& text) {
    if (!OnReceivedMessage) return std::nullopt;
    return OnReceivedMessage(message, text);
}
