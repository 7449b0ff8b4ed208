#pragma once

#include "support/Session.hpp"

#include <gmock/gmock.h>

namespace support {

/// A fixture that plays the real game, and fails the test on any reported error or missing asset.
class GameTest : public testing::Test {
protected:
    /// Starts a fresh game, in place of the one before.
    Session& start(Session::Options options = {}) {
        finish();
        return _session.emplace(std::move(options));
    }
    /// The running game; started with the usual options if there is none yet.
    Session& game() { return _session ? *_session : start(); }

    void TearDown() override { finish(); }

private:
    void finish() {
        if (!_session) return;
        _session->close();
        EXPECT_THAT(_session->faults(), testing::IsEmpty());
        _session.reset();
    }

    std::optional<Session> _session;
};

} // namespace support
