#include <gtest/gtest.h>

#include <csignal>

int main(int argc, char** argv) {
    // A driver that has quit closes its end of the pipe; the next command written to it should
    // fail and read as "the driver has gone", not end the test run.
    std::signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
