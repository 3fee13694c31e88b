#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The machine's language and time zone must not show in any result.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "en_US.UTF-8", 1);
    setenv("TZ", "UTC", 1);

    // Pango keeps threads of its own, which a plain fork would leave behind holding their locks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
