/*
 * Launches the game on a test desktop, reads the icon from its window's _NET_WM_ICON property and
 * expects a close with code 0.
 */
#include "support/Desktop.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace {

TEST(WindowIcon, TheGamesWindowShowsTheDesktopEntrysIcon) {
    const support::TempFolder folder;
    support::Desktop desktop;
    desktop.launch(folder.path(), {640, 360});
    EXPECT_THAT(desktop.property("_NET_WM_ICON"), testing::HasSubstr("Icon (128 x 128)"));
    EXPECT_EQ(desktop.close(), 0);
}

} // namespace
